// A host without window or sound device: a virtual clock that every wait
// advances at once, scripted key presses and joystick moves at chosen virtual
// times, and every speaker change passed on as it happens (and kept, when
// asked). Runs are deterministic.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "hosts/common/machine_clock.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace hosts {

struct SoundChange {
    uint64_t at_ms;
    uint32_t hz;  // 0 = off
    bool operator==(const SoundChange&) const = default;
};

class HeadlessHost : public pc::Host {
   public:
    // The machine whose keyboard and game port the scripted events reach.
    void bind(pc::Machine& machine) {
        machine_ = &machine;
        clock_.bind(machine);
    }

    // Runs action when the virtual clock reaches at_ms (in order of time, then
    // of scheduling). Actions may press keys, move the stick, take shots.
    void at(uint64_t at_ms, std::function<void(pc::Machine&)> action);
    // Shorthand: a key goes down at at_ms.
    void type_key(uint64_t at_ms, uint8_t scan, unsigned mods = pc::mod_none, bool grey = false);
    // The run ends when the clock reaches end_ms: ProgramExit{124} is thrown
    // from the wait that crosses it. No end by default.
    void set_end_ms(uint64_t end_ms) { end_ms_ = end_ms; }
    // Called with (ms, hz) for every speaker change, besides the record.
    void on_sound(std::function<void(uint64_t, uint32_t)> listener) { sound_listener_ = listener; }
    // Whether speaker changes from now on are kept for sound_changes(). Off at
    // first: a long run keeps nothing, so its memory does not grow with time.
    void keep_sound_changes(bool keep) { keep_sound_ = keep; }

    // The speaker changes kept (see keep_sound_changes).
    const std::vector<SoundChange>& sound_changes() const { return sound_; }
    void clear_sound_changes() { sound_.clear(); }
    // How long the program spent idle (looking for input and finding none), in
    // milliseconds: as many idles as a host that idles one millisecond at a
    // time would count.
    uint64_t idle_count() const { return idle_count_; }

    uint64_t now_ms() override { return clock_.now_ms(); }
    void sleep_until_ms(uint64_t deadline_ms) override;
    void idle() override;
    void speaker_changed(uint32_t hz) override;
    // The character of the next scripted key, its time reached; -1 when none.
    int text_mode_key() override;

   private:
    // Advances the clock to deadline_ms, or to the end of the run and out.
    void advance_to(uint64_t deadline_ms, bool slept);

    pc::Machine* machine_ = nullptr;
    MachineClock clock_;
    uint64_t end_ms_ = UINT64_MAX;
    uint64_t idle_count_ = 0;
    bool keep_sound_ = false;
    std::vector<SoundChange> sound_;
    std::function<void(uint64_t, uint32_t)> sound_listener_;
};

}  // namespace hosts
