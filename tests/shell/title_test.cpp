// The title screen: where the bulldozer puts the pushed image at each step
// and where it backs away, the end at the first key (hot keys excepted), the
// sum built, left standing and wiped again, and the texts of the screen.
#include "shell/title.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pc/host.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/screen_text.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

constexpr uint8_t scan_space = 0x39, scan_enter = 0x1C, scan_f1 = 0x3B;

// The speaker tones that mark a push step and a backing step.
uint32_t push_tone() {
    return note_frequency[19];
}  // "N20"
uint32_t back_tone() {
    return note_frequency[21];
}  // "N22"

// Logical x of the lit pixels of a row.
std::vector<int> lit_in_row(const pc::Screen& s, int y) {
    const int sx = s.width() / 320;
    std::vector<int> xs;
    for (int x = 0; x < 320; ++x)
        if (s.get(x * sx, y) != 0) xs.push_back(x);
    return xs;
}

class Title : public testing::TestWithParam<pc::Adapter> {
   protected:
    Title() : pc(adapter_config(GetParam())) {
        display_init();
        abort_flag = 0;
        joy_present = 0;
        joystick = 0;
        testing_support::reset_sound_state();
        pc.host.set_end_ms(120000);
    }
    TestPc pc;
};

struct PushCase {
    int16_t target;
    std::vector<int> pushes;  // n of every put while pushing
    std::vector<int> backs;   // n of every put while backing away
};

std::vector<int> steps(int from, int to, int by) {
    std::vector<int> v;
    for (int n = from; by > 0 ? n <= to : n >= to; n += by) v.push_back(n);
    return v;
}

TEST_P(Title, PushPutsTheImageStepByStepThenBacksAwayFromTheFinalPlace) {
    PushCase cases[] = {
        {100, steps(0, 130, 10), steps(130, 20, -10)},
        {70, steps(0, 140, 10), {}},
    };
    cases[1].pushes.insert(cases[1].pushes.end(), {146, 156, 166});
    cases[1].backs = {166, 156, 146};
    for (int n : steps(140, 20, -10)) cases[1].backs.push_back(n);

    for (const PushCase& c : cases) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        // One marker at the image's top left corner, one where the bulldozer
        // stands (it ends up in the strip that backs away).
        pen_to(240, 125, WHITE);
        pen_to(289, 150, WHITE);
        std::vector<int> pushed_at, backed_at;
        pc.host.on_sound([&](uint64_t, uint32_t hz) {
            const auto& s = pc.machine.screen;
            if (hz == push_tone()) {
                const auto xs = lit_in_row(s, 125);
                pushed_at.push_back(xs.size() == 1 ? 240 - xs[0] : -1);
            } else if (hz == back_tone()) {
                const auto xs = lit_in_row(s, 150);
                backed_at.push_back(xs.size() == 1 ? 309 - xs[0] : -1);
            }
        });
        EXPECT_EQ(push_glyph(c.target), 0);
        EXPECT_EQ(pushed_at, c.pushes) << "target " << c.target;
        EXPECT_EQ(backed_at, c.backs) << "target " << c.target;
        pc.host.on_sound(nullptr);
    }
}

TEST_P(Title, AKeyDuringAPushEndsTheTitleAtOnce) {
    for (uint64_t key_ms : {10, 1500}) {
        TestPc fresh(adapter_config(GetParam()));
        display_init();
        fresh.host.set_end_ms(120000);
        int pushes = 0;
        fresh.host.on_sound([&](uint64_t, uint32_t hz) { pushes += hz == push_tone(); });
        fresh.host.type_key(key_ms, scan_space);
        EXPECT_EQ(title_screen(), 8);
        if (key_ms == 10) {
            EXPECT_EQ(pushes, 0);  // seen by the very first poll
        } else {
            EXPECT_GT(pushes, 0);
            EXPECT_LT(pushes, 18);  // the first push was cut short
        }
        EXPECT_LT(fresh.machine.now_ms(), key_ms + 700);
    }
}

