// The plain figures of the first level: each fills in its kind's colour, and
// on a CGA the five take colours that tell them apart.
#include <gtest/gtest.h>

#include <vector>

#include "patterns/pattern_pictures.h"
#include "support/pattern_pictures_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::kind_colours;

namespace {

class PlainFigures : public testing_support::PatternPicturesScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, PlainFigures, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(PlainFigures, PlainFiguresFillInTheirColoursAndDifferOnACga) {
    // Centre points: square, circle, triangle, octagon, trapezoid.
    const int cx[] = {17, 17, 17, 18, 18}, cy[] = {17, 17, 25, 18, 18};
    for (int16_t colour : kind_colours()) {
        clear();
        std::vector<int> fills;
        for (int16_t kind = 1; kind <= 5; ++kind) {
            kind_colour[kind] = colour;
            const int x = 10 + 60 * (kind - 1);
            draw_pattern_object(kind, static_cast<int16_t>(x), 40);
            fills.push_back(pixel(x + cx[kind - 1], 40 + cy[kind - 1]));
        }
        if (graph_driver == 1) {
            EXPECT_EQ(fills, (std::vector<int>{1, 2, 3, 1, 2}));
        } else {
            EXPECT_EQ(fills, std::vector<int>(5, colour));
        }
    }
}

}  // namespace
