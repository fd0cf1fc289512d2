// An input reaching the machine: a key on the keyboard, the held modifiers in
// the flag word, the stick and its buttons on the game port, or the window
// closing. Every host delivers its inputs through this one function, at the
// machine time the input is scheduled for, so a run replays exactly.
#pragma once

#include "hosts/common/key_script.h"
#include "pc/machine.h"

namespace hosts {

// Delivers input now. A stick or button input fits the game port if there is
// none (a controller plugged in). close leaves the program (Machine::quit,
// which throws). lock and unlock set and clear Machine::child_lock; while it
// is set, the key that lifts it (lifts_lock) clears it and reaches the
// keyboard as no key at all.
void deliver_input(pc::Machine& machine, const Input& input);

// Whether input is the key that lifts the child lock: Shift+Ctrl+Esc (no Alt).
// Hosts that keep a lock of their own (the window that refuses to close) lift
// it by this too.
bool lifts_lock(const Input& input);

}  // namespace hosts
