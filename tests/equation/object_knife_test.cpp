// The knife of the counting objects: it closes with two clicks.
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

// Records the closing of one knife, with the drawing left out, and expects exactly two tones of
// equal length and a closing silence. A frequency of 0 stands for silence, so a changed pause
// fails the test too.
class Knife : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Knife, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Knife, TheKnifeClosesWithTwoClicks) {
    draw_knife(84, 30, object_colours().back());
    listen();
    close_knife(84, 30);
    EXPECT_EQ(heard(), (Heard{{note(40), 73}, {note(45), 73}, {0, 200}}));
}

}  // namespace
