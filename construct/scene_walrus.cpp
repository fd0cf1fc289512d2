// Scene 11: a walrus on an ice floe in a cold sea. At the end a second walrus
// head rises out of the water behind the floe, looks about and sinks again.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t stages = 7;

// The walrus takes the scene colour, but brown where that would be one of the sea's.
int16_t walrus_colour(int16_t scene_colour) {
    return (scene_colour == LIGHTGREEN || scene_colour == LIGHTBLUE) ? BROWN : scene_colour;
}

void draw_floe_outline(int16_t y0) {
    // The three strings make one line: each draw_macro goes on from where the pen stopped, so they
    // cannot be reordered. A stroke with n returns to its start, which hangs the nd8 ticks on the
    // edge without moving it.
    object_strokes(0, y0 - 10, WHITE, "r22f1r8f1r23 r86r20f1r70f1r20f1r10f1r3f1r3f2nd8m-12,+3");
    draw_macro("nd8l4g1l7nd8m-15,+3nd3l2nd8d3l3d2l6nd8m-10,+3nd4l4h1l4f2");
    draw_macro("nd8m-18,+4nd3m-8,+2m+17,+4f2d1nd8g2l2g1l2m-14,+5");
}

void draw_water(int16_t x0, int16_t y0) {
    static constexpr int16_t waves[12][2] = {{103, 26}, {113, 33}, {126, 20}, {140, 28},
                                             {156, 18}, {156, 34}, {176, 24}, {188, 30},
                                             {170, 12}, {178, 4},  {177, -5}, {190, -5}};
    // Each wave is two humps, 26 wide and 3 high, that end on the row they began on: up 1 and 2,
    // down 2 and 1, then the same again.
    for (const auto& w : waves)
        object_strokes(x0 + w[0], y0 + w[1], LIGHTCYAN, "R2E1R1E2R1F2R1F1R4E1R1E2R1F2R1F1R2");
}

// The two cheeks about the mouth.
void draw_cheeks(int16_t x0, int16_t y0, int16_t colour) {
    // Angles are radians, and an end below the start runs on through zero. The two arcs meet at x0
    // + 13, y0 - 48, since 4 + 9 = 22 - 9.
    arc(x0 + 4, y0 - 48, 9, colour, 4.0, 0, 1.0);
    arc(x0 + 22, y0 - 48, 9, colour, 3.14, 5.4, 1.0);
}

void draw_head(int16_t x0, int16_t y0, int16_t w) {
    arc(x0 + 13, y0 - 56, 22, w, 0, 3.15, 1.3);
    arc(x0 + 7, y0 - 62, 6, w, 6.0, 3.4, 1.5);
    arc(x0 + 7, y0 - 62, 3, LIGHTCYAN, 0, 3.3, 1.5);  // an eye
    arc(x0 + 19, y0 - 62, 6, w, 5.7, 3.2, 1.5);
    arc(x0 + 19, y0 - 62, 3, LIGHTCYAN, 5.85, 3.1, 1.5);
    arc(x0 + 13, y0 - 50, 22, w, 5.4, 4.1, 0.5);
    arc(x0 + 13, y0 - 55, 6, w, 0, 0, 0.7);
    draw_cheeks(x0, y0, w);
    // Both fills stop at colour w, so the outline has to be complete first. The wide flat arc
    // parts the muzzle from the upper head, hence two seeds. The black mouth line comes afterwards
    // because a fill would paint over it.
    object_fill(x0 - 2, y0 - 50, w, w);
    object_fill(x0 + 6, y0 - 74, w, w);
    arc(x0 + 13, y0 - 50, 22, BLACK, 0.5, 3.1, 0.5);
}

void walrus_body(int16_t x, int16_t y, int16_t colour) {
    struct Arc {
        int16_t dx, dy, radius;
        double start, end, aspect;
    };
    static constexpr Arc before[] = {{-15, 1, 30, 1.6, 2.95, 0.7}, {10, -2, 30, 4.85, 0.55, 0.7}};
    static constexpr Arc after[] = {{55, -36, 34, 3.0, 4.0, 1.3},  {-22, -38, 20, 4.9, 0.15, 0.9},
                                    {-56, -3, 30, 4.8, 5.85, 1.2}, {-25, 25, 50, 1.95, 2.92, 0.6},
                                    {-50, 6, 30, 3.75, 4.6, 0.7},  {3, -18, 60, 4.0, 4.55, 0.6},
                                    {-30, -2, 30, 4.75, 5.8, 1.0}, {-10, -15, 50, 4.6, 5.9, 1.5}};
    for (const Arc& a : before) arc(x + a.dx, y + a.dy, a.radius, colour, a.start, a.end, a.aspect);
    object_strokes(x + 29, y - 38, colour, "u4");
    for (const Arc& a : after) arc(x + a.dx, y + a.dy, a.radius, colour, a.start, a.end, a.aspect);
    object_strokes(x - 13, y + 35, colour, "l10h1l4h2u2e1");
    object_strokes(x + 35, y + 10, colour, "R12E1R4E2U3L6H1L2H5");
}

