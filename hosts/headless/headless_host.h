// A host without window or sound device: a virtual clock that every wait
// advances at once, scripted key presses and joystick moves at chosen virtual
// times, and a record of every speaker change. Runs are deterministic.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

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
    void bind(pc::Machine& machine) { machine_ = &machine; }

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

    const std::vector<SoundChange>& sound_changes() const { return sound_; }
    void clear_sound_changes() { sound_.clear(); }
    // Time of the last scheduled event (0 when none).
    uint64_t last_event_ms() const;
    // How many times the program went idle (looked for input and found none).
    uint64_t idle_count() const { return idle_count_; }

    uint64_t now_ms() override { return now_; }
    void sleep_until_ms(uint64_t deadline_ms) override;
    void idle() override;
    void speaker_changed(uint32_t hz) override;
    // The character of the next scripted key, its time reached; -1 when none.
    int text_mode_key() override;

   private:
    void run_events_until(uint64_t t);

    pc::Machine* machine_ = nullptr;
    uint64_t now_ = 0;
    uint64_t end_ms_ = UINT64_MAX;
    uint64_t idle_count_ = 0;
    std::multimap<uint64_t, std::function<void(pc::Machine&)>> events_;
    std::vector<SoundChange> sound_;
    std::function<void(uint64_t, uint32_t)> sound_listener_;
};

}  // namespace hosts
