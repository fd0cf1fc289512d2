// PATTERNS' pictures of things in the house and shed: the parts of the tin
// can where the picture is composed, in the colours of the problem.
#include <gtest/gtest.h>

#include <vector>

#include "patterns/pattern_pictures.h"
#include "support/pattern_pictures_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::kind_colours;

namespace {

class HouseholdPictures : public testing_support::PatternPicturesScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, HouseholdPictures, testing_support::three_adapters(),
                         testing_support::adapter_name);

// The parts of the free-drawn pictures start where the pictures are composed:
// each point is lit in its part's colour.
TEST_P(HouseholdPictures, OwnPicturesStartTheirPartsAtTheirPlaces) {
    const Part parts[] = {
        {"tin can sides", [](int16_t x, int16_t y) { draw_tin_can(x, y, 2); }, 9, 25, LIGHTCYAN},
        {"tin can sides", [](int16_t x, int16_t y) { draw_tin_can(x, y, 9); }, 9, 25, LIGHTGRAY},
    };
    for (const Part& p : parts) {
        clear();
        p.draw(100, 30);
        EXPECT_EQ(pixel(100 + p.dx, 30 + p.dy), p.colour) << p.what;
    }
}

}  // namespace
