// The magnet of the counting objects: it picks up four things in time.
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

// Records one magnet at work and compares the whole sequence of tones and silences, so both the
// order and the timing are fixed.
class Magnet : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Magnet, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Magnet, TheMagnetPicksUpFourThingsInTime) {
    draw_magnet(110, 40, object_colours().back());
    listen();
    attract_pins(110, 40);
    // Each of the four tones is followed by its own pause. The last two share a note and last half
    // as long; the whole sequence adds up to 818.
    EXPECT_EQ(heard(), (Heard{{note(35), 73},
                              {0, 100},
                              {note(50), 73},
                              {0, 150},
                              {note(40), 36},
                              {0, 250},
                              {note(40), 36},
                              {0, 100}}));
}

}  // namespace
