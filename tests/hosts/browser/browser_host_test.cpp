// The browser host against a fake page: the page's inputs reach the machine
// through the clock at the machine times they came at and are noted there,
// so the same inputs at the same times run the same on the headless host; a
// program waiting on the keyboard alone gives the page back until a key; a
// stall is not played back; the gamepad is the game port; a changed screen
// is painted.
#include "hosts/browser/browser_host.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "fake_page.h"
#include "hosts/common/deliver_input.h"
#include "hosts/headless/headless_host.h"

namespace {

using hosts::Input;
using hosts::InputKind;

constexpr int key_down = 1;  // PageInputKind::key_down

// A key the page queues at real time at_ms after the host started.
void queue_key(double at_ms, int scan, char32_t typed) {
    fake_page::Page& p = fake_page::page();
    p.inputs.push_back({1000 + at_ms, std::array<int, 5>{key_down, scan, 0, 0, int(typed)}});
}

// A program that answers each of its keys with a beep and a pause, polling
// the keyboard (and, with ticks, the tick count) in between: what it saw and
// when, as the machine tells it.
struct Trace {
    std::vector<std::pair<uint64_t, uint16_t>> keys;  // (machine ms, key word)
    std::vector<uint64_t> beeps;
    bool operator==(const Trace&) const = default;
};

Trace play(pc::Machine& m, size_t keys, bool ticks) {
    Trace t;
    while (t.keys.size() < keys) {
        if (ticks) m.ticks();
        if (!m.keyboard.available()) {
            m.host().idle();
            continue;
        }
        t.keys.push_back({m.now_ms(), m.keyboard.take()});
        t.beeps.push_back(m.now_ms());
        m.speaker.on(880);
        m.delay_ms(37);
        m.speaker.off();
        m.screen.set(t.keys.size(), 0, 15);
    }
    return t;
}

struct BrowserHost : testing::Test {
    void SetUp() override { fake_page::reset(); }
};

TEST_F(BrowserHost, PageKeysComeAtTheirTimesAndRunAsOnTheHeadlessHost) {
    for (bool ticks : {false, true}) {
        fake_page::reset();
        queue_key(250.3, 0x1E, 'a');
        queue_key(251, 0x30, 'b');  // during the beep's pause
        queue_key(1900, 0x2E, 'c');
        std::vector<Input> noted;
        Trace page_run;
        {
            hosts::BrowserHost host;
            pc::Machine machine({}, host);
            host.bind(machine);
            machine.screen.set_mode(pc::ScreenMode::ega640);
            host.on_input([&](const Input& in) {
                EXPECT_EQ(in.at_ms, machine.now_ms());  // noted at the time it reaches the machine
                noted.push_back(in);
            });
            page_run = play(machine, 3, ticks);
        }
        ASSERT_EQ(noted.size(), 3u) << ticks;
        // Each at the real time it came, or in the wait that was running then.
        EXPECT_EQ(noted[0].at_ms, 250u) << ticks;
        EXPECT_GE(noted[1].at_ms, 251u) << ticks;
        EXPECT_LE(noted[1].at_ms, 250u + 37u) << ticks;
        EXPECT_EQ(noted[2].at_ms, 1900u) << ticks;
        EXPECT_EQ(page_run.keys[0], (std::pair<uint64_t, uint16_t>{250, 0x1E61})) << ticks;

        hosts::HeadlessHost headless;
        pc::Machine machine({}, headless);
        headless.bind(machine);
        for (const Input& in : noted)
            headless.at(in.at_ms, [in](pc::Machine& m) { hosts::deliver_input(m, in); });
        EXPECT_EQ(play(machine, 3, ticks), page_run) << ticks;
    }
}

TEST_F(BrowserHost, AProgramWaitingOnTheKeyboardAloneGivesThePageBackUntilAKey) {
    queue_key(5000, 0x1E, 'a');
    hosts::BrowserHost host;
    pc::Machine machine({}, host);
    host.bind(machine);
    play(machine, 1, false);
    // One wait without end that the key ends, and few others (the
    // one-millisecond idles until the loop is steady pass within the lead,
    // then the beep's pause).
    int endless = 0;
    for (const fake_page::Wait& w : fake_page::page().waits) {
        if (w.ms < 1e9) continue;
        ++endless;
        EXPECT_TRUE(w.wake_on_input);
        EXPECT_LT(w.at_ms, 1000 + 10);
    }
    EXPECT_EQ(endless, 1);
    EXPECT_LE(fake_page::page().waits.size(), 4u);
    EXPECT_EQ(machine.now_ms(), 5000u + 37u);
}

TEST_F(BrowserHost, MachineTimeLeadsRealTimeByAtMostTheLeadAndAStallIsDropped) {
    hosts::BrowserHost host;
    pc::Machine machine({}, host);
    host.bind(machine);
    fake_page::Page& page = fake_page::page();
    auto real = [&] { return page.real_ms - 1000; };
    // Busy one-millisecond idles (the program draws between them) pass
    // without giving the page back until the lead is used up.
    for (int i = 0; i < 50; ++i) {
        machine.screen.touch();
        host.idle();
        EXPECT_LE(static_cast<double>(machine.now_ms()), real() + hosts::Pacer::page_lead_ms);
    }
    EXPECT_EQ(machine.now_ms(), 50u);
    EXPECT_LT(page.waits.size(), 50u);
    // Stopped 5 s in the middle of a sleep: the sleep ends, and the next
    // sleeps take their time again instead of racing through the 5 s.
    page.on_wait = [](fake_page::Page& p) {
        p.real_ms += 5000;
        p.on_wait = nullptr;
    };
    machine.delay_ms(100);
    const double resumed = real();
    const uint64_t from = machine.now_ms();
    for (int i = 0; i < 10; ++i) machine.delay_ms(20);
    EXPECT_EQ(machine.now_ms(), from + 200);
    EXPECT_GE(real() - resumed, 200 - hosts::Pacer::page_lead_ms);
    EXPECT_LE(real() - resumed, 200 + 1e-9);
}

TEST_F(BrowserHost, TheGamepadIsTheGamePortThroughTheClock) {
    hosts::BrowserHost host;
    pc::Machine machine({}, host);
    host.bind(machine);
    EXPECT_TRUE(machine.game_port.present);
    std::vector<Input> noted;
    host.on_input([&](const Input& in) { noted.push_back(in); });
    fake_page::Page& page = fake_page::page();
    page.gamepad = std::array<int, 4>{-32768, 32767, 1, 0};
    machine.delay_ms(10);
    EXPECT_EQ(machine.game_port.x, 0);
    EXPECT_EQ(machine.game_port.y, 255);
    EXPECT_TRUE(machine.game_port.button1);
    page.gamepad.reset();  // lost: centred, buttons up
    machine.delay_ms(10);
    EXPECT_EQ(machine.game_port.x, 128);
    EXPECT_EQ(machine.game_port.y, 128);
    EXPECT_FALSE(machine.game_port.button1);
    std::vector<InputKind> kinds;
    for (const Input& in : noted) kinds.push_back(in.kind);
    EXPECT_EQ(kinds, (std::vector<InputKind>{InputKind::stick, InputKind::button_down,
                                             InputKind::stick, InputKind::button_up}));
    for (const Input& in : noted) EXPECT_GT(in.at_ms, 0u);
}

TEST_F(BrowserHost, AChangedScreenIsPaintedWithinAFrame) {
    hosts::BrowserHost host;
    pc::Machine machine({}, host);
    host.bind(machine);
    machine.screen.set_mode(pc::ScreenMode::ega640);
    machine.delay_ms(30);
    fake_page::Page& page = fake_page::page();
    ASSERT_FALSE(page.paints.empty());
    page.paints.clear();
    machine.delay_ms(30);  // nothing changed
    EXPECT_TRUE(page.paints.empty());
    machine.screen.set(10, 20, 14);
    machine.delay_ms(30);
    ASSERT_EQ(page.paints.size(), 1u);
    EXPECT_EQ(page.paints[0].y0, 20);
    EXPECT_EQ(page.paints[0].rows, 1);
}

}  // namespace
