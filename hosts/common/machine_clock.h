// The machine's clock, the same on every host: machine time passes only in the
// program's waits, and scheduled events (keys, stick moves, shots, the end of
// a run) reach the machine at their machine times, in order. A host decides
// only how the waits feel: the headless host passes them at once, the desktop
// host paces them against the real clock. The same events at the same machine
// times therefore give the same run on every host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "pc/machine.h"

namespace hosts {

class MachineClock {
   public:
    using Action = std::function<void(pc::Machine&)>;

    // The machine the events act on; events that come due before are dropped.
    void bind(pc::Machine& machine);

    // Milliseconds of machine time since start. Never goes backwards.
    uint64_t now_ms() const { return now_; }

    // Runs action when machine time reaches at_ms, after the events scheduled
    // earlier for the same time. An event whose time has passed runs in the
    // next wait, at that wait's start.
    void at(uint64_t at_ms, Action action);
    bool has_events() const { return !events_.empty(); }
    // The time of the next event, UINT64_MAX when none.
    uint64_t next_event_ms() const;

    // A sleep the program asked for (delay_ms): advance_to(deadline_ms), and
    // the next idle passes one millisecond.
    void sleep_until(uint64_t deadline_ms);

    // Where an idle that starts now ends; call it once for every idle(). The
    // program is steady when it went idle steady_idles times in a row with
    // no sleep and no Machine::activity() in between: it is looping on the
    // keyboard and the tick count, and it can see nothing new before the next
    // tick or the next event. A steady idle ends at the earlier of those (at
    // least now + 1), any other idle at now + 1. So a steady loop passes the
    // time of as many one-millisecond idles in one step. A steady loop that
    // did not read the tick count or the calendar either (no
    // Machine::time_reads() over those idles) waits on the input alone: no
    // time it passes can change what it does, and its idle ends at the next
    // event, or at the next tick when none is scheduled. (A single idle with
    // nothing before it may be the last look of a flush, not a loop; it must
    // not jump to an event the program would otherwise have missed.) A host
    // may end an idle earlier, at an input's time.
    uint64_t idle_deadline_ms();
    // The last idle waits on the input alone (see above): a host whose inputs
    // are not scheduled on the clock in advance may end it at its next input
    // instead, however late, as a host with them scheduled would.
    bool waits_on_input() const { return key_only_idles_ >= steady_idles; }
    // idle_deadline_ms() for a host whose inputs come as they happen, not
    // scheduled in advance: an idle that waits on the input alone with
    // nothing scheduled ends only at the host's next input (UINT64_MAX).
    uint64_t live_idle_deadline_ms();

    static constexpr int steady_idles = 3;

    // Runs every event due by deadline_ms in order, machine time reading each
    // one's time (or now, when it is overdue), then sets machine time to
    // deadline_ms when that is later. An action may throw (the end of a run);
    // machine time then stays at the action's time.
    void advance_to(uint64_t deadline_ms);

   private:
    pc::Machine* machine_ = nullptr;
    uint64_t now_ = 0;
    bool slept_ = true;             // slept since the last idle (or not idled yet)
    uint64_t idle_activity_ = 0;    // Machine::activity() at the last idle
    int quiet_idles_ = 0;           // idles in a row with nothing in between
    uint64_t idle_time_reads_ = 0;  // Machine::time_reads() at the last idle
    int key_only_idles_ = 0;        // of those, the last in a row with no time read either
    std::multimap<uint64_t, Action> events_;
};

// The first millisecond after ms at which the tick count goes up.
uint64_t next_tick_ms(uint64_t ms);

}  // namespace hosts
