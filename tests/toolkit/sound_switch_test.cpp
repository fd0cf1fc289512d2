// The sound switch (Alt-S): its banners over the status strip, the strip put
// back, and the tune that says the sound is on again.
#include <gtest/gtest.h>

#include <vector>

#include "support/sound_state.h"
#include "support/speaker_runs.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

using testing_support::adapter_config;
using testing_support::TestPc;

using testing_support::heard;
using testing_support::reset_sound_state;
using testing_support::Sound;

namespace {

// The strip (168, 190)-(319, 199) in device pixels.
std::vector<uint8_t> strip(const TestPc& pc) {
    std::vector<uint8_t> v;
    for (int y = 190; y <= 199; ++y)
        for (int x = 168 * scale_x; x <= 319 * scale_x; ++x)
            v.push_back(pc.machine.screen.get(x, y));
    return v;
}

class SoundSwitch : public testing::TestWithParam<pc::Adapter> {};

INSTANTIATE_TEST_SUITE_P(BackEnds, SoundSwitch,
                         testing::Values(pc::Adapter::ega, pc::Adapter::tandy),
                         [](const auto& info) {
                             return info.param == pc::Adapter::ega ? "Ega" : "Tandy";
                         });

TEST_P(SoundSwitch, TwoPressesShowOffThenOnAndRestoreTheStrip) {
    TestPc pc(adapter_config(GetParam()));
    display_init();
    reset_sound_state();
    // The banners alone, on a blank screen.
    text_cell(25, 26, "[ SOUND OFF ]", WHITE);
    const std::vector<uint8_t> off_banner = strip(pc);
    pc.machine.screen.fill(0);
    text_cell(25, 26, "[ SOUND ON ]", WHITE);
    const std::vector<uint8_t> on_banner = strip(pc);
    pc.machine.screen.fill(0);

    // Something under the strip, partly across its edges.
    box(150, 185, 250, 199, LIGHTBLUE, 1, 0);
    box(200, 192, 300, 196, YELLOW, 1, 0);
    const std::vector<uint8_t> before = strip(pc);
    pc.host.clear_sound_changes();

    std::vector<uint8_t> shown;
    uint64_t start = pc.machine.now_ms();
    pc.host.at(start + 1000, [&](pc::Machine&) { shown = strip(pc); });
    sound_switch(168);
    EXPECT_EQ(sound_on, 0);
    EXPECT_EQ(shown, off_banner);
    EXPECT_EQ(strip(pc), before);
    EXPECT_EQ(heard(pc, start), (std::vector<Sound>{{0, 1500}}));
    EXPECT_EQ(pc.machine.screen.get(160 * scale_x, 195), LIGHTBLUE);  // left of the strip

    start = pc.machine.now_ms();
    pc.host.at(start + 1000, [&](pc::Machine&) { shown = strip(pc); });
    sound_switch(168);
    EXPECT_EQ(sound_on, 1);
    EXPECT_EQ(shown, on_banner);
    EXPECT_EQ(strip(pc), before);
    EXPECT_EQ(heard(pc, start),
              (std::vector<Sound>{{1046, 36}, {1318, 36}, {1568, 36}, {0, 1500}}));
    EXPECT_EQ(play_length, 64);
}

}  // namespace
