// The tractor of the depot as the praise screen drives it off to the right,
// with its engine's rising tone.
#include "depot/tractor.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

class Tractor : public testing::TestWithParam<pc::Adapter> {
   protected:
    Tractor() : pc(adapter_config(GetParam())) {
        display_init();
        sound_on = 1;
        pc.host.set_end_ms(3600000);
    }
    int px(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    TestPc pc;
};

INSTANTIATE_TEST_SUITE_P(Adapters, Tractor, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Tractor, TractorDrivesOffToTheRight) {
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_tractor(36, 25);
    auto lit = [&](int x1, int x2) {
        int n = 0;
        for (int y = 20; y <= 46; ++y)
            for (int x = x1; x <= x2; ++x)
                if (px(x, y) != BLACK) ++n;
        return n;
    };
    EXPECT_GT(lit(30, 70), 0);
    EXPECT_EQ(lit(71, 319), 0);
    pc.host.clear_sound_changes();
    drive_off(36, 25);
    EXPECT_EQ(lit(0, 319), 0);
    // The engine's rising tone, 110 Hz up in steps of 10, once per step of 5.
    std::vector<uint32_t> rising;
    for (auto& s : pc.host.sound_changes())
        if (s.hz && s.hz % 10 == 0 && s.hz <= 600) rising.push_back(s.hz);
    ASSERT_EQ(rising.size(), 50u);
    for (size_t i = 0; i < rising.size(); ++i) EXPECT_EQ(rising[i], 110u + 10u * i);
}

}  // namespace
