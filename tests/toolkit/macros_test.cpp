// The drawing-macro interpreter: the "TM" mark pixel for pixel, the reading
// rules as one table of cases, and random texts that must do no harm.
#include "toolkit/macros.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fuzz/entries.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

struct Stroke {  // a line in logical units, both ends included
    int x1, y1, x2, y2, colour;
};

class MacroScreen {
   public:
    explicit MacroScreen(pc::Adapter adapter) : pc(adapter_config(adapter)) { display_init(); }

    std::vector<uint8_t> snapshot() const {
        const auto& s = pc.machine.screen;
        std::vector<uint8_t> v;
        for (int y = 0; y < s.height(); ++y) v.insert(v.end(), s.row(y), s.row(y) + s.width());
        return v;
    }
    void clear() { pc.machine.screen.fill(0); }
    void place_pen(int x, int y, int colour) {
        pen_x = static_cast<int16_t>(x);
        pen_y = static_cast<int16_t>(y);
        pen_colour = static_cast<int16_t>(colour);
        set_colour(pen_colour);
    }
    // The same strokes drawn straight through the back-end's line.
    std::vector<uint8_t> reference(const std::vector<Stroke>& strokes) {
        clear();
        for (const Stroke& s : strokes) {
            set_colour(static_cast<int16_t>(s.colour));
            device_line(static_cast<int16_t>(s.x1 * scale_x), static_cast<int16_t>(s.y1),
                        static_cast<int16_t>(s.x2 * scale_x), static_cast<int16_t>(s.y2));
        }
        std::vector<uint8_t> v = snapshot();
        clear();
        return v;
    }
    int lit(int x, int y) const { return pc.machine.screen.get(x, y); }

    TestPc pc;
};

// With the pen at (280, 50) in LIGHTGRAY the macro draws a small "TM".
std::vector<Stroke> tm_strokes() {
    const int c = LIGHTGRAY;
    return {{280, 50, 280, 50, c}, {280, 50, 282, 50, c}, {282, 50, 284, 50, c},
            {282, 50, 282, 53, c}, {287, 53, 287, 50, c}, {287, 50, 289, 52, c},
            {289, 52, 291, 50, c}, {291, 50, 291, 53, c}};
}

TEST(DrawMacro, TrademarkOnEgaPixelForPixel) {
    MacroScreen m(pc::Adapter::ega);
    const std::vector<uint8_t> expected = m.reference(tm_strokes());
    pen_to(280, 50, LIGHTGRAY);
    draw_macro("r2nr2d3br5u3f2e2d3");
    EXPECT_EQ(m.snapshot(), expected);
    EXPECT_EQ(pen_x, 291);
    EXPECT_EQ(pen_y, 53);
    EXPECT_EQ(pen_colour, LIGHTGRAY);

    // R2 covers five device pixels and the N R2 after it four more: 560..568.
    for (int x = 558; x <= 570; ++x)
        EXPECT_EQ(m.lit(x, 50), x >= 560 && x <= 568 ? LIGHTGRAY : 0) << x;
    // D3 hangs from the middle; B R5 moves from 564 to 574 without a trace.
    for (int y = 50; y <= 53; ++y) EXPECT_EQ(m.lit(564, y), LIGHTGRAY) << y;
    for (int x = 565; x <= 573; ++x) EXPECT_EQ(m.lit(x, 53), 0) << x;
    for (int y = 50; y <= 53; ++y) {
        EXPECT_EQ(m.lit(574, y), LIGHTGRAY) << y;
        EXPECT_EQ(m.lit(582, y), LIGHTGRAY) << y;
    }
    // E2 rises two rows over four device columns: one pixel in each column.
    for (int x = 579; x <= 581; ++x) {
        int n = 0;
        for (int y = 48; y <= 54; ++y) n += m.lit(x, y) != 0;
        EXPECT_EQ(n, 1) << x;
    }
    EXPECT_EQ(m.lit(578, 52), LIGHTGRAY);
}

TEST(DrawMacro, TrademarkOnCgaPixelForPixel) {
    MacroScreen m(pc::Adapter::cga);
    const std::vector<uint8_t> expected = m.reference(tm_strokes());
    pen_to(280, 50, LIGHTGRAY);
    draw_macro("r2nr2d3br5u3f2e2d3");
    EXPECT_EQ(m.snapshot(), expected);
    for (int x = 279; x <= 285; ++x)
        EXPECT_EQ(m.lit(x, 50), x >= 280 && x <= 284 ? LIGHTGRAY : 0) << x;
    for (int x = 283; x <= 286; ++x) EXPECT_EQ(m.lit(x, 53), 0) << x;
    EXPECT_EQ(m.lit(289, 52), LIGHTGRAY);
    EXPECT_EQ(m.lit(291, 53), LIGHTGRAY);
    EXPECT_EQ(pen_x, 291);
    EXPECT_EQ(pen_y, 53);
}

