// Tones: a frequency for whole ticks of 55 ms, a pause when too low to sound.
#include <gtest/gtest.h>

#include <vector>

#include "support/sound_state.h"
#include "support/speaker_runs.h"
#include "support/test_pc.h"
#include "toolkit/sound.h"

using testing_support::adapter_config;
using testing_support::TestPc;

using testing_support::heard;
using testing_support::reset_sound_state;
using testing_support::Sound;

namespace {

TEST(Tone, WaitsTicksOf55Milliseconds) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    const struct {
        uint16_t freq, ticks;
        int16_t sound;
        std::vector<Sound> sounds;
    } cases[] = {
        {440, 3, 1, {{440, 165}}},
        {62, 1, 1, {{62, 55}}},
        {61, 2, 1, {{0, 110}}},  // too low to sound: a pause
        {2, 1, 1, {{0, 55}}},
        {440, 3, 0, {{0, 165}}},
        {1, 5, 1, {}},
        {0, 5, 1, {}},
        {500, 0, 1, {}},
        {65535, 65535, 1, {{65535, 65535u * 55}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freq << " Hz, " << c.ticks << " ticks");
        sound_on = c.sound;
        const uint64_t start = pc.machine.now_ms();
        tone(c.freq, c.ticks);
        EXPECT_EQ(heard(pc, start), c.sounds);
        EXPECT_EQ(pc.machine.speaker.hz(), 0u);
    }
    // A tone of no length stops a sounding speaker at once.
    sound_on = 1;
    reset_sound_state();
    pc.machine.speaker.on(880);
    tone(1, 1);
    EXPECT_EQ(pc.machine.speaker.hz(), 0u);
}

}  // namespace
