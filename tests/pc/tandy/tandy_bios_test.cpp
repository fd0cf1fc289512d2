// The Tandy 1000 graphics BIOS extension and the video BIOS text calls of the
// simulated PC, call by call.
#include "pc/tandy/tandy_bios.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using pc::Regs;
using pc::ScreenMode;

namespace {

// Drives the BIOS as a program would, through int 10h registers, and judges the result from the
// screen's pixels or the registers returned. Each call starts from fresh registers, so only the
// BIOS and the screen carry state from one call to the next.
struct Tandy {
    // Enters the 16-colour mode, so tests start on a clear 320 by 200 screen. The body runs once
    // screen and bios are both built.
    Tandy() { call(0xDD80, 2); }
    Regs call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t si = 0, uint16_t di = 0,
              void* buffer = nullptr, uint16_t dx = 0) {
        Regs r;
        r.ax = ax, r.bx = bx, r.cx = cx, r.si = si, r.di = di, r.dx = dx, r.buffer = buffer;
        bios.int10(r);
        return r;
    }
    // BX chooses the colour to set: 1 is the drawing colour, 2 the text colour.
    void colour(int c) { call(0xDD02, 1, static_cast<uint16_t>(c)); }
    int px(int x, int y) const { return screen.get(x, y); }
    int count(int c) const {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) n += screen.get(x, y) == c;
        return n;
    }
    std::vector<uint8_t> pixels() const {
        std::vector<uint8_t> v;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) v.push_back(screen.get(x, y));
        return v;
    }
    // Must stay declared before bios, which is constructed from it.
    pc::Screen screen;
    pc::TandyBios bios{screen};
};

TEST(PcTandy, PresenceQueryAnswersOnlyWithTheExtension) {
    Tandy t;
    EXPECT_EQ(t.call(0xDD80, 0).ax, 0xDEAD);
    EXPECT_NE(t.call(0xDD80, 1).ax, 0xDEAD);
    t.bios.answers = false;
    // Unanswered, the query leaves AX as the caller set it.
    EXPECT_EQ(t.call(0xDD80, 0).ax, 0xDD80);
    // Without the extension no DDh call does anything.
    t.call(0xDD80, 3);
    EXPECT_EQ(t.screen.mode(), ScreenMode::tandy320);
    t.colour(4);
    // Had either call worked, this bar would have coloured 11 by 11 pixels, and fewer than 320 *
    // 200 would still be 0.
    t.call(0xDD23, 0, 0, 10, 10);
    EXPECT_EQ(t.count(0), 320 * 200);
}

TEST(PcTandy, StartUpCallsEnterSixteenColoursAndLeavingRestoresText) {
    const std::pair<uint16_t, uint16_t> start_ups[] = {{0xDD80, 2}, {0xDD38, 0}, {0xDD00, 0}};
    for (auto [ax, bx] : start_ups) {
        // A new screen for each call shows that it enters the mode by itself; the fixture would
        // have entered it already.
        pc::Screen screen;
        pc::TandyBios bios(screen);
        Regs r;
        r.ax = ax, r.bx = bx;
        bios.int10(r);
        EXPECT_EQ(screen.mode(), ScreenMode::tandy320) << std::hex << ax;
        EXPECT_EQ(screen.width(), 320);
        EXPECT_EQ(screen.colours(), 16);
    }
    // The three calls in the program's order leave one clear screen.
    Tandy t;
    // The fixture's constructor has already made the first of the three.
    t.call(0xDD38);
    t.call(0xDD00);
    EXPECT_EQ(t.screen.mode(), ScreenMode::tandy320);
    t.call(0xDD80, 3);
    EXPECT_EQ(t.screen.mode(), ScreenMode::text);
}

TEST(PcTandy, ColoursPixelsAndTheArcCentre) {
    Tandy t;
    t.call(0xDD02, 1, 12);
    t.call(0xDD02, 2, 9);
    t.call(0xDD02, 3, 5);  // no such colour
    EXPECT_EQ(t.bios.drawing_colour(), 12);
    EXPECT_EQ(t.bios.text_colour(), 9);
    t.call(0xDD06, 0, 0, 100, 50);
    EXPECT_EQ(t.px(100, 50), 12);
    EXPECT_EQ(t.count(12), 1);
    // The version shows whether a call changed the screen, so the next two are proved only to
    // store their positions.
    const uint64_t version = t.screen.version();
    t.call(0xDD08, 0, 0, 160, 100);
    t.call(0xDD19, 24, 16);
    EXPECT_EQ(t.screen.version(), version);  // neither draws
    EXPECT_EQ(t.bios.arc_x(), 160);
    EXPECT_EQ(t.bios.arc_y(), 100);
    EXPECT_EQ(t.bios.text_x(), 24);
    EXPECT_EQ(t.bios.text_y(), 16);
}

