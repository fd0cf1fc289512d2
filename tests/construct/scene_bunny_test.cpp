// The rabbit of CONSTRUCT: its ears are pink inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "construct/scenes.h"
#include "equation/banner.h"
#include "support/construct_scenes_1_4.h"
#include "support/construct_state.h"
#include "support/equation_answers.h"
#include "support/shut_in_points.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

class SceneBunny : public testing_support::Scenes1To4 {};

INSTANTIATE_TEST_SUITE_P(Adapters, SceneBunny, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(SceneBunny, RabbitEarsArePinkInside) {
    const SceneCase& rabbit = scenes()[0];
    const Run r = run(rabbit, 0);
    const auto& built = r.pictures.back();
    const int w = pc.machine.screen.width();
    const auto point = [&](int dx, int dy) {
        return built[static_cast<size_t>((rabbit.y0 + dy) * w + (rabbit.x0 + dx) * scale_x)];
    };
    // The seeds of the two pink fills, upright ear and leaning ear; the
    // outer ears around them stay cyan.
    EXPECT_EQ(point(83, -77), LIGHTMAGENTA);
    EXPECT_EQ(point(110, -67), LIGHTMAGENTA);
    EXPECT_EQ(point(90, -77), LIGHTCYAN);
    EXPECT_EQ(point(107, -72), LIGHTCYAN);
}

}  // namespace

// The rabbit of CONSTRUCT on three adapters: its leaning ear shuts no black
// point in near its tip, from the stage that draws the ear to the end of the
// finale.
using testing_support::adapter_config;
using testing_support::EquationPlayer;
using testing_support::TestPc;

namespace {

// The rabbit's place and banner in the CONSTRUCT game.
constexpr int16_t x0 = 80, y0 = 118, palette = 1;
constexpr int ear_stage = 5;  // the stage that draws the leaning ear

class RabbitEar : public testing::TestWithParam<pc::Adapter> {
   protected:
    RabbitEar() : pc(adapter_config(GetParam())), player(pc.host) {
        testing_support::start_construct(pc.host, 11);
    }

    // What a moment of the picture shows at the ear's tip.
    struct Tip {
        std::string moment;
        std::vector<std::pair<int, int>> shut;  // black points shut in near the tip
        std::vector<int> hole;                  // the device points of (x0 + 120, y0 - 71)
    };
    Tip tip(const std::string& moment) const {
        const auto& s = pc.machine.screen;
        Tip t{moment,
              testing_support::shut_in_black(s, (x0 + 112) * scale_x, y0 - 77,
                                             (x0 + 128) * scale_x - 1, y0 - 65),
              {}};
        for (int dx = 0; dx < scale_x; ++dx)
            t.hole.push_back(s.get((x0 + 120) * scale_x + dx, y0 - 71));
        return t;
    }

    TestPc pc;
    EquationPlayer player;
};

INSTANTIATE_TEST_SUITE_P(Adapters, RabbitEar, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(RabbitEar, TheLeaningEarShutsNoBlackPointInNearItsTip) {
    game_banner(palette, LIGHTGREEN);
    // Each question waits on the picture of the stages before it.
    std::vector<Tip> tips;
    player.on_question = [&](int q) {
        if (q >= ear_stage) tips.push_back(tip("after stage " + std::to_string(q)));
    };
    player.start();
    scene_bunny(x0, y0);
    player.stop();
    tips.push_back(tip("the finished rabbit"));
    ASSERT_EQ(tips.size(), 6u) << "the rabbit's last five questions and its end";
    for (const Tip& t : tips) {
        SCOPED_TRACE(t.moment);
        EXPECT_TRUE(t.shut.empty()) << "black shut in at " << testing_support::points_text(t.shut);
        for (int p : t.hole) EXPECT_EQ(p, LIGHTCYAN);
    }
}

}  // namespace
