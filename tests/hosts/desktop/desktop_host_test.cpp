// The real desktop host on SDL's dummy video and audio drivers: it opens,
// serves a machine, sleeps, shows the screen, reports sounds and leaves on a
// window close.
#include "hosts/desktop/desktop_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

class DesktopHost : public testing::Test {
   protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        host = hosts::DesktopHost::open({}, &error);
        ASSERT_TRUE(host) << error;
        machine = std::make_unique<pc::Machine>(pc::MachineConfig{}, *host);
        host->bind(*machine);
    }
    void TearDown() override {
        machine.reset();
        host.reset();
    }

    std::unique_ptr<hosts::DesktopHost> host;
    std::unique_ptr<pc::Machine> machine;
};

TEST_F(DesktopHost, SleepsServingScriptedKeysAndTheScreen) {
    machine->screen.set_mode(pc::ScreenMode::ega640);
    machine->screen.set(100, 50, 14);
    uint64_t start = host->now_ms();
    uint64_t pressed_at = 0;
    host->at(start + 20, [&](pc::Machine& m) {
        pressed_at = host->now_ms();
        m.keyboard.press(pc::scan::space);
    });
    host->sleep_until_ms(start + 50);
    EXPECT_GE(host->now_ms(), start + 50);
    EXPECT_GE(pressed_at, start + 20);
    EXPECT_LT(pressed_at, start + 50);
    EXPECT_EQ(machine->keyboard.take(), 0x3920);

    machine->screen.set_mode(pc::ScreenMode::text);  // shown black
    host->sleep_until_ms(host->now_ms() + 20);
    host->idle();
    EXPECT_EQ(machine->keyboard.count(), 0);
}

TEST_F(DesktopHost, ReportsEverySpeakerChangeAtItsTime) {
    std::vector<std::pair<uint64_t, uint32_t>> sounds;
    host->on_sound([&](uint64_t ms, uint32_t hz) { sounds.push_back({ms, hz}); });
    machine->speaker.on(440);
    machine->delay_ms(30);
    machine->speaker.on(880);
    machine->delay_ms(30);
    machine->speaker.off();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].second, 440u);
    EXPECT_EQ(sounds[1].second, 880u);
    EXPECT_EQ(sounds[2].second, 0u);
    EXPECT_GE(sounds[1].first - sounds[0].first, 30u);
    EXPECT_GE(sounds[2].first - sounds[1].first, 30u);
}

TEST_F(DesktopHost, LeavingMidToneStillReportsSoundsAndStaysSafeToDestroy) {
    std::vector<uint32_t> sounds;
    host->on_sound([&](uint64_t, uint32_t hz) { sounds.push_back(hz); });
    machine->speaker.on(440);
    machine->delay_ms(50);  // the first picture is shown and the sound device opened
    host->leave();
    machine->speaker.off();  // what the program still does reaches the sound log
    EXPECT_EQ(sounds, (std::vector<uint32_t>{440, 0}));
}  // TearDown destroys the host that has left

TEST_F(DesktopHost, TextModeKeyWaitsForAKeyOrTheWindowToClose) {
    if (isatty(STDIN_FILENO)) GTEST_SKIP() << "standard input is a terminal: the key comes from it";
    host->at(host->now_ms() + 10, [](pc::Machine& m) { m.keyboard.press(0x15); });  // Y
    EXPECT_EQ(host->text_mode_key(), 'y');
    // With nothing scripted, a key may still come from the window: the wait
    // goes on until the window is closed (SDL turns an interrupt into that).
    machine->quit_handler = [] { throw pc::ProgramExit{1}; };
    const uint64_t closed_at = host->now_ms() + 100;
    host->at(closed_at, [](pc::Machine&) { std::raise(SIGINT); });
    try {
        host->text_mode_key();
        ADD_FAILURE() << "the wait ended without a key";
    } catch (const pc::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 1);
    }
    EXPECT_GE(host->now_ms(), closed_at);
}

TEST_F(DesktopHost, ClosingTheWindowLeavesThroughTheQuitHandler) {
    bool handler_ran = false;
    machine->quit_handler = [&] {
        handler_ran = true;
        throw pc::ProgramExit{0};
    };
    // SDL turns an interrupt into the same quit request as closing the window.
    std::raise(SIGINT);
    try {
        for (int i = 0; i < 1000; ++i) host->idle();
        ADD_FAILURE() << "the quit request did not end the wait";
    } catch (const pc::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 0);
    }
    EXPECT_TRUE(handler_ran);
}

}  // namespace
