// Making fresh memory present before it is written whole.
#pragma once

#include <cstddef>

namespace hosts {

// Has the system back the pages of [memory, memory + bytes) now, on several
// cores at once: a new window buffer, written whole for its first picture,
// would otherwise stop at every page as it is written, one page after
// another. Does nothing where the system cannot.
void prefault(void* memory, size_t bytes);

}  // namespace hosts
