// The object problems of EQUATION: where the objects of an addition (two
// groups in columns) or a subtraction (one or two rows) stand and in which
// order they act, against pictures drawn at the places the layout gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "equation/equation.h"
#include "equation/equation_game.h"
#include "equation/objects.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/equation_answers.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::EquationPlayer;
using testing_support::TestPc;

namespace {

// Where the objects stand and in which order they act, against pictures drawn
// at the places the layout gives, in the order it gives.
class ObjectLayout : public testing::Test {
   protected:
    ObjectLayout() {
        display_init();
        eq_format = 0;
        current_game = 1;
        abort_flag = 0;
        outline_only = 0;
        sound_on = 0;
        pc.host.set_end_ms(3600 * 1000);
    }

    // A seed whose first problem for (type, lo, hi) has these numbers.
    uint16_t seed_for(int16_t type, int16_t hi, int16_t a, int16_t b) {
        for (uint16_t seed = 1; seed < 20000; ++seed) {
            random_seed(seed);
            last_draw = 99;
            set_up_equation(type, type, hi);
            if (first_number == a && second_number == b) return seed;
        }
        ADD_FAILURE() << "no seed gives " << a << " and " << b;
        return 1;
    }

    std::vector<uint8_t> picture() const {
        std::vector<uint8_t> v;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < 118; ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }

    // Runs one problem of the kind with the numbers; the picture when the
    // question waits, and at the end.
    void run(int16_t type, int16_t kind, int16_t top, int16_t a, int16_t b,
             std::vector<uint8_t>* asked, std::vector<uint8_t>* acted) {
        top_number = top;
        problem_type = type;
        current_kind = kind;
        object_colour = type == 2 ? 2 : 9;
        set_kind_layout(type, kind);
        int16_t hi = type == 2 ? std::min<int16_t>(kind_limit + 2, top)
                               : std::min<int16_t>(kind_limit + 1, top);
        uint16_t seed = seed_for(type, hi, a, b);
        box(0, 0, 319, 199, BLACK, 1, 0);
        random_seed(seed);
        last_draw = 99;
        set_kind_layout(type, kind);
        EquationPlayer player(pc.host);
        player.on_question = [&](int) { *asked = picture(); };
        player.start();
        if (type == 2)
            addition_problem();
        else
            subtraction_problem();
        player.stop();
        *acted = picture();
        ASSERT_EQ(first_number, a);
        ASSERT_EQ(second_number, b);
    }

    TestPc pc;
};

TEST_F(ObjectLayout, SnakesCentredForTheKindsLargestSumWhateverTheCap) {
    // Sums up to 6, yet five columns as for 10: 3 + 2 from x 74 (20 + 2 x 27).
    std::vector<uint8_t> asked, acted;
    run(2, 4, 6, 3, 2, &asked, &acted);
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_coil(74, 128, WHITE, 2);  // odd count: bottom, then top, lone in the middle
    draw_coil(74, 68, WHITE, 2);
    draw_coil(128, 98, WHITE, 2);
    glyph_x = 182 - 12;
    glyph_y = 88;
    big_glyph('+', LIGHTRED, LIGHTRED);
    draw_coil(209, 68, WHITE, 2);  // even count: top, then bottom
    draw_coil(209, 128, WHITE, 2);
    EXPECT_TRUE(asked == picture());
    for (auto [x, y] : {std::pair{74, 128}, {74, 68}, {128, 98}, {209, 68}, {209, 128}})
        raise_snake(static_cast<int16_t>(x), static_cast<int16_t>(y), WHITE, 2);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, OnlyTheAddedObjectsActWhenTheSecondNumberIsAsked) {
    eq_format = 2;
    std::vector<uint8_t> asked, acted;
    run(2, 3, 10, 2, 2, &asked, &acted);  // eggs: 2 + ? = 4, from x 21 + 2 x 34
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_egg(89, 20);
    draw_egg(89, 80);
    glyph_x = 157 - 12;
    glyph_y = 77;
    big_glyph('+', LIGHTRED, LIGHTRED);
    draw_egg(191, 20);
    draw_egg(191, 80);
    EXPECT_TRUE(asked == picture());
    hatch_chick(191, 20);
    hatch_chick(191, 80);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, BeesSplitFourAndOneAndTheSecondRowGoesFirst) {
    std::vector<uint8_t> asked, acted;
    run(1, 2, 10, 5, 2, &asked, &acted);
    box(0, 0, 319, 199, BLACK, 1, 0);
    for (int16_t x : {30, 100, 170, 240}) draw_bee(x, 40);
    draw_bee(135, 90);
    EXPECT_TRUE(asked == picture());
    fly_bee(135, 90);
    fly_bee(30, 40);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, FishSwimOffFromTheRight) {
    // 6 fish: four in the first row, two above; take 4: both above, then the
    // two rightmost of the first row.
    std::vector<uint8_t> asked, acted;
    run(1, 6, 10, 6, 4, &asked, &acted);
    box(0, 0, 319, 199, BLACK, 1, 0);
    for (int16_t x : {48, 116, 184, 252}) draw_fish(x, 75, 9);
    for (int16_t x : {116, 184}) draw_fish(x, 25, 9);
    EXPECT_TRUE(asked == picture());
    for (auto [x, y] : {std::pair{184, 25}, {116, 25}, {252, 75}, {184, 75}})
        swim_fish(static_cast<int16_t>(x), static_cast<int16_t>(y), 9);
    EXPECT_TRUE(acted == picture());
}

TEST_F(ObjectLayout, SnowflakesAndFlagsStandAlternatelyHigher) {
    std::vector<uint8_t> asked, acted;
    run(1, 7, 10, 3, 2, &asked, &acted);  // flags: one row of three from 16 + 2 x 30
    box(0, 0, 319, 199, BLACK, 1, 0);
    const int16_t xs[] = {76, 136, 196};
    for (int i = 0; i < 3; ++i) {
        middle_y = i % 2 ? 20 : 0;
        draw_flag(xs[i], 10, 9);
    }
    EXPECT_TRUE(asked == picture());
    for (int i = 0; i < 2; ++i) {
        middle_y = i % 2 ? 20 : 0;
        lower_flag(xs[i], 10);
    }
    EXPECT_TRUE(acted == picture());
}

}  // namespace
