/*
 * Checks how a key event from a window system becomes what a PC program reads from its keyboard.
 * An event carries the key's place, the held flags, a repeat mark, the label on the key and the
 * text it typed. The first two tests push single events through struck_key and press_key into a
 * pc::Keyboard and compare the stored word. The third runs a sequence through held_inputs and
 * key_inputs, which share the held state last sent. The last covers keys whose character may
 * arrive later.
 */
#include "hosts/common/key_input.h"

#include <gtest/gtest.h>

#include <string>

#include "hosts/common/key_script.h"
#include "pc/keyboard.h"

namespace {

using hosts::KeyEvent;
namespace f = pc::shift_flag;

// Held flag bits: left Shift, right Shift, Ctrl, Alt.
constexpr uint16_t L = f::left_shift, R = f::right_shift, C = f::ctrl, A = f::alt;

// The key word the key stores on a keyboard with NumLock as given; 0: nothing.
uint16_t word_of(const KeyEvent& event, bool num_lock = true) {
    // The event goes the whole way: struck_key decides whether and what it strikes, press_key puts
    // that into an empty keyboard, and the word is taken back out. The result is 0 when no key is
    // struck, and also when the keyboard ends up with any number of words other than one.
    std::optional<hosts::Input> key = hosts::struck_key(event);
    if (!key) return 0;
    pc::Keyboard keyboard;
    // Only NumLock is set here. Shift, Ctrl and Alt from the event are not copied to the
    // keyboard's flags, so they can affect the word only through the struck key.
    keyboard.flags = num_lock ? f::num_lock : 0;
    hosts::press_key(keyboard, *key);
    return keyboard.count() == 1 ? keyboard.take() : 0;
}

// The high byte of a word is a scan code and the low byte a character of the PC set: ö at place
// 0x27 gives 0x2794. With Alt and a letter the low byte is 0 and the label picks the scan code,
// not the place: the German key at 0x15 is labelled z, so it gives 0x2C00, the word for Alt with
// the US Z place. Without Alt the key's own place stays in the word, as in 0x157A for the same
// key.
TEST(KeyInput, KeysActAsTheirLabelsSayOnUsGermanAndFrenchLayouts) {
    struct Case {
        const char* layout;
        uint8_t scan;
        uint16_t held;
        char32_t label, typed;
        uint16_t word;
    } cases[] = {
        {"us", 0x15, 0, U'y', U'y', 0x1579},
        {"us", 0x31, L, U'n', U'N', 0x314E},
        {"us", 0x02, 0, U'1', U'1', 0x0231},
        {"us", 0x02, L, U'1', U'!', 0x0221},
        {"us", 0x32, A, U'm', U'm', 0x3200},
        {"us", 0x32, A, U'm', 0, 0x3200},  // no text with Alt
        {"us", 0x02, A, U'1', 0, 0x7800},
        {"us", 0x2E, C, U'c', 0, 0x2E03},
        {"us", 0x1E, 0, 0, U'a', 0x1E61},  // the label unknown
        // German: Y and Z swapped, umlauts, AltGr, a dead key, the 102nd key.
        {"de", 0x2C, 0, U'y', U'y', 0x2C79},
        {"de", 0x2C, L, U'y', U'Y', 0x2C59},
        {"de", 0x15, 0, U'z', U'z', 0x157A},
        {"de", 0x31, 0, U'n', U'n', 0x316E},
        {"de", 0x32, A, U'm', U'm', 0x3200},
        {"de", 0x1F, A, U's', 0, 0x1F00},
        {"de", 0x24, A, U'j', 0, 0x2400},
        {"de", 0x15, A, U'z', 0, 0x2C00},
        {"de", 0x2C, A, U'y', 0, 0x1500},
        {"de", 0x03, L, U'2', U'"', 0x0322},
        {"de", 0x08, 0, U'7', U'7', 0x0837},
        {"de", 0x27, 0, U'ö', U'ö', 0x2794},
        {"de", 0x1A, L, U'ü', U'Ü', 0x1A9A},
        {"de", 0x0C, 0, U'ß', U'ß', 0x0CE1},
        {"de", 0x10, 0, U'q', U'@', 0x1040},      // AltGr as its own level
        {"de", 0x10, C | A, U'q', U'@', 0x1040},  // AltGr as Ctrl+Alt
        {"de", 0x12, 0, U'e', U'€', 0},           // not in the PC set
        {"de", 0x29, 0, U'^', 0, 0},              // dead key
        {"de", 0x56, 0, U'<', U'<', 0x563C},
        // French: digits with Shift, A/Q and Z/W swapped, M beside L.
        {"fr", 0x02, 0, U'&', U'&', 0x0226},
        {"fr", 0x02, L, U'&', U'1', 0x0231},
        {"fr", 0x0A, L, U'ç', U'9', 0x0A39},
        {"fr", 0x0B, L, U'à', U'0', 0x0B30},
        {"fr", 0x03, 0, U'é', U'é', 0x0382},
        {"fr", 0x27, 0, U'm', U'm', 0x276D},
        {"fr", 0x27, A, U'm', U'm', 0x3200},
        {"fr", 0x32, A, U',', 0, 0},  // the comma where US has M is no Alt-M
        {"fr", 0x32, 0, U',', U',', 0x322C},
        {"fr", 0x10, A, U'a', 0, 0x1E00},
        {"fr", 0x1E, A, U'q', 0, 0x1000},
        {"fr", 0x1F, A, U's', 0, 0x1F00},
        {"fr", 0x24, A, U'j', 0, 0x2400},
        {"fr", 0x15, 0, U'y', U'y', 0x1579},
        {"fr", 0x31, L, U'n', U'N', 0x314E},
        {"fr", 0x29, 0, U'²', U'²', 0x29FD},
        {"fr", 0x02, A, U'&', 0, 0x7800},  // Alt with the top row stays Alt-1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << " scan " << std::hex << int(c.scan)
                                        << " held " << c.held << " typed U+" << int(c.typed));
        // The false after the held flags is the repeat mark; these are all first presses.
        EXPECT_EQ(word_of({{c.scan, false}, c.held, false, c.label, c.typed}), c.word);
    }
}

