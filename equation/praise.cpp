// The praise screen: a framed two-line compliment, a tune, and the closing
// animation of the game just played.
#include "equation/praise.h"

#include <cstdlib>

#include "depot/tractor.h"
#include "equation/equation_game.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

// Shows a random compliment in a frame, plays a tune and runs the closing animation of the game
// just played. choose_message picks the text, and praise_screen sets the shared glyph_x and
// glyph_y before each big_text call. The pencil animation takes its image from the screen, so
// draw_lying_pencil must come before write_with_pencil at the same point, which then replays the
// two height tables in turn as strokes.
struct Message {
    const char* first;
    int16_t first_x;
    const char* second;
    int16_t second_x;
};

const Message patterns_message = {" YOU KNOW ", 30, "PATTERNS", 55};
const Message adding_message = {"A GOOD JOB", 35, "OF ADDING", 50};
const Message subtracting_message = {"NICE JOB OF", 25, "SUBTRACTING", 25};
const Message other_messages[3] = {
    {"THAT WAS", 55, "VERY GOOD", 45},
    {"THAT WAS", 55, "JUST GREAT", 35},
    {"YOU DID", 75, "VERY WELL", 45},
};

// Numbers 2 to 4 give a general compliment whatever the game; any other number gives the game's
// own. Outside game 4 that depends on operation: 2 praises adding, every other value subtracting.
const Message& choose_message(int16_t number, int16_t game) {
    if (number >= 2 && number <= 4) return other_messages[number - 2];
    if (game == 4) return patterns_message;
    return operation == 2 ? adding_message : subtracting_message;
}

void thick_lines() {
    if (scale_x == 2) set_line_width(3);
}

void thin_lines() {
    if (scale_x == 2) set_line_width(1);
}

void draw_frame() {
    thick_lines();
    box(11, 51, 309, 169, LIGHTRED, 0, 0);
    box(9, 49, 311, 171, WHITE, 0, 0);
    box(7, 47, 313, 173, LIGHTRED, 0, 0);
    thin_lines();
    box(5, 45, 315, 175, WHITE, 0, 0);
    box(13, 53, 307, 167, WHITE, 0, 0);
}

}  // namespace

void praise_screen(int16_t game) {
    int16_t outline = WHITE;
    int16_t fill = random_object_colour();
    // The panel may be filled with light gray below, and letters filled in that colour would be
    // lost on it.
    if (fill == LIGHTGRAY) fill = LIGHTGREEN;
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_frame();
    if (graph_driver != 1) {
        box(15, 55, 305, 165, LIGHTGRAY, 1, 0);
        outline = BLACK;
    }

    outline_only = 0;
    const Message& m = choose_message(random_between(1, 4), game);
    glyph_y = 100;
    glyph_x = m.first_x;
    big_text(m.first, outline, fill);
    glyph_y = 150;
    glyph_x = m.second_x;
    big_text(m.second, outline, fill);

    play_macro("mbl16o4ddebcac#ggf");
    platform::delay_ms(200);

    int16_t c = random_object_colour();
    switch (game) {
        case 1:
            draw_fish(50, 25, c);
            platform::delay_ms(500);
            swim_fish(50, 25, c);
            break;
        case 2:
            draw_tractor(36, 25);
            play_macro("mfl24abcal32cde.");
            platform::delay_ms(500);
            drive_off(36, 25);
            break;
        case 4:
            draw_lying_pencil(80, 13);
            platform::delay_ms(500);
            write_with_pencil(80, 13);
            break;
        default:
            break;
    }
    platform::delay_ms(2000);
}

// Even positions end an up stroke, odd ones a down stroke, and the heights are screen rows that y
// does not shift. The 19 heights here put the 99 in a down slot; the 8 in pencil_stroke_b put it
// in an up slot.
const int16_t pencil_stroke_a[] = {11, 18, 9, 20, 8, 22, 7, 22, 7, 22,
                                   6,  22, 6, 20, 7, 18, 7, 13, 9, 99};
const int16_t pencil_stroke_b[] = {14, 19, 14, 19, 14, 19, 14, 19, 99};

