// Keeps SDL's message bus connection from starting a bus of its own. SDL
// connects to the session bus as it starts (to keep the screen saver off and
// for input methods); where none is running, as on a bare X server, libdbus
// would launch one through a child process first, which costs the window a
// noticeable part of its start and leaves a bus daemon behind when it works.
// A session that has a bus names it in the environment or in the user's
// runtime folder, and is left alone.
#pragma once

namespace hosts {

// Before SDL starts: where no session bus can be found, tells libdbus that
// there is none, so that SDL goes on without one at once.
void forgo_bus_autolaunch();

}  // namespace hosts
