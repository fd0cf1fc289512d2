// The help window: the pages shown in turn and their texts as they appear on
// screen, ESC on a first page, the frame, and the screen put back exactly on
// every back-end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pc/font8x8.h"
#include "shell/help.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "support/help_screen.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace {

constexpr uint8_t scan_a = 0x1E;

class Help : public testing_support::HelpScreen {};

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

INSTANTIATE_TEST_SUITE_P(Adapters, Help, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
