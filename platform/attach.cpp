/*
 * Holds one non-owning pointer to the simulated PC; machine() aborts when it is null, so attach()
 * comes first.
 */
#include "platform/attach.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

static pc::Machine* attached = nullptr;

void attach(pc::Machine* m) {
    attached = m;
}

pc::Machine& machine() {
    if (!attached) {
        std::fputs("no machine attached\n", stderr);
        std::abort();
    }
    return *attached;
}

}  // namespace platform
