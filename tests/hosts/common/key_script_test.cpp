/*
 * Checks the text form of inputs in both directions. parse_key_script turns a script of tokens
 * separated by white space into timed Input values, and input_token writes one input back as a
 * token without its time. The tests cover names and timing, refusals and their messages, the
 * latest allowed time, the characters the PC keyboard makes of typed tokens, and the non-key
 * inputs. The last test formats a large set of inputs and parses them back.
 */
#include "hosts/common/key_script.h"

#include <gtest/gtest.h>

#include "pc/keyboard.h"

namespace {

using hosts::Input;
// Modifier bits of a struck key. The held inputs further down use the pc::shift_flag bits instead.
constexpr unsigned S = pc::mod_shift, A = pc::mod_alt;

// A refused script is recorded as a failure but does not stop the caller, which still gets
// whatever keys holds. Callers therefore check the size or use at() before reading an element.
std::vector<Input> parse(const std::string& script) {
    std::vector<Input> keys;
    std::string error;
    EXPECT_TRUE(hosts::parse_key_script(script, &keys, &error)) << script << ": " << error;
    return keys;
}

TEST(KeyScript, ParsesKeysAndTimes) {
    struct Case {
        std::string script;
        std::vector<Input> keys;
    };
    // Inputs are written as time, scan code, modifiers, grey. Without a time token a key comes 50
    // ms after the one before, so "a b  c" gives 0, 50 and 100. Time tokens in a row add up: "a
    // @1000 +200 b" puts b at 1200. A lone + or @ is the character itself; only digits after it
    // make it a time.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"a", {{0, 0x1E, 0, false}}},
        {"A", {{0, 0x1E, S, false}}},
        {"a b  c", {{0, 0x1E, 0, false}, {50, 0x30, 0, false}, {100, 0x2E, 0, false}}},
        {"7 & ? / ~ ` \" '",
         {{0, 0x08, 0, false},
          {50, 0x08, S, false},
          {100, 0x35, S, false},
          {150, 0x35, 0, false},
          {200, 0x29, S, false},
          {250, 0x29, 0, false},
          {300, 0x28, S, false},
          {350, 0x28, 0, false}}},
        {"+ @ =", {{0, 0x0D, S, false}, {50, 0x03, S, false}, {100, 0x0D, 0, false}}},
        {"space ENTER Esc backspace tab",
         {{0, 0x39, 0, false},
          {50, 0x1C, 0, false},
          {100, 0x01, 0, false},
          {150, 0x0E, 0, false},
          {200, 0x0F, 0, false}}},
        {"up down left right",
         {{0, 0x48, 0, true}, {50, 0x50, 0, true}, {100, 0x4B, 0, true}, {150, 0x4D, 0, true}}},
        {"f1 F10 f2", {{0, 0x3B, 0, false}, {50, 0x44, 0, false}, {100, 0x3C, 0, false}}},
        {"alt-s ALT-J Alt-m alt-a alt-z",
         {{0, 0x1F, A, false},
          {50, 0x24, A, false},
          {100, 0x32, A, false},
          {150, 0x1E, A, false},
          {200, 0x2C, A, false}}},
        {"kp0 kp5 KP9", {{0, 0x52, 0, false}, {50, 0x4C, 0, false}, {100, 0x49, 0, false}}},
        // Timing: +MS after the previous key, @MS from the start.
        {"+300 a", {{300, 0x1E, 0, false}}},
        {"a +1000 b c", {{0, 0x1E, 0, false}, {1000, 0x30, 0, false}, {1050, 0x2E, 0, false}}},
        {"@2000 esc y", {{2000, 0x01, 0, false}, {2050, 0x15, 0, false}}},
        {"a @10 b", {{0, 0x1E, 0, false}, {10, 0x30, 0, false}}},
        {"a +0 b", {{0, 0x1E, 0, false}, {0, 0x30, 0, false}}},
        {"a @1000 +200 b", {{0, 0x1E, 0, false}, {1200, 0x30, 0, false}}},
        {"a +100 +100 b", {{0, 0x1E, 0, false}, {200, 0x30, 0, false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.script), c.keys) << "script: " << c.script;
}

// Times may not pass 10000000000 ms, and the token that crosses the limit is the one named. In
// "@9999999990 a b" that is b, because the usual 50 ms gap would put it at 10000000040. A time
// with no key after it is refused too, and a byte that cannot be printed shows as a question mark.
TEST(KeyScript, RefusesBadTokensNamingThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"a bogus-token b", "bogus-token"},
        {"f11", "f11"},
        {"f0", "f0"},
        {"kp10", "kp10"},
        {"alt-1", "alt-1"},
        {"alt-", "alt-"},
        {"ctrl-a", "ctrl-a"},
        {"+12x a", "+12x"},
        {"a +500", "+500"},
        {"\x80", "?"},
        {"@10000000001 a", "@10000000001"},
        {"@9999999999 a +2 b", "+2"},
        {"@9999999990 a b", "b"},
        {"+6000000000 a +4000000001 b", "+4000000001"},
    };
    for (const auto& [script, token] : cases) {
        std::vector<Input> keys;
        std::string error;
        EXPECT_FALSE(hosts::parse_key_script(script, &keys, &error)) << script;
        // The quotes are part of the search; a bare b could match a letter elsewhere in the
        // message.
        EXPECT_NE(error.find("'" + token + "'"), std::string::npos) << script << ": " << error;
    }
}

