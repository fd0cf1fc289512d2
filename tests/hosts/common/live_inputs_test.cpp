// The road of live inputs: each input is stamped with a machine time inside
// the running wait, reaches the machine through the clock at that time and
// is noted there; an input ends an idle; one that comes between waits comes
// in the next; controllers' changes become stick and button inputs.
#include "hosts/common/live_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "hosts/common/deliver_input.h"
#include "hosts/headless/headless_host.h"
#include "pc/machine.h"

namespace {

using hosts::Input;
using hosts::InputKind;

Input key(uint8_t scan) {
    return Input{0, scan, 0, false, -1};
}

// A host on the road of live inputs whose real clock moves only when it
// pauses (and by serve_cost_ms each time it serves), with inputs that arrive
// at real times given in advance; a pause ends at the next arrival, as the
// desktop's does at any event. It notes how far machine time ever got ahead
// of real time at the end of a wait.
struct FakeLiveHost : pc::Host, hosts::LiveHost {
    explicit FakeLiveHost(double lead_ms = hosts::Pacer::desktop_lead_ms) : live(clock, lead_ms) {}

    // pc::Host
    uint64_t now_ms() override { return clock.now_ms(); }
    void sleep_until_ms(uint64_t deadline_ms) override { wait(deadline_ms, false); }
    void idle() override { wait(clock.live_idle_deadline_ms(), true); }
    void speaker_changed(uint32_t) override { sounds.push_back({real, live.moment_ms(real)}); }
    int text_mode_key() override { return -1; }

    void wait(uint64_t deadline_ms, bool idle) {
        live.wait(deadline_ms, idle, *this);
        most_ahead_ms = std::max(most_ahead_ms, static_cast<double>(clock.now_ms()) - real);
    }

