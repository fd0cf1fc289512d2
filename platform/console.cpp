/*
 * Reads keys and writes text by one shared test, graphics closed and the screen in text mode,
 * which decides whether the host's terminal and the text screen take part. Leaving the program is
 * an exception carrying the status, not a process exit.
 */
#include "platform/console.h"

#include <cstdio>

#include "pc/machine.h"
#include "platform/attach.h"

namespace platform {

int console_getch() {
    pc::Machine& m = machine();
    if (!m.graphics.is_open() && m.screen.mode() == pc::ScreenMode::text)
        return m.host().text_mode_key();
    for (;;) {
        // Negative means no key yet; 0 is a real result, the first half of an extended key.
        int c = m.keyboard.console_read();
        if (c >= 0) return c;
        m.host().idle();
    }
}

void console_print(const char* text) {
    pc::Machine& m = machine();
    if (!m.graphics.is_open() && m.screen.mode() == pc::ScreenMode::text) m.screen.write_text(text);
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void exit_program(int status) {
    throw pc::ProgramExit{status};
}

void on_quit(void (*handler)()) {
    if (handler)
        machine().quit_handler = handler;
    else
        machine().quit_handler = nullptr;
}

}  // namespace platform
