// The machine clock every host shares: events in order of time, waits that
// pass machine time, and idles that pass one millisecond after the program
// did something and jump to the next tick or event while it only polls.
#include "hosts/common/machine_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/input.h"
#include "support/test_pc.h"

namespace {

// A host that only keeps the clock, so the clock's own rules show.
struct ClockHost : pc::Host {
    hosts::MachineClock clock;
    uint64_t now_ms() override { return clock.now_ms(); }
    void sleep_until_ms(uint64_t deadline_ms) override { clock.sleep_until(deadline_ms); }
    void idle() override { clock.advance_to(clock.idle_deadline_ms()); }
    void speaker_changed(uint32_t) override {}
    int text_mode_key() override { return -1; }
};

struct Clocked {
    Clocked() : machine({}, host) { host.clock.bind(machine); }
    ClockHost host;
    pc::Machine machine;
    hosts::MachineClock& clock = host.clock;
};

TEST(MachineClock, RunsEventsInOrderOfTimeThenOfSchedulingAtTheirTimes) {
    Clocked c;
    std::vector<std::string> seen;
    auto note = [&](std::string name) {
        return [&, name](pc::Machine&) {
            seen.push_back(name + "@" + std::to_string(c.clock.now_ms()));
        };
    };
    c.clock.at(30, note("c"));
    c.clock.at(10, note("a"));
    c.clock.at(30, note("d"));
    c.clock.at(20, note("b"));
    c.clock.at(100, note("late"));
    EXPECT_EQ(c.clock.next_event_ms(), 10u);
    c.clock.advance_to(30);
    EXPECT_EQ(seen, (std::vector<std::string>{"a@10", "b@20", "c@30", "d@30"}));
    EXPECT_EQ(c.clock.now_ms(), 30u);

    // A wait that ends now delivers only what is overdue; an overdue event
    // runs at the wait's start.
    c.clock.at(5, note("overdue"));
    c.clock.advance_to(30);
    c.clock.advance_to(12);  // time never goes back
    EXPECT_EQ(seen.back(), "overdue@30");
    EXPECT_EQ(c.clock.now_ms(), 30u);
    c.clock.advance_to(99);
    EXPECT_EQ(seen.size(), 5u);
    c.clock.advance_to(150);
    EXPECT_EQ(seen.back(), "late@100");
    EXPECT_EQ(c.clock.now_ms(), 150u);
    EXPECT_FALSE(c.clock.has_events());
}

TEST(MachineClock, NextTickIsTheFirstMillisecondOfTheNextTick) {
    for (uint64_t ms : {0ull, 1ull, 54ull, 55ull, 56ull, 109ull, 110ull, 3600000ull}) {
        const uint64_t next = hosts::next_tick_ms(ms);
        EXPECT_GT(next, ms);
        EXPECT_EQ(pc::ticks_at_ms(next), pc::ticks_at_ms(ms) + 1) << ms;
        EXPECT_EQ(pc::ticks_at_ms(next - 1), pc::ticks_at_ms(ms)) << ms;
    }
}

TEST(MachineClock, IdlesPassAMillisecondUntilTheProgramPollsSteadilyThenJump) {
    Clocked c;
    auto idle_to = [&] {
        c.host.idle();
        return c.clock.now_ms();
    };
    // Fresh, and after each kind of activity: one millisecond, then one
    // millisecond per idle until the loop is steady, then to the next tick.
    const std::vector<std::pair<const char*, std::function<void()>>> acts = {
        {"start", [] {}},
        {"sleep", [&] { c.machine.delay_ms(3); }},
        {"draw", [&] { c.machine.screen.touch(); }},
        {"sound", [&] { c.machine.speaker.on(440); }},
        {"take a key",
         [&] {
             c.machine.keyboard.push_word(0x1E61);
             c.machine.keyboard.take();
         }},
        {"game port", [&] { c.machine.game_port.read(); }},
        {"calendar", [&] { c.machine.calendar_s(); }},
        {"memory", [&] { c.machine.poke(0x40, 0x17, 0x20); }},
    };
    for (const auto& [name, act] : acts) {
        act();
        const uint64_t start = c.clock.now_ms();
        for (int i = 1; i <= hosts::MachineClock::steady_idles; ++i) {
            c.machine.ticks();
            EXPECT_EQ(idle_to(), start + i) << name;
        }
        c.machine.ticks();
        const uint64_t tick = hosts::next_tick_ms(c.clock.now_ms());
        EXPECT_EQ(idle_to(), tick) << name;
        // The program sees the tick change: it may act on it, so one millisecond.
        c.machine.ticks();
        EXPECT_EQ(idle_to(), tick + 1) << name;
    }
    // A steady loop's jump stops at the next event.
    for (int i = 0; i < 2 * hosts::MachineClock::steady_idles; ++i) c.host.idle();
    const uint64_t now = c.clock.now_ms();
    ASSERT_GT(hosts::next_tick_ms(now), now + 2);
    bool ran = false;
    c.clock.at(now + 2, [&](pc::Machine&) { ran = true; });
    EXPECT_EQ(idle_to(), now + 2);
    EXPECT_TRUE(ran);
}

// A loop that looks only at the keyboard cannot see time pass: once steady,
// its idle ends at the next event however far off; one that reads the tick
// count (or the calendar) now and then still stops at every tick.
TEST(MachineClock, AKeyOnlyLoopWaitsForTheNextEventPastTicks) {
    struct Case {
        const char* name;
        int time_read_every;  // idles between looks at the clock; 0 = never
        bool calendar;
    };
    for (const Case& k :
         {Case{"keys only", 0, false}, Case{"ticks each idle", 1, false},
          Case{"ticks every third idle", 3, false}, Case{"calendar each idle", 1, true}}) {
        Clocked c;
        c.machine.delay_ms(5);
        const uint64_t event = 2000;  // dozens of ticks ahead
        bool ran = false;
        c.clock.at(event, [&](pc::Machine&) { ran = true; });
        int idles = 0;
        bool stopped_at_tick = false;
        while (!ran && idles < 10000) {
            if (k.time_read_every && idles % k.time_read_every == 0)
                k.calendar ? void(c.machine.calendar_s()) : void(c.machine.ticks());
            const uint64_t before = c.clock.now_ms();
            c.host.idle();
            ++idles;
            const uint64_t after = c.clock.now_ms();
            if (after < event && after > before + 1) {
                EXPECT_EQ(after, hosts::next_tick_ms(before)) << k.name;
                stopped_at_tick = true;
            }
        }
        EXPECT_TRUE(ran) << k.name;
        EXPECT_EQ(c.clock.now_ms(), event) << k.name;
        if (k.time_read_every == 0) {
            // One millisecond per idle until steady, then straight to the event.
            EXPECT_EQ(idles, hosts::MachineClock::steady_idles + 1) << k.name;
            EXPECT_FALSE(stopped_at_tick) << k.name;
        } else {
            EXPECT_FALSE(c.clock.waits_on_input()) << k.name;
            EXPECT_GT(idles, 30) << k.name;
        }
    }
    // With nothing scheduled a key-only loop still steps tick by tick, and
    // says it waits on the input alone.
    Clocked c;
    for (int i = 0; i <= hosts::MachineClock::steady_idles; ++i) c.host.idle();
    EXPECT_TRUE(c.clock.waits_on_input());
    const uint64_t now = c.clock.now_ms();
    c.host.idle();
    EXPECT_EQ(c.clock.now_ms(), hosts::next_tick_ms(now));
    c.machine.ticks();
    c.host.idle();
    EXPECT_FALSE(c.clock.waits_on_input());
}

// The program's own poll: a poll of n ticks ends in the first millisecond
// after the tick count has gone up n times, as a one-millisecond idle would
// find it, however the idles pass the time between.
TEST(MachineClock, APollOfNTicksLastsNTicks) {
    for (int16_t n : {1, 3, 18}) {
        testing_support::TestPc pc;
        pc.machine.delay_ms(7);
        const uint32_t start = pc.machine.ticks();
        EXPECT_EQ(poll_input(n, 0, 0, 0, 0), 0);
        const uint64_t end = pc.machine.now_ms();
        EXPECT_EQ(pc::ticks_at_ms(end - 1), start + n) << n;
        EXPECT_EQ(pc::ticks_at_ms(end - 2), start + n - 1) << n;
        // As many idles as a one-millisecond host would count.
        EXPECT_EQ(pc.host.idle_count(), end - 7) << n;
    }
}

}  // namespace