struct MacroCase {
    const char* macro;
    int draw_colour;  // what the previous toolkit call left set (the pen colour is WHITE)
    std::vector<Stroke> strokes;
    int end_x, end_y, end_colour;
};

TEST(DrawMacro, ReadingRules) {
    MacroScreen m(pc::Adapter::ega);
    const int W = WHITE, R = LIGHTRED;
    const MacroCase cases[] = {
        // M is relative to the pen, with or without signs.
        {"M+3,-13", W, {{100, 100, 103, 87, W}}, 103, 87, W},
        {"M3,-13", W, {{100, 100, 103, 87, W}}, 103, 87, W},
        {"m-7,5", W, {{100, 100, 93, 105, W}}, 93, 105, W},
        // A stroke 40 long centred on the pen, which stays.
        {"NU20ND20", W, {{100, 100, 100, 80, W}, {100, 100, 100, 120, W}}, 100, 100, W},
        // B moves without drawing; N and B together do nothing.
        {"BR5", W, {}, 105, 100, W},
        {"NBR5", W, {}, 100, 100, W},
        {"BNR5", W, {}, 100, 100, W},
        // A bare letter at the end is carried out with 0: one more point.
        {"U5R", W, {{100, 100, 100, 95, W}, {100, 95, 100, 95, W}}, 100, 95, W},
        // The empty text is U 0: the pen point.
        {"", W, {{100, 100, 100, 100, W}}, 100, 100, W},
        // C switches to a literal colour for the strokes after it.
        {"R10C0L5", W, {{100, 100, 110, 100, W}, {110, 100, 105, 100, 0}}, 105, 100, 0},
        {"C12D4", W, {{100, 100, 100, 104, 12}}, 100, 104, 12},
        // Strokes take the colour in force, not the pen colour.
        {"R6", R, {{100, 100, 106, 100, R}}, 106, 100, W},
        // A minus anywhere in the number negates it.
        {"L-5", W, {{100, 100, 105, 100, W}}, 105, 100, W},
        {"L5-", W, {{100, 100, 105, 100, W}}, 105, 100, W},
        {"L2-0", W, {{100, 100, 120, 100, W}}, 120, 100, W},
        // Spaces are skipped even inside a number; a plus means nothing.
        {"l 1 0", W, {{100, 100, 90, 100, W}}, 90, 100, W},
        {"d+4 r +3", W, {{100, 100, 100, 104, W}, {100, 104, 103, 104, W}}, 103, 104, W},
        // Diagonals.
        {"E3F3G3H3",
         W,
         {{100, 100, 103, 97, W},
          {103, 97, 106, 100, W},
          {106, 100, 103, 103, W},
          {103, 103, 100, 100, W}},
         100,
         100,
         W},
        // U and D keep an x part; L takes none; other letters move by it alone.
        {"U2,3", W, {{100, 100, 102, 97, W}}, 102, 97, W},
        {"D-2,3", W, {{100, 100, 98, 103, W}}, 98, 103, W},
        {"L2,3", W, {{100, 100, 97, 100, W}}, 97, 100, W},
        {"X7", W, {{100, 100, 100, 100, W}}, 100, 100, W},
        {"X4,7", W, {{100, 100, 104, 100, W}}, 104, 100, W},
        // The number is read until the next prefix or letter.
        {"R3D2R",
         W,
         {{100, 100, 103, 100, W}, {103, 100, 103, 102, W}, {103, 102, 103, 102, W}},
         103,
         102,
         W},
        // A character below "A" becomes the letter without ending the command
        // before it: R5 is lost, "." moves by nothing.
        {"R5.R5", W, {{100, 100, 100, 100, W}, {100, 100, 105, 100, W}}, 105, 100, W},
        // A prefix ends the command before it; the letter stays for the next number.
        {"R4B", W, {{100, 100, 104, 100, W}}, 104, 100, W},
        {"R4B3", W, {{100, 100, 104, 100, W}}, 107, 100, W},
    };
    for (const MacroCase& c : cases) {
        SCOPED_TRACE(c.macro);
        const std::vector<uint8_t> expected = m.reference(c.strokes);
        m.place_pen(100, 100, WHITE);
        set_colour(static_cast<int16_t>(c.draw_colour));
        draw_macro(c.macro);
        EXPECT_EQ(m.snapshot(), expected);
        EXPECT_EQ(pen_x, c.end_x);
        EXPECT_EQ(pen_y, c.end_y);
        EXPECT_EQ(pen_colour, c.end_colour);
        m.clear();
    }
}