// No label is given in these cases, so the place has to settle the meaning even where text is
// reported. The keypad's decimal key gives 0x2E, a full stop, though the host typed a comma.
// Keypad 7 gives 0x4737 with NumLock and 0x4700 without, and right Shift turns keypad 2 back into
// the cursor key, 0x5000, while NumLock is on.
TEST(KeyInput, KeysWithoutCharactersKeepTheirBiosMeaning) {
    struct Case {
        uint8_t scan;
        bool grey;
        uint16_t held;
        char32_t typed;  // what a window system may report for the key
        bool num_lock;
        uint16_t word;
    } cases[] = {
        {pc::scan::enter, false, 0, U'\r', true, 0x1C0D},
        {pc::scan::esc, false, 0, 0x1B, true, 0x011B},
        {pc::scan::backspace, false, 0, 0, true, 0x0E08},
        {pc::scan::tab, false, 0, U'\t', true, 0x0F09},
        {pc::scan::space, false, 0, U' ', true, 0x3920},
        {pc::scan::f1, false, 0, 0, true, 0x3B00},
        {pc::scan::f10, false, 0, 0, true, 0x4400},
        {pc::scan::up, true, 0, 0, true, 0x4800},
        {pc::scan::left, true, 0, 0, false, 0x4B00},
        {pc::scan::kp7, true, 0, 0, true, 0x4700},     // Home
        {pc::scan::kp_dot, true, 0, 0, true, 0x5300},  // Delete
        // The keypad follows the PC's NumLock, not the character the host typed.
        {pc::scan::kp7, false, 0, U'7', true, 0x4737},
        {pc::scan::kp7, false, 0, U'7', false, 0x4700},
        {pc::scan::kp8, false, 0, 0, true, 0x4838},
        {pc::scan::kp2, false, R, 0, true, 0x5000},
        {pc::scan::kp_plus, false, 0, 0, true, 0x4E2B},
        {pc::scan::kp_minus, false, 0, 0, false, 0x4A2D},
        {pc::scan::kp_dot, false, 0, U',', true, 0x532E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scan " << std::hex << int(c.scan) << " grey " << c.grey
                                        << " held " << c.held);
        EXPECT_EQ(word_of({{c.scan, c.grey}, c.held, false, 0, c.typed}, c.num_lock), c.word);
    }
}

