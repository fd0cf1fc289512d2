// The snowman of CONSTRUCT: the snowfall of its finale is the same in every
// game, falls beside the snowman only, chimes, and reseeds from the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "platform/timing.h"
#include "support/construct_scenes_9_12.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

using Screen = testing_support::Scenes9To12::Screen;
using Sound = testing_support::Scenes9To12::Sound;

class SceneSnowman : public testing_support::Scenes9To12 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneSnowman, testing_support::three_adapters(),
                         testing_support::adapter_name);

// What the snowfall shows and sounds, for comparing two runs.
struct Snowfall {
    Sound sound;
    std::vector<std::pair<int, int>> changed;
    Screen end;
    int16_t next_random;
};

TEST_P(SceneSnowman, SnowfallIsTheSameInEveryGame) {
    const SceneCase& s = scene_case("snowman");
    std::vector<Snowfall> falls;
    for (int game = 0; game < 2; ++game) {
        // Different games: another generator state, another hat colour, later on the clock.
        random_seed(static_cast<uint16_t>(1000 + 77 * game));
        platform::delay_ms(game * 61000);
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        SceneRun r = run(s, scene_colours()[game % scene_colours().size()]);
        ASSERT_EQ(abort_flag, 0);
        ASSERT_EQ(r.screens.size(), 10u);
        Snowfall f;
        f.sound = finale_sound(r);
        f.changed = changed(r.screens.back(), screen());
        f.end = screen();
        // The generator was seeded from the clock as the scene ended, as at start-up.
        f.next_random = random_next();
        random_seed(static_cast<uint16_t>(platform::calendar_seconds() & 0xFFFF));
        EXPECT_EQ(f.next_random, random_next());
        random_seed(2);
        EXPECT_NE(f.next_random, random_next());
        falls.push_back(f);

        // Flakes fall left and right of the snowman, never on him or below y 99.
        EXPECT_FALSE(f.changed.empty());
        for (auto [x, y] : f.changed) {
            EXPECT_TRUE((x >= 8 && x <= 112) || (x >= 207 && x <= 313)) << x << ", " << y;
            EXPECT_GE(y, 1);
            EXPECT_LE(y, 99);
        }
        // The snowman is untouched.
        for (int x = 113; x < 207; ++x)
            for (int y = 0; y < 118; ++y)
                EXPECT_EQ(pixel(x, y), r.screens.back()[y * width() + x * scale_x]);
        // Only chimes sound: notes 75 and 80 (even y) or 84 (odd y), in 25
        // or more, with 200 ms after each new flake.
        const std::vector<uint32_t> chimes = {note_frequency[74], note_frequency[79],
                                              note_frequency[83]};
        int rings = 0;
        for (auto [hz, ms] : f.sound) {
            if (hz == 0) continue;
            EXPECT_NE(std::find(chimes.begin(), chimes.end(), hz), chimes.end()) << hz;
            rings += hz != note_frequency[79];
        }
        EXPECT_GE(rings, 25);
        EXPECT_TRUE(area_buffers_live().empty());
    }
    EXPECT_EQ(falls[0].sound, falls[1].sound);
    EXPECT_EQ(falls[0].changed, falls[1].changed);
    // A different clock gives a different generator afterwards.
    EXPECT_NE(falls[0].next_random, falls[1].next_random);
}

}  // namespace