TEST(DrawMacro, NumbersWrapAsSixteenBits) {
    MacroScreen m(pc::Adapter::ega);
    // 99999 reads as 99999 - 65536·2 = -31073 + 65536... = -31073 in 16 bits.
    const struct {
        const char* macro;
        int end_x, end_y;
    } cases[] = {
        {"BR99999", 100 - 31073, 100},
        {"BD32767BD1", 100, 100 + 32767 + 1 - 65536},
        {"BL-32768", 100 - 32768, 100},  // -(-32768) stays -32768
        {"BM70000,-70000", 100 + 70000 - 65536, 100 - 70000 + 65536},
        {"BR1234567890123", 100 + static_cast<int16_t>(1234567890123LL & 0xFFFF), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.macro);
        m.place_pen(100, 100, WHITE);
        draw_macro(c.macro);
        EXPECT_EQ(pen_x, static_cast<int16_t>(c.end_x));
        EXPECT_EQ(pen_y, static_cast<int16_t>(c.end_y));
    }
    // A drawn stroke far off the canvas leaves the screen as it was.
    m.clear();
    m.place_pen(100, 100, WHITE);
    draw_macro("BR20000D5");
    EXPECT_EQ(m.snapshot(), std::vector<uint8_t>(640 * 200, 0));
}

TEST(DrawMacro, CaseDoesNotMatterAndTheTextIsOnlyRead) {
    MacroScreen m(pc::Adapter::ega);
    char upper[] = "E10D6R5D8L5D6H10";
    char lower[] = "e10d6r5d8l5d6h10";
    m.place_pen(50, 60, YELLOW);
    draw_macro(upper);
    const std::vector<uint8_t> first = m.snapshot();
    const int x = pen_x, y = pen_y;
    m.clear();
    m.place_pen(50, 60, YELLOW);
    draw_macro(lower);
    EXPECT_EQ(m.snapshot(), first);
    EXPECT_EQ(pen_x, x);
    EXPECT_EQ(pen_y, y);
    EXPECT_STREQ(lower, "e10d6r5d8l5d6h10");
    EXPECT_EQ(x, 50 + 10 + 5 - 5 - 10);
    EXPECT_EQ(y, 60 - 10 + 6 + 8 + 6 - 10);
}

// Random texts, mostly of macro characters, through the interpreter on an EGA
// whose viewport is set inside the screen: no crash, no stray pixel outside
// the viewport, lower case drawing exactly as upper case, the text unchanged.
TEST(DrawMacro, RandomTextsDoNoHarm) {
    fuzz_entries::MacroMachine machine(pc::Adapter::ega);
    std::mt19937 rng(20240611);
    const std::string alphabet = "UDLRMEFGHCBNXTA0123456789 +-,.:;#udlrmefghcbn";
    std::vector<uint8_t> bytes;
    for (int n = 0; n < 20000; ++n) {
        bytes.resize(rng() % 40);
        for (auto& b : bytes)
            b = rng() % 8 == 0 ? static_cast<uint8_t>(rng()) : alphabet[rng() % alphabet.size()];
        const std::string before(bytes.begin(), bytes.end());
        fuzz_entries::draw_macro_bytes(machine, bytes.data(), bytes.size());
        ASSERT_EQ(std::string(bytes.begin(), bytes.end()), before);
    }
    EXPECT_TRUE(fuzz_entries::outside_viewport_blank(machine));

    // Folding case: the same texts in upper case draw the same pictures.
    for (int n = 0; n < 300; ++n) {
        std::string text;
        for (int k = rng() % 30; k > 0; --k) text += alphabet[rng() % alphabet.size()];
        std::string upper = text;
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        machine.pc.machine.screen.fill(0);
        fuzz_entries::draw_macro_bytes(machine, reinterpret_cast<const uint8_t*>(text.data()),
                                       text.size());
        const std::vector<uint8_t> lower_picture(machine.pc.machine.screen.row(0),
                                                 machine.pc.machine.screen.row(0) + 640 * 200);
        const int x = pen_x, y = pen_y, c = pen_colour;
        machine.pc.machine.screen.fill(0);
        fuzz_entries::draw_macro_bytes(machine, reinterpret_cast<const uint8_t*>(upper.data()),
                                       upper.size());
        ASSERT_EQ(std::vector<uint8_t>(machine.pc.machine.screen.row(0),
                                       machine.pc.machine.screen.row(0) + 640 * 200),
                  lower_picture)
            << text;
        ASSERT_EQ(pen_x, x);
        ASSERT_EQ(pen_y, y);
        ASSERT_EQ(pen_colour, c);
    }
}

}  // namespace
