// Opening graphics: adapter detection, back-end choice, colour slots, the
// graphics error path and the random seed from the clock.
#include "toolkit/display.h"

#include <gtest/gtest.h>

#include "pc/host.h"
#include "support/test_pc.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// One row of the adapter table: the machine to build, then the globals and the screen mode that
// display_init must leave behind. The name only labels a failure.
struct DetectCase {
    const char* name;
    pc::MachineConfig config;
    int ext_mode, graph_driver, scale_x, device_max_x;
    pc::ScreenMode mode;
};

// Starts from a working Tandy and replaces just the three things detection looks at, so a case can
// break one of them at a time.
pc::MachineConfig tandy_with(int model, int fc00, bool answers) {
    pc::MachineConfig c = adapter_config(pc::Adapter::tandy);
    c.model_byte = model;
    c.fc00_byte = fc00;
    c.extension_answers = answers;
    return c;
}

TEST(DisplayInit, PicksBackEndAndScaleByAdapter) {
    // EGA and Tandy both expect graph_driver 3 and differ in ext_mode. The last three rows each
    // spoil one Tandy condition and must end up exactly like the CGA row.
    const DetectCase cases[] = {
        {"ega", adapter_config(pc::Adapter::ega), 0, 3, 2, 639, pc::ScreenMode::ega640},
        {"cga", adapter_config(pc::Adapter::cga), 0, 1, 1, 319, pc::ScreenMode::cga320},
        {"mcga runs as cga", adapter_config(pc::Adapter::mcga), 0, 1, 1, 319,
         pc::ScreenMode::cga320},
        {"tandy", adapter_config(pc::Adapter::tandy), 1, 3, 1, 319, pc::ScreenMode::tandy320},
        // The query is only made when both ROM bytes match.
        {"model FF without 21", tandy_with(0xFF, 0x00, true), 0, 1, 1, 319, pc::ScreenMode::cga320},
        {"21 without model FF", tandy_with(0xFE, 0x21, true), 0, 1, 1, 319, pc::ScreenMode::cga320},
        {"extension silent", tandy_with(0xFF, 0x21, false), 0, 1, 1, 319, pc::ScreenMode::cga320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestPc pc(c.config);
        display_init();
        EXPECT_EQ(ext_mode, c.ext_mode);
        EXPECT_EQ(graph_driver, c.graph_driver);
        EXPECT_EQ(scale_x, c.scale_x);
        // The vertical scale and the last row are the same for all adapters, so they are not in
        // the table.
        EXPECT_EQ(scale_y, 1);
        EXPECT_EQ(device_max_x, c.device_max_x);
        EXPECT_EQ(device_max_y, 199);
        EXPECT_EQ(pc.machine.screen.mode(), c.mode);
    }
}

TEST(DisplayInit, ColourSlotsFoldOntoFourColoursOnCga) {
    {
        TestPc pc(adapter_config(pc::Adapter::cga));
        display_init();
        // Slots 1 to 3 and 9 to 11 become 1, slots 4, 5, 12 and 13 become 2, and 6 to 8, 14 and 15
        // become 3. Only BLACK gives 0, so no other slot vanishes on a black ground.
        const int16_t expected[16] = {0, 1, 1, 1, 2, 2, 3, 3, 3, 1, 1, 1, 2, 2, 3, 3};
        // The colour names are read at run time, so this list must be filled after display_init
        // has set them.
        const int16_t got[16] = {BLACK,    BLUE,         GREEN,    CYAN,      RED,        MAGENTA,
                                 BROWN,    LIGHTGRAY,    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN,
                                 LIGHTRED, LIGHTMAGENTA, YELLOW,   WHITE};
        for (int i = 0; i < 16; ++i) EXPECT_EQ(got[i], expected[i]) << "slot " << i;
        EXPECT_EQ(BLUE, GREEN);  // two pictures differing only there look alike
    }
    // Here the slots keep their own numbers: LIGHTRED is 12 again, not the 2 it was on the CGA.
    for (pc::Adapter a : {pc::Adapter::ega, pc::Adapter::tandy}) {
        TestPc pc(adapter_config(a));
        display_init();
        EXPECT_EQ(BLACK, 0);
        EXPECT_EQ(LIGHTRED, 12);
        EXPECT_EQ(WHITE, 15);
    }
}

TEST(DisplayInit, GraphicsFailurePrintsTheMessageAndEndsWithOne) {
    for (pc::Adapter a : {pc::Adapter::hercules, pc::Adapter::none}) {
        TestPc pc(adapter_config(a));
        testing::internal::CaptureStdout();
        // Stays -1 if display_init returns normally, which then fails the check for 1.
        int status = -1;
        try {
            display_init();
        } catch (const pc::ProgramExit& e) {
            status = e.status;
        }
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 1);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(out.rfind(" Graphics System Error: ", 0), 0u) << out;
        // Longer than the bare prefix and newline means that some reason was printed between them.
        EXPECT_GT(out.size(), std::string(" Graphics System Error: \n").size());
        EXPECT_EQ(out.back(), '\n');
        EXPECT_EQ(pc.machine.screen.mode(), pc::ScreenMode::text);
    }
}

TEST(DisplayInit, SeedsTheRandomGeneratorFromTheLow16BitsOfTheClock) {
    // Builds a new machine for each clock value and returns eight draws, since a single draw could
    // agree by chance.
    auto first_draws = [](int64_t clock) {
        pc::MachineConfig c;
        c.calendar_start_s = clock;
        TestPc pc(c);
        display_init();
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(random_next());
        return v;
    };
    // 1000 and 66536 share their low 16 bits, so the seed and the draws must match; 1001 changes
    // those bits.
    EXPECT_EQ(first_draws(1000), first_draws(1000 + 65536));
    EXPECT_NE(first_draws(1000), first_draws(1001));
}

}  // namespace
