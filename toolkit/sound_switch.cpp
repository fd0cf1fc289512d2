// Alt-S: sound on or off, with a banner at the bottom of the screen for 1.5 s.
#include <cstdlib>

#include "platform/timing.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

int16_t sound_on = 1;

void sound_switch(int16_t x) {
    // The strip under the banner; put back over itself with XOR it goes blank.
    void* strip = area_alloc(x, 190, 319, 199);
    area_save(x, 190, 319, 199, strip);
    area_restore(x, 190, strip, PUT_XOR);

    sound_on = static_cast<int16_t>((sound_on + 1) % 2);
    if (sound_on) {
        text_cell(25, 26, "[ SOUND ON ]", WHITE);
        play_macro("mbl64ceg");
    } else {
        text_cell(25, 26, "[ SOUND OFF ]", WHITE);
    }

    platform::delay_ms(1500);
    area_restore(x, 190, strip, PUT_COPY);
    area_free(strip);
}
