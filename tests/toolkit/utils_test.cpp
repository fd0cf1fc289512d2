// Drawing without repeats, parity, exchanging values and the keyboard helpers.
#include "toolkit/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pc/keyboard.h"
#include "platform/bios.h"
#include "platform/timing.h"
#include "support/test_pc.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

TEST(DrawUnused, EachNumberOnceThenMinusOne) {
    random_seed(99);
    // The flags are shared by the whole program and draw_unused marks each number it hands out, so
    // they are cleared here to keep earlier draws from counting.
    std::fill(std::begin(used_flags), std::end(used_flags), 0);
    std::vector<int> drawn;
    for (int i = 0; i < 12; ++i) drawn.push_back(draw_unused(12));
    std::vector<int> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_NE(drawn, sorted);  // not simply in order
    EXPECT_EQ(draw_unused(12), -1);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(used_flags[k], 1) << k;
    // The bound of 12 holds for the marks too: the entry just above it stays free.
    EXPECT_EQ(used_flags[13], 0);
}

TEST(DrawUnused, SearchesUpwardsBeforeDownwards) {
    // Only 2 and 9 free: a pick of 1 or 2 finds 2, every other pick finds 9
    // (3..8 upwards, 10..12 downwards), so 9 comes about five times as often.
    random_seed(4);
    int nines = 0, twos = 0;
    for (int trial = 0; trial < 1200; ++trial) {
        // Every trial needs a fresh table, because the draw marks its result as used and would
        // leave only one free number for the next.
        std::fill(std::begin(used_flags), std::end(used_flags), 1);
        used_flags[2] = used_flags[9] = 0;
        const int k = draw_unused(12);
        ASSERT_TRUE(k == 2 || k == 9) << k;
        (k == 9 ? nines : twos)++;
        ASSERT_EQ(used_flags[k], 1);
    }
    // Ten of the twelve picks (3 to 12) lead to 9 and two lead to 2, so 1200 trials give about
    // 1000 and 200. The seed is fixed, so the counts repeat from run to run.
    EXPECT_NEAR(nines, 1000, 60);
    EXPECT_NEAR(twos, 200, 60);
}

TEST(DrawUnused, StaysInsideTheTable) {
    random_seed(5);
    std::fill(std::begin(used_flags), std::end(used_flags), 0);
    EXPECT_EQ(draw_unused(0), -1);
    EXPECT_EQ(draw_unused(-4), -1);
    // A bound of 1000 is cut to the table's last number, 39: exactly 39 draws succeed and the next
    // one finds nothing.
    for (int i = 0; i < 39; ++i) {
        const int k = draw_unused(1000);
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 39);
    }
    EXPECT_EQ(draw_unused(1000), -1);
}

TEST(Parity, OddAndEvenKeepTheSignOfTheRemainder) {
    // The even result is the odd one less 1: -3 leaves remainder -1, which gives -1 and -2.
    const struct {
        int16_t v, odd, even;
    } cases[] = {{0, 0, -1},  {1, 1, 0},     {2, 0, -1},      {7, 1, 0},       {-3, -1, -2},
                 {-4, 0, -1}, {32767, 1, 0}, {-32768, 0, -1}, {-32767, -1, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(is_odd(c.v), c.odd) << c.v;
        EXPECT_EQ(is_even(c.v), c.even) << c.v;
    }
}

TEST(ExchangeValues, SwapsTheTwo) {
    int16_t a = -7, b = 32000;
    exchange_values(&a, &b);
    EXPECT_EQ(a, 32000);
    EXPECT_EQ(b, -7);
    // Both pointers name the same variable, whose value must survive; an exchange by repeated XOR
    // would leave 0.
    exchange_values(&a, &a);
    EXPECT_EQ(a, 32000);
}

TEST(Keys, FlushEmptiesTheBufferAndKeepsLaterKeys) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    display_init();
    pc.host.type_key(5, 0x1E);  // a
    pc.host.type_key(6, pc::scan::f1);
    pc.host.type_key(7, pc::scan::enter);
    pc.host.type_key(100, 0x30);  // b, typed later
    // At 10 ms the first three keys have arrived, while b is not due until 100 ms.
    platform::delay_ms(10);
    ASSERT_TRUE(platform::bios_key_waiting());
    flush_keys();
    EXPECT_FALSE(platform::bios_key_waiting());
    flush_keys();  // nothing waiting: returns without waiting for the next key
    EXPECT_LT(pc.machine.now_ms(), 100u);
    platform::delay_ms(100);
    uint16_t word = 0;
    ASSERT_TRUE(platform::bios_key_waiting(&word));
    // The low byte of a BIOS key word holds the character, the high byte the scan code.
    EXPECT_EQ(word & 0xFF, 'b');
}

TEST(Keys, ReadKeyGivesTheScanCodeOfExtendedKeys) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    display_init();
    pc.host.type_key(1, pc::scan::f1);
    pc.host.type_key(2, 0x27);  // ;
    pc.host.type_key(3, pc::scan::up, pc::mod_none, true);
    pc.host.type_key(4, 0x1E);  // a
    pc.host.type_key(5, pc::scan::enter);
    // F1 has no character, so its scan code 59 comes back, the same number as the semicolon's
    // character code on the next read; the result alone cannot tell them apart.
    EXPECT_EQ(read_key(), 59);
    EXPECT_EQ(read_key(), 59);
    EXPECT_EQ(read_key(), 72);
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), 13);
}

}  // namespace
