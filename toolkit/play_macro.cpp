// The play-macro interpreter: notes, rests, octave, tempo, length and mode on
// the speaker. The play state carries from one macro to the next.
#include <cstddef>

#include "platform/timing.h"
#include "toolkit/sound.h"

int16_t play_octave = 4, play_tempo = 120, play_length = 1;
char play_mode = 'N';

namespace {

char upper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}
char lower(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}
bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The macro as the interpreter sees it: upper case, sharps marked in lower case.
struct Text {
    const char* s;
    size_t i = 0;
    char at() const { return upper(s[i]); }
    char take() { return upper(s[i++]); }

    // The digit at i and up to two more. Where no digit stands the number is
    // 0 and nothing is taken, so a command at the very end never reads on
    // past the text.
    int number() {
        int n = 0;
        for (int k = 0; k < 3 && is_digit(s[i]); ++k) n = n * 10 + (s[i++] - '0');
        return n;
    }
};

int limited(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// Position in the octave; a lower-case letter is the sharp. -1: no note.
int position_of(char c) {
    switch (c) {
        case 'C':
            return 0;
        case 'c':
            return 1;
        case 'D':
            return 2;
        case 'd':
            return 3;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'f':
            return 6;
        case 'G':
            return 7;
        case 'g':
            return 8;
        case 'A':
            return 9;
        case 'a':
            return 10;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

bool has_flat(char c) {
    return c == 'D' || c == 'E' || c == 'G' || c == 'A' || c == 'B';
}

void play_note(char c, char next, int note, int length) {
    int duration = ((288 - play_tempo) / 4) * (64 / length);
    int octave = 0, position = 0;
    bool rest = false;
    if (c == 'N') {
        if (note == 0) {
            platform::speaker_off();
            rest = true;
        } else {
            octave = (note - 1) / 12;
            position = (note - 1) % 12;
        }
    } else {
        position = position_of(c);
        if (position < 0) return;
        octave = limited(play_octave, 0, 6);
        if (has_flat(c) && next == '-') --position;
    }
    if (play_mode == 'N')
        duration = duration * 7 / 8;
    else if (play_mode == 'S')
        duration = duration * 3 / 4;
    if (!rest && sound_on) platform::speaker_on(note_frequency[12 * octave + position]);
    if (duration > 0) platform::delay_ms(static_cast<uint32_t>(duration));
}

}  // namespace

void play_macro(const char* macro) {
    Text t{macro};
    while (t.at() != '\0') {
        char c = t.take();
        const char nx = t.at();
        if (nx == '#' || nx == '+') {
            c = lower(c);
            ++t.i;
        } else if (nx == ' ') {
            ++t.i;
        }

        int note = 0;
        switch (c) {
            case 'O':
                play_octave = static_cast<int16_t>(limited(t.number(), 0, 6));
                continue;
            case 'T':
                play_tempo = static_cast<int16_t>(limited(t.number(), 32, 255));
                continue;
            case 'L':
                // L0 would make every following note divide by zero; 1 is the
                // longest length there is.
                play_length = static_cast<int16_t>(limited(t.number(), 1, 64));
                continue;
            case 'M': {
                const char m = t.at();
                if (m == '\0') continue;
                ++t.i;
                if (m == 'N' || m == 'S' || m == 'L') play_mode = m;
                continue;
            }
            case 'N':
                note = limited(t.number(), 0, 84);
                break;
            case 'P':
                c = 'N';
                break;
            default:
                break;
        }

        int length = is_digit(t.at()) ? t.number() : 0;
        if (length == 0) length = play_length < 1 ? 1 : play_length;
        // Each dot makes the length half as large again; past 64 the note
        // takes no time already, so the length stops growing there.
        while (t.at() == '.') {
            if (length <= 64) length = length * 3 / 2;
            ++t.i;
        }
        play_note(c, t.at(), note, length);
    }
    platform::speaker_off();
}
