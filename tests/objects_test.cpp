// The counting objects: every fill stays inside its picture on every adapter,
// the animations leave what they should and free what they take, the edge
// cases of the pictures, and the exact sounds of a few animations.
#include "equation/objects.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "equation/equation_game.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

using Draw = std::function<void(int16_t x, int16_t y, int16_t colour)>;

// A rectangle in logical units, relative to an object's reference point.
struct Area {
    // Both corners belong to the area, so it is x1 - x0 + 1 points wide. The box {0, 0, -1, -1}
    // therefore holds no point at all.
    int x0, y0, x1, y1;
};

// The bounds are added to x and y before use: the knife at (84, 30) with {2, 12, 43, 46} may light
// columns 86 to 127 and rows 42 to 76.
struct Picture {
    const char* name;
    int16_t x, y;  // a place the EQUATION layout (or the picture menu) uses
    Area bounds;
    Draw draw;
};

// The list is built once, on the first call. Lambdas wrap the drawing functions whose parameters
// differ from Draw; those that take no colour ignore it, and the snake's passes WHITE as well.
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

// The colours a problem's objects can take: random_object_colour's nine, or 2 on a CGA.
std::vector<int16_t> object_colours() {
    // graph_driver must already be set, so this is called from test bodies, after the fixture's
    // constructor has run display_init. With one entry, front() and back() are the same colour on
    // a CGA.
    if (graph_driver == 1) return {2};
    return {GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, LIGHTBLUE, LIGHTRED, LIGHTMAGENTA};
}

// Runs every test once for each adapter. gtest builds a new fixture, and so a new machine with its
// own screen, for each run, which is why many tests draw without clearing first.
class Objects : public testing::TestWithParam<pc::Adapter> {
   protected:
    // These globals outlive a test, and some tests move middle_y, so every one starts from the
    // same values. The machine is built before display_init, and the fixed seed makes random
    // choices repeat from run to run.
    Objects() : pc(adapter_config(GetParam())) {
        display_init();
        random_seed(11);
        sound_on = 1;
        middle_y = 0;
        play_octave = 4;
        play_tempo = 120;
        play_length = 1;
        play_mode = 'N';
    }
    ~Objects() override {
        // Tests that leave object_buffer allocated rely on this. Those that free it themselves set
        // it to null, so that the same area is not freed a second time here.
        area_free(object_buffer);
        object_buffer = nullptr;
    }

    void clear() { box(0, 0, 319, 199, BLACK, 1, 0); }

    // x is logical and is widened to device pixels; y is the same in both. Of the scale_x device
    // pixels that make up a logical point, the leftmost is read.
    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }

    // Logical points off the area (absolute coordinates) that are not black.
    std::vector<std::pair<int, int>> lit_outside(int x0, int y0, int x1, int y1) const {
        std::vector<std::pair<int, int>> lit;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                // Walks device pixels but reports logical columns: with a scale_x of 2, device
                // column 173 is logical 86. A lit logical point can thus be listed up to scale_x
                // times.
                const int lx = x / scale_x;
                // For an empty area this is never true, so the whole screen has to be black.
                if (lx >= x0 && lx <= x1 && y >= y0 && y <= y1) continue;
                if (s.get(x, y)) lit.push_back({lx, y});
            }
        return lit;
    }
    // Counts device pixels, not logical points, so a limit set on the result has to be multiplied
    // by scale_x. The area is clipped to the 320 by 200 screen, and callers may pass one that
    // reaches past the edge.
    int lit_inside(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, 199); ++y)
            for (int x = std::max(x0, 0) * scale_x; x < (std::min(x1, 319) + 1) * scale_x; ++x)
                n += pc.machine.screen.get(x, y) != 0;
        return n;
    }
    // Copies device pixels row by row, (x1 - x0 + 1) * scale_x to a row, so two copies of equal
    // size compare point for point. Unlike lit_inside it does not clip: the area must lie on the
    // screen.
    std::vector<uint8_t> region(int x0, int y0, int x1, int y1) const {
        std::vector<uint8_t> v;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0 * scale_x; x < (x1 + 1) * scale_x; ++x)
                v.push_back(pc.machine.screen.get(x, y));
        return v;
    }

    // The speaker as (hertz, milliseconds) from now on, silences as 0 hertz;
    // changes that last no time are left out.
    void listen() {
        // Called after the picture is drawn and just before the animation, so that the drawing's
        // time and sounds stay out of what heard() returns.
        pc.host.clear_sound_changes();
        listen_from = pc.host.now_ms();
    }
    std::vector<std::pair<uint32_t, uint64_t>> heard() {
        std::vector<std::pair<uint32_t, uint64_t>> out;
        const auto& changes = pc.host.sound_changes();
        uint64_t at = listen_from;
        // The time from listen() to the first change counts as silence.
        uint32_t hz = 0;
        // Ends the current tone at the given time. With listening begun at 0, 440 Hz set at 0 and
        // silence at 73, heard at 273, the first call adds nothing, the next {440, 73} and the
        // last {0, 200}.
        auto close = [&](uint64_t until) {
            if (until > at) out.push_back({hz, until - at});
            at = until;
        };
        for (const auto& c : changes) {
            close(c.at_ms);
            hz = c.hz;
        }
        // The last state lasts until now, which is how the pause at the end of an animation gets
        // into the list.
        close(pc.host.now_ms());
        return out;
    }
    // Notes count from 1 and the table from 0, so note(40) reads entry 39 and n must be at least
    // 1.
    static uint32_t note(int n) { return note_frequency[n - 1]; }

    TestPc pc;
    uint64_t listen_from = 0;
};

