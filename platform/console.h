// The console and the process: key reads through the standard console input,
// text in text mode, and leaving the program.
#pragma once

namespace platform {

// getch: waits for a key; an extended key gives 0, then its scan code.
// In text mode (graphics not open) the key comes from the host's terminal;
// returns -1 there when no key will come.
int console_getch();
// Writes text to standard output, and in text mode (graphics not open) onto
// the screen as well.
void console_print(const char* text);
// Leaves the program with an exit status (does not return).
[[noreturn]] void exit_program(int status);
// What to do when the user closes the window: the program's own way out.
void on_quit(void (*handler)());

}  // namespace platform