// A typist's run of keys, each down (or repeating) with what is held, or up:
// the inputs each makes, as key-script tokens.
TEST(KeyInput, HeldChangesComeFirstAndOnlyKeysThatStrikeArePressed) {
    // One event of the run and the tokens expected from it. In a token such as key:1e+shift=41, 1e
    // is the scan code and 41 the character in hex, here A.
    struct Step {
        const char* what;
        bool up;  // a key went up: only what is held now counts
        KeyEvent event;
        std::vector<std::string> made;
    } steps[] = {
        {"left Shift down", false, {{0x2A, false}, L}, {"held:lshift"}},
        {"left Shift repeats", false, {{0x2A, false}, L, true}, {}},
        {"Shift-A", false, {{0x1E, false}, L, false, U'a', U'A'}, {"key:1e+shift=41"}},
        {"right Shift as well", false, {{0x36, false}, L | R}, {"held:lshift+rshift"}},
        {"left Shift up", true, {{}, R}, {"held:rshift"}},
        {"Caps Lock down", false, {{0x3A, false}, R}, {"key:3a+shift"}},
        {"Caps Lock held", false, {{0x3A, false}, R, true}, {}},
        {"Num Lock held", false, {{0x45, false}, R, true}, {}},
        {"A repeats", false, {{0x1E, false}, R, true, U'a', U'A'}, {"key:1e+shift=41"}},
        {"right Shift up", true, {{}, 0}, {"held:none"}},
        {"nothing changed", true, {{}, 0}, {}},
        {"Alt down", false, {{0x38, false}, A}, {"held:alt"}},
        {"Alt-M, German: M's label, no text", false, {{0x32, false}, A, false, U'm'}, {"alt-m"}},
        {"Alt, French: the comma where US has M", false, {{0x32, false}, A, false, U','}, {}},
        {"Alt-M, French: M beside L", false, {{0x27, false}, A, false, U'm', U'm'}, {"alt-m"}},
        {"Ctrl with Alt", false, {{0x1D, false}, A | C}, {"held:ctrl+alt"}},
        {"AltGr-Q, German: the layout's own @",
         false,
         {{0x10, false}, A | C, false, U'q', U'@'},
         {"key:10+ctrl+alt=40"}},
        {"Ctrl and Alt up", true, {{}, 0}, {"held:none"}},
        {"a dead key", false, {{0x29, false}, 0, false, U'^'}, {}},
        {"Shift with the French top row: held and the key at once",
         false,
         {{0x02, false}, L, false, U'&', U'1'},
         {"held:lshift", "key:02+shift=31"}},
        {"a grey arrow with Shift", false, {{0x48, true}, L}, {"key:48+shift+grey"}},
    };
    // Kept across the whole table, so the steps depend on their order. The first step leaves left
    // Shift in it, which is why the repeat that follows makes nothing. Moving or removing a step
    // changes what later ones should make.
    uint16_t held_sent = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        std::vector<hosts::Input> made;
        // A release is passed on only as the new held flags; the key that went up is not named. A
        // press goes through key_inputs, which can make a held change and a key together: Shift
        // with the French top row gives held:lshift first, then key:02+shift=31.
        if (s.up)
            hosts::held_inputs(s.event.held, &held_sent, &made);
        else
            hosts::key_inputs(s.event, &held_sent, &made);
        std::vector<std::string> tokens;
        // Comparing tokens rather than Input values keeps the table short and lets a failure print
        // readable text.
        for (const hosts::Input& in : made) tokens.push_back(hosts::input_token(in));
        EXPECT_EQ(tokens, s.made);
        // Must hold even when the step made no inputs, or the next step would report a change that
        // had already been sent or miss a new one.
        EXPECT_EQ(held_sent, s.event.held);
    }
}

// A key waits when it has a label that is a character but no text yet. Alt or Ctrl with a letter
// does not wait, because the label alone is enough to strike it, and neither do Enter, Space, the
// keypad, arrows and Shift, which need no text.
TEST(KeyInput, OnlyAKeyThatTypesACharacterWaitsForIt) {
    struct Case {
        const char* what;
        KeyEvent event;
        bool awaits;
    } cases[] = {
        {"a dead key", {{0x29, false}, 0, false, U'^'}, true},
        {"a letter whose text comes later", {{0x1E, false}, L, false, U'a'}, true},
        {"the 102nd key", {{0x56, false}, 0, false, U'<'}, true},
        {"a letter with its text", {{0x1E, false}, 0, false, U'a', U'a'}, false},
        {"Alt with a letter", {{0x32, false}, A, false, U'm'}, false},
        {"Ctrl with a letter", {{0x2E, false}, C, false, U'c'}, false},
        {"Enter", {{pc::scan::enter, false}}, false},
        {"Space", {{pc::scan::space, false}}, false},
        {"keypad 7", {{pc::scan::kp7, false}}, false},
        {"a grey arrow", {{pc::scan::up, true}}, false},
        {"left Shift", {{pc::scan::left_shift, false}, L}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hosts::awaits_character(c.event), c.awaits);
        // What waits strikes nothing yet.
        if (c.awaits) {
            // Checked only for waiting keys, since the reverse does not hold: a key that does not
            // wait may still strike nothing, as left Shift makes only a held change in the run
            // above.
            EXPECT_FALSE(hosts::struck_key(c.event).has_value());
        }
    }
}

}  // namespace
