// The counting objects, every one of them: each fill stays inside its picture
// on every adapter, the animations leave what they should and free what they
// take; and the other colours a CGA gives the bee and the flag.
#include "equation/objects.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "equation/equation_game.h"
#include "support/objects_screen.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::object_colours;

namespace {

using Draw = std::function<void(int16_t x, int16_t y, int16_t colour)>;

// A rectangle in logical units, relative to an object's reference point.
struct Area {
    // Both corners belong to the area, and negative offsets reach left of or above the reference
    // point. The knife at (84, 30) with {2, 12, 43, 46} covers columns 86 to 127 and rows 42 to
    // 76. A second corner before the first, as in {0, 0, -1, -1}, makes an area with no points.
    int x0, y0, x1, y1;
};

// One still picture, the place where it is drawn and the box that must hold all its lit points.
// The draw routines differ in their parameters; Draw brings them to one signature so that a single
// loop can run them all.
struct Picture {
    const char* name;
    int16_t x, y;  // a place the EQUATION layout (or the picture menu) uses
    Area bounds;
    Draw draw;
};

// The table is built on the first call and lives until the program ends, so the references handed
// out stay valid. A lambda wraps a routine that takes no colour, or, for the snake, a second one
// fixed at WHITE.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = {
        {"knife", 84, 30, {2, 12, 43, 46}, draw_knife},
        {"crane", 114, 85, {-5, -50, 52, 0}, draw_crane},
        {"egg", 89, 50, {7, -6, 39, 17}, [](int16_t x, int16_t y, int16_t) { draw_egg(x, y); }},
        {"snake",
         74,
         98,
         {0, -43, 30, -20},
         [](int16_t x, int16_t y, int16_t c) { draw_coil(x, y, WHITE, c); }},
        {"umbrella", 108, 30, {-5, -4, 5, 37}, draw_umbrella},
        {"mailbox",
         110,
         90,
         {-10, -38, 30, -1},
         [](int16_t x, int16_t y, int16_t) { draw_mailbox(x, y); }},
        {"magnet", 110, 40, {-17, -17, 17, 13}, draw_magnet},
        {"top hat", 86, 55, {-20, -6, 20, 25}, draw_top_hat},
        {"flower pot",
         86,
         55,
         {-14, 4, 6, 32},
         [](int16_t x, int16_t y, int16_t) { draw_flower_pot(x, y); }},
        {"snowflake",
         93,
         67,
         {-18, -20, 18, 20},
         [](int16_t x, int16_t y, int16_t) { draw_snowflake(x, y); }},
        {"bee", 100, 40, {1, -28, 54, 9}, [](int16_t x, int16_t y, int16_t) { draw_bee(x, y); }},
        {"snowman", 96, 88, {-11, -25, 11, 18}, draw_snowman},
        {"rocket", 102, 118, {-6, -55, 20, -1}, draw_rocket},
        {"cake", 81, 60, {5, 7, 37, 44}, [](int16_t x, int16_t y, int16_t) { draw_cake(x, y); }},
        {"fish", 116, 75, {-33, -15, 20, 13}, draw_fish},
        {"flag", 76, 10, {0, -2, 40, 107}, draw_flag},
        {"hanging anchor",
         66,
         5,
         {-17, -4, 17, 107},
         [](int16_t x, int16_t y, int16_t) { draw_hanging_anchor(x, y); }},
        {"anchor",
         41,
         67,
         {-17, -4, 17, 27},
         [](int16_t x, int16_t y, int16_t) { draw_anchor(x, y); }},
        {"milk", 96, 73, {-16, -14, 19, 42}, draw_milk},
    };
    return all;
}

// The shared fixture supplies the screen and the pixel helpers; this name only groups the tests,
// which run on all three adapters.
class Objects : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Objects, testing_support::three_adapters(),
                         testing_support::adapter_name);