INSTANTIATE_TEST_SUITE_P(Adapters, Objects, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Objects, EveryFillStaysInsideItsPicture) {
    for (const Picture& p : pictures())
        for (int16_t colour : object_colours()) {
            SCOPED_TRACE(testing::Message() << p.name << " in colour " << colour);
            clear();
            // draw_crane leaves its grab in this buffer for lift_grab, so the buffer has to exist
            // before drawing. It is set up alike for every picture to keep the loop uniform.
            object_buffer = area_alloc(35, 100, 52, 115);
            p.draw(p.x, p.y, colour);
            area_free(object_buffer);
            object_buffer = nullptr;
            const Area& b = p.bounds;
            const auto lit = lit_outside(p.x + b.x0, p.y + b.y0, p.x + b.x1, p.y + b.y1);
            // The message is put together only when the check fails, so lit[0] is never read from
            // an empty list.
            EXPECT_TRUE(lit.empty()) << lit.size() << " points lit outside, the first at ("
                                     << lit[0].first << ", " << lit[0].second << ")";
            // A picture fills a fair part of its box.
            const int inside = lit_inside(p.x + b.x0, p.y + b.y0, p.x + b.x1, p.y + b.y1);
            // More than a fiftieth of the box must be lit, which catches a picture that was not
            // drawn at all. The crane's box is 58 by 51 points: with a scale_x of 1, 2958 / 10
            // gives 295, so at least 60 pixels are needed.
            EXPECT_GT(inside * 5, (b.x1 - b.x0 + 1) * scale_x * (b.y1 - b.y0 + 1) / 10);
        }
}

// The animation starts from the picture that draw has put at the same x and y, so the two are
// called in that order and with the same colour.
struct Act {
    const char* name;
    Draw draw, act;
    int16_t x, y;
    Area after;  // where the picture stands when it is done; empty: nothing is left
};

// The areas describe the end of an animation, not its course, and may be larger than the picture's
// own: the egg spans columns 7 to 39 in pictures(), but -4 to 39 here once the chick is out.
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

TEST_P(Objects, AnimationsLeaveOnlyWhatShouldStay) {
    for (const Act& a : acts()) {
        SCOPED_TRACE(a.name);
        const int16_t colour = object_colours().back();
        clear();
        object_buffer = area_alloc(35, 100, 52, 115);
        a.draw(a.x, a.y, colour);
        a.act(a.x, a.y, colour);
        area_free(object_buffer);
        object_buffer = nullptr;
        // Only the finished state is examined, so a bee or a rocket may cross the whole screen on
        // its way.
        const Area& b = a.after;
        const auto lit = lit_outside(a.x + b.x0, a.y + b.y0, a.x + b.x1, a.y + b.y1);
        EXPECT_TRUE(lit.empty()) << lit.size() << " points lit, the first at (" << lit[0].first
                                 << ", " << lit[0].second << ")";
    }
}

