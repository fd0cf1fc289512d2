// The CONSTRUCT game: twelve scenes, each once, 91 problems in all; ESC at
// the first problem of a scene or in the middle of a build; the defaults it
// sets for operation and the highest number; the colour each scene gets on a
// CGA; and keys typed during a finale or a pause, which are never answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "equation/equation.h"
#include "shell/games.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/construct_state.h"
#include "support/equation_answers.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::EquationPlayer;
using testing_support::TestPc;

namespace {

// Between two problems of one scene there are only the closing tones and
// wait (610 ms) and the typing; a finale and the 1500 ms pause come between scenes.
constexpr uint64_t new_scene_gap_ms = 1600;

struct Question {
    uint64_t at;
    int16_t type, a, b, missing;
    bool blank;  // nothing drawn above the separator band yet
    std::vector<uint8_t> picture;
};

class ConstructGame : public testing::TestWithParam<pc::Adapter> {
   protected:
    ConstructGame() : pc(adapter_config(GetParam())), player(pc.host) {
        testing_support::start_construct(pc.host, 2024);
        outline_only = 1;  // the game makes the digits solid
        for (int16_t& f : used_flags) f = 0;
        player.on_question = [this](int) {
            questions.push_back({pc.host.now_ms(), problem_type, first_number, second_number,
                                 missing_number, picture_blank(), picture()});
        };
    }

    std::vector<uint8_t> picture() const {
        return testing_support::top_rows(pc.machine.screen, 118);
    }
    bool picture_blank() const {
        const auto p = picture();
        return std::all_of(p.begin(), p.end(), [](uint8_t c) { return c == 0; });
    }
    int at_device(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    int at(const std::vector<uint8_t>& p, int x, int y) const {
        return p[static_cast<size_t>(y * pc.machine.screen.width() + x * scale_x)];
    }

    void play() {
        try {
            construction_game();
        } catch (const pc::ProgramExit& e) {
            FAIL() << "the game did not end (status " << e.status << ")";
        }
    }

    // Plays with the right answers until stop_here(question) says ESC instead;
    // the time of the ESC.
    uint64_t play_until_esc(const std::function<bool(int)>& stop_here) {
        uint64_t esc_at = 0;
        player.start([&](int q, int digit) -> uint8_t {
            if (digit != 0 || esc_at || !stop_here(q)) return 0;
            esc_at = pc.host.now_ms();
            return pc::scan::esc;
        });
        pc.host.clear_sound_changes();
        play();
        player.stop();
        return esc_at;
    }

    // After ESC at esc_at: the stop notice's second, then back at once, with
    // no finale, no pause, no sound and no buffer left.
    void expect_back_at_once(uint64_t esc_at) {
        EXPECT_LT(pc.host.now_ms() - esc_at, 1100u);
        for (const auto& c : pc.host.sound_changes())
            EXPECT_FALSE(c.at_ms > esc_at && c.hz != 0) << c.hz << " Hz at " << c.at_ms;
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer is still out";
    }

    // The number of problems of each scene, in the order shown.
    std::vector<int> scene_lengths() const {
        std::vector<int> lengths;
        for (size_t i = 0; i < questions.size(); ++i) {
            if (i == 0 || questions[i].at - questions[i - 1].at >= new_scene_gap_ms)
                lengths.push_back(0);
            ++lengths.back();
        }
        return lengths;
    }

    TestPc pc;
    EquationPlayer player;
    // Buffers earlier tests left out (a routine cut off at the end still holds them).
    const size_t buffers_before = area_buffers_live().size();
    std::vector<Question> questions;
};

INSTANTIATE_TEST_SUITE_P(Adapters, ConstructGame, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(ConstructGame, EscAtTheFirstProblemOfASceneLeavesTheBannerAndEquationOnly) {
    // The first scene's first problem, then the second scene's.
    for (int which_scene : {0, 1}) {
        SCOPED_TRACE(which_scene);
        questions.clear();
        abort_flag = 0;
        int scenes_started = 0;
        const uint64_t esc_at = play_until_esc([&](int q) {
            const bool first_of_scene =
                q == 0 ||
                pc.host.now_ms() - questions[static_cast<size_t>(q) - 1].at >= new_scene_gap_ms;
            return first_of_scene && scenes_started++ == which_scene;
        });
        ASSERT_GT(esc_at, 0u);
        EXPECT_EQ(abort_flag, 1);
        EXPECT_TRUE(questions.back().blank);
        EXPECT_TRUE(picture_blank());
        // The equation waits on the line below: its operator is there in LIGHTRED.
        bool operator_drawn = false;
        for (int y = 140; y < 180 && !operator_drawn; ++y)
            for (int x = 100; x < 135; ++x) operator_drawn |= at_device(x, y) == LIGHTRED;
        EXPECT_TRUE(operator_drawn);
        expect_back_at_once(esc_at);
    }
    abort_flag = 0;
}

TEST_P(ConstructGame, EscMidBuildLeavesTheStagesDrawnAndNoFinale) {
    const uint64_t esc_at = play_until_esc([](int q) { return q == 3; });
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(abort_flag, 1);
    // Every scene has at least four problems: the fourth is still in the first scene.
    EXPECT_EQ(scene_lengths(), std::vector<int>{4});
    EXPECT_FALSE(picture_blank());
    EXPECT_EQ(picture(), questions.back().picture);
    expect_back_at_once(esc_at);
    abort_flag = 0;
}

}  // namespace

namespace {

// While the program is busy (an answer's tones, a stage, a finale, the pause
// between scenes) ESC or a digit is pressed whenever the keyboard buffer is
// empty. None of them may count: an ESC taken would stop the game.
class BusyTypist {
   public:
    explicit BusyTypist(hosts::HeadlessHost& host) : host_(host) {}
    ~BusyTypist() { *alive_ = false; }
    void start() { schedule(); }
    int typed() const { return typed_; }

