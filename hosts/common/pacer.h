// How a host that runs in real time paces the machine's waits: a wait ends
// when real time has reached the machine time it ends at, or comes within the
// host's lead of it; and after a stall (the process stopped and resumed, a
// frozen machine, a page in the background) the lost time is dropped, not
// played back in one burst, so the program goes on from where it was, at the
// normal pace. The pacer has no clock of its own: the host hands in its real
// time (any origin, never going back), and the pacer keeps only how much of
// it was dropped.
#pragma once

#include <cstdint>

namespace hosts {

class Pacer {
   public:
    // Real time more than this ahead of the machine time a wait has reached
    // is a stall: the machine does not race to catch up, real time is taken
    // from there. So at most this much lost time is ever made up at once.
    static constexpr double max_lag_ms = 250;

    // The leads of the hosts. A wait whose end real time has come within the
    // lead of ends at once; one that has to pause pauses until real time
    // reaches its end, so a run of short waits passes in one step of real
    // time. The desktop's lead is the one-millisecond idles after any
    // activity (MachineClock::steady_idles): a program that looks at the
    // keyboard a few times more after drawing, then waits for the next tick,
    // wakes once a tick, not once for each look. A program that draws every
    // millisecond still keeps within the lead of real time, and the desktop
    // plays each speaker change at the real moment of its machine time
    // (moment_ms), so notes keep their lengths. The page places speaker
    // changes on the audio clock at their machine times, and every give-back
    // to the browser is a costly round trip: its lead is longer, and the next
    // longer wait makes up the difference.
    static constexpr double desktop_lead_ms = 3;
    static constexpr double page_lead_ms = 8;

    // lead_ms: how far machine time may run ahead of real time without the
    // host waiting.
    explicit Pacer(double lead_ms) : lead_ms_(lead_ms) {}

    // Real time on the machine's scale at the host's real time host_ms: the
    // host's time less all that was dropped.
    double real_ms(double host_ms) const { return host_ms - dropped_ms_; }

    // A wait begins at machine time start_ms, at the host's real time
    // host_ms. When real time is more than max_lag_ms ahead of start_ms, the
    // lag is dropped: real time reads start_ms from here.
    void begin_wait(double host_ms, uint64_t start_ms);

    // How much longer, in real milliseconds, the running wait that ends at
    // machine time end_ms has to go at the host's real time host_ms: 0 when
    // real time has reached end_ms less the lead (the wait ends now; machine
    // time is then never ahead of real time by more than the lead). When real
    // time is more than max_lag_ms past end_ms (the host stalled during the
    // wait), the lag is dropped: real time reads end_ms from here.
    double left_ms(double host_ms, uint64_t end_ms);

    // The host's real time at which real time on the machine's scale reads
    // machine_ms, but not before host_ms (the host's time now): where on the
    // host's clock something the program does at machine time machine_ms
    // belongs. Ahead of real time (within the lead) that is a little later
    // than now; behind it, now. Never goes back while both times go on.
    double moment_ms(double host_ms, uint64_t machine_ms) const;

   private:
    // Drops the lag when real time is more than max_lag_ms ahead of at_ms.
    void drop_lag(double host_ms, uint64_t at_ms);

    double lead_ms_;
    double dropped_ms_ = 0;
};

}  // namespace hosts
