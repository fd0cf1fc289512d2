// What every CONSTRUCT scene does, scene by scene from the tables of
// support/construct_scenes_*.h: a problem before every stage, each stage drawn
// only where it belongs (and in its own colours), the finale's exact sounds
// and waits, ESC in the middle of a build or at its first problem keeping the
// stages so far without a finale, every buffer given back; and the colour
// rules of the walrus, the toothbrush's handle and the snowman's hat.
#include "construct/scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/timing.h"
#include "support/construct_scenes_1_4.h"
#include "support/construct_scenes_5_8.h"
#include "support/construct_scenes_9_12.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

// Derived classes give each group of scenes its own suite name, so its tests are instantiated
// separately for the three adapters. This one takes its tables, run() and buffer count from the
// shared fixture.
class Scenes14 : public testing_support::Scenes1To4 {};

INSTANTIATE_TEST_SUITE_P(Adapters, Scenes14, testing_support::three_adapters(),
                         testing_support::adapter_name);

// Works by comparing neighbouring pictures: pictures[0] holds the banner alone and pictures[k] the
// screen once stage k is drawn, so a difference between k - 1 and k belongs to stage k.
TEST_P(Scenes14, EachStageFollowsItsProblemInItsPlaceAndColours) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        const int16_t colour = graph_driver == 1 ? 2 : LIGHTMAGENTA;
        const Run r = run(sc, colour);
        EXPECT_EQ(r.questions, sc.problems);
        // A fatal check, because the loop below indexes the pictures up to sc.problems.
        ASSERT_EQ(r.pictures.size(), static_cast<size_t>(sc.problems + 1));
        const std::vector<uint8_t> banner_only = r.pictures[0];
        // One flag per colour number from 0 to 15; the picture's bytes are used directly as
        // indexes below.
        std::vector<bool> allowed(16, false);
        // The table holds pointers to the colour variables, so their numbers are read here, after
        // the run, and not when the table was made.
        for (int16_t* c : sc.colours) allowed[static_cast<size_t>(*c)] = true;
        allowed[static_cast<size_t>(colour)] = true;
        // Colour 2 is drawn as 1 on the clock. The allowance is made for every scene run in colour
        // 2, not for the clock alone.
        allowed[1] = allowed[1] || colour == 2;  // the alarm clock's body
        allowed[static_cast<size_t>(*sc.band)] = true;
        for (int k = 1; k <= sc.problems; ++k) {
            const auto& before = r.pictures[static_cast<size_t>(k - 1)];
            const auto& after = r.pictures[static_cast<size_t>(k)];
            // Stages count from 1 but their boxes from 0: stage 1 has stages[0] and lies between
            // pictures 0 and 1.
            const auto& boxes = sc.stages[static_cast<size_t>(k - 1)];
            std::string first;
            EXPECT_EQ(changed_outside(sc, before, after, boxes, &first), 0)
                << "stage " << k << " drew off its place, first at " << first;
            EXPECT_NE(before, after) << "stage " << k << " drew nothing";
            // The whole picture is searched, not just the changed points, so a wrong colour that
            // stays on the screen is reported again at later stages. The break keeps it to one
            // report per stage.
            for (uint8_t p : after) {
                if (!allowed[p]) {
                    ADD_FAILURE() << "stage " << k << " has colour " << int(p);
                    break;
                }
            }
        }
        EXPECT_NE(r.finished, banner_only);
        // The count is compared with the one from before the scene, so a buffer already out at
        // that time does not count against it.
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer is still out";
    }
}

// The sounds and silences between the finale's start and the end of the run are compared, lengths
// included, with a reference made from the steps in the scene's table.
TEST_P(Scenes14, FinalesSoundAndWaitExactlyAsWritten) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        const Run r = run(sc, graph_driver == 1 ? 2 : CYAN);
        // With a start of 0 the timeline would take in the build as well, and the comparison would
        // mean nothing.
        ASSERT_GT(r.finale_start, 0u);
        const Timeline got = timeline(r.finale_start, r.end);
        const Timeline want = reference(sc.finale());
        EXPECT_EQ(got, want);
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer is still out";
    }
}

