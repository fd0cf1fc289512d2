// The exit prompt and the stop notice: the prompt's question, the screen put
// back after any answer but Y, Y ending the program with the keyboard flags
// found at start-up, and the notice across the bottom row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pc/host.h"
#include "shell/help.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "support/help_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace {

constexpr uint8_t scan_y = 0x15;

class Prompts : public testing_support::HelpScreen {};

TEST_P(Prompts, ExitPromptAnsweredNoPutsTheScreenBack) {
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

TEST_P(Prompts, ExitPromptAnsweredYesEndsTheProgram) {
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

TEST_P(Prompts, StopNoticeAcrossTheBottomRow) {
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

INSTANTIATE_TEST_SUITE_P(Adapters, Prompts, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
