/*
 * Forwards sound, waits and calendar time to the attached machine, so time passes as that machine
 * defines it.
 */
#include "platform/timing.h"

#include "pc/machine.h"
#include "platform/attach.h"

namespace platform {

void speaker_on(uint32_t hz) {
    machine().speaker.on(hz);
}
void speaker_off() {
    machine().speaker.off();
}
void delay_ms(uint32_t ms) {
    machine().delay_ms(ms);
}
int64_t calendar_seconds() {
    return machine().calendar_s();
}

}  // namespace platform