TEST_P(Objects, AnimationsGiveBackWhatTheyTake) {
    for (const Act& a : acts()) {
        SCOPED_TRACE(a.name);
        const int16_t colour = object_colours().front();
        // Allocated before the heap is measured and kept over both runs, so it does not affect the
        // comparison.
        object_buffer = area_alloc(35, 100, 52, 115);
        // The first run lets the graphics library settle its own scratch space.
        for (int run = 0; run < 2; ++run) {
            clear();
            // The record of sound changes takes memory too; it is emptied so that it does not grow
            // from the first run to the second.
            pc.host.clear_sound_changes();
            a.draw(a.x, a.y, colour);
            // uordblks is the number of bytes malloc has handed out and not got back. It is read
            // after the drawing, so that the difference comes from the animation alone.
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

TEST_P(Objects, OneGrabPictureServesEveryCraneOfAProblem) {
    const int16_t colour = object_colours().back();
    // Three cranes of one colour, the last one's grab left in the buffer;
    // the first crane's grab rises as if it had been drawn alone.
    object_buffer = area_alloc(35, 100, 52, 115);
    // Each crane writes its grab over the one before. This works because the grab does not depend
    // on where the crane stands.
    for (int16_t x : {30, 114, 198}) draw_crane(x, 85, colour);
    lift_grab(30, 85, colour);
    // Takes in the first crane's box, columns 25 to 82 and rows 35 to 85, and stops well short of
    // the second crane, which begins at column 109.
    const auto shared = region(25, 30, 83, 85);
    clear();
    draw_crane(30, 85, colour);
    lift_grab(30, 85, colour);
    EXPECT_EQ(region(25, 30, 83, 85), shared);
    // The grab is shut at the top: its cable ends higher than before.
    EXPECT_EQ(pixel(44 + 30, 85 - 10), BLACK);
}

TEST_P(Objects, ALightGrayCraneIsDrawnYellow) {
    object_buffer = area_alloc(35, 100, 52, 115);
    draw_crane(114, 85, LIGHTGRAY);
    lift_grab(114, 85, LIGHTGRAY);
    const auto grey = region(0, 0, 319, 199);
    clear();
    draw_crane(114, 85, YELLOW);
    lift_grab(114, 85, YELLOW);
    EXPECT_EQ(region(0, 0, 319, 199), grey);
    // The comparison would also hold if both colours were replaced by some third one, so the
    // yellow itself is checked as well.
    EXPECT_EQ(pixel(114 + 2, 85 - 15), YELLOW);  // the cab
}

TEST_P(Objects, TheRattleShakesAndComesBackWhereItStarted) {
    const int16_t x = 74, y = 98, colour = object_colours().back();
    draw_coil(x, y, WHITE, colour);
    // The rattle at every speaker start; the clicks are the last 36 of them.
    std::vector<std::vector<uint8_t>> seen;
    // The callback runs inside the animation, at the moment the speaker changes, and so sees the
    // screen as it is at each click. Changes to 0 hertz end a tone and are passed over.
    pc.host.on_sound([&](uint64_t, uint32_t hz) {
        if (hz) seen.push_back(region(x - 11, y - 41, x, y - 27));
    });
    raise_snake(x, y, WHITE, colour);
    // The callback holds references to locals of this test while the host lives on in the fixture,
    // so it is taken off before they go.
    pc.host.on_sound(nullptr);
    // Has to stop the test: with fewer than 36 pictures, seen.end() - 36 would point before the
    // start of the vector.
    ASSERT_GE(seen.size(), 36u);
    const std::vector<std::vector<uint8_t>> clicks(seen.end() - 36, seen.end());
    const auto home = region(x - 11, y - 41, x, y - 27);
    EXPECT_EQ(clicks[0], home);
    // Home shifted one pixel to the left.
    const int w = 12 * scale_x;
    // Each pixel takes the value scale_x places to its right. The last scale_x pixels of a row
    // have no source inside the region and stay 0, so the column that moves in must be black.
    std::vector<uint8_t> left(home.size(), 0);
    for (size_t i = 0; i < home.size(); ++i)
        if ((i % w) + scale_x < static_cast<size_t>(w)) left[i] = home[i + scale_x];
    // If the two pictures were alike, the comparisons below could not tell a shaken rattle from
    // one at rest.
    EXPECT_NE(left, home);
    // Four clicks, then twice: eight shakes, a click, six shakes, a click.
    std::vector<bool> shifted(4, false);
    for (int round = 0; round < 2; ++round)
        for (int shakes : {8, 6}) {
            // Every second shake is to the left, beginning at home. The list comes to 4 + 2 * (8 +
            // 1 + 6 + 1) = 36 entries, one for each click.
            for (int s = 0; s < shakes; ++s) shifted.push_back(s % 2 == 1);
            shifted.push_back(false);
        }
    for (size_t i = 0; i < clicks.size(); ++i)
        EXPECT_EQ(clicks[i], shifted[i] ? left : home) << "click " << i;
}

TEST_P(Objects, TheBlossomIsYellowForTheLighterColours) {
    for (int16_t colour : object_colours()) {
        SCOPED_TRACE(colour);
        clear();
        draw_flower_pot(86, 55);
        grow_flower(86, 55, colour);
        // GREEN, CYAN, RED and MAGENTA give a red blossom, BROWN and the colours above it a yellow
        // one. The checks after the loop fix both sides of this limit without using the formula.
        const int16_t blossom = colour > MAGENTA ? YELLOW : LIGHTRED;
        EXPECT_EQ(pixel(86 + 3, 55 - 14), blossom);
        EXPECT_EQ(pixel(86 + 7, 55 - 16), blossom);
    }
    if (graph_driver == 1) {
        // Object colour 2 is the MAGENTA slot itself: always red.
        EXPECT_EQ(MAGENTA, 2);
        EXPECT_EQ(pixel(86 + 3, 55 - 14), LIGHTRED);
    } else {
        clear();
        draw_flower_pot(86, 55);
        grow_flower(86, 55, BROWN);
        EXPECT_EQ(pixel(86 + 3, 55 - 14), YELLOW);
    }
}

TEST_P(Objects, MilkIsDrunkDownWithNothingWhiteLeftAbove) {
    const int16_t x = 64, y = 73;
    // At every step the milk's top is at y + k + 10: no device pixel in the
    // glass above it is white. The straw sounds the step's tone (k x 55 Hz).
    std::vector<int> checked;
    pc.host.on_sound([&](uint64_t, uint32_t hz) {
        // Lets through the multiples of 110 from 110 to 1320 Hz, which are the even k from 2 to
        // 24. At 330 Hz, k is 6 and the milk's top is at y + 16.
        if (hz < 110 || hz > 24 * 55 || hz % 110 != 0) return;
        const int k = static_cast<int>(hz / 55);
        int white = 0;
        for (int yy = y - 14; yy < y + k + 10; ++yy)
            for (int xx = (x - 16) * scale_x; xx < (x + 20) * scale_x; ++xx)
                white += pc.machine.screen.get(xx, yy) == WHITE;
        EXPECT_EQ(white, 0) << "at k = " << k;
        checked.push_back(k);
    });
    draw_milk(x, y, object_colours().back());
    drink_milk(x, y, object_colours().back());
    pc.host.on_sound(nullptr);
    // Twelve even values of k from 2 to 24. This also shows that the callback did run, since
    // without it no row would have been checked.
    EXPECT_EQ(checked.size(), 12u);
    // What is left is a flat layer of milk, with the straw standing in it:
    // its top row has no gap between the walls.
    for (int xx = (x - 9) * scale_x; xx < (x + 10) * scale_x; ++xx)
        EXPECT_NE(pc.machine.screen.get(xx, y + 34), BLACK) << xx;
}

TEST_P(Objects, AHighSnowflakeFallsEightStepsLonger) {
    int tones[2] = {0, 0};
    for (int16_t offset : {0, 40}) {
        clear();
        // Here the offset raises the picture: the flake's centre moves from row 67 to row 27.
        middle_y = offset;
        draw_snowflake(93, 67);
        EXPECT_NE(pixel(93, 67 - offset), BLACK);
        EXPECT_NE(pixel(93, 67 - offset - 15 + 3), BLACK);  // the top dot
        int n = 0;
        // Counts the starts of tones, two for each step of the fall.
        pc.host.on_sound([&](uint64_t, uint32_t hz) { n += hz != 0; });
        drop_snowflake(93, 67);
        pc.host.on_sound(nullptr);
        tones[offset / 40] = n;
        // Gone into the ground.
        EXPECT_EQ(lit_inside(0, 0, 319, 199), 0);
    }
    EXPECT_EQ(tones[0], 2 * 16);
    // The flake starts 40 rows higher and needs 8 steps more, which comes to 5 rows a step.
    EXPECT_EQ(tones[1], tones[0] + 2 * 8);
}

TEST_P(Objects, ALowFlagHasAShorterPoleAndBothSinkIntoTheGround) {
    for (int16_t offset : {0, 20}) {
        SCOPED_TRACE(offset);
        clear();
        middle_y = offset;
        draw_flag(76, 10, object_colours().back());
        // For the flag the offset lowers the top, while the foot of the pole stays at row 117; the
        // pole gets shorter by the offset.
        const int yf = 10 + offset;
        EXPECT_EQ(pixel(76 + 3, yf + 1), YELLOW);  // the ball
        EXPECT_EQ(pixel(76 + 3, yf + 4), graph_driver == 1 ? LIGHTRED : BROWN);
        EXPECT_EQ(pixel(76 + 3, yf + 5), BROWN);  // the top of the pole
        EXPECT_EQ(pixel(76 + 3, 117), BROWN);
        EXPECT_EQ(pixel(76 + 3, 118), BLACK);
        if (offset) {
            // With an offset of 20 the pole begins at row 35, so row 15, where the full pole would
            // begin, must be empty.
            EXPECT_EQ(pixel(76 + 3, 10 + 5), BLACK);
        }
        lower_flag(76, 10);
        // Starts to the right of the pole and below the ball, since both of them stay.
        EXPECT_EQ(lit_inside(76 + 5, yf + 4, 76 + 45, 199), 0);
        EXPECT_EQ(pixel(76 + 3, 117), BROWN);
    }
}

TEST_P(Objects, TheFlagIsRedForABrownProblem) {
    if (graph_driver == 1) GTEST_SKIP() << "a CGA has no brown objects";
    draw_flag(76, 10, BROWN);
    EXPECT_EQ(pixel(76 + 12, 10 + 12), LIGHTRED);
    clear();
    // A second colour shows that the red is an exception for brown and not the flag's fixed
    // colour.
    draw_flag(76, 10, GREEN);
    EXPECT_EQ(pixel(76 + 12, 10 + 12), GREEN);
}

TEST_P(Objects, TheLeftmostBeeFliesFirstAndCrossesNoOther) {
    const int16_t row[] = {30, 100, 170, 240};
    for (int16_t x : row) draw_bee(x, 40);
    for (int i = 0; i < 3; ++i) {
        // From the next bee's reference point to the right edge, so it holds every bee still
        // waiting. The last bee has no neighbour to protect, and the loop stops before it.
        const auto standing = region(row[i + 1], 0, 319, 199);
        fly_bee(row[i], 40);
        EXPECT_EQ(region(row[i + 1], 0, 319, 199), standing) << "bee " << i;
        // The bees before this one have flown already, so nothing at all may be left to the left
        // of the next.
        EXPECT_EQ(lit_inside(0, 0, row[i + 1] - 1, 199), 0) << "bee " << i;
    }
}

TEST_P(Objects, TheRightmostFishSwimsFirstAndCrossesNoOther) {
    const int16_t row[] = {48, 116, 184, 252};
    const int16_t colour = object_colours().back();
    for (int16_t x : row) draw_fish(x, 75, colour);
    for (int i = 3; i > 0; --i) {
        const auto swimming = row[i], next = row[i - 1];
        // A fish reaches 20 points to the right of its reference point, so next + 21 takes in all
        // the fish still waiting. The one that swims begins 33 points to the left of its own: at
        // 219 for the first, clear of 205.
        const auto standing = region(0, 0, next + 21, 199);
        swim_fish(swimming, 75, colour);
        EXPECT_EQ(region(0, 0, next + 21, 199), standing) << "fish " << i;
        EXPECT_EQ(lit_inside(next + 22, 0, 319, 199), 0) << "fish " << i;
    }
}

TEST_P(Objects, TheAnchorHangsAtEightyFiveWhereverItsChainStarts) {
    draw_anchor(66, 85);
    // The copy starts at row 84 and leaves out the rows above, where the chain joins the anchor
    // and the two pictures may differ.
    const auto alone = region(40, 84, 95, 117);
    for (int16_t chain : {0, 5}) {
        clear();
        draw_hanging_anchor(66, chain);
        EXPECT_EQ(region(40, 84, 95, 117), alone) << "chain from " << chain;
        EXPECT_NE(pixel(66, chain + 4), BLACK);  // the top link
    }
}

TEST_P(Objects, OnACgaTheBeeAndTheFlagTakeOtherColours) {
    draw_bee(100, 40);
    const bool cga = graph_driver == 1;
    // These drawings choose their colours by adapter: the same point is tested everywhere, with
    // one expected value for a CGA and another for the rest.
    EXPECT_EQ(pixel(100 + 5, 40 - 3), cga ? LIGHTGREEN : LIGHTGRAY);  // the eye
    EXPECT_EQ(pixel(100 + 46, 40 - 16), cga ? LIGHTGREEN : WHITE);    // a wing
    EXPECT_EQ(pixel(100 + 17, 40 - 1), LIGHTRED);                     // the thorax
    clear();
    draw_flag(76, 10, object_colours().back());
    EXPECT_EQ(pixel(76 + 3, 10 - 2), cga ? LIGHTRED : BROWN);  // the ring of the ball
    EXPECT_EQ(pixel(76 + 3, 10 + 1), YELLOW);
}

TEST_P(Objects, TheUmbrellaOpensAndItsHandleSlidesUp) {
    const int16_t x = 108, y = 30, colour = object_colours().back();
    draw_umbrella(x, y, colour);
    EXPECT_NE(lit_inside(x - 10, y + 33, x + 10, y + 38), 0);  // the crook
    open_umbrella(x, y, colour);
    // The closed umbrella reaches down to y + 37 and the open one to y + 28, so the rows between
    // must be cleared and the handle's end must show just above them.
    EXPECT_EQ(lit_inside(x - 10, y + 29, x + 10, y + 38), 0);
    EXPECT_NE(lit_inside(x - 10, y + 23, x + 10, y + 28), 0);
    // The four points lie in neighbouring panels, which alternate from left to right: white,
    // colour, white, colour.
    EXPECT_EQ(pixel(x + 3, y + 5), WHITE);
    EXPECT_EQ(pixel(x - 15, y + 13), WHITE);
    EXPECT_EQ(pixel(x - 3, y + 5), colour);
    EXPECT_EQ(pixel(x + 15, y + 13), colour);
}

TEST_P(Objects, TheMailboxFlagGoesUp) {
    const int16_t x = 110, y = 90;
    draw_mailbox(x, y);
    EXPECT_EQ(pixel(x + 20, y - 31), LIGHTRED);
    EXPECT_EQ(pixel(x + 4, y - 52), BLACK);
    raise_mail_flag(x, y);
    EXPECT_EQ(pixel(x + 20, y - 31), LIGHTCYAN);
    EXPECT_EQ(pixel(x + 4, y - 52), LIGHTRED);
    EXPECT_EQ(pixel(x - 14, y - 20), WHITE);  // the letter
}

// The sounds, as (hertz, milliseconds), silences as 0.
using Heard = std::vector<std::pair<uint32_t, uint64_t>>;

TEST_P(Objects, TheKnifeClosesWithTwoClicks) {
    draw_knife(84, 30, object_colours().back());
    listen();
    close_knife(84, 30);
    EXPECT_EQ(heard(), (Heard{{note(40), 73}, {note(45), 73}, {0, 200}}));
}

TEST_P(Objects, TheGrabRisesOnSevenTonesAndSnapsTwice) {
    object_buffer = area_alloc(35, 100, 52, 115);
    const int16_t colour = object_colours().back();
    draw_crane(114, 85, colour);
    listen();
    lift_grab(114, 85, colour);
    Heard expected;
    // Seven tones 110 Hz apart, each 110 ms long, then two snaps that each end in a pause of 200
    // ms.
    for (uint32_t hz : {385, 495, 605, 715, 825, 935, 1045}) expected.push_back({hz, 110});
    for (int twice = 0; twice < 2; ++twice) {
        for (auto h : Heard{{note(20), 73}, {note(21), 73}, {0, 200}}) expected.push_back(h);
        for (auto h : Heard{{note(40), 73}, {note(42), 36}, {0, 200}}) expected.push_back(h);
    }
    EXPECT_EQ(heard(), expected);
}

TEST_P(Objects, TheMagnetPicksUpFourThingsInTime) {
    draw_magnet(110, 40, object_colours().back());
    listen();
    attract_pins(110, 40);
    EXPECT_EQ(heard(), (Heard{{note(35), 73},
                              {0, 100},
                              {note(50), 73},
                              {0, 150},
                              {note(40), 36},
                              {0, 250},
                              {note(40), 36},
                              {0, 100}}));
}

TEST_P(Objects, TheFlagSinksWithFallingTones) {
    draw_flag(76, 10, object_colours().back());
    listen();
    lower_flag(76, 10);
    Heard expected;
    // The even values from 16 to 116 make 51 steps, with 680 Hz at the first and 1180 Hz at the
    // last.
    for (int top = 16; top <= 117; top += 2) {
        expected.push_back({static_cast<uint32_t>(5 * top + 600), 55});
        expected.push_back({0, 100});
    }
    EXPECT_EQ(heard(), expected);
}

TEST_P(Objects, TheCakeIsEatenWithFourteenMunches) {
    draw_cake(81, 60);
    listen();
    eat_cake(81, 60);
    // The left edge of each bite, in the order they are taken. It sets the bite's last tone by
    // whole-number division: 7 / 2 * 55 is 165 Hz, 9 / 2 * 55 is 220 Hz, so the order matters
    // here.
    const int bite_x[14] = {7, 9, 19, 30, 32, 22, 7, 20, 30, 32, 7, 7, 17, 27};
    Heard expected;
    for (int bx : bite_x)
        for (auto h : Heard{{note(22), 36},
                            {note(20), 36},
                            {note(30), 36},
                            {static_cast<uint32_t>(bx / 2 * 55), 55}})
            expected.push_back(h);
    EXPECT_EQ(heard(), expected);
}

TEST_P(Objects, TheMailboxWaitsARandomPauseAfterItsTune) {
    draw_mailbox(110, 90);
    random_seed(5);
    // Draws the number the animation will draw, then seeds again so that it gets the same one.
    // This holds as long as the pause is the first random number raise_mail_flag asks for, with
    // the same limits.
    const int16_t pause = random_between(60, 160);
    random_seed(5);
    listen();
    raise_mail_flag(110, 90);
    const Heard h = heard();
    // Both back() and h[0] below need at least one entry, so an empty list ends the test here.
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.back(), (std::pair<uint32_t, uint64_t>{0, static_cast<uint64_t>(pause)}));
    // Entry 55 counts from 0: four octaves of 12 notes, then 7 semitones up from C. It matches the
    // octave of 4 set in the constructor.
    EXPECT_EQ(h[0].first, note_frequency[4 * 12 + 7]);  // it starts on G
}

}  // namespace