// A flood fill that leaks through a gap in an outline lights points far from its picture. Trying
// the whole colour list matters because a fill can stop or leak depending on its colour.
TEST_P(Objects, EveryFillStaysInsideItsPicture) {
    for (const Picture& p : pictures())
        for (int16_t colour : object_colours()) {
            SCOPED_TRACE(testing::Message() << p.name << " in colour " << colour);
            clear();
            // object_buffer is a global shared with the object code, so it is set before the
            // drawing. It is freed and set back to null in each pass, so that no pass starts with
            // the buffer of another.
            object_buffer = area_alloc(35, 100, 52, 115);
            p.draw(p.x, p.y, colour);
            area_free(object_buffer);
            object_buffer = nullptr;
            const Area& b = p.bounds;
            const auto lit = lit_outside(p.x + b.x0, p.y + b.y0, p.x + b.x1, p.y + b.y1);
            // The message is built only when the check fails, and then the list holds at least one
            // point. That is why lit[0] can be read here without a test of its own.
            EXPECT_TRUE(lit.empty()) << lit.size() << " points lit outside, the first at ("
                                     << lit[0].first << ", " << lit[0].second << ")";
            // A picture fills a fair part of its box.
            const int inside = lit_inside(p.x + b.x0, p.y + b.y0, p.x + b.x1, p.y + b.y1);
            // The count must pass about a fiftieth of the box, which catches a picture that was
            // hardly drawn. The width is multiplied by scale_x to give device points. The
            // snowman's box is 23 by 44, or 1012 points at scale 1; a tenth is 101, so 21 lit
            // points pass and 20 do not. At scale 2 it takes 41.
            EXPECT_GT(inside * 5, (b.x1 - b.x0 + 1) * scale_x * (b.y1 - b.y0 + 1) / 10);
        }
}

// A picture together with its animation. Both get the same place and colour, and the drawing comes
// first because the animation changes what already stands on the screen.
struct Act {
    const char* name;
    Draw draw, act;
    int16_t x, y;
    Area after;  // where the picture stands when it is done; empty: nothing is left
};

// The boxes describe the end state, so they can differ from those in pictures(). The open umbrella
// is wider, 20 columns each side instead of 5, but ends at row 28 instead of 37. The anchor starts
// from its hanging picture, since that is the one raise_anchor works on.
const std::vector<Act>& acts() {
    static const std::vector<Act> all = {
        {"knife",
         draw_knife,
         [](int16_t x, int16_t y, int16_t) { close_knife(x, y); },
         84,
         30,
         {2, 22, 43, 46}},
        {"crane", draw_crane, lift_grab, 114, 85, {-5, -50, 52, 0}},
        {"egg",
         [](int16_t x, int16_t y, int16_t) { draw_egg(x, y); },
         [](int16_t x, int16_t y, int16_t) { hatch_chick(x, y); },
         89,
         50,
         {-4, -12, 39, 27}},
        {"snake",
         [](int16_t x, int16_t y, int16_t c) { draw_coil(x, y, WHITE, c); },
         [](int16_t x, int16_t y, int16_t c) { raise_snake(x, y, WHITE, c); },
         74,
         98,
         {-11, -59, 33, -20}},
        {"umbrella", draw_umbrella, open_umbrella, 108, 30, {-20, -4, 20, 28}},
        {"mailbox",
         [](int16_t x, int16_t y, int16_t) { draw_mailbox(x, y); },
         [](int16_t x, int16_t y, int16_t) { raise_mail_flag(x, y); },
         110,
         90,
         {-29, -55, 30, -1}},
        {"magnet",
         draw_magnet,
         [](int16_t x, int16_t y, int16_t) { attract_pins(x, y); },
         110,
         40,
         {-20, -17, 18, 40}},
        {"top hat",
         draw_top_hat,
         [](int16_t x, int16_t y, int16_t) { show_rabbit(x, y); },
         86,
         55,
         {-20, -26, 20, 25}},
        {"flower pot",
         [](int16_t x, int16_t y, int16_t) { draw_flower_pot(x, y); },
         grow_flower,
         86,
         55,
         {-14, -21, 11, 32}},
        {"snowflake",
         [](int16_t x, int16_t y, int16_t) { draw_snowflake(x, y); },
         [](int16_t x, int16_t y, int16_t) { drop_snowflake(x, y); },
         93,
         67,
         {0, 0, -1, -1}},
        {"bee",
         [](int16_t x, int16_t y, int16_t) { draw_bee(x, y); },
         [](int16_t x, int16_t y, int16_t) { fly_bee(x, y); },
         100,
         40,
         {0, 0, -1, -1}},
        {"snowman", draw_snowman, melt_snowman, 96, 88, {-14, -2, 15, 21}},
        {"rocket",
         draw_rocket,
         [](int16_t x, int16_t y, int16_t) { launch_rocket(x, y); },
         102,
         118,
         {0, 0, -1, -1}},
        {"cake",
         [](int16_t x, int16_t y, int16_t) { draw_cake(x, y); },
         [](int16_t x, int16_t y, int16_t) { eat_cake(x, y); },
         81,
         60,
         {0, 0, -1, -1}},
        {"fish", draw_fish, swim_fish, 116, 75, {0, 0, -1, -1}},
        // Only the pole and its ball are left.
        {"flag",
         draw_flag,
         [](int16_t x, int16_t y, int16_t) { lower_flag(x, y); },
         76,
         10,
         {0, -2, 6, 107}},
        {"anchor",
         [](int16_t x, int16_t y, int16_t) { draw_hanging_anchor(x, y); },
         [](int16_t x, int16_t y, int16_t) { raise_anchor(x, y); },
         66,
         5,
         {0, 0, -1, -1}},
        {"milk", draw_milk, drink_milk, 96, 73, {-16, -14, 19, 42}},
    };
    return all;
}

