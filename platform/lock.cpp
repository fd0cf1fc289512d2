/*
 * Reads the lock flag from the attached machine on every call.
 */
#include "platform/lock.h"

#include "pc/machine.h"
#include "platform/attach.h"

namespace platform {

bool child_lock() {
    return machine().child_lock;
}

}  // namespace platform
