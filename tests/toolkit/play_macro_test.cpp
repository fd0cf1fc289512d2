// Play macros heard through the speaker record of the headless clock: what
// each text plays, the play state it leaves, and random texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fuzz/entries.h"
#include "support/sound_state.h"
#include "support/speaker_runs.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

using testing_support::heard;
using testing_support::reset_sound_state;
using testing_support::Sound;

struct MacroSound {
    const char* macro;
    std::vector<Sound> sounds;
};

TEST(PlayMacro, WhatTheSpeakerPlays) {
    // At tempo 120 a note of length n lasts 42 * (64 / n) ms before the mode
    // factor (7/8 normal, 3/4 staccato, 1 legato).
    const MacroSound cases[] = {
        {"mbl64n60", {{1976, 36}}},
        {"P48", {{0, 36}}},
        {"P4", {{0, 588}}},
        {"p", {{0, 2352}}},  // length 0 takes play_length (1)
        // Octave 3 D sharp for 294 ms, octave 3 F for 64/28 = 2: 84 * 7/8.
        {"mfo0l8n40l28n42o4", {{622, 294}, {698, 73}}},
        // Repeated notes run together; the "c#" is C sharp.
        {"mbl16o4ddebcac#ggf",
         {{1175, 294},
          {1318, 147},
          {1976, 147},
          {1046, 147},
          {1760, 147},
          {1109, 147},
          {1568, 294},
          {1397, 147}}},
        {"l64c+f#g+a#d#", {{1109, 36}, {1480, 36}, {1661, 36}, {1865, 36}, {1245, 36}}},
        // Tempo is clamped to 32..255: (288 - t) / 4 per 64th.
        {"t300l64c", {{1046, 7}}},
        {"t10l64c", {{1046, 56}}},
        {"t200l16c", {{1046, 77}}},
        // A dot makes the length half as large again, so the note shorter.
        {"mll32e", {{1318, 84}}},
        {"mll32e.", {{1318, 42}}},
        {"mll4e..", {{1318, 294}}},  // 4 -> 6 -> 9: 42 * 7
        // A flat takes play_length; the minus then plays nothing with its own length.
        {"mll8b-4", {{1865, 336}}},
        {"mll8e-", {{1245, 336}}},
        {"mll8c-", {{1046, 336}}},  // C has no flat
        {"mll8d-16e", {{1109, 336}, {1318, 336}}},
        // E sharp, B sharp and stray characters play nothing and take no time.
        {"mll64e#b#x9:c", {{1046, 42}}},
        // Modes; a note sounds on into the next until a rest stops it.
        {"msl64cp64d", {{1046, 31}, {0, 31}, {1175, 31}}},
        {"mnl64cd", {{1046, 36}, {1175, 36}}},
        {"mxl64c", {{1046, 36}}},  // an unknown mode is ignored
        // N0 is a rest; N1 octave 0 C, N84 octave 6 B; N takes three digits at most.
        {"mll64n0", {{0, 42}}},
        {"mll64n1n84n99", {{65, 42}, {7902, 84}}},
        {"mln0604", {{1976, 672}}},
        // The octave and the length are limited.
        {"mll64o9c", {{4186, 42}}},
        {"mll99c", {{1046, 42}}},
        {"mll0c", {{1046, 2688}}},  // L0 is taken as L1
        // One space after a command letter is skipped.
        {"ml l 64 c", {{1046, 42}}},
        // Commands at the very end without their number.
        {"mll64co", {{1046, 42}}},
        {"mll64cm", {{1046, 42}}},
        {"", {}},
    };
    TestPc pc(adapter_config(pc::Adapter::ega));
    for (const MacroSound& c : cases) {
        SCOPED_TRACE(c.macro);
        reset_sound_state();
        const uint64_t start = pc.machine.now_ms();
        play_macro(c.macro);
        EXPECT_EQ(heard(pc, start), c.sounds);
        EXPECT_EQ(pc.machine.speaker.hz(), 0u);

        // With the sound off: the same time, not a sound.
        reset_sound_state();
        sound_on = 0;
        const uint64_t silent_start = pc.machine.now_ms();
        play_macro(c.macro);
        uint64_t total = 0;
        for (const Sound& s : c.sounds) total += s.ms;
        const std::vector<Sound> silence =
            total ? std::vector<Sound>{{0, total}} : std::vector<Sound>{};
        EXPECT_EQ(heard(pc, silent_start), silence);
    }
}

TEST(PlayMacro, StateCarriesOverFromOneMacroToTheNext) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    reset_sound_state();
    play_macro("mfo0l8n40l28n42o4");
    EXPECT_EQ(play_octave, 4);
    EXPECT_EQ(play_length, 28);
    play_macro("ms t300");
    EXPECT_EQ(play_tempo, 255);
    EXPECT_EQ(play_mode, 'S');
    play_macro("T10");
    EXPECT_EQ(play_tempo, 32);
    const uint64_t start = pc.machine.now_ms();
    play_macro("o2a");  // length 28 and staccato at tempo 32: 64 * 2 * 3/4
    EXPECT_EQ(heard(pc, start), (std::vector<Sound>{{440, 96}}));
}

TEST(PlayMacro, TheTextIsOnlyRead) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    reset_sound_state();
    char text[] = "mbl64c#e-g";
    play_macro(text);
    EXPECT_STREQ(text, "mbl64c#e-g");
}

// Random texts through the interpreter: each ends, within the longest time its
// characters could take, with the speaker off, and takes the same time silent.
TEST(PlayMacro, RandomTextsEndAndKeepTheirTimeWithSoundOff) {
    fuzz_entries::MacroMachine machine(pc::Adapter::ega);
    std::mt19937 rng(1985);
    const std::string alphabet = "ABCDEFGNPOTLMSabcdefgnpotlms0123456789#+-. ";
    std::vector<uint8_t> bytes;
    for (int n = 0; n < 20000; ++n) {
        bytes.resize(rng() % 24);
        for (auto& b : bytes)
            b = rng() % 8 == 0 ? static_cast<uint8_t>(rng()) : alphabet[rng() % alphabet.size()];
        const std::string text(bytes.begin(), bytes.end());
        const uint64_t loud = fuzz_entries::play_macro_bytes(machine, bytes.data(), bytes.size());
        ASSERT_LE(loud, bytes.size() * fuzz_entries::longest_note_ms) << text;
        ASSERT_EQ(machine.pc.machine.speaker.hz(), 0u) << text;
        ASSERT_GE(play_octave, 0);
        ASSERT_LE(play_octave, 6);
        ASSERT_GE(play_length, 1);
        ASSERT_LE(play_length, 64);
        const uint64_t silent =
            fuzz_entries::play_macro_bytes(machine, bytes.data(), bytes.size(), 0);
        ASSERT_EQ(silent, loud) << text;
        ASSERT_TRUE(machine.pc.host.sound_changes().empty()) << text;
    }
}

}  // namespace