// Makes a full run and a stopped one, then checks that the stopped screen equals the full run's
// picture at the same problem.
TEST_P(Scenes14, EscMidBuildKeepsTheStagesSoFarWithoutFinale) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        // The rabbit's 4th problem, or the middle of the others.
        const int esc = sc.problems == 10 ? 3 : sc.problems / 2;
        const int16_t colour = graph_driver == 1 ? 2 : BROWN;
        // The same seed goes before both runs, so whatever they draw from the generator comes out
        // alike and cannot make the pictures differ.
        random_seed(3);
        const Run full = run(sc, colour);
        random_seed(3);
        const Run r = run(sc, colour, esc);
        EXPECT_EQ(abort_flag, 1);
        // esc counts from 0. With 10 problems it is 3: four questions are asked, pictures 0 to 3
        // are taken, and stages 1 to 3 stay on the screen.
        EXPECT_EQ(r.questions, esc + 1);
        ASSERT_EQ(r.pictures.size(), static_cast<size_t>(esc + 1));
        EXPECT_EQ(r.finished, r.pictures.back()) << "drawn after the stop";
        EXPECT_EQ(r.finished, full.pictures[static_cast<size_t>(esc)]);
        // Changes to 0 Hz are allowed after the key, since they only silence the speaker.
        for (const auto& c : pc.host.sound_changes())
            EXPECT_FALSE(c.at_ms >= r.esc_at && c.hz != 0) << "a sound at " << c.at_ms;
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer is still out";
    }
    // The flag is a global that the last stopped run left at 1; it must not reach the next test.
    abort_flag = 0;
}

// ESC at the very first problem: only the traffic light holds a buffer then.
TEST_P(Scenes14, EscAtTheFirstProblemDrawsNothingAndFreesTheHousingBuffer) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        // Stopping at problem 0 leaves a single picture, the one taken before any stage, and the
        // screen must still equal it.
        const Run r = run(sc, graph_driver == 1 ? 2 : RED, 0);
        EXPECT_EQ(r.questions, 1);
        EXPECT_EQ(r.finished, r.pictures[0]);
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer is still out";
    }
    abort_flag = 0;
}

class Scenes58 : public testing_support::Scenes5To8 {};

INSTANTIATE_TEST_SUITE_P(Adapters, Scenes58, testing_support::three_adapters(),
                         testing_support::adapter_name);

// Does for these scenes what the first test does for the others, but counts the differing points
// itself, with one box per stage and no check of colours.
TEST_P(Scenes58, EachStageFollowsItsProblemAndDrawsOnlyWhereItBelongs) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        const SceneRun r = run(sc, graph_driver == 1 ? 2 : MAGENTA);
        EXPECT_EQ(r.questions, sc.problems);
        ASSERT_EQ(r.stages.size(), static_cast<size_t>(sc.problems + 1));
        // Any byte other than 0 counts as lit, so the first picture has to be wholly black: no
        // banner is expected in it.
        EXPECT_EQ(
            std::count_if(r.stages[0].begin(), r.stages[0].end(), [](uint8_t p) { return p; }), 0)
            << "something drawn before the first problem";
        // Only helps to explain a failure of the count above: it names the first lit point as
        // device column and row, then stops.
        for (size_t i = 0; i < r.stages[0].size(); ++i)
            if (r.stages[0][i]) {
                ADD_FAILURE() << "lit " << i % pc.machine.screen.width() << ","
                              << i / pc.machine.screen.width();
                break;
            }
        const int w = pc.machine.screen.width();
        for (int k = 1; k <= sc.problems; ++k) {
            const Area& a = sc.stages[static_cast<size_t>(k - 1)];
            // An absolute box is measured from the screen's corner, any other from the scene's
            // anchor.
            const int ox = a.absolute ? 0 : sc.x0, oy = a.absolute ? 0 : sc.y0;
            int changed = 0, outside = 0, first_x = 0, first_y = 0;
            // Rows 0 to 117 are compared; what changes from row 118 down is ignored.
            for (int y = 0; y < 118; ++y)
                for (int x = 0; x < w; ++x) {
                    const size_t i = static_cast<size_t>(y * w + x);
                    if (r.stages[static_cast<size_t>(k - 1)][i] ==
                        r.stages[static_cast<size_t>(k)][i])
                        continue;
                    ++changed;
                    // Boxes are in scene columns and the picture in device columns. With a scale_x
                    // of 2, device columns 200 and 201 both fall in scene column 100. The box's
                    // edges belong to it.
                    const int lx = x / scale_x;
                    if (lx < ox + a.x1 || lx > ox + a.x2 || y < oy + a.y1 || y > oy + a.y2) {
                        // The old value of outside is 0 just once, so the first stray point is
                        // kept, relative to the box's origin so that it can be held against the
                        // table.
                        if (outside++ == 0) first_x = lx - ox, first_y = y - oy;
                    }
                }
            EXPECT_GT(changed, 0) << "stage " << k << " drew nothing";
            EXPECT_EQ(outside, 0) << "stage " << k << " drew " << outside
                                  << " points off its place, the first at (" << first_x << ", "
                                  << first_y << ")";
        }
        EXPECT_EQ(area_buffers_live().size(), buffers_before);
    }
}

