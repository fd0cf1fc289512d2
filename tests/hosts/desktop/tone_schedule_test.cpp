#include "hosts/desktop/tone_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int rate = 48000;
constexpr int block = 512;
constexpr double block_ms = block * 1000.0 / rate;

// The sound device asking for blocks: each sample with the host time it
// stands for. Callback k runs at first_ms + k * block_ms * pace, give or take jitter_ms.
struct Playback {
    std::vector<float> samples;
    std::vector<double> at_ms;
};

Playback play(hosts::ToneSchedule& schedule, int blocks, double first_ms, double jitter_ms = 0,
              double pace = 1.0) {
    std::minstd_rand random(7);
    std::uniform_real_distribution<double> jitter(-jitter_ms, jitter_ms);
    Playback p;
    std::vector<float> buffer(block);
    for (int k = 0; k < blocks; ++k) {
        double now = first_ms + k * block_ms * pace + (jitter_ms > 0 ? jitter(random) : 0);
        schedule.fill(buffer.data(), block, now);
        for (int j = 0; j < block; ++j) {
            p.samples.push_back(buffer[j]);
            p.at_ms.push_back(schedule.block_start_ms() + j * 1000.0 / rate);
        }
    }
    return p;
}

// The stretches that sound, as (first, last) host times of non-zero samples.
std::vector<std::pair<double, double>> sounding(const Playback& p) {
    std::vector<std::pair<double, double>> runs;
    size_t quiet = 0;  // zero samples since the last sound; a square wave never rests that long
    for (size_t i = 0; i < p.samples.size(); ++i) {
        if (p.samples[i] != 0.0f) {
            if (runs.empty() || quiet > 48) runs.push_back({p.at_ms[i], p.at_ms[i]});
            runs.back().second = p.at_ms[i];
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return runs;
}

TEST(ToneSchedule, NotesSoundAtTheirTimesForTheirLengths) {
    const double fade_ms = 2.0;
    for (double jitter : {0.0, 3.0}) {
        SCOPED_TRACE(jitter);
        hosts::ToneSchedule schedule(rate);
        schedule.post(100, 1000);
        schedule.post(200, 0);
        schedule.post(300, 523);
        schedule.post(336, 0);  // a 36 ms note
        schedule.post(400, 2000);
        schedule.post(436, 3000);  // legato: no gap between the two
        schedule.post(478, 0);
        Playback p = play(schedule, 60, 40.0, jitter);
        auto runs = sounding(p);
        ASSERT_EQ(runs.size(), 3u);
        const double slack = jitter > 0 ? 1.5 : 0.1;
        const double starts[] = {100, 300, 400}, ends[] = {200, 336, 478};
        for (int i = 0; i < 3; ++i) {
            double length = runs[i].second - runs[i].first;
            EXPECT_NEAR(length, ends[i] - starts[i] + fade_ms, slack) << "note " << i;
            if (jitter == 0) {
                EXPECT_NEAR(runs[i].first, starts[i], slack) << "note " << i;
            }
        }
    }
}

TEST(ToneSchedule, AChangePostedLateSoundsAtOnce) {
    hosts::ToneSchedule schedule(rate);
    std::vector<float> buffer(block);
    schedule.fill(buffer.data(), block, 120.0);  // stands for about 106..117 ms
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](float v) { return v == 0.0f; }));
    schedule.post(110, 800);
    schedule.fill(buffer.data(), block, 120.0 + block_ms);
    int first = -1;
    for (int j = 0; j < block && first < 0; ++j)
        if (buffer[j] != 0.0f) first = j;
    EXPECT_EQ(first, 0);  // the block's first sample
}

TEST(ToneSchedule, FollowsTheCallbackClockWhenTheDeviceRunsFastOrSlow) {
    for (double pace : {0.998, 1.002}) {
        SCOPED_TRACE(pace);
        hosts::ToneSchedule schedule(rate, 3.0);
        const int blocks = 1000;  // about 10.7 seconds
        play(schedule, blocks, 0.0, 0.0, pace);
        double last_call = (blocks - 1) * block_ms * pace;
        // The last block stands for the time just before its callback.
        EXPECT_NEAR(schedule.block_start_ms(), last_call - 3.0 - block_ms, 1.0);
    }
}

TEST(ToneSchedule, QuietOnlyOnceEverythingPostedHasPlayedOutAndFaded) {
    hosts::ToneSchedule schedule(rate);
    EXPECT_TRUE(schedule.quiet());
    schedule.post(100, 440);
    schedule.post(150, 0);
    EXPECT_FALSE(schedule.quiet());  // waiting to be played
    std::vector<float> buffer(block);
    double now = 100.0;
    for (; now < 160.0; now += block_ms) schedule.fill(buffer.data(), block, now);
    EXPECT_FALSE(schedule.quiet());  // the tone sounds (its end still in the queue or fading)
    for (; now < 200.0; now += block_ms) schedule.fill(buffer.data(), block, now);
    EXPECT_TRUE(schedule.quiet());
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](float v) { return v == 0.0f; }));
}

TEST(ToneSchedule, ADeviceOpenedAnewPlacesItsBlocksByItsOwnCallbacksAndRate) {
    for (int new_rate : {rate, 44100}) {
        SCOPED_TRACE(new_rate);
        hosts::ToneSchedule schedule(rate, 3.0);
        play(schedule, 20, 0.0);  // the device before, until about 210 ms
        const double continuation = schedule.block_start_ms() + block_ms;  // its next block
        schedule.post(150, 1000);  // posted while no device ran: it stays, due at once
        schedule.restart(new_rate);
        // The new device's first callback comes a little later than the old one's
        // next would have: its block stands for the time just before it all the same.
        const double span_ms = block * 1000.0 / new_rate;
        double now = continuation + 3.0 + span_ms + 8.0;
        const double first_start = now - 3.0 - span_ms;
        // The tone at its pitch for the new rate: 100 rising edges in 100 ms.
        const int count = new_rate / 10;
        std::vector<float> tone(count), buffer(block);
        for (int done = 0; done < count; done += block, now += span_ms) {
            schedule.fill(buffer.data(), block, now);
            if (done == 0) EXPECT_NEAR(schedule.block_start_ms(), first_start, 1e-9);
            std::copy_n(buffer.begin(), std::min(block, count - done), tone.begin() + done);
        }
        int rises = 0;
        for (int i = 1; i < count; ++i) rises += tone[i - 1] < 0.0f && tone[i] >= 0.0f;
        EXPECT_NEAR(rises, 100, 1);
    }
}

}  // namespace
