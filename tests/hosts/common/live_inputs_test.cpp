// The road of live inputs: each input is stamped with a machine time inside
// the running wait, reaches the machine through the clock at that time and
// is noted there; an input ends an idle; one that comes between waits comes
// in the next; controllers' changes become stick and button inputs.
#include "hosts/common/live_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "pc/machine.h"

namespace {

using hosts::Input;
using hosts::InputKind;

Input key(uint8_t scan) {
    return Input{0, scan, 0, false, -1};
}

// A host on the road of live inputs whose real clock moves only when it
// pauses, with inputs that arrive at real times given in advance; a pause
// ends at the next arrival, as the desktop's does at any event.
struct FakeLiveHost : pc::Host, hosts::LiveHost {
    explicit FakeLiveHost(double lead_ms = hosts::Pacer::desktop_lead_ms) : live(clock, lead_ms) {}

    // pc::Host
    uint64_t now_ms() override { return clock.now_ms(); }
    void sleep_until_ms(uint64_t deadline_ms) override { live.wait(deadline_ms, false, *this); }
    void idle() override { live.wait(clock.live_idle_deadline_ms(), true, *this); }
    void speaker_changed(uint32_t) override {}
    int text_mode_key() override { return -1; }

    // hosts::LiveHost
    double real_ms() override { return real; }
    void serve() override {
        while (!arrivals.empty() && arrivals.front().first <= real) {
            live.take(arrivals.front().second);
            arrivals.erase(arrivals.begin());
        }
    }
    void pause(double ms, bool wake_on_input) override {
        ASSERT_TRUE(std::isfinite(ms) || wake_on_input) << "a sleep that never ends";
        double until = real + ms;
        if (!arrivals.empty()) until = std::min(until, std::max(real, arrivals.front().first));
        ASSERT_TRUE(std::isfinite(until)) << "an idle with no input to end it";
        real = until;
        ++pauses;
    }