// Compares part by part, each a frequency and a length, because the duck's random pauses rule out
// comparing the lists whole.
TEST_P(Scenes58, FinalesPlayTheirExactSoundsAndWaits) {
    // The order must be that of scenes(), as both lists are read with the same index; the duck is
    // number 2.
    const std::vector<std::vector<Step>> finales = {sled_finale_steps(), crayon_finale_steps(),
                                                    duck_finale_steps(),
                                                    clothesline_finale_steps()};
    for (size_t i = 0; i < scenes().size(); ++i) {
        const SceneCase& sc = scenes()[i];
        SCOPED_TRACE(sc.name);
        const SceneRun r = run(sc, graph_driver == 1 ? 2 : LIGHTBLUE);
        ASSERT_GT(r.finale_start, 0u);
        const auto want = reference(finales[i]);
        // Fatal, because the loop reads both lists by the same index.
        ASSERT_EQ(r.finale_sound.size(), want.size());
        // Counts the duck's silences that get some leeway. If the reference has 200 ms, made of
        // the shortest pause of 100 and 100 of fixed waits, anything from 200 to 300 ms passes.
        int quack_pauses = 0;
        for (size_t j = 0; j < want.size(); ++j) {
            EXPECT_EQ(r.finale_sound[j].first, want[j].first) << "part " << j;
            // A quack is followed by its random pause of 100 to 200 ms (100 in the
            // reference) and the fixed waits after it.
            const bool random_pause = i == 2 && j > 0 && want[j].first == 0 &&
                                      want[j].second >= 200 &&
                                      r.finale_sound[j].second >= want[j].second &&
                                      r.finale_sound[j].second <= want[j].second + 100;
            if (random_pause) {
                ++quack_pauses;
            } else {
                EXPECT_EQ(r.finale_sound[j].second, want[j].second) << "part " << j;
            }
        }
        // The exact count keeps the leeway from spreading to other silences, or a quack from going
        // missing.
        if (i == 2) {
            EXPECT_EQ(quack_pauses, 6);
        }
        EXPECT_EQ(area_buffers_live().size(), buffers_before);
    }
}

TEST_P(Scenes58, EscMidBuildLeavesTheStagesSoFarAndPlaysNoFinale) {
    for (const SceneCase& sc : scenes()) {
        SCOPED_TRACE(sc.name);
        const int esc_at = sc.problems / 2;
        // The full run has to come first: picture() and the sound log below are read from the
        // machine as the stopped run leaves it.
        const SceneRun full = run(sc, graph_driver == 1 ? 2 : GREEN);
        const SceneRun r = run(sc, graph_driver == 1 ? 2 : GREEN, esc_at);
        // After the stop, the speaker only goes quiet: no finale.
        const uint64_t stopped_at = r.stopped_at;
        for (const auto& ch : pc.host.sound_changes()) {
            if (ch.at_ms > stopped_at) {
                EXPECT_EQ(ch.hz, 0u) << "at " << ch.at_ms;
            }
        }
        EXPECT_EQ(abort_flag, 1);
        EXPECT_EQ(r.questions, esc_at + 1);
        ASSERT_EQ(r.stages.size(), static_cast<size_t>(esc_at + 1));
        // Nothing more is drawn after the stopped problem; the build matches a full run's.
        EXPECT_EQ(picture(), r.stages.back());
        // For the duck's 7 problems esc_at is 3, so both pictures show stages 1 to 3.
        EXPECT_EQ(r.stages.back(), full.stages[static_cast<size_t>(esc_at)]);
        EXPECT_EQ(area_buffers_live().size(), buffers_before);
        // Cleared inside the loop, so that the next scene does not begin with the stop still set.
        abort_flag = 0;
    }
}

class Scenes : public testing_support::Scenes9To12 {};

INSTANTIATE_TEST_SUITE_P(Adapters, Scenes, testing_support::three_adapters(),
                         testing_support::adapter_name);

