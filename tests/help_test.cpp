// The help window, the exit prompt and the stop notice: the pages shown in
// turn and their texts as they appear on screen, ESC on a first page, the frame,
// and the screen put back exactly on every back-end.
#include "shell/help.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pc/font8x8.h"
#include "pc/host.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

constexpr uint8_t scan_a = 0x1E, scan_y = 0x15;

class Help : public testing::TestWithParam<pc::Adapter> {
   protected:
    Help() : pc(adapter_config(GetParam())) {
        display_init();
        abort_flag = 0;
        joy_present = 0;
        joystick = 0;
        // A busy background, so that whatever the window leaves behind shows.
        for (int16_t x = 0; x < 320; x += 8)
            box(x, 0, static_cast<int16_t>(x + 7), 199, static_cast<int16_t>((x / 8) % 16), 1, 0);
        for (int16_t y = 3; y < 200; y += 11) box(0, y, 319, y, WHITE, 13, 0);
    }
    ~Help() override { abort_flag = 0; }
    std::vector<uint8_t> snapshot() const {
        const pc::Screen& s = pc.machine.screen;
        std::vector<uint8_t> v;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) v.push_back(s.get(x, y));
        return v;
    }
    // The text at a 1-based cell (as text_cell places it), read back from the
    // screen: a cell reads as the character whose font pixels, and only those,
    // are in colour ink. '~' marks a cell that matches no character.
    std::string text_at(int row, int col, size_t length, int ink) const {
        const pc::Screen& s = pc.machine.screen;
        std::string out;
        for (size_t k = 0; k < length; ++k) {
            const int x0 = 8 * (col - 1) * scale_x + 8 * static_cast<int>(k), y0 = 8 * (row - 1);
            char found = '~';
            for (int ch = pc::font8x8::first; ch <= pc::font8x8::last && found == '~'; ++ch) {
                const auto& g = pc::font8x8::glyph(static_cast<unsigned char>(ch));
                bool same = true;
                for (int y = 0; y < 8 && same; ++y)
                    for (int x = 0; x < 8 && same; ++x)
                        same = ((g[y] >> (7 - x)) & 1) == (s.get(x0 + x, y0 + y) == ink);
                if (same) found = static_cast<char>(ch);
            }
            out += found;
        }
        return out;
    }
    // The five lines of a page as the window shows them.
    std::vector<std::string> page_on_screen(int16_t context) const {
        std::vector<std::string> lines;
        for (int16_t i = 1; i <= 5; ++i)
            if (const char* line = help_line(context, i))
                lines.push_back(text_at(14 + i - 1, 5, std::strlen(line), 0));
        return lines;
    }
    static std::vector<std::string> page_text(int16_t context) {
        std::vector<std::string> lines;
        for (int16_t i = 1; i <= 5; ++i)
            if (const char* line = help_line(context, i)) lines.push_back(line);
        return lines;
    }
    uint64_t now() { return pc.machine.now_ms(); }
    TestPc pc;
};

TEST_P(Help, F1ShowsThePagesInTurnAndPutsTheScreenBack) {
    const auto before = snapshot();
    std::vector<std::vector<std::string>> shown;
    std::string footer;
    for (uint64_t t : {50, 150, 250})
        pc.host.at(t, [&](pc::Machine&) {
            shown.push_back(page_on_screen(static_cast<int16_t>(6 + shown.size())));
        });
    // On one-unit-per-pixel screens the footer's last cell lies over the frame line.
    const std::string more =
        std::string("Arrows=more                Esc=exit").substr(0, scale_x == 2 ? 35 : 34);
    pc.host.at(50, [&](pc::Machine&) { footer = text_at(20, 5, more.size(), RED); });
    pc.host.type_key(10, pc::scan::f1);
    pc.host.type_key(100, pc::scan::space);
    pc.host.type_key(200, scan_a);
    pc.host.type_key(300, pc::scan::enter);  // a key on the last page closes
    EXPECT_EQ(poll_input(0, 168, 6, 3, 1), 0);
    EXPECT_EQ(now(), 300u);
    ASSERT_EQ(shown.size(), 3u);
    for (int16_t page = 0; page < 3; ++page) EXPECT_EQ(shown[page], page_text(6 + page));
    EXPECT_EQ(footer, more);
    EXPECT_TRUE(snapshot() == before);
}

TEST_P(Help, EscOnTheFirstPageClosesAtOnce) {
    const auto before = snapshot();
    std::vector<std::string> first;
    pc.host.at(50, [&](pc::Machine&) { first = page_on_screen(16); });
    pc.host.type_key(10, pc::scan::f1);
    pc.host.type_key(100, pc::scan::esc);
    EXPECT_EQ(poll_input(0, 168, 16, 3, 0), 0);
    EXPECT_EQ(now(), 100u);
    EXPECT_EQ(first, page_text(16));
    EXPECT_EQ(abort_flag, 0);  // an ESC inside the help only closes it
    EXPECT_TRUE(snapshot() == before);
}

