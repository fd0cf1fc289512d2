// Scene 2: a YELLOW camel facing right, its saddle blanket in the scene
// colour; when it is built two palm trees grow in front of it, and the camel
// reaches for a leaf, bites it off and chews.
#include "construct/scene_kit.h"
#include "construct/scenes.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

namespace {

// The palm leaf the camel reaches for, drawn again as its head comes near.
constexpr const char* reach_leaf = "d2e2r2nd1e2u2g1nd1g1nd2 u1h1nd3 e1l1g1d1nd2g1d2";

void draw_camel_stage(int16_t k, int16_t x0, int16_t y0, int16_t blanket) {
    switch (k) {
        case 1:  // body with two humps
            object_strokes(x0, y0 - 20, YELLOW,
                           "m+1,-6m+3,-5m+4,-5m+4,-5m+4,-3m+4,-1m+4,+2m+3,+4f3e3m+3,-4m+4,-3r4"
                           "m+4,+3m+4,+5m+4,+5f4m+4,+2m+3,+2m-4,+11m-5,+8m-3,+4h1l35m-19,-17");
            object_fill(x0 + 10, y0 - 20, YELLOW, YELLOW);
            break;
        case 2:  // saddle blanket, with a fringe along its hem
            object_strokes(x0 + 7, y0 - 31, BLACK,
                           "u5bd5m+2,+11m+11,+2m+10,+1m+10,-1m+12,-2m+3,-8m+2,-8");
            object_fill(x0 + 17, y0 - 31, blanket, BLACK);
            break;
        case 3:  // rear leg
            object_strokes(x0, y0 - 20, YELLOW,
                           "m-1,+8m+1,+8m+3,+8m+3,+8m+2,+8d8m-1,+2r10m-1,-3m-2,-7m-1,-8m-2,-6"
                           "m+3,-5m+5,-4");
            object_fill(x0 + 8, y0, YELLOW, YELLOW);
            object_strokes(x0 + 16, y0 + 29, BLACK, "bl4u2bu14bl4r5");
            break;
        case 4:  // front leg
            object_strokes(x0 + 35, y0 - 3, YELLOW,
                           "m+1,+7m+2,+8m+1,+8m+1,+8m-1,+2r10m-1,-3m-2,-7m-1,-8m+1,-8m+4,-7");
            object_fill(x0 + 40, y0 + 3, YELLOW, YELLOW);
            object_strokes(x0 + 48, y0 + 29, BLACK, "bl4u2bu16bl5r5");
            break;
        case 5:  // chest
            object_strokes(x0 + 55, y0 - 2, YELLOW, "r5m+5,-4m+3,-5m+2,-6u8l3");
            object_fill(x0 + 60, y0 - 6, YELLOW, YELLOW);
            break;
        case 6:  // neck and head
            object_strokes(x0 + 67, y0 - 25, YELLOW,
                           "m-1,-7u8m+1,-7m+1,-4m-1,-4e2m+2,+1m+3,-1m+6,+1m+6,+2m+5,+1m+3,+1f2d2"
                           "g1d2g2m-5,+1l6m-4,+1m-2,+3m-2,+6m-2,+5g2");
            object_fill(x0 + 70, y0 - 45, YELLOW, YELLOW);
            break;
        case 7:  // the far legs, behind the near ones
            object_strokes(x0 + 11, y0 + 6, YELLOW,
                           "m+5,+7m+3,+7m+1,+8m-1,+2r8m-1,-3m-2,-7m-2,-8m-1,-7m+1,-8bm+24,+7"
                           "m+3,+8m+2,+8m+1,+8m-1,+2r8m-1,-3m-2,-7m-2,-8u8m+1,-6");
            break;
        case 8:  // face, a fold of the blanket, and the tail
            object_strokes(x0 + 90, y0 - 53, BLACK, "f1r1bl5bd5r5");    // nostril and mouth
            object_strokes(x0 + 74, y0 - 51, BLACK, "e1r2f1g1l2h1r4");  // eye
            pen_to(x0 + 76, y0 - 51, LIGHTGREEN);
            object_strokes(x0 + 68, y0 - 52, BLACK, "e1u2");  // ear
            object_strokes(x0 + 28, y0 - 36, BLACK, "f2d5");  // fold between the humps
            object_strokes(x0 - 1, y0 - 19, YELLOW, "g2d8g2l1g4d5f2r2e1u10");
            object_fill(x0 - 8, y0 + 3, YELLOW, YELLOW);
            break;
        default:
            break;
    }
}

// One palm tree: a curved BROWN trunk on its foot and a crown of five fronds,
// GREEN (variant 1) or LIGHTGREEN with a tuft of grass at the foot (variant 2).
void palm_tree(int16_t x, int16_t y, int16_t variant) {
    arc(x, y, 60, BROWN, 5.85, 0.9, 2.0);
    arc(x + 6, y + 5, 60, BROWN, 5.95, 1.1, 2.0);
    object_strokes(x + 17, y - 48, BROWN, "r1e1r1");
    int16_t leaf;
    if (variant == 1) {
        object_strokes(x + 28, y + 26, BROWN, "nh3g2r12h5");
        object_fill(x + 30, y + 26, BROWN, BROWN);
        leaf = GREEN;
    } else {
        object_strokes(x + 22, y + 26, LIGHTGREEN, "nu4nh3ne4bl3nh2nu3br9");
        set_colour(BROWN);
        draw_macro("nh3g2r12h5");
        object_fill(x + 32, y + 24, BROWN, BROWN);
        leaf = LIGHTGREEN;
    }
    // The midribs, then each frond closed below its midrib and filled.
    arc(x + 10, y - 40, 30, leaf, 1.5, 3.1, 0.6);
    arc(x + 20, y - 30, 30, leaf, 1.6, 3.0, 0.8);
    arc(x + 25, y - 30, 31, leaf, 0.24, 1.76, 0.9);
    arc(x + 25, y - 23, 30, leaf, 0.23, 2.1, 1.9);
    arc(x + 20, y - 22, 30, leaf, 1.5, 2.9, 1.85);
    struct Frond {
        int16_t dx, dy;
        const char* strokes;
        int16_t seed_dx, seed_dy;
    };
    static constexpr Frond fronds[5] = {
        {10, -58, "m-2,+4m-6,+2m-8,+3m-7,+3m-5,+3g5", 6, -56},
        {30, -56, "nu3f3m+5,+3m+7,+5m+5,+6m+3,+2r3u4l3", 36, -52},
        {15, -53, "g3m-6,+3m-6,+3g7m-5,+6", 6, -50},
        {19, -50, "m+5,+4m+5,+4m+5,+3m+4,+5m+4,+6", 34, -43},
        {21, -52, "g4m-3,+4m-4,+5m-3,+5m-5,+7", 12, -45},
    };
    for (const Frond& f : fronds) object_strokes(x + f.dx, y + f.dy, leaf, f.strokes);
    for (const Frond& f : fronds) object_fill(x + f.seed_dx, y + f.seed_dy, leaf, leaf);
}

// The camel's head and neck, one pixel further right (or left) each time:
// the rectangle up to (right, bottom) is saved and put at to_x.
void move_head(void* buf, int16_t x0, int16_t y0, int16_t right, int16_t bottom, int16_t to_x) {
    area_save(x0 + 60, y0 - 57, right, bottom, buf);
    platform::delay_ms(100);
    area_restore(to_x, y0 - 57, buf, PUT_COPY);
}

void open_mouth(int16_t x0, int16_t y0) {
    object_strokes(x0 + 93, y0 - 47, BLACK, "nr4r2u1r2u1");
    set_colour(YELLOW);
    draw_macro("u1h1bd5bl5 c0nr5");
    set_colour(LIGHTRED);
    draw_macro("r2c0 d1r2d1l1");
    set_colour(YELLOW);
    draw_macro("d1l2");
}

void close_mouth(int16_t x0, int16_t y0) {
    object_strokes(x0 + 87, y0 - 51, YELLOW, "nr7d1nr8d1nr9d1nr9d1nr8c0nr5bd1");
    set_colour(YELLOW);
    draw_macro("nr5d1nr6f1nr4r2d1r1br1");
    draw_macro("c0e1nr3e1nh2r2u1l1");
    set_colour(YELLOW);
    draw_macro("l1u1r2");
}

// The palms grow; the camel stretches for a leaf, bites it off, pulls its
// head back and chews.
void camel_finale(int16_t x0, int16_t y0) {
    SceneBuffer a(x0 + 60, y0 - 57, x0 + 110, y0 - 25);
    SceneBuffer b(x0 + 88, y0 - 50, x0 + 96, y0 - 40);
    palm_tree(x0 + 130, y0 - 20, 1);
    play_macro("mbl64n48den64geea.p4cp8cp16ce");
    palm_tree(x0 + 120, y0 - 3, 2);
    object_fill(x0 + 110, y0 - 55, LIGHTGREEN, LIGHTGREEN);
    object_fill(x0 + 171, y0 - 43, LIGHTGREEN, LIGHTGREEN);
    draw_macro("bu5c0hh1u1h2l1h2l1h1");
    platform::delay_ms(800);

    // Reach: six steps of one pixel right.
    int16_t s = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int16_t d = 0; d <= 10; d += 5) {
            ++s;
            object_strokes(x0 + 99, y0 - 44, LIGHTGREEN, reach_leaf);
            if (s == 2) open_mouth(x0, y0);
            move_head(a.get(), x0, y0, x0 + 95 + s, y0 - 35 + d, x0 + 61);
        }
    }

    // Bite: the leaf in the mouth, and a gap in the frond where it was.
    play_macro("mfl32n2n5");
    object_strokes(x0 + 97, y0 - 43, LIGHTGREEN, "d2e2nl1r2nd1e1nl4e1nl3u1nl4g1nl4");
    if (scale_x == 2) set_line_width(3);
    object_strokes(x0 + 102, y0 - 51, BLACK, "nu1nr2f1d1g1nr2d2f1nu4d3");
    if (scale_x == 2) set_line_width(1);

    // Pull back: six steps of one pixel left.
    for (int16_t p = 1; p <= 2; ++p) {
        for (int16_t n = 10; n >= 0; n -= 5) {
            move_head(a.get(), x0, y0, x0 + 103 + n / 5 - 2 * p, y0 - 35 + n, x0 + 59);
            if (p == 1 && n == 5) object_strokes(x0 + 103, y0 - 48, LIGHTGREEN, reach_leaf);
            if (p == 1 && n == 0) object_strokes(x0 + 102, y0 - 46, LIGHTGREEN, reach_leaf);
        }
    }

    // Chew: the jaw goes up on odd beats, the open mouth comes back on even
    // ones, a row less of it each time.
    area_save(x0 + 88, y0 - 50, x0 + 96, y0 - 40, b.get());
    area_save(x0 + 88, y0 - 45, x0 + 96, y0 - 38, a.get());
    int16_t m = 9;
    for (int16_t beat = 1; beat <= 11; ++beat) {
        play_macro("mbl16n8l32n12p8");
        if (beat % 2 == 0) {
            area_restore(x0 + 88, y0 - 50, b.get(), PUT_COPY);
            area_save(x0 + 88, y0 - 50, x0 + 96, y0 - 50 + m, b.get());
            --m;
        } else {
            area_restore(x0 + 88, y0 - 47, a.get(), PUT_COPY);
        }
        if (beat == 10) object_strokes(x0 + 87, y0 - 45, YELLOW, "f1nr4r2d1r1");
        platform::delay_ms(300);
    }
    close_mouth(x0, y0);
    a.release();
    b.release();
}

}  // namespace

void scene_camel(int16_t x0, int16_t y0, int16_t scene_colour) {
    if (!build_stages(8, [=](int16_t k) { draw_camel_stage(k, x0, y0, scene_colour); })) return;
    if (!problem_solved()) return;  // the 9th problem: the palms come with the finale
    camel_finale(x0, y0);
}
