// The PATTERNS pictures: every kind stays inside its place in the row and
// inside its selection box as a candidate, in every colour on every adapter;
// kinds outside the table draw nothing.
#include "patterns/pattern_pictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "patterns/patterns_game.h"
#include "support/pattern_pictures_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::kind_colours;

namespace {

class PatternPictures : public testing_support::PatternPicturesScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, PatternPictures, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(PatternPictures, EveryKindStaysInItsPlaceAndInsideItsBox) {
    for (int16_t kind = 1; kind <= pattern_kind_count; ++kind)
        for (int16_t colour : kind_colours()) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " colour " << colour);
            kind_colour[kind] = colour;
            const int16_t w = object_width[kind];
            // In the row: no further than the row's smallest gap either side,
            // and above the separator.
            clear();
            draw_pattern_object(kind, 100, object_top[kind]);
            Extent e = lit_extent();
            EXPECT_GE(e.x0, 100 - 10);
            EXPECT_LE(e.x1, 100 + w + 10);
            EXPECT_GE(e.y0, 0);
            EXPECT_LE(e.y1, 107);
            EXPECT_GT(e.lit * 10, w * scale_x * 10) << "little of the picture drawn";
            // As a candidate: strictly inside the double outline of its box.
            clear();
            draw_pattern_object(kind, 100, static_cast<int16_t>(object_top[kind] + 90));
            e = lit_extent();
            EXPECT_GT(e.x0, 100 - 16 + 1);
            EXPECT_LT(e.x1, 100 + w + 16 - 1);
            EXPECT_GT(e.y0, choice_row_base - 5 + 1);
            EXPECT_LT(e.y1, choice_row_base + 60 - 1);
        }
}

TEST_P(PatternPictures, KindsOutsideTheTableDrawNothing) {
    for (int16_t kind : {0, -1, 25, 30}) {
        draw_pattern_object(kind, 100, 40);
        EXPECT_EQ(lit_extent().lit, 0) << "kind " << kind;
    }
}

}  // namespace
