// The pictures of the depot's machinery: crane, jaws and forklift stay inside
// their places on every adapter.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "depot/crate.h"
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "depot/scenery.h"
#include "depot/tractor.h"
#include "support/depot_machinery_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::bump_sound;
using testing_support::Rect;
using testing_support::redraw_sound;
using testing_support::Sound;

namespace {

// Draws the crane body, the open jaws, the closed jaws and the forklift one at a time on a cleared
// screen and counts the lit points inside and outside a given rectangle. Nothing may be lit
// outside, and the least count inside keeps a picture that draws nothing from passing. The fixture
// brings the screen and the counting, and the suite runs once per adapter.
class MachineryPictures : public testing_support::DepotMachineryScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, MachineryPictures, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(MachineryPictures, PicturesStayInsideTheirPlaces) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        Rect bounds;
        int least;
    };
    const std::vector<Case> cases = {
        {"crane", [] { draw_crane_body(100, 96); }, {82, 46, 154, 116}, 300},
        {"open jaws", [] { draw_open_jaws(); }, {135, 116, 154, 128}, 20},
        {"closed jaws", [] { draw_closed_jaws(); }, {135, 116, 154, 128}, 20},
        {"forklift", [] { draw_forklift(); }, {271, 159, 314, 179}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box(0, 0, 319, 199, BLACK, 1, 0);
        // The jaws are expected at x 135 to 154, which is jaw_x + 1 to jaw_x + 20, and from y 116
        // with a drop of 0.
        jaw_x = 134;
        jaw_drop = 0;
        c.draw();
        EXPECT_EQ(lit_outside(c.bounds), 0);
        EXPECT_GE(lit(c.bounds), c.least * scale_x);
    }
    // The cab is filled: a point inside it is red.
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_crane_body(100, 96);
    EXPECT_EQ(pixel(100, 84), LIGHTRED);
}

}  // namespace