    // hosts::LiveHost
    double real_ms() override { return real; }
    void serve() override {
        real += serve_cost_ms;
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
    double serve_cost_ms = 0;
    double most_ahead_ms = -1e300;
    int pauses = 0;
    std::vector<std::pair<double, Input>> arrivals;  // in order of real time
    std::vector<std::pair<double, double>> sounds;   // (real time, moment) of each speaker change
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

// Programs that keep the screen moving, each until a key or machine time
// until_ms: what they saw and when.
enum class Moving {
    at_each_tick,  // draws when the tick count changes, looks at the keyboard between (the
                   // title, the picture menu)
    every_look,    // draws before every look at the keyboard
    sleeping,      // draws, then sleeps a millisecond
};

struct Seen {
    std::vector<uint64_t> draws;                      // machine times
    std::vector<std::pair<uint64_t, uint16_t>> keys;  // (machine time, key word)
    bool operator==(const Seen&) const = default;
};

Seen move(pc::Machine& m, Moving how, uint64_t until_ms) {
    Seen seen;
    uint32_t ticks = UINT32_MAX;
    while (m.now_ms() < until_ms) {
        const uint32_t now = m.ticks();
        if (how != Moving::at_each_tick || now != ticks) {
            m.screen.touch();
            seen.draws.push_back(m.now_ms());
            ticks = now;
        }
        if (how == Moving::sleeping) {
            m.delay_ms(1);
        } else if (m.keyboard.available()) {
            seen.keys.push_back({m.now_ms(), m.keyboard.take()});
            return seen;
        } else {
            m.host().idle();
        }
    }
    return seen;
}

TEST(LiveInputs, WaitsWithinTheLeadPassAtOnceAndMachineTimeStaysPaced) {
    struct Case {
        const char* name;
        Moving how;
        double lead_ms;
        int most_pauses;  // over 550 ms of machine time, ten ticks
    };
    const double desktop = hosts::Pacer::desktop_lead_ms, page = hosts::Pacer::page_lead_ms;
    for (const Case& c : {
             // The one-millisecond looks after each picture pass at once, the
             // wait for the next tick makes up for them: one pause a tick.
             Case{"animated at the tick, desktop", Moving::at_each_tick, desktop, 11},
             Case{"animated at the tick, page", Moving::at_each_tick, page, 11},
             // A program that draws all the time still goes at real time,
             // a pause for every few milliseconds of the lead.
             Case{"drawing every millisecond, desktop", Moving::every_look, desktop, 550},
             Case{"sleeping a millisecond at a time, desktop", Moving::sleeping, desktop, 550},
             Case{"drawing every millisecond, page", Moving::every_look, page, 550},
         }) {
        Live l(c.lead_ms);
        l.host.serve_cost_ms = 0.01;
        const Seen seen = move(l.machine, c.how, 550);
        EXPECT_EQ(l.host.clock.now_ms(), 550u) << c.name;
        EXPECT_LE(l.host.pauses, c.most_pauses) << c.name;
        // Paced: never ahead of real time by more than the lead, and the
        // run took its time in real time.
        EXPECT_LE(l.host.most_ahead_ms, c.lead_ms) << c.name;
        EXPECT_GE(l.host.real, 550 - c.lead_ms) << c.name;
        if (c.how == Moving::at_each_tick) {
            EXPECT_EQ(seen.draws.size(), 10u) << c.name;  // at 0 and at each tick before 550
        } else {
            EXPECT_GE(seen.draws.size(), 550u) << c.name;
            EXPECT_GE(l.host.pauses, 550 / (c.lead_ms + 2)) << c.name;
        }
    }
}

TEST(LiveInputs, AKeyDuringTheQuickWaitsLandsAsItWouldOnTheHeadlessHost) {
    struct Case {
        const char* name;
        double arrival;  // real time; the tick at 110 draws, four looks follow
    };
    for (const Case& c : {Case{"before the first look", 0}, Case{"right after a picture", 110.015},
                          Case{"during the quick looks", 110.035},
                          Case{"waiting for the next tick", 130.5}, Case{"at a tick", 165}}) {
        Live l;
        l.host.serve_cost_ms = 0.01;
        l.host.arrivals = {{c.arrival, key(0x1E)}};
        const Seen live = move(l.machine, Moving::at_each_tick, 1000);
        ASSERT_EQ(l.noted.size(), 1u) << c.name;
        ASSERT_EQ(live.keys.size(), 1u) << c.name;
        // At once: within the lead of its real time, and the program sees it there.
        const uint64_t at = l.noted[0].at_ms;
        EXPECT_GE(static_cast<double>(at), std::floor(c.arrival)) << c.name;
        EXPECT_LE(static_cast<double>(at), c.arrival + hosts::Pacer::desktop_lead_ms + 1) << c.name;
        EXPECT_EQ(live.keys[0].first, at) << c.name;

        hosts::HeadlessHost headless;
        pc::Machine machine({}, headless);
        headless.bind(machine);
        headless.at(at, [in = l.noted[0]](pc::Machine& m) { hosts::deliver_input(m, in); });
        EXPECT_EQ(move(machine, Moving::at_each_tick, 1000), live) << c.name;
    }
}

TEST(LiveInputs, ASpeakerChangeAheadOfRealTimeBelongsAtTheMomentOfItsMachineTime) {
    Live l;
    l.machine.delay_ms(10);
    l.machine.screen.touch();
    for (int i = 0; i < hosts::MachineClock::steady_idles; ++i) l.host.idle();  // the quick looks
    l.machine.speaker.on(440);  // at machine time 13, made at real time 10
    l.machine.delay_ms(100);
    l.machine.speaker.off();
    l.machine.delay_ms(50);
    l.host.real += 20;  // the program behind real time: a change belongs now
    l.machine.speaker.on(880);
    EXPECT_EQ(l.host.sounds, (std::vector<std::pair<double, double>>{
                                 {10, 13}, {113, 113}, {183, 183}}));  // the note 100 ms long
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
