// The pacer of the hosts that run in real time: waits end when real time
// reaches them (less the lead), machine time is never ahead of real time by
// more than the lead, and a stall's lost time is dropped, not played back.
#include "hosts/common/pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hosts::Pacer;

TEST(Pacer, AWaitEndsWhenRealTimeReachesItLessTheLead) {
    struct Case {
        double lead_ms, real_ms;
        uint64_t end_ms;
        double left_ms;
    };
    for (const Case& c : {Case{0, 90, 100, 10}, Case{0, 99.5, 100, 0.5}, Case{0, 100, 100, 0},
                          Case{0, 130, 100, 0}, Case{8, 91, 100, 9}, Case{8, 92, 100, 0},
                          Case{8, 99, 100, 0}, Case{8, 50, UINT64_MAX, 1.8446744073709552e19}}) {
        Pacer pacer(c.lead_ms);
        pacer.begin_wait(c.real_ms, 0);
        EXPECT_DOUBLE_EQ(pacer.left_ms(c.real_ms, c.end_ms), c.left_ms)
            << "lead " << c.lead_ms << ", real " << c.real_ms << ", end " << c.end_ms;
    }
}

TEST(Pacer, ALagUpToTheLimitIsMadeUpAStallIsDropped) {
    struct Case {
        const char* name;
        double host_ms;     // real time as the host reads it
        uint64_t start_ms;  // machine time the wait starts at
        double real_ms;     // real time on the machine's scale after begin_wait
    };
    for (const Case& c :
         {Case{"in step", 100, 100, 100}, Case{"ahead", 100, 105, 100},
          Case{"behind, made up", 350, 100, 350}, Case{"stalled, dropped", 351, 100, 100},
          Case{"stopped 5 s", 5100, 100, 100}}) {
        Pacer pacer(0);
        pacer.begin_wait(c.host_ms, c.start_ms);
        EXPECT_DOUBLE_EQ(pacer.real_ms(c.host_ms), c.real_ms) << c.name;
        // What is dropped stays dropped: a second later reads a second later.
        EXPECT_DOUBLE_EQ(pacer.real_ms(c.host_ms + 1000), c.real_ms + 1000) << c.name;
    }
    // Stopped during a wait: the wait ends, and real time is taken from its end.
    Pacer pacer(0);
    pacer.begin_wait(0, 0);
    EXPECT_DOUBLE_EQ(pacer.left_ms(40, 100), 60);
    EXPECT_DOUBLE_EQ(pacer.left_ms(5040, 100), 0);
    EXPECT_DOUBLE_EQ(pacer.real_ms(5040), 100);
    pacer.begin_wait(5040, 100);
    EXPECT_DOUBLE_EQ(pacer.left_ms(5040, 150), 50);
}

TEST(Pacer, WhatTheProgramDoesBelongsAtTheRealMomentOfItsMachineTime) {
    struct Case {
        const char* name;
        double begun_ms;      // the host's real time when the wait from 100 began
        double host_ms;       // the host's real time now
        uint64_t machine_ms;  // machine time now
        double moment_ms;
    };
    for (const Case& c :
         {Case{"in step", 100, 100, 100, 100}, Case{"ahead within the lead", 97, 97, 100, 100},
          Case{"behind: now", 100, 104.5, 100, 104.5},
          Case{"ahead after a stall, dropped", 5100, 5100, 103, 5103},
          Case{"behind after a stall, dropped", 5100, 5110, 103, 5110}}) {
        Pacer pacer(Pacer::desktop_lead_ms);
        pacer.begin_wait(c.begun_ms, 100);
        EXPECT_DOUBLE_EQ(pacer.moment_ms(c.host_ms, c.machine_ms), c.moment_ms) << c.name;
    }
}

// A host's loop of waits against a real clock that goes on while the host
// pauses, with a stall of 5 s in the middle: machine time never runs ahead
// of real time by more than the lead, each wait takes its own time in real
// time after the stall as before it, and the stall's time is not made up.
TEST(Pacer, AStoppedProgramGoesOnWhereItWasAtTheNormalPace) {
    for (double lead : {Pacer::desktop_lead_ms, Pacer::page_lead_ms}) {
        Pacer pacer(lead);
        double host = 0;
        uint64_t machine = 0;
        std::vector<double> waited;  // real time each wait took
        const std::vector<uint64_t> waits = {1, 1, 1, 17, 3, 55, 1, 250, 40, 1, 1, 17};
        for (int round = 0; round < 2; ++round) {
            for (uint64_t length : waits) {
                const double begun = host;
                pacer.begin_wait(host, machine);
                const uint64_t end = machine + length;
                for (double left; (left = pacer.left_ms(host, end)) > 0;) host += left;
                machine = end;
                EXPECT_LE(static_cast<double>(machine), pacer.real_ms(host) + lead) << lead;
                if (round == 1) waited.push_back(host - begun);
                host += 0.25;  // the program's own work between waits
            }
            if (round == 0) host += 5000;  // stopped, then resumed
        }
        // After the stall the waits took what they take at the normal pace:
        // in all about their length, not a burst that makes up 5 s.
        double total = 0;
        for (double w : waited) total += w;
        EXPECT_GT(total, 300) << lead;
        EXPECT_LT(pacer.real_ms(host) - static_cast<double>(machine), Pacer::max_lag_ms) << lead;
    }
}

}  // namespace