// Runs each scene in every scene colour, since a stage's place must not depend on the colour
// given.
TEST_P(Scenes, EachStageDrawsAfterItsProblemInsideItsPlace) {
    for (const SceneCase& s : scene_cases())
        for (int16_t colour : scene_colours()) {
            SCOPED_TRACE(testing::Message() << s.name << " in colour " << colour);
            abort_flag = 0;
            SceneRun r = run(s, colour);
            EXPECT_EQ(abort_flag, 0);
            const size_t n = s.stages.size();
            ASSERT_EQ(r.problems, static_cast<int>(n));
            ASSERT_EQ(r.screens.size(), n + 1);
            for (size_t k = 1; k <= n; ++k) {
                const auto diff = changed(r.screens[k - 1], r.screens[k]);
                const Rect& box = s.stages[k - 1];
                int outside = 0;
                for (auto [x, y] : diff)
                    if (!box.holds(x, y)) {
                        if (outside++ == 0)
                            ADD_FAILURE() << "stage " << k << " drew at (" << x << ", " << y << ")";
                    }
                EXPECT_EQ(outside, 0) << "stage " << k;
                // Every stage adds something worth a problem.
                if (box.x2 >= box.x1) {
                    // A box whose x2 is less than its x1 spans no columns, and its stage is
                    // excused from the 20 points.
                    EXPECT_GE(diff.size(), 20u) << "stage " << k;
                }
            }
            // Here no buffer at all may be out, where the suites above compare with an earlier
            // count.
            EXPECT_TRUE(area_buffers_live().empty());
        }
}

// The finale's sounds and waits, written out as the calls the scene makes.
struct Finale {
    // The calls are stored, not made, so that building the list neither sounds nor moves the
    // clock; the test plays them after the scene has been heard.
    std::vector<std::function<void()>> calls;
    void wait(uint32_t ms) {
        calls.push_back([ms] { platform::delay_ms(ms); });
    }
    void tone_for(uint16_t hz, uint16_t ticks) {
        calls.push_back([hz, ticks] { tone(hz, ticks); });
    }
    // Only the pointer is kept, so the text must outlive the Finale, as a string literal does.
    void play(const char* text) {
        calls.push_back([text] { play_macro(text); });
    }
};

Finale skier_finale() {
    Finale f;
    f.wait(400);
    // 21 tones climb from 800 to 1800 Hz, with the landing after the one of 1700; the four tones
    // after the loop carry the climb on to 2000.
    for (int step = 0; step < 21; ++step) {
        f.tone_for(static_cast<uint16_t>(800 + 50 * step), 3);
        if (step == 18) f.play("mbl64n40");
    }
    for (uint16_t hz : {1850, 1900, 1950, 2000}) f.tone_for(hz, 3);
    return f;
}

Finale walrus_finale() {
    Finale f;
    f.wait(800);
    // 16 tones, from 1006 to 1096 Hz.
    for (int off = 3; off <= 48; off += 3) f.tone_for(static_cast<uint16_t>(1000 + 2 * off), 2);
    f.wait(800);
    // 17 tones fall from 3190 to 1430 Hz, with the wait after the one of 2200.
    for (int step = 0; step < 17; ++step) {
        f.tone_for(static_cast<uint16_t>(3190 - 110 * step), 2);
        if (step == 9) f.wait(800);  // after the step for 23
    }
    return f;
}