TEST(PcTandy, LineRectangleAndBarInTheDrawingColour) {
    Tandy t;
    t.colour(10);
    t.call(0xDD0B, 10, 20, 60, 45);
    EXPECT_EQ(t.px(10, 20), 10);
    EXPECT_EQ(t.px(60, 45), 10);
    // The line spans 50 columns and 25 rows and has one pixel for each step along the longer side,
    // both ends included: 51.
    EXPECT_EQ(t.count(10), 51);
    t.colour(11);
    t.call(0xDD22, 100, 10, 140, 30);
    // Both corners are part of the outline, 41 by 21 pixels, and each of its four corner pixels is
    // counted once: 120.
    EXPECT_EQ(t.count(11), 2 * 40 + 2 * 20);
    EXPECT_EQ(t.px(120, 20), 0);
    t.colour(13);
    t.call(0xDD23, 200, 10, 240, 30);
    EXPECT_EQ(t.count(13), 41 * 21);  // filled, in the drawing colour
    EXPECT_EQ(t.px(220, 20), 13);
}

TEST(PcTandy, FloodFillUpToTheBorderColour) {
    Tandy t;
    t.colour(4);
    t.call(0xDD22, 50, 50, 100, 90);
    t.call(0xDD10, 14, 4, 70, 70);  // fill 14 up to border 4 from (70, 70)
    // The border runs along 50 and 100 across and 50 and 90 down, so the inside is 51 to 99 by 51
    // to 89.
    EXPECT_EQ(t.count(14), 49 * 39);
    EXPECT_EQ(t.px(51, 51), 14);
    EXPECT_EQ(t.px(50, 51), 4);
    EXPECT_EQ(t.px(49, 51), 0);
    t.call(0xDD10, 2, 4, 50, 50);  // a seed on the border does nothing
    EXPECT_EQ(t.count(2), 0);
}

TEST(PcTandy, SaveAndPutBackWithEveryWriteMode) {
    struct Case {
        uint16_t mode;
        int screen, image, result;
    };
    // The library's copy, xor, or, and, not as the extension numbers them.
    const Case table[] = {{2, 3, 5, 5}, {5, 3, 5, 6}, {4, 3, 5, 7}, {3, 3, 5, 1}, {1, 3, 5, 10}};
    for (const Case& c : table) {
        Tandy t;
        t.colour(c.image);
        t.call(0xDD23, 0, 0, 9, 4);
        const size_t n = pc::TandyBios::image_size(0, 0, 9, 4);
        // Eight guard bytes follow the image, to show a save that writes more than image_size
        // promised.
        std::vector<uint8_t> buf(n + 8, 0xAA);
        t.call(0xDD15, 0, 0, 9, 4, buf.data());
        for (size_t i = n; i < buf.size(); ++i) ASSERT_EQ(buf[i], 0xAA) << "wrote past " << n;
        t.colour(c.screen);
        // Larger than the 10 by 5 image, so that the pixels just outside it have a known colour to
        // keep.
        t.call(0xDD23, 100, 100, 120, 120);
        t.call(0xDD16, c.mode, 0, 105, 110, buf.data());
        EXPECT_EQ(t.px(105, 110), c.result) << "mode " << c.mode;
        // The image put at (105, 110) ends at (114, 114); the next two checks are one pixel beyond
        // it to the right and below.
        EXPECT_EQ(t.px(114, 114), c.result) << "mode " << c.mode;
        EXPECT_EQ(t.px(115, 114), c.screen) << "mode " << c.mode;
        EXPECT_EQ(t.px(114, 115), c.screen) << "mode " << c.mode;
    }
}

TEST(PcTandy, XorPutTwiceRestoresAndNullBuffersDoNothing) {
    Tandy t;
    // A fan of crossing lines in the even colours gives both the image and the place it is put a
    // varied content.
    for (int x = 0; x < 320; x += 2) t.colour(x % 16), t.call(0xDD0B, x, 0, 319 - x, 199);
    std::vector<uint8_t> buf(pc::TandyBios::image_size(30, 40, 70, 60));
    t.call(0xDD15, 30, 40, 70, 60, buf.data());
    // Taken after the save and before the first put, as this is the picture the second put must
    // bring back.
    const auto before = t.pixels();
    t.call(0xDD16, 5, 0, 200, 150, buf.data());
    EXPECT_NE(t.pixels(), before);
    t.call(0xDD16, 5, 0, 200, 150, buf.data());
    EXPECT_EQ(t.pixels(), before);
    t.call(0xDD15, 30, 40, 70, 60, nullptr);
    t.call(0xDD16, 2, 0, 0, 0, nullptr);
    EXPECT_EQ(t.pixels(), before);
}

