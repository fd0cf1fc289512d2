// The speaker and play state as the program starts with them, for tests that
// count or time sounds whatever earlier tests left behind.
#pragma once

#include "toolkit/sound.h"

namespace testing_support {

inline void reset_sound_state() {
    sound_on = 1;
    play_octave = 4;
    play_tempo = 120;
    play_length = 1;
    play_mode = 'N';
}

}  // namespace testing_support
