// The praise screen: frame, panel, messages and the letters' colours, its
// tune and last wait, and the pencil that writes.
#include "equation/praise.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/input.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// Runs the praise screen on a simulated PC, once for each adapter. The program keeps its settings
// in globals, so the constructor sets the ones used here afresh for every test.
class Praise : public testing::TestWithParam<pc::Adapter> {
   protected:
    Praise() : pc(adapter_config(GetParam())) {
        display_init();
        outline_only = 0;
        operation = 2;
        sound_on = 1;
        abort_flag = 0;
        // The limit is an hour of virtual time, far more than the many screens of one test should
        // need.
        pc.host.set_end_ms(3600000);
    }
    // Takes a logical column and reads the first of its device columns; at scale 2, column 160 is
    // read at device column 320.
    int px(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    TestPc pc;
};

struct Line {
    const char* text;
    int16_t x, y;
};

// The lines of the praise table.
const Line table_lines[] = {
    {" YOU KNOW ", 30, 100}, {"PATTERNS", 55, 150},    {"A GOOD JOB", 35, 100},
    {"OF ADDING", 50, 150},  {"NICE JOB OF", 25, 100}, {"SUBTRACTING", 25, 150},
    {"THAT WAS", 55, 100},   {"VERY GOOD", 45, 150},   {"JUST GREAT", 35, 150},
    {"YOU DID", 75, 100},    {"VERY WELL", 45, 150},
};

// Which pixels of the letters' band differ from the panel (or the black
// background on a CGA).
std::vector<bool> letter_mask(const pc::Screen& s, int y, int background) {
    std::vector<bool> mask;
    for (int yy = y - 37; yy <= y + 1; ++yy)
        for (int x = 15 * scale_x; x <= 305 * scale_x; ++x)
            mask.push_back(s.get(x, yy) != background);
    return mask;
}

// The table line drawn at base line y (its mask compared against a clean
// panel with the same letters), or null.
const char* line_shown(TestPc& pc, int y, int background) {
    // The mask must be taken before the candidates are drawn, because they are drawn on the same
    // screen.
    std::vector<bool> seen = letter_mask(pc.machine.screen, y, background);
    std::vector<uint8_t> saved;
    const auto& s = pc.machine.screen;
    for (int yy = 0; yy < 200; ++yy)
        for (int x = 0; x < s.width(); ++x) saved.push_back(s.get(x, yy));
    const char* found = nullptr;
    for (const Line& l : table_lines) {
        if (l.y != y) continue;
        box(15, 55, 305, 165, static_cast<int16_t>(background), 1, 0);
        glyph_x = l.x;
        glyph_y = l.y;
        // Neither the outline nor the fill has the background's colour, so all points of the
        // letters count in the mask.
        big_text(l.text, background == BLACK ? WHITE : BLACK, LIGHTMAGENTA);
        if (letter_mask(pc.machine.screen, y, background) == seen) found = l.text;
    }
    size_t i = 0;
    // The points go back in the same order in which they were saved, row by row, so one running
    // index is enough.
    for (int yy = 0; yy < 200; ++yy)
        for (int x = 0; x < s.width(); ++x) pc.machine.screen.set(x, yy, saved[i++]);
    return found;
}

// Draws the screen for 40 seeds in each case and collects the pairs of lines that appear.
// Comparing whole sets demands that all four messages turn up and that no other pair does.
// Operations 3 and 1 expect the same first message.
TEST_P(Praise, MessagesFollowTheTable) {
    // game, operation -> the first message's two lines.
    struct Case {
        int16_t game, op;
        std::string first, second;
    };
    const Case cases[] = {{4, 5, " YOU KNOW ", "PATTERNS"},
                          {3, 2, "A GOOD JOB", "OF ADDING"},
                          {3, 3, "NICE JOB OF", "SUBTRACTING"},
                          {3, 1, "NICE JOB OF", "SUBTRACTING"}};
    const int background = graph_driver == 1 ? BLACK : LIGHTGRAY;
    for (const Case& c : cases) {
        operation = c.op;
        std::set<std::pair<std::string, std::string>> seen;
        std::set<int> fills;
        for (uint16_t seed = 1; seed <= 40; ++seed) {
            random_seed(seed);
            praise_screen(c.game);
            const char* first = line_shown(pc, 100, background);
            const char* second = line_shown(pc, 150, background);
            ASSERT_NE(first, nullptr) << "seed " << seed;
            ASSERT_NE(second, nullptr) << "seed " << seed;
            seen.insert({first, second});
            // The fill: the letters' colour that is neither outline nor panel.
            for (int x = 15; x <= 305; ++x)
                for (int y = 64; y <= 100; ++y) {
                    int p = px(x, y);
                    // The outline is white on a CGA's black background and black on the grey
                    // panel, so what remains in the band of the first line is the fill.
                    if (p != background && p != (graph_driver == 1 ? WHITE : BLACK))
                        fills.insert(p);
                }
        }
        std::set<std::pair<std::string, std::string>> expected = {{c.first, c.second},
                                                                  {"THAT WAS", "VERY GOOD"},
                                                                  {"THAT WAS", "JUST GREAT"},
                                                                  {"YOU DID", "VERY WELL"}};
        EXPECT_EQ(seen, expected) << "game " << c.game << ", operation " << c.op;
        if (graph_driver == 1) {
            EXPECT_EQ(fills, (std::set<int>{2}));
        } else {
            // LIGHTGRAY becomes LIGHTGREEN; nothing else brings LIGHTGREEN.
            EXPECT_EQ(fills.count(LIGHTGRAY), 0u);
            EXPECT_EQ(fills.count(LIGHTGREEN), 1u);
        }
    }
}

TEST_P(Praise, FrameIsThickOnAnEgaAndThePanelIsGrey) {
    praise_screen(3);
    // Down the middle column from the outer frame to the panel.
    const int W = WHITE, R = LIGHTRED, K = BLACK;
    // Both lists read rows 45 to 54 from top to bottom. In the thick frame the black gaps between
    // the lines are filled with red or white, while the last row is black in both.
    std::vector<int> thin = {W, K, R, K, W, K, R, K, W, K};
    std::vector<int> thick = {W, R, R, R, W, W, R, R, W, K};
    std::vector<int> seen;
    for (int y = 45; y <= 54; ++y) seen.push_back(px(160, y));
    EXPECT_EQ(seen, scale_x == 2 ? thick : thin);
    EXPECT_EQ(px(16, 56), graph_driver == 1 ? BLACK : LIGHTGRAY);
    EXPECT_EQ(px(4, 44), BLACK);
}

// The log is emptied first, so its front entry is the first note of the tune. From the last sound
// change to the return exactly 2200 ms of virtual time must pass.
TEST_P(Praise, TuneThenTheLastWait) {
    pc.host.clear_sound_changes();
    praise_screen(3);
    const auto& sounds = pc.host.sound_changes();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front().hz, 1175u);  // octave 4 D
    EXPECT_EQ(pc.host.now_ms() - sounds.back().at_ms, 200u + 2000u);
}