TEST(PcTandy, WriteCharacterPaintsTheCellOrXorsTheGlyph) {
    Tandy t;
    t.colour(4);
    // A screen full of 4 makes the black of the cell, and any pixel painted outside it, visible.
    t.call(0xDD23, 0, 0, 319, 199);
    // 'H' at row 2, column 3: glyph in the colour on a black cell.
    t.call(0x0200, 0, 0, 0, 0, nullptr, 0x0203);
    // AL is the character, BL the colour and CX the number of copies. DX 0x0203 set row 2 and
    // column 3, so the cell starts at pixel (24, 16).
    t.call(0x0948, 0x000E, 1);
    const char* h[8] = {"##..##..", "##..##..", "##..##..", "######..",
                        "##..##..", "##..##..", "##..##..", "........"};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(t.px(24 + x, 16 + y), h[y][x] == '#' ? 14 : 0) << x << "," << y;
    EXPECT_EQ(t.px(23, 16), 4);
    EXPECT_EQ(t.px(32, 16), 4);
    // With bit 7, BL = (background XOR text) | 0x80 turns the glyph's pixels to
    // the text colour over the coloured background, which stays.
    t.call(0x0200, 0, 0, 0, 0, nullptr, 0x0500);
    // Reads the background at (3, 44), x in CX and y in DX, as a program must before it can work
    // out BL.
    Regs under = t.call(0x0D00, 0, 3, 0, 0, nullptr, 44);
    EXPECT_EQ(under.al(), 4);
    // 4 ^ 14 is 10, and a glyph pixel over the 4 becomes 4 ^ 10 = 14, while the others keep their
    // 4.
    t.call(0x0948, ((4 ^ 14) | 0x80), 3);  // three copies from the cursor on
    for (int cell = 0; cell < 3; ++cell)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(t.px(8 * cell + x, 40 + y), h[y][x] == '#' ? 14 : 4) << cell;
    EXPECT_EQ(t.px(24, 40), 4);
    // Writing three characters leaves the cursor where it was set; the caller moves it.
    EXPECT_EQ(t.bios.cursor_row(), 5);
    EXPECT_EQ(t.bios.cursor_col(), 0);
    EXPECT_EQ(t.call(0x0D00, 0, 0, 0, 0, nullptr, 40).al(), 14);
    EXPECT_EQ(t.call(0x0D77, 0, 0, 0, 0, nullptr, 40).ax, 0x0D0E);  // AH kept, AL the colour
}

TEST(PcTandy, HostileRegistersStayOnTheScreen) {
    // The last column and row, 319 and 199, the first column beyond, 320, and values that turn
    // negative when read as signed 16 bits: 0x8000 is -32768 and 0xFFFF is -1.
    const uint16_t values[] = {0x0000, 0x0001, 0x013F, 0x0140, 0x00C7, 0x7FFF, 0x8000, 0xFFFF};
    Tandy t;
    std::vector<uint8_t> buf;
    for (uint16_t a : values)
        for (uint16_t b : values) {
            t.call(0xDD02, 1, a);
            t.call(0xDD06, 0, 0, a, b);
            t.call(0xDD0B, a, b, b, a);
            t.call(0xDD22, a, b, b, a);
            t.call(0xDD23, b, a, a, b);
            t.call(0xDD10, a, b, a, b);
            // The corners are cast to signed 16 bits before sizing, so 0xFFFF counts as -1 and not
            // 65535. The buffer is sized anew for each pair because the save and the put below
            // rely on its length.
            buf.assign(pc::TandyBios::image_size(static_cast<int16_t>(a), static_cast<int16_t>(b),
                                                 static_cast<int16_t>(b), static_cast<int16_t>(a)),
                       0);
            t.call(0xDD15, a, b, b, a, buf.data());
            t.call(0xDD16, a, 0, b, a, buf.data());
            t.call(0x0200, 0, 0, 0, 0, nullptr, a);
            t.call(0x0900 | (a & 0xFF), b, a);
            t.call(0x0D00, 0, a, 0, 0, nullptr, b);
        }
    // Even with colours such as 0xFFFF asked for, no pixel may hold more than the mode's 16
    // colours.
    for (uint8_t p : t.pixels()) ASSERT_LT(p, 16);
}

}  // namespace
