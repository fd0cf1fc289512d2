// The crane of the counting objects: one grab picture for every crane of a
// problem, a light gray crane drawn yellow, and the grab's tones as it rises.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "equation/objects.h"
#include "support/objects_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::Heard;
using testing_support::object_colours;

namespace {

class Crane : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Crane, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Crane, OneGrabPictureServesEveryCraneOfAProblem) {
    const int16_t colour = object_colours().back();
    // Three cranes of one colour, the last one's grab left in the buffer;
    // the first crane's grab rises as if it had been drawn alone.
    object_buffer = area_alloc(35, 100, 52, 115);
    for (int16_t x : {30, 114, 198}) draw_crane(x, 85, colour);
    lift_grab(30, 85, colour);
    const auto shared = region(25, 30, 83, 85);
    clear();
    draw_crane(30, 85, colour);
    lift_grab(30, 85, colour);
    EXPECT_EQ(region(25, 30, 83, 85), shared);
    // The grab is shut at the top: its cable ends higher than before.
    EXPECT_EQ(pixel(44 + 30, 85 - 10), BLACK);
}

TEST_P(Crane, ALightGrayCraneIsDrawnYellow) {
    object_buffer = area_alloc(35, 100, 52, 115);
    draw_crane(114, 85, LIGHTGRAY);
    lift_grab(114, 85, LIGHTGRAY);
    const auto grey = region(0, 0, 319, 199);
    clear();
    draw_crane(114, 85, YELLOW);
    lift_grab(114, 85, YELLOW);
    EXPECT_EQ(region(0, 0, 319, 199), grey);
    EXPECT_EQ(pixel(114 + 2, 85 - 15), YELLOW);  // the cab
}

TEST_P(Crane, TheGrabRisesOnSevenTonesAndSnapsTwice) {
    object_buffer = area_alloc(35, 100, 52, 115);
    const int16_t colour = object_colours().back();
    draw_crane(114, 85, colour);
    listen();
    lift_grab(114, 85, colour);
    Heard expected;
    for (uint32_t hz : {385, 495, 605, 715, 825, 935, 1045}) expected.push_back({hz, 110});
    for (int twice = 0; twice < 2; ++twice) {
        for (auto h : Heard{{note(20), 73}, {note(21), 73}, {0, 200}}) expected.push_back(h);
        for (auto h : Heard{{note(40), 73}, {note(42), 36}, {0, 200}}) expected.push_back(h);
    }
    EXPECT_EQ(heard(), expected);
}

}  // namespace
