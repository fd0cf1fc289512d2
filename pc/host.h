// The host a simulated PC runs inside: a desktop window, a headless test run,
// a browser page. The PC never reads a real clock, a real keyboard or a real
// sound device; every such thing passes through this interface, so that a run
// with the same host inputs replays exactly.
#pragma once

#include <cstdint>

namespace pc {

class Machine;

class Host {
   public:
    virtual ~Host() = default;

    // Milliseconds since the machine started. Never goes backwards, never wraps.
    virtual uint64_t now_ms() = 0;

    // Blocks until now_ms() >= deadline_ms. Meanwhile the host delivers input to
    // the machine (Machine::keyboard, Machine::game_port) and shows the screen.
    // The desktop host sleeps; the headless host advances its virtual clock.
    virtual void sleep_until_ms(uint64_t deadline_ms) = 0;

    // The program looked for input and found none. The host delivers pending
    // input and lets a little time pass, so that a polling loop neither spins
    // a core nor stops time. Every host must pass the same time for the same
    // program and inputs: one millisecond after the program did anything
    // (Machine::activity, or a sleep), else up to the next timer tick or the
    // next input, whichever comes first; when the program has not even looked
    // at the clock (Machine::time_reads), up to the next input.
    virtual void idle() = 0;

    // The speaker changed: a square wave of hz hertz from now on, 0 = silent.
    virtual void speaker_changed(uint32_t hz) = 0;

    // The program reads a key in text mode (before graphics are open, or after
    // they failed). Returns a character, or -1 when no key will ever come.
    virtual int text_mode_key() = 0;
};

// Thrown to leave the program with an exit status; the host's main catches it.
struct ProgramExit {
    int status;
};

}  // namespace pc