// The limit itself is allowed, whether reached by one @ time or by a sum: 6000000000 + 4000000000.
// It does not fit in 32 bits. The bad token is 1048576 characters long, so the message has to cut
// it, keeping its start.
TEST(KeyScript, TimesReachTheLatestRunTimeAndAHugeBadTokenGivesAShortMessage) {
    EXPECT_EQ(parse("@10000000000 a").at(0).at_ms, 10'000'000'000u);
    EXPECT_EQ(parse("+6000000000 a +4000000000 b").at(1).at_ms, 10'000'000'000u);
    std::vector<Input> keys;
    std::string error;
    EXPECT_FALSE(hosts::parse_key_script("a " + std::string(1 << 20, 'x'), &keys, &error));
    EXPECT_LT(error.size(), 120u) << error;
    EXPECT_NE(error.find("'xxxxxxxx"), std::string::npos) << error;
}

// Runs from 0x21 to 0x7E; space is left out because it separates tokens and is written by name.
TEST(KeyScript, TypedCharactersComeOutOfTheBiosAsWritten) {
    // Every printable character a script can name reaches the program as itself.
    for (int c = 0x21; c < 0x7F; ++c) {
        std::string script(1, static_cast<char>(c));
        std::vector<Input> keys = parse(script);
        ASSERT_EQ(keys.size(), 1u) << script;
        pc::Keyboard kb;
        // No locks or held keys, so the result rests on the parsed modifiers alone.
        kb.flags = 0;
        // The low byte of the word is the character; the mask drops the rest.
        EXPECT_EQ(kb.translate(keys[0].scan, keys[0].mods, keys[0].grey) & 0xFF, c) << script;
    }
}

TEST(KeyScript, ReadsTheOtherInputsAndAnyKey) {
    using hosts::InputKind;
    auto input = [](InputKind kind) {
        Input k;
        k.kind = kind;
        return k;
    };
    Input stick = input(InputKind::stick);
    stick.x = 0;
    stick.y = 255;
    Input held = input(InputKind::held);
    held.held = pc::shift_flag::left_shift | pc::shift_flag::alt;
    Input down = input(InputKind::button_down), up = input(InputKind::button_up);
    down.button = 2;
    up.button = 1;
    // The last value is the character the layout gives, which overrides what the place would type
    // on a US keyboard.
    Input layout{0, 0x10, S, false, 0x41};  // AZERTY: the Q place types A
    const std::pair<std::string, Input> cases[] = {
        {"stick:0,255", stick},
        {"held:lshift+alt", held},
        {"HELD:none", input(InputKind::held)},
        {"button2-down", down},
        {"button1-up", up},
        {"close", input(InputKind::close)},
        {"lock", input(InputKind::lock)},
        {"UNLOCK", input(InputKind::unlock)},
        {"key:10+shift=41", layout},
        {"key:4B+ctrl+alt+grey", {0, 0x4B, pc::mod_ctrl | A, true}},
        {"key:1e", {0, 0x1E, 0, false}},
    };
    // Capitals in some tokens show that names are read without regard to case.
    for (const auto& [token, want] : cases) {
        std::vector<Input> got = parse(token);
        ASSERT_EQ(got.size(), 1u) << token;
        EXPECT_EQ(got[0], want) << token;
    }
    // Stick values stop at 255, scan codes run from 01 to 7F and take two hex digits, as do
    // characters. A held Shift must name its side and no flag may be given twice.
    for (const char* bad : {"stick:1,256", "stick:1", "stick:,3", "held:shift", "held:alt+alt",
                            "button3-down", "key:", "key:1", "key:00", "key:80", "key:1e+meta",
                            "key:1e=4", "key:1e=xyz", "closed", "locked", "lock:on"}) {
        std::vector<Input> keys;
        std::string error;
        EXPECT_FALSE(hosts::parse_key_script(bad, &keys, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << bad << ": " << error;
    }
}

TEST(KeyScript, EveryInputReadsBackFromItsToken) {
    // Every key with every modifier, grey or not, with a layout character or
    // without, and the other inputs: formatted, then parsed, the same.
    std::vector<Input> inputs;
    // That is 127 codes, 8 modifier sets, 2 grey states and 4 characters, 8128 inputs. Here -1 is
    // no character, which must not be confused with character 0.
    for (int scan = 1; scan < 0x80; ++scan)
        for (unsigned mods = 0; mods < 8; ++mods)
            for (bool grey : {false, true})
                for (int16_t character : {-1, 0, 0x41, 0xE9})
                    inputs.push_back({0, static_cast<uint8_t>(scan), mods, grey, character});
    for (uint16_t held = 0; held < 16; ++held) {
        Input k;
        k.kind = hosts::InputKind::held;
        k.held = held;
        inputs.push_back(k);
    }
    for (int x : {0, 1, 128, 255}) {
        Input k;
        k.kind = hosts::InputKind::stick;
        k.x = static_cast<uint8_t>(x);
        // Makes the two axes differ, as in 1 and 254, so that swapping them would be noticed.
        k.y = static_cast<uint8_t>(255 - x);
        inputs.push_back(k);
    }
    for (auto kind : {hosts::InputKind::button_down, hosts::InputKind::button_up})
        for (uint8_t b : {1, 2}) {
            Input k;
            k.kind = kind;
            k.button = b;
            inputs.push_back(k);
        }
    for (auto kind : {hosts::InputKind::close, hosts::InputKind::lock, hosts::InputKind::unlock}) {
        Input k;
        k.kind = kind;
        inputs.push_back(k);
    }

    // The inputs go into one script, each after its own @ time, so the 50 ms default gap plays no
    // part. The loop stores the time in the input as well, which makes the list itself the
    // expected result.
    std::string script;
    uint64_t t = 0;
    for (Input& k : inputs) {
        k.at_ms = t;
        script += "@" + std::to_string(t) + " " + hosts::input_token(k) + "\n";
        t += 7;
    }
    EXPECT_EQ(parse(script), inputs);
    // The plain names stay plain.
    EXPECT_EQ(hosts::input_token({0, 0x1E, S, false}), "A");
    // The grey flag makes this the arrow; keypad 8 has the same scan code without it.
    EXPECT_EQ(hosts::input_token({0, 0x48, 0, true}), "up");
    EXPECT_EQ(hosts::input_token({0, 0x1F, A, false}), "alt-s");
}

}  // namespace