    double real = 0;
    int pauses = 0;
    std::vector<std::pair<double, Input>> arrivals;  // in order of real time
    hosts::MachineClock clock;
    hosts::LiveInputs live;
};

struct Live {
    explicit Live(double lead_ms = hosts::Pacer::desktop_lead_ms)
        : host(lead_ms), machine({}, host) {
        host.clock.bind(machine);
        host.live.on_input([this](const Input& in) {
            noted.push_back(in);
            noted_now.push_back(host.clock.now_ms());
            keys_before.push_back(machine.keyboard.count());
        });
    }
    FakeLiveHost host;
    pc::Machine machine;
    std::vector<Input> noted;
    std::vector<uint64_t> noted_now;  // machine time when each was noted
    std::vector<int> keys_before;     // keys in the keyboard then
};

TEST(LiveInputs, AnInputComesAtTheMachineTimeOfItsRealTimeInsideTheWait) {
    struct Case {
        const char* name;
        double real_at_start;  // real time when the wait from 100 to 200 begins
        double arrival;        // real time the input comes
        uint64_t at_ms;
    };
    for (const Case& c :
         {Case{"in the middle", 100, 150.7, 150}, Case{"at once", 100, 100, 101},
          Case{"at the end", 100, 200, 200}, Case{"ahead of real time", 90, 95, 101},
          Case{"behind real time", 330, 330, 200}, Case{"after a stall", 5000, 5020, 120}}) {
        Live l;
        l.host.clock.advance_to(100);
        l.host.real = c.real_at_start;
        l.host.arrivals = {{c.arrival, key(0x1E)}};
        l.machine.delay_ms(100);
        ASSERT_EQ(l.noted.size(), 1u) << c.name;
        EXPECT_EQ(l.noted[0].at_ms, c.at_ms) << c.name;
        EXPECT_EQ(l.noted_now[0], c.at_ms) << c.name;
        EXPECT_EQ(l.host.clock.now_ms(), 200u) << c.name;
        EXPECT_EQ(l.machine.keyboard.count(), 1) << c.name;
    }
}

TEST(LiveInputs, InputsReachTheMachineThroughTheClockInOrderWithItsEvents) {
    Live l;
    std::vector<std::pair<uint64_t, int>> seen;  // (machine time, keys in the keyboard)
    for (uint64_t t : {39, 40, 60})
        l.host.clock.at(t, [&, t](pc::Machine& m) { seen.push_back({t, m.keyboard.count()}); });
    l.host.arrivals = {{40.2, key(0x1E)}, {55, key(0x30)}};
    l.machine.delay_ms(100);
    // The input at 40 comes after the event scheduled before it for the same time.
    EXPECT_EQ(seen, (std::vector<std::pair<uint64_t, int>>{{39, 0}, {40, 0}, {60, 2}}));
    ASSERT_EQ(l.noted.size(), 2u);
    EXPECT_EQ(l.noted[0], (Input{40, 0x1E, 0, false, -1}));
    EXPECT_EQ(l.noted[1], (Input{55, 0x30, 0, false, -1}));
    // Noted before it is delivered, at its time.
    EXPECT_EQ(l.noted_now, (std::vector<uint64_t>{40, 55}));
    EXPECT_EQ(l.keys_before, (std::vector<int>{0, 1}));
    EXPECT_EQ(l.machine.keyboard.take(), 0x1E61);  // a, as a US keyboard types it
}

TEST(LiveInputs, AnInputEndsAnIdle) {
    struct Case {
        const char* name;
        uint64_t deadline_ms;
        double arrival;
        uint64_t end_ms;
        size_t noted;
    };
    for (const Case& c : {Case{"before its end", 50, 17.5, 17, 1},
                          Case{"waiting on the input alone", UINT64_MAX, 4321, 4321, 1},
                          Case{"none comes", 50, 80, 50, 0}}) {
        Live l;
        l.host.arrivals = {{c.arrival, key(0x1E)}};
        l.host.live.wait(c.deadline_ms, true, l.host);
        EXPECT_EQ(l.host.clock.now_ms(), c.end_ms) << c.name;
        EXPECT_EQ(l.noted.size(), c.noted) << c.name;
    }
}

TEST(LiveInputs, AnInputBetweenWaitsComesInTheNext) {
    Live l;
    l.host.live.take(key(0x1E));  // no wait runs
    EXPECT_EQ(l.machine.keyboard.count(), 0);
    EXPECT_TRUE(l.noted.empty());
    // It ends the next idle at once, however far off its end.
    l.host.live.wait(UINT64_MAX, true, l.host);
    ASSERT_EQ(l.noted.size(), 1u);
    EXPECT_EQ(l.noted[0].at_ms, 1u);
    EXPECT_EQ(l.host.clock.now_ms(), 1u);
    // In a sleep, at the real time the sleep finds it, and the sleep goes on.
    l.host.real = 30;
    l.host.live.take(key(0x30));
    l.machine.delay_ms(50);
    ASSERT_EQ(l.noted.size(), 2u);
    EXPECT_EQ(l.noted[1].at_ms, 30u);
    EXPECT_EQ(l.host.clock.now_ms(), 51u);
    EXPECT_EQ(l.machine.keyboard.count(), 2);
}

TEST(LiveInputs, AProgramWaitingOnTheKeyboardAloneRestsUntilAKey) {
    Live l;
    l.host.arrivals = {{900, key(0x1E)}};
    int idles = 0;
    while (l.machine.keyboard.count() == 0 && idles < 100) {
        l.host.idle();
        ++idles;
    }
    // One millisecond per idle until the loop is steady, then one rest to the key.
    EXPECT_EQ(l.host.clock.now_ms(), 900u);
    EXPECT_LT(idles, 2 * hosts::MachineClock::steady_idles + 2);
    EXPECT_LT(l.host.pauses, 2 * hosts::MachineClock::steady_idles + 2);
}

TEST(LiveInputs, ControllersChangesBecomeStickAndButtonInputs) {
    Live l;
    auto port = [](bool present, uint8_t x, uint8_t y, bool b1, bool b2) {
        pc::GamePort p;
        p.present = present;
        p.x = x;
        p.y = y;
        p.button1 = b1;
        p.button2 = b2;
        return p;
    };
    auto stick = [](uint8_t x, uint8_t y) {
        Input in;
        in.kind = InputKind::stick;
        in.x = x;
        in.y = y;
        return in;
    };
    auto button = [](InputKind kind, uint8_t b) {
        Input in;
        in.kind = kind;
        in.button = b;
        return in;
    };
    struct Step {
        const char* name;
        pc::GamePort now;
        std::vector<Input> inputs;
    };
    const std::vector<Step> steps = {
        {"no controller, no game port", port(false, 128, 128, false, false), {}},
        {"a controller comes: the port is fitted",
         port(true, 128, 128, false, false),
         {stick(128, 128)}},
        {"the same again", port(true, 128, 128, false, false), {}},
        {"moved", port(true, 0, 200, false, false), {stick(0, 200)}},
        {"buttons down",
         port(true, 0, 200, true, true),
         {button(InputKind::button_down, 1), button(InputKind::button_down, 2)}},
        {"one up", port(true, 0, 200, false, true), {button(InputKind::button_up, 1)}},
        {"lost: centred, buttons up",
         port(false, 128, 128, false, false),
         {stick(128, 128), button(InputKind::button_up, 2)}},
    };
    for (const Step& s : steps) {
        const size_t before = l.noted.size();
        l.host.live.game_port(s.now);
        l.machine.delay_ms(5);
        std::vector<Input> got(l.noted.begin() + static_cast<long>(before), l.noted.end());
        for (Input& in : got) in.at_ms = 0;
        EXPECT_EQ(got, s.inputs) << s.name;
    }
    EXPECT_TRUE(l.machine.game_port.present);
    EXPECT_EQ(l.machine.game_port.x, 128);
    EXPECT_FALSE(l.machine.game_port.button2);
}

}  // namespace
