// The child lock: a parent started the program locked (the host's --lock), so
// that a child cannot leave it from the menus. The host lifts the lock (its
// own key for it); the program only asks.
#pragma once

namespace platform {

// Whether the program is locked now: the menus' ESC then opens no exit prompt
// and the picture menu's Alt-M no text menu.
bool child_lock();

}  // namespace platform
