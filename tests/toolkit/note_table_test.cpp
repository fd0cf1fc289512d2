// The note table: equal temperament from A at 440 Hz, with its three odd entries.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/sound.h"

namespace {

TEST(NoteFrequency, EqualTemperamentWithThreeOddEntries) {
    for (int k = 0; k < 84; ++k) {
        const long tempered = std::lround(440.0 * std::pow(2.0, (k - 33) / 12.0));
        const long expected = k == 6 ? 93 : k == 48 ? 1046 : k == 52 ? 1318 : tempered;
        EXPECT_EQ(note_frequency[k], expected) << k;
    }
    EXPECT_EQ(note_frequency[24], 262);
    EXPECT_EQ(note_frequency[83], 7902);
}

}  // namespace
