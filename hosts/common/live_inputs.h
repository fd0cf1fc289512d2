// The waits of a host whose inputs come as they happen (a window, a page):
// machine time paced against the real clock (pacer.h), and each input
// stamped with a machine time inside the running wait and scheduled on the
// machine clock, which delivers it (deliver_input.h) and tells the listener
// (the recorder) at that time. An input that comes during a wait from s to e
// comes at the machine time clamp(real time, s + 1, e); one that comes
// between waits, in the next wait, as if it came at that wait's start. An
// idle ends at its first input. So a headless host given the same inputs at
// the same machine times runs the same.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "hosts/common/input.h"
#include "hosts/common/machine_clock.h"
#include "hosts/common/pacer.h"
#include "pc/game_port.h"

namespace hosts {

// What the host does while a wait runs.
class LiveHost {
   public:
    virtual ~LiveHost() = default;
    // Milliseconds of the host's real clock: any origin, never going back.
    virtual double real_ms() = 0;
    // Takes what has come (each input to LiveInputs::take) and shows what is
    // due; never blocks.
    virtual void serve() = 0;
    // Gives the process up for at most ms of real time (ms may be infinite);
    // it may end sooner, and with wake_on_input it ends at an input.
    virtual void pause(double ms, bool wake_on_input) = 0;
};

class LiveInputs {
   public:
    // clock: the machine clock the inputs are scheduled on; lead_ms as Pacer.
    LiveInputs(MachineClock& clock, double lead_ms) : clock_(clock), pacer_(lead_ms) {}

    // Called with every input as it reaches the machine, its at_ms the
    // machine time it came at.
    void on_input(std::function<void(const Input&)> listener) { listener_ = std::move(listener); }

    // A wait of the machine up to deadline_ms (idle: an input ends it
    // sooner): serves the host, paced, until real time reaches the wait's
    // end, then advances the clock to it (an idle's with
    // MachineClock::advance_to, a sleep's with sleep_until). A deadline that
    // has passed advances at once.
    void wait(uint64_t deadline_ms, bool idle, LiveHost& host);

    // Where on the host's real clock, at its real time host_ms, something
    // the program does now belongs (Pacer::moment_ms at machine time now): a
    // host that sounds the speaker in real time places each change there, so
    // machine time running ahead within the lead shortens and stretches no
    // note.
    double moment_ms(double host_ms) const { return pacer_.moment_ms(host_ms, clock_.now_ms()); }

    // An input that came now: scheduled at its machine time in the running
    // wait, or kept for the next wait.
    void take(Input input);

    // The game port the machine has at start: what game_port() compares with.
    void start_port(const pc::GamePort& port) { port_ = port; }
    // The game port as the host's controllers hold it now (present: a
    // controller is there). Takes a stick input where the stick moved, or
    // where a controller came to a machine without a game port (it fits
    // one), and one for each button that changed; nothing while there is
    // neither a controller nor a game port.
    void game_port(const pc::GamePort& now);

   private:
    MachineClock& clock_;
    Pacer pacer_;
    std::function<void(const Input&)> listener_;
    LiveHost* host_ = nullptr;  // the host of the running wait; null between waits
    bool idle_ = false;
    uint64_t start_ms_ = 0, end_ms_ = 0;  // the running wait: inputs come in (start, end]
    std::vector<Input> pending_;          // inputs that came between waits
    pc::GamePort port_;                   // the game port as last passed on
};

}  // namespace hosts