TEST_P(Praise, PencilWritesFiveLettersAndLeaves) {
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_lying_pencil(80, 13);
    // Counts logical points in rows 0 to 44, the strip in which the pencil is looked for.
    auto count = [&](int16_t colour, int x1, int x2) {
        int n = 0;
        for (int y = 0; y < 45; ++y)
            for (int x = x1; x <= x2; ++x)
                if (px(x, y) == colour) ++n;
        return n;
    };
    EXPECT_GT(count(YELLOW, 80, 130), 0);  // the eraser
    EXPECT_GT(count(LIGHTRED, 80, 130), 0);
    write_with_pencil(80, 13);
    // The pencil is gone; its marks stand where the five letters began.
    EXPECT_EQ(count(YELLOW, 0, 319), 0);
    EXPECT_EQ(count(LIGHTRED, 0, 319), 0);
    EXPECT_EQ(count(BROWN, 0, 319), 0);
    if (graph_driver != 1) {
        // Each mark is looked for 2 to 6 columns right of its letter's start, so the first one
        // lies in columns 82 to 86.
        for (int x : {80, 100, 136, 156, 192}) EXPECT_GT(count(LIGHTCYAN, x + 2, x + 6), 0) << x;
        EXPECT_EQ(count(LIGHTCYAN, 203, 319), 0);
    }
    EXPECT_EQ(line_shown(pc, 100, BLACK), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Adapters, Praise, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