TEST_P(Help, OnePageHasTheShortFooterAndTheFrame) {
    const auto before = snapshot();
    // F1 as the poll opens it: text at row 14, column 6, 5 lines, 33 columns.
    const int X = 48, Y = 112, Wd = 8 * (33 / scale_x), Ht = 40, sx = scale_x;
    const int back = graph_driver == 1 ? LIGHTGREEN : WHITE;
    const int frame = graph_driver == 1 ? BLACK : BLUE;
    std::string footer, line;
    std::vector<int> pixels;
    pc.host.at(50, [&](pc::Machine& m) {
        footer = text_at(20, 12, 8, RED);
        line = text_at(14, 5, 34, 0);
        for (auto [x, y] :
             std::vector<std::pair<int, int>>{{X - 27, Y - 15},      // outer red line
                                              {X - 26, Y},           // window background
                                              {X - 25, Y},           // inner red line
                                              {X - 20, Y - 10},      // panel outline
                                              {X + Wd - 4, Y},       // its right edge
                                              {X - 22, Y + Ht - 4},  // the shadow's corner
                                              {X - 18, Y - 5},       // inside the panel
                                              {X + Wd + 1, Y + Ht + 11}})
            pixels.push_back(m.screen.get(x * sx, y));
    });
    pc.host.type_key(10, pc::scan::f1);
    pc.host.type_key(100, scan_a);
    EXPECT_EQ(poll_input(0, 168, 3, 1, 0), 0);
    EXPECT_EQ(footer, "Esc=exit");
    EXPECT_EQ(line, "Select the object that would be   ");
    EXPECT_EQ(pixels, (std::vector<int>{RED, back, RED, frame, frame, frame, YELLOW, RED}));
    EXPECT_TRUE(snapshot() == before);
}

TEST_P(Help, ExitPromptAnsweredNoPutsTheScreenBack) {
    for (uint8_t answer : {uint8_t{0x31}, pc::scan::enter, pc::scan::esc}) {
        const auto before = snapshot();
        std::string top, bottom;
        const uint64_t t = now();
        pc.host.at(t + 50, [&](pc::Machine&) {
            top = text_at(8, 16, 13, 0);
            bottom = text_at(10, 16, 12, 0);
        });
        pc.host.type_key(t + 100, answer);
        exit_prompt();
        EXPECT_EQ(top, "RETURN TO DOS");
        EXPECT_EQ(bottom, " (Y or N)? _");
        EXPECT_TRUE(snapshot() == before) << int(answer);
    }
}

TEST_P(Help, ExitPromptAnsweredYesEndsTheProgram) {
    saved_shift_flags = 0x0020;
    pc.machine.keyboard.flags = 0;
    pc.host.type_key(100, scan_y);
    int status = -1;
    try {
        exit_prompt();
    } catch (const pc::ProgramExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(pc.machine.keyboard.flags, 0x0020);
}

TEST_P(Help, StopNoticeAcrossTheBottomRow) {
    const uint64_t t = now();
    stop_notice(0, 319);
    EXPECT_EQ(abort_flag, 1);
    EXPECT_EQ(now(), t + 1000);
    const char* notice = " ROUTINE STOPPED - RETURNING TO MENU  ";
    const int col = scale_x == 1 ? 2 : 12;
    EXPECT_EQ(text_at(25, col, std::strlen(notice), WHITE), notice);
    // The strip under it is black from edge to edge.
    const pc::Screen& s = pc.machine.screen;
    EXPECT_EQ(s.get(0, 191), BLACK);
    EXPECT_EQ(s.get(s.width() - 1, 199), BLACK);
    EXPECT_EQ(s.get(s.width() / 2, 190), WHITE);  // the background line just above stays
}

INSTANTIATE_TEST_SUITE_P(Adapters, Help, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST(HelpTexts, EveryContextInUseHasItsPage) {
    for (int16_t context = 1; context <= 20; ++context) {
        const bool empty = context == 4 || context == 5 || context >= 19;
        EXPECT_EQ(help_line(context, 1) == nullptr, empty) << context;
        for (int16_t i = 1; i <= 5; ++i)
            if (const char* line = help_line(context, i)) {
                EXPECT_LE(std::strlen(line), 34u);
            }
    }
    EXPECT_EQ(help_line(11, 5), nullptr);  // a page of four lines
    EXPECT_EQ(help_line(0, 1), nullptr);
    EXPECT_EQ(help_line(1, 6), nullptr);
}

}  // namespace
