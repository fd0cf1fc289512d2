// The snowflake of the counting objects: a high one falls longer into the ground.
#include <gtest/gtest.h>

#include <cstdint>

#include "equation/objects.h"
#include "support/objects_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::Heard;
using testing_support::object_colours;

namespace {

// The fixture adds nothing of its own; it gives the test its own suite name, run once for each
// adapter.
class Snowflake : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Snowflake, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Snowflake, AHighSnowflakeFallsEightStepsLonger) {
    int tones[2] = {0, 0};
    // With middle_y at 40 the flake is drawn 40 rows higher, its centre at row 27 and not 67.
    // Dividing the offset by 40 gives the index 0 or 1 in tones.
    for (int16_t offset : {0, 40}) {
        clear();
        middle_y = offset;
        draw_snowflake(93, 67);
        EXPECT_NE(pixel(93, 67 - offset), BLACK);
        EXPECT_NE(pixel(93, 67 - offset - 15 + 3), BLACK);  // the top dot
        int n = 0;
        pc.host.on_sound([&](uint64_t, uint32_t hz) { n += hz != 0; });
        drop_snowflake(93, 67);
        // The handler holds a reference to n, which ends with this pass, so it is taken off here.
        pc.host.on_sound(nullptr);
        tones[offset / 40] = n;
        // Gone into the ground.
        EXPECT_EQ(lit_inside(0, 0, 319, 199), 0);
    }
    EXPECT_EQ(tones[0], 2 * 16);
    EXPECT_EQ(tones[1], tones[0] + 2 * 8);
}

}  // namespace