TEST_P(Title, HotKeysDoNotEndIt) {
    int pushes_after_help = 0;
    pc.host.on_sound([&](uint64_t ms, uint32_t hz) {
        if (hz == push_tone() && ms > 2500) ++pushes_after_help;
    });
    pc.host.type_key(1000, scan_f1);
    pc.host.type_key(2000, scan_enter);  // closes the help page
    pc.host.type_key(8000, scan_space);
    EXPECT_EQ(title_screen(), 8);
    EXPECT_GT(pushes_after_help, 5);
    EXPECT_GE(pc.machine.now_ms(), 8000u);
}

TEST_P(Title, TheSumIsBuiltLeftStandingThenWipedAndBuiltAgain) {
    // Five pushes of 18, 14, 11, 8 and 5 steps make one sum.
    constexpr int steps_per_sum = 18 + 14 + 11 + 8 + 5;
    std::vector<uint64_t> push_times;
    uint64_t last_back = 0, gap = 0;
    bool first_two_before = false, first_two_after = true;
    auto first_two_there = [&] {
        // The first "2" ends at x 80..105, y 131..164.
        const auto& s = pc.machine.screen;
        const int sx = s.width() / 320;
        for (int y = 131; y <= 164; ++y)
            for (int x = 76; x <= 110; ++x)
                if (s.get(x * sx, y) != 0) return true;
        return false;
    };
    pc.host.on_sound([&](uint64_t ms, uint32_t hz) {
        if (hz == back_tone()) last_back = ms;
        if (hz != push_tone()) return;
        push_times.push_back(ms);
        if (push_times.size() == steps_per_sum) first_two_before = first_two_there();
        if (push_times.size() == steps_per_sum + 1) {
            first_two_after = first_two_there();
            gap = ms - last_back;
        }
    });
    pc.host.set_end_ms(60000);
    int status = -1;
    try {
        title_screen();
    } catch (const pc::ProgramExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 124);  // no key: it never ends by itself
    ASSERT_GT(push_times.size(), static_cast<size_t>(steps_per_sum) + 1);
    EXPECT_TRUE(first_two_before);
    EXPECT_FALSE(first_two_after);
    // About 2.2 seconds standing, and one poll before the next sum's first put.
    EXPECT_GE(gap, 2100u);
    EXPECT_LE(gap, 2600u);
}

TEST_P(Title, TextsStandWhereTheScreenPutsThem) {
    pc.host.type_key(10, scan_space);
    title_screen();
    const auto& s = pc.machine.screen;
    const bool ega = GetParam() == pc::Adapter::ega;
    EXPECT_EQ(testing_support::text_at_cell(s, 8, 7 * scale_x, std::strlen(title_credit), LIGHTGRAY,
                                            scale_x),
              title_credit);
    const std::string prompt = "Press SPACEBAR to continue ...";
    EXPECT_EQ(testing_support::text_at_cell(s, 24, ega ? 13 : 5, prompt.size(), LIGHTGRAY, scale_x),
              prompt);
    if (ega) {
        EXPECT_EQ(testing_support::text_at_device(s, 60, 80, std::strlen(notice_left), CYAN),
                  notice_left);
        EXPECT_EQ(testing_support::text_at_device(s, 356, 80, std::strlen(notice_right), CYAN),
                  notice_right);
    } else {
        EXPECT_EQ(testing_support::text_at_cell(s, 11, 2, std::strlen(notice_left), LIGHTCYAN, 1),
                  notice_left);
        EXPECT_EQ(testing_support::text_at_cell(s, 12, 8, std::strlen(notice_right), LIGHTCYAN, 1),
                  notice_right);
    }
    // The credit and notice fit inside the header and the screen.
    EXPECT_LE(8 * (7 * scale_x - 1) + 8 * static_cast<int>(std::strlen(title_credit)),
              304 * scale_x);
    EXPECT_LE(8 + 8 * static_cast<int>(std::strlen(notice_left)), 320);
    EXPECT_LE(56 + 8 * static_cast<int>(std::strlen(notice_right)), 320);
}

INSTANTIATE_TEST_SUITE_P(Adapters, Title, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