Finale toothbrush_finale() {
    Finale f;
    f.wait(500);
    // Three sweeps, each starting one step from where the last ended: 6 tones up to 2750 Hz, 8
    // down to 1430 and 7 up to 3740, 21 in all.
    for (int step = 1; step <= 6; ++step) f.tone_for(static_cast<uint16_t>(1100 + 275 * step), 1);
    for (int step = 1; step <= 8; ++step) f.tone_for(static_cast<uint16_t>(2750 - 165 * step), 2);
    for (int step = 1; step <= 7; ++step) f.tone_for(static_cast<uint16_t>(1430 + 330 * step), 2);
    return f;
}
// The expected sounds are not computed but played: the listed calls go through the same sound code
// and clock as the scene, and the two recordings are compared.
TEST_P(Scenes, FinalesSoundExactlyAsWritten) {
    struct Case {
        const char* name;
        Finale finale;
        // Counted by hand, as a check on the list of calls itself, which the comparison of the
        // recordings cannot give.
        size_t tones;
    };
    const Case cases[] = {
        {"skier", skier_finale(), 26},  // 25 tones and the landing
        {"walrus", walrus_finale(), 33},
        {"toothbrush", toothbrush_finale(), 21},
    };
    for (const auto& [name, finale, tone_count] : cases) {
        SCOPED_TRACE(name);
        // Done before the scene and again before the reference, so that both start from the same
        // sound state and neither log holds the other's changes.
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        SceneRun r = run(scene_case(name), scene_colours().front());
        ASSERT_EQ(abort_flag, 0);
        Sound heard = finale_sound(r);

        // The same calls made here, after it.
        testing_support::reset_sound_state();
        pc.host.clear_sound_changes();
        const uint64_t from = pc.host.now_ms();
        platform::delay_ms(500);  // the answer's closing wait
        for (const auto& call : finale.calls) call();
        Sound expected = segments(pc.host.sound_changes(), from, pc.host.now_ms());
        EXPECT_EQ(heard, expected);
        size_t tones = std::count_if(expected.begin(), expected.end(),
                                     [](const auto& s) { return s.first != 0; });
        EXPECT_EQ(tones, tone_count);
        // Note 40 of the landing is entry 39 of the table, which counts from 0. The other two
        // scenes must not sound it.
        const auto landings = std::count_if(heard.begin(), heard.end(), [](const auto& s) {
            return s.first == note_frequency[39];
        });
        EXPECT_EQ(landings, std::string(name) == "skier" ? 1 : 0);
        EXPECT_TRUE(area_buffers_live().empty());
    }
}

// Runs a scene in one colour and reads one point of the coloured part. Rows where given and shown
// are the same check that a colour without a swap is left alone.
TEST_P(Scenes, ColourSwapsOfWalrusAndHandle) {
    struct Swap {
        const char* scene;
        int16_t* given;
        int16_t* shown;
        int dx, dy;  // a point of the coloured part, from the anchor
    };
    const Swap swaps[] = {
        {"walrus", &LIGHTGREEN, &BROWN, -2, -50},
        {"walrus", &LIGHTBLUE, &BROWN, 43, 5},
        {"walrus", &MAGENTA, &MAGENTA, 0, 0},
        {"toothbrush", &GREEN, &YELLOW, -80, -46},
        {"toothbrush", &LIGHTRED, &LIGHTRED, -80, -36},
        {"snowman", &LIGHTMAGENTA, &LIGHTMAGENTA, 0, -67},
    };
    for (const Swap& w : swaps) {
        SCOPED_TRACE(testing::Message() << w.scene << " in " << *w.given);
        const SceneCase& s = scene_case(w.scene);
        run(s, *w.given);
        // The offsets go right and down from the anchor, so -2, -50 is 2 columns left of it and 50
        // rows above.
        EXPECT_EQ(pixel(s.x0 + w.dx, s.y0 + w.dy), *w.shown);
    }
}

TEST_P(Scenes, EscMidBuildStopsWithoutFinale) {
    struct Stop {
        const char* scene;
        int at;  // the problem stopped, from 0
    };
    // The skier takes its buffer between problems 2 and 3, so its stops fall before that, just
    // after it, and at the last of its 8 problems.
    const Stop stops[] = {{"skier", 0},  {"skier", 3},  {"skier", 7},      {"snowman", 5},
                          {"walrus", 0}, {"walrus", 6}, {"toothbrush", 6}, {"toothbrush", 2}};
    for (const Stop& st : stops) {
        SCOPED_TRACE(testing::Message() << st.scene << " stopped at problem " << st.at);
        abort_flag = 0;
        // The log is read after the run, so sounds of the stops before must be gone from it.
        pc.host.clear_sound_changes();
        const SceneCase& s = scene_case(st.scene);
        SceneRun r = run(s, scene_colours().front(), st.at);
        EXPECT_EQ(abort_flag, 1);
        ASSERT_EQ(r.problems, st.at + 1);
        // The stages before the stop stay; nothing more is drawn.
        EXPECT_TRUE(changed(r.screens.back(), screen()).empty());
        // The stop notice's second, and no sound after the key.
        const uint64_t esc_ms = r.end_ms - 1000;
        // The run ends one second after the key: with an end at 5000 ms the key came at 4000, and
        // changes later than 4050 must be to silence. The 50 ms leave room for a sound that is
        // just ending.
        for (const auto& c : pc.host.sound_changes())
            if (c.at_ms > esc_ms + 50) {
                EXPECT_EQ(c.hz, 0u) << "at " << c.at_ms;
            }
        EXPECT_TRUE(area_buffers_live().empty());
    }
}

}  // namespace
