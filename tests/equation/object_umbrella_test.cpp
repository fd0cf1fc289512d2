// The umbrella of the counting objects: it opens and its handle slides up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "equation/equation_game.h"
#include "equation/objects.h"
#include "support/objects_screen.h"
#include "support/shut_in_points.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::Heard;
using testing_support::object_colours;

namespace {

class Umbrella : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Umbrella, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Umbrella, TheUmbrellaOpensAndItsHandleSlidesUp) {
    const int16_t x = 108, y = 30, colour = object_colours().back();
    draw_umbrella(x, y, colour);
    EXPECT_NE(lit_inside(x - 10, y + 33, x + 10, y + 38), 0);  // the crook
    open_umbrella(x, y, colour);
    EXPECT_EQ(lit_inside(x - 10, y + 29, x + 10, y + 38), 0);
    EXPECT_NE(lit_inside(x - 10, y + 23, x + 10, y + 28), 0);
    EXPECT_EQ(pixel(x + 3, y + 5), WHITE);
    EXPECT_EQ(pixel(x - 15, y + 13), WHITE);
    EXPECT_EQ(pixel(x - 3, y + 5), colour);
    EXPECT_EQ(pixel(x + 15, y + 13), colour);
}

}  // namespace

// The open umbrella on three adapters: its canopy shuts no black point in,
// in every colour and at the places EQUATION's problems and the PATTERNS row
// finale open it.
using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// Where an umbrella opens: the tip of its canopy.
struct Place {
    const char* name;
    int16_t x, y;
};

const Place places[] = {
    {"EQUATION's upper row, first object", 40, 4},
    {"EQUATION's lower row, second object", 108, 63},
    {"a row of four PATTERNS umbrellas, first place", 50, 40},
    {"a PATTERNS row, an odd column", 57, 40},
};

// The colours a problem's umbrellas can take: random_object_colour's nine, or 2 on a CGA.
std::vector<int16_t> umbrella_colours() {
    if (graph_driver == 1) return {2};
    return {GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, LIGHTBLUE, LIGHTRED, LIGHTMAGENTA};
}

class UmbrellaCanopy : public testing::TestWithParam<pc::Adapter> {
   protected:
    UmbrellaCanopy() : pc(adapter_config(GetParam())) {
        display_init();
        random_seed(11);
        sound_on = 0;
        middle_y = 0;
    }

    TestPc pc;
};

INSTANTIATE_TEST_SUITE_P(Adapters, UmbrellaCanopy, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(UmbrellaCanopy, TheOpenCanopyShutsNoBlackPointIn) {
    for (const Place& p : places)
        for (int16_t colour : umbrella_colours()) {
            SCOPED_TRACE(testing::Message() << p.name << ", colour " << colour);
            box(0, 0, 319, 199, BLACK, 1, 0);
            draw_umbrella(p.x, p.y, colour);
            open_umbrella(p.x, p.y, colour);
            // The canopy spans 20 points each side of its tip and 20 rows down.
            const auto shut =
                testing_support::shut_in_black(pc.machine.screen, (p.x - 21) * scale_x, p.y - 1,
                                               (p.x + 22) * scale_x - 1, p.y + 20);
            EXPECT_TRUE(shut.empty()) << "black shut in at " << testing_support::points_text(shut);
            // The point beside the tip, between the furled canopy's edge and
            // the coloured arc, is in the panel's colour.
            for (int dx = 0; dx < scale_x; ++dx)
                EXPECT_EQ(pc.machine.screen.get((p.x - 2) * scale_x + dx, p.y + 1), colour)
                    << "device column " << dx;
        }
}

}  // namespace