// Whatever an animation lights on its way must be wiped again unless it lies in the final box. For
// the empty boxes this means that no point of the screen may stay lit.
TEST_P(Objects, AnimationsLeaveOnlyWhatShouldStay) {
    for (const Act& a : acts()) {
        SCOPED_TRACE(a.name);
        // One colour per animation is enough here; the test above goes through the whole list for
        // the still pictures.
        const int16_t colour = object_colours().back();
        clear();
        object_buffer = area_alloc(35, 100, 52, 115);
        a.draw(a.x, a.y, colour);
        a.act(a.x, a.y, colour);
        area_free(object_buffer);
        object_buffer = nullptr;
        const Area& b = a.after;
        const auto lit = lit_outside(a.x + b.x0, a.y + b.y0, a.x + b.x1, a.y + b.y1);
        EXPECT_TRUE(lit.empty()) << lit.size() << " points lit, the first at (" << lit[0].first
                                 << ", " << lit[0].second << ")";
    }
}

// Compares the heap before and after an animation, so a block that is taken and not given back
// shows up as a difference. The buffer is allocated before the measurement and freed after it, and
// so does not count.
TEST_P(Objects, AnimationsGiveBackWhatTheyTake) {
    for (const Act& a : acts()) {
        SCOPED_TRACE(a.name);
        const int16_t colour = object_colours().front();
        object_buffer = area_alloc(35, 100, 52, 115);
        // The first run lets the graphics library settle its own scratch space.
        for (int run = 0; run < 2; ++run) {
            clear();
            // Both runs start with an empty sound log, so the second does not carry the entries of
            // the first.
            pc.host.clear_sound_changes();
            a.draw(a.x, a.y, colour);
            // uordblks is the number of bytes in allocated blocks. It is read after the drawing,
            // so the comparison covers the animation alone.
            const size_t before = mallinfo2().uordblks;
            a.act(a.x, a.y, colour);
            if (run == 1) {
                EXPECT_EQ(mallinfo2().uordblks, before);
            }
        }
        area_free(object_buffer);
        object_buffer = nullptr;
    }
}

// Fixed points are probed on each picture, given as the place plus an offset: the eye, for
// example, is at (105, 37). The thorax and the yellow point of the flag must be the same on every
// adapter, which shows that only certain parts change colour.
TEST_P(Objects, OnACgaTheBeeAndTheFlagTakeOtherColours) {
    draw_bee(100, 40);
    const bool cga = graph_driver == 1;
    EXPECT_EQ(pixel(100 + 5, 40 - 3), cga ? LIGHTGREEN : LIGHTGRAY);  // the eye
    EXPECT_EQ(pixel(100 + 46, 40 - 16), cga ? LIGHTGREEN : WHITE);    // a wing
    EXPECT_EQ(pixel(100 + 17, 40 - 1), LIGHTRED);                     // the thorax
    clear();
    draw_flag(76, 10, object_colours().back());
    EXPECT_EQ(pixel(76 + 3, 10 - 2), cga ? LIGHTRED : BROWN);  // the ring of the ball
    EXPECT_EQ(pixel(76 + 3, 10 + 1), YELLOW);
}

}  // namespace
