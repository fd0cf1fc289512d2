// The speaker frequencies of the seven octaves, C upwards: equal temperament
// with A of octave 2 at 440 Hz, to the nearest hertz, as the tunes were
// written for (octave 0 F sharp, octave 4 C and octave 4 E sit one hertz off).
#include "toolkit/sound.h"

const uint16_t note_frequency[84] = {
    // C, C#, D, D#, E, F, F#, G, G#, A, A#, B
    65,   69,   73,   78,   82,   87,   93,   98,   104,  110,  117,  123,   // octave 0
    131,  139,  147,  156,  165,  175,  185,  196,  208,  220,  233,  247,   // octave 1
    262,  277,  294,  311,  330,  349,  370,  392,  415,  440,  466,  494,   // octave 2
    523,  554,  587,  622,  659,  698,  740,  784,  831,  880,  932,  988,   // octave 3
    1046, 1109, 1175, 1245, 1318, 1397, 1480, 1568, 1661, 1760, 1865, 1976,  // octave 4
    2093, 2217, 2349, 2489, 2637, 2794, 2960, 3136, 3322, 3520, 3729, 3951,  // octave 5
    4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902,  // octave 6
};
