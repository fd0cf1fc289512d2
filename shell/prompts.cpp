// The exit prompt of the menus and the notice that a game was stopped.
#include "platform/timing.h"
#include "shell/help.h"
#include "shell/input.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

void exit_prompt() {
    help_window(7, 16, 4, 15, EXIT_PROMPT_CONTEXT, 1);
}

void stop_notice(int16_t x1, int16_t x2) {
    box(x1, 191, x2, 199, BLACK, 1, 0);
    text_cell(25, scale_x == 1 ? 2 : 12, " ROUTINE STOPPED - RETURNING TO MENU  ", WHITE);
    abort_flag = 1;
    platform::delay_ms(1000);
}
