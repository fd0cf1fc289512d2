// A single beep of a given frequency, in timer ticks of 55 ms.
#include "platform/timing.h"
#include "toolkit/sound.h"

void tone(uint16_t freq, uint16_t ticks) {
    if (freq <= 1 || ticks == 0) {
        platform::speaker_off();
        return;
    }
    // Below 62 Hz the speaker stays silent: a pause of the same length.
    if (freq > 61 && sound_on) platform::speaker_on(freq);
    platform::delay_ms(uint32_t{ticks} * 55);
    platform::speaker_off();
}