void draw_lying_pencil(int16_t x, int16_t y) {
    pen_to(static_cast<int16_t>(x + 29), static_cast<int16_t>(y + 10), LIGHTRED);
    draw_macro("Nl17d1Nl17d1nl17Bd2nl18d1Nl18d1Nl18d1Nl18Bd2nl17d1Nl17d1Nl17");
    draw_macro("Br6");
    set_colour(YELLOW);
    draw_macro("nu11r3e1u9h1l3");
    fill_area(static_cast<int16_t>(x + 38), static_cast<int16_t>(y + 13), YELLOW, 1, 0, YELLOW);
    pen_to(static_cast<int16_t>(x + 10), static_cast<int16_t>(y + 10), BROWN);
    draw_macro("l1g1nr2g1nr3g1nr3d1nr3d1nr3d1nr3d1nr3d1nr3f1nr3f1nr2f1r1");
    pen_to(static_cast<int16_t>(x + 31), static_cast<int16_t>(y + 21), LIGHTGREEN);
    // The closing moves l28 and d4 bring the pen to (x + 4, y + 14), where the lead below starts
    // without a pen_to, so a change to this macro can shift the lead.
    draw_macro("nu11r1Nu11r2nu11u2nl2u2nl2u2nl2u2nl2u2nl2u1l2Bl28Bd4");
    set_colour(LIGHTCYAN);
    draw_macro("g1nr1d1nr1f1");
}

namespace {

// One step of a stroke: the pencil at its place, the lead's mark to its left.
void pencil_step(void* pencil, int16_t bx, int16_t py) {
    // The mark lies one column left of the image and bx only grows within a letter, so later
    // copies do not wipe it. It spans py + 10 to py + 12, which joins it to the next step 2 rows
    // away.
    area_restore(static_cast<int16_t>(bx + 4), py, pencil, PUT_COPY);
    pen_to(static_cast<int16_t>(bx + 3), static_cast<int16_t>(py + 12), LIGHTCYAN);
    draw_macro("u2");
    platform::delay_ms(50);
}

}  // namespace

void write_with_pencil(int16_t x, int16_t y) {
    void* pencil = area_alloc(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 5),
                              static_cast<int16_t>(x + 40), static_cast<int16_t>(y + 24));
    area_save(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 5),
              static_cast<int16_t>(x + 40), static_cast<int16_t>(y + 24), pencil);
    int16_t py = static_cast<int16_t>(y + 5);
    int16_t e = 0;
    thick_lines();
    // From x = 80 the letters start at 80, 100, 136, 156 and 192, shapes b and a in turn; 212 ends
    // the loop.
    while (x < 200) {
        e = static_cast<int16_t>(1 - e);
        const int16_t* shape = e == 1 ? pencil_stroke_b : pencil_stroke_a;
        play_macro(e == 1 ? "l32n23n24n25" : "l48n30n28n26n25");
        int16_t dx = -1;
        // Where the pencil was last put, relative to py: the letter's end
        // marker met on an up stroke means the last stroke went down.
        int16_t last_step = 0;
        for (int16_t i = 0;;) {
            int16_t t = shape[i++];
            if (t == 99) {
                last_step = -2;
                break;
            }
            // Each stroke runs past its target and the next starts from there: with y = 13 the
            // first one of pencil_stroke_b puts the pencil at 18, 16 and 14 and leaves py at 12.
            for (; py >= t; py = static_cast<int16_t>(py - 2))
                pencil_step(pencil, static_cast<int16_t>(x + dx), py);
            ++dx;
            t = shape[i++];
            if (t == 99) {
                last_step = 2;
                break;
            }
            for (; py <= t; py = static_cast<int16_t>(py + 2))
                pencil_step(pencil, static_cast<int16_t>(x + dx), py);
            ++dx;
        }
        // Both dx and py have moved on since the last put, hence + 3 instead of + 4, and
        // last_step. XOR with the same image blanks the pencil and leaves the marks.
        area_restore(static_cast<int16_t>(x + dx + 3), static_cast<int16_t>(py + last_step), pencil,
                     PUT_XOR);
        py = static_cast<int16_t>(y + 5);
        x = static_cast<int16_t>(x + (e == 1 ? 20 : 36));
    }
    thin_lines();
    area_free(pencil);
}