   private:
    void schedule() {
        host_.at(host_.now_ms() + 25, [this, alive = alive_](pc::Machine& m) {
            if (!*alive) return;
            const uint64_t idles = host_.idle_count();
            if (idles == last_idles_ && !m.keyboard.available()) {
                m.keyboard.press(typed_ % 2 ? testing_support::digit_scan_code(typed_ % 10)
                                            : pc::scan::esc);
                ++typed_;
            }
            last_idles_ = idles;
            schedule();
        });
    }
    hosts::HeadlessHost& host_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    uint64_t last_idles_ = 0;
    int typed_ = 0;
};

TEST_P(ConstructGame, AGameShowsEachSceneOnceAndAsks91Problems) {
    BusyTypist typist(pc.host);
    typist.start();
    player.start();
    play();
    player.stop();
    EXPECT_EQ(abort_flag, 0);
    EXPECT_EQ(questions.size(), 91u);
    // The scenes by their numbers of problems: rabbit 10, camel 9, clock 9,
    // traffic light 6, sled 6, crayons 7, duck 7, clothesline 6, skier 8,
    // snowman 9, walrus 7, toothbrush 7.
    std::vector<int> lengths = scene_lengths();
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, (std::vector<int>{6, 6, 6, 7, 7, 7, 7, 8, 9, 9, 9, 10}));
    for (int16_t n = 1; n <= 12; ++n) EXPECT_EQ(used_flags[n], 1) << "scene " << n;
    EXPECT_EQ(used_flags[13], 0);
    // Digits were solid from the start, and keys typed meanwhile were never answers.
    EXPECT_EQ(outline_only, 0);
    EXPECT_GE(typist.typed(), 91);
    EXPECT_EQ(operation, 3);
    EXPECT_EQ(top_number, 10);
    EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer is still out";
}

TEST_P(ConstructGame, NoOperationAndNoTopNumberMeanBothUpToTen) {
    operation = 0;
    top_number = 0;
    player.start();
    play();
    player.stop();
    EXPECT_EQ(operation, 3);
    EXPECT_EQ(top_number, 10);
    ASSERT_EQ(questions.size(), 91u);
    std::set<int16_t> types;
    int largest = 0;
    for (const Question& q : questions) {
        types.insert(q.type);
        largest = std::max<int>(largest, q.type == 2 ? q.a + q.b : q.a);
    }
    EXPECT_EQ(types, (std::set<int16_t>{1, 2}));
    EXPECT_EQ(largest, 10);
}

TEST_P(ConstructGame, TheSettingsChosenAreKept) {
    operation = 1;
    top_number = 25;
    player.start();
    play();
    player.stop();
    EXPECT_EQ(operation, 1);
    EXPECT_EQ(top_number, 25);
    ASSERT_EQ(questions.size(), 91u);
    int largest = 0;
    for (const Question& q : questions) {
        EXPECT_EQ(q.type, 1);
        largest = std::max<int>(largest, q.a);
    }
    EXPECT_GT(largest, 10);
    EXPECT_LE(largest, 25);
}

// The camel's blanket and the alarm clock's rim show the colour each scene
// received: 2 on a CGA, where the clock makes it 1; one of the nine otherwise.
TEST_P(ConstructGame, ScenesGetTheCgaColourTwoAndTheClockMakesItOne) {
    player.start();
    play();
    player.stop();
    ASSERT_EQ(questions.size(), 91u);
    const std::set<int> nine{2, 3, 4, 5, 6, 7, 9, 12, 13};
    int camels = 0, clocks = 0;
    for (size_t i = 0; i + 1 < questions.size(); ++i) {
        const bool last_of_scene = questions[i + 1].at - questions[i].at >= new_scene_gap_ms;
        if (!last_of_scene) continue;
        const auto& p = questions[i].picture;  // all stages but the last
        // Body, rear leg and front leg of the camel; rim and minute hand of the clock.
        if (at(p, 100 + 10, 85 - 10) == YELLOW && at(p, 100 + 8, 85) == YELLOW &&
            at(p, 100 + 40, 85 + 3) == YELLOW && at(p, 100 + 80, 85 - 48) == YELLOW &&
            at(p, 100 + 20, 85 - 50) == BLACK && at(p, 100 + 30, 85 + 10) == BLACK) {
            ++camels;
            const int blanket = at(p, 100 + 17, 85 - 31);
            if (graph_driver == 1) {
                EXPECT_EQ(blanket, 2);
            } else {
                EXPECT_TRUE(nine.count(blanket)) << blanket;
            }
        }
        if (at(p, 150, 118 - 50 - 40) == at(p, 150 - 40, 118 - 50) &&
            at(p, 150, 118 - 50 - 40) != 0 && at(p, 150, 118 - 56) == WHITE) {
            ++clocks;
            const int rim = at(p, 150 - 40, 118 - 50);
            if (graph_driver == 1) {
                EXPECT_EQ(rim, 1);
            } else {
                EXPECT_TRUE(nine.count(rim) || rim == 1) << rim;
                EXPECT_NE(rim, 2);
            }
        }
    }
    EXPECT_EQ(camels, 1);
    EXPECT_EQ(clocks, 1);
}

}  // namespace
