// The speaker, the millisecond wait and the calendar clock.
#pragma once

#include <cstdint>

namespace platform {

void speaker_on(uint32_t hz);
void speaker_off();
// Waits ms milliseconds (the host sleeps, or advances virtual time).
void delay_ms(uint32_t ms);
// The calendar time in seconds since 1970.
int64_t calendar_seconds();

}  // namespace platform