void draw_body(int16_t x0, int16_t y0, int16_t w) {
    walrus_body(x0, y0, w);
    object_fill(x0, y0, w, w);
    object_fill(x0 + 43, y0 + 5, w, w);
}

void outline_body(int16_t x0, int16_t y0) {
    // The outline drawn in w has merged with the fill by now; going over the same path in black
    // makes the limbs and cheeks show again.
    walrus_body(x0, y0, BLACK);
    draw_cheeks(x0, y0, BLACK);
}

void draw_tusks_and_whiskers(int16_t x0, int16_t y0) {
    arc(x0 + 5, y0 - 38, 20, WHITE, 3.0, 4.6, 3.0);
    draw_macro("bl7u2r2f1r2f1r1d5g1d6g1d3nd2f1d2");
    object_fill(x0 + 1, y0 - 30, WHITE, WHITE);
    arc(x0 + 22, y0 - 39, 20, WHITE, 4.8, 0.1, 3.0);
    draw_macro("br7u2g1l1g1l2g1l1d4f1d6f1d3nd2g1d2");
    object_fill(x0 + 26, y0 - 30, WHITE, WHITE);
    static constexpr char whiskers[] = "bh3nl0bd3nr0be5nr0bd3nd0bd5nl0";
    object_strokes(x0, y0 - 50, BLACK, whiskers);
    object_strokes(x0 + 25, y0 - 50, BLACK, whiskers);
    // The shared string sets five dots and ends 2 right of and 3 below its start; this adds a
    // sixth on the right side alone, at x0 + 30, y0 - 50.
    draw_macro("be3nr0");
    arc(x0 - 30, y0 - 2, 30, BLACK, 4.8, 5.8, 1.0);  // the flippers
    arc(x0 - 10, y0 - 15, 50, BLACK, 4.6, 5.9, 1.5);
}

// A copy of the walrus's head comes up out of the water behind the floe, three
// rows a step, waits, and sinks three rows a step.
void rise_and_sink(int16_t x0, int16_t y0, void* head) {
    platform::delay_ms(800);
    for (int16_t off = 3; off <= 48; off += 3) {
        // The strip grows down from the top of the head while its lowest row stays at y0 - 8: 4
        // rows put at y0 - 11 when off is 3, 49 rows at y0 - 56 when it is 48.
        area_save(x0 - 10, y0 - 81, x0 + 36, y0 - 81 + off, head);
        area_restore(x0 + 75, y0 - 8 - off, head, PUT_COPY);
        tone(1000 + 2 * off, 2);
    }
    platform::delay_ms(800);
    int16_t o = 60;
    for (int16_t n = 50; n >= 2; n -= 3) {
        // Each pass moves 49 rows down by 3, and the three rows above the head come along as
        // background and wipe its top. The 17 passes shift 51 rows, enough to remove all 49; n
        // counts them and times the pause after the tenth.
        area_save(x0 + 75, y0 - 59, x0 + 121, y0 - 11, head);
        area_restore(x0 + 75, y0 - 56, head, PUT_COPY);
        o -= 2;
        tone(o * 55, 2);
        if (n == 23) platform::delay_ms(800);
    }
}

}  // namespace

void scene_walrus(int16_t x0, int16_t y0, int16_t scene_colour) {
    const int16_t w = walrus_colour(scene_colour);
    box(0, 118, 319, 121, WHITE, 0, 0);  // the band, outlined in white
    bool built = build_stages(stages, [&](int16_t stage) {
        switch (stage) {
            case 1:
                draw_floe_outline(y0);
                break;
            case 2:
                // Has to come before the walrus: the fill stops at white and would run over other
                // colours. The outline starts at x 0 and has no left side, so the canvas edge
                // closes it.
                object_fill(2, y0, WHITE, WHITE);
                break;
            case 3:
                draw_water(x0, y0);
                break;
            case 4:
                draw_head(x0, y0, w);
                break;
            case 5:
                draw_body(x0, y0, w);
                break;
            case 6:
                outline_body(x0, y0);
                break;
            default:
                draw_tusks_and_whiskers(x0, y0);
                break;
        }
    });
    if (!built) return;
    // Room for 47 by 66 pixels; the largest piece rise_and_sink saves is 47 by 49.
    SceneBuffer head(x0 - 10, y0 - 85, x0 + 36, y0 - 20);
    rise_and_sink(x0, y0, head.get());
}
