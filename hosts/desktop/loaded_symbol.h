// A function of a library SDL loaded at run time with its symbols kept to
// itself (libX11, libwayland-client), found in the copy SDL loaded.
#pragma once

namespace hosts {

// The address of name in library (its file name, as "libX11.so.6"); null
// when SDL has not loaded the library or it has no such symbol. The library
// is not loaded here: it stays loaded by SDL's own reference.
void* loaded_symbol(const char* library, const char* name);

}  // namespace hosts
