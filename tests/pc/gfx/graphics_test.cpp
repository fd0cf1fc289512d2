// The graphics library of the simulated PC: detection and start-up, modes and
// palettes, clipping, lines, bars, flood fill, saved images, text and arcs.
#include "pc/gfx/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>
#include <vector>

namespace gfx = pc::gfx;
using pc::Adapter;
using pc::ScreenMode;

namespace {

// A screen and the library on it, opened in a mode.
struct Rig {
    // The outcome of init is not checked here, so a test can open a refused combination and read
    // the error itself.
    explicit Rig(Adapter adapter = Adapter::ega, int driver = gfx::ega, int mode = 0)
        : g(screen, adapter) {
        g.init(driver, mode);
    }
    int px(int x, int y) const { return screen.get(x, y); }
    // Counts over the whole screen, read directly and not through the library, so pixels drawn
    // outside a viewport are found too.
    int count(int colour) const {
        int n = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) n += screen.get(x, y) == colour;
        return n;
    }
    // Row by row from the top, so (x, y) is at index y * width + x. reference_fill and the image
    // tests index it that way.
    std::vector<uint8_t> pixels() const {
        std::vector<uint8_t> v;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) v.push_back(screen.get(x, y));
        return v;
    }
    // Must stay declared before g: members are built in this order, and g is constructed on the
    // screen.
    pc::Screen screen;
    gfx::Graphics g;
};

// Detection needs no init. The Tandy adapter has no code of its own in the table and reports as
// CGA.
TEST(PcGraphics, DetectionByAdapter) {
    const std::pair<Adapter, int> table[] = {
        {Adapter::ega, gfx::ega},
        {Adapter::cga, gfx::cga},
        {Adapter::mcga, gfx::mcga},
        {Adapter::tandy, gfx::cga},
        {Adapter::hercules, gfx::herc_mono},
        {Adapter::none, gfx::not_detected},
    };
    for (auto [adapter, code] : table) {
        pc::Screen screen;
        EXPECT_EQ(gfx::Graphics(screen, adapter).detect(), code) << static_cast<int>(adapter);
    }
}

// Opens each combination in a fresh Rig. A refused start must leave the screen in text mode, the
// library closed and max_x at 0; an accepted one must also give the right palette, height and
// starting colour.
TEST(PcGraphics, StartUpByAdapterDriverAndMode) {
    struct Case {
        Adapter adapter;
        int driver, mode, result;
        ScreenMode screen;
        // The palette is compared only when the start succeeds, max_x in every row.
        int palette, max_x;
    };
    const Case table[] = {
        {Adapter::ega, gfx::ega, 0, gfx::ok, ScreenMode::ega640, 0, 639},
        {Adapter::ega, gfx::cga, 0, gfx::ok, ScreenMode::cga320, 0, 319},
        {Adapter::cga, gfx::cga, 0, gfx::ok, ScreenMode::cga320, 0, 319},
        {Adapter::cga, gfx::cga, 1, gfx::ok, ScreenMode::cga320, 1, 319},
        {Adapter::cga, gfx::cga, 3, gfx::ok, ScreenMode::cga320, 1, 319},
        {Adapter::mcga, gfx::cga, 0, gfx::ok, ScreenMode::cga320, 0, 319},
        {Adapter::tandy, gfx::cga, 0, gfx::ok, ScreenMode::cga320, 0, 319},
        {Adapter::ega, gfx::detect_auto, 0, gfx::ok, ScreenMode::ega640, 0, 639},
        {Adapter::cga, gfx::detect_auto, 0, gfx::ok, ScreenMode::cga320, 0, 319},
        {Adapter::cga, gfx::ega, 0, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::tandy, gfx::ega, 0, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::hercules, gfx::ega, 0, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::hercules, gfx::cga, 0, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::ega, gfx::ega, 1, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::cga, gfx::cga, 4, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::cga, gfx::cga, -1, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::ega, gfx::mcga, 0, gfx::invalid_mode, ScreenMode::text, 0, 0},
        {Adapter::none, gfx::cga, 0, gfx::not_detected, ScreenMode::text, 0, 0},
        {Adapter::none, gfx::ega, 0, gfx::not_detected, ScreenMode::text, 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << "adapter " << static_cast<int>(c.adapter) << " driver "
                                        << c.driver << " mode " << c.mode);
        Rig r(c.adapter, c.driver, c.mode);
        // This has to be the first read after init, since reading resets the result to ok; a read
        // before it would hide the error.
        EXPECT_EQ(r.g.result(), c.result);
        EXPECT_EQ(r.g.result(), gfx::ok);  // reading the result clears it
        EXPECT_EQ(r.screen.mode(), c.screen);
        EXPECT_EQ(r.g.is_open(), c.result == gfx::ok);
        EXPECT_EQ(r.g.max_x(), c.max_x);
        if (c.result == gfx::ok) {
            EXPECT_EQ(r.screen.cga_palette(), c.palette);
            EXPECT_EQ(r.g.max_y(), 199);
            // With 16 colours this is 15, with the four of CGA it is 3.
            EXPECT_EQ(r.g.colour(), r.screen.colours() - 1);  // starts in the highest colour
        }
    }
}

TEST(PcGraphics, ErrorTexts) {
    EXPECT_STREQ(gfx::Graphics::error_text(gfx::not_detected), "Graphics hardware not detected");
    EXPECT_STREQ(gfx::Graphics::error_text(gfx::invalid_mode),
                 "Invalid graphics mode for selected driver");
    EXPECT_STREQ(gfx::Graphics::error_text(gfx::ok), "No error");
    // For this code only an empty text is ruled out; the wording is left open.
    EXPECT_STRNE(gfx::Graphics::error_text(-7), "");
}

// Leaves a pixel, a viewport and a colour behind before each change of mode, so that anything the
// change fails to reset shows up in the checks after it.
TEST(PcGraphics, ModeChangeClearsAndPicksTheCgaPalette) {
    Rig cga(Adapter::cga, gfx::cga, 0);
    cga.g.put_pixel(5, 5, 3);
    // If this viewport outlived set_mode, the later put_pixel(5, 5, 2) would land at (105, 105)
    // and px(5, 5) would still read 0.
    cga.g.set_viewport(100, 100, 150, 150, true);
    // Differs from 3, the highest CGA colour, so the later check of colour() can tell a reset from
    // a value left alone.
    cga.g.set_colour(1);
    cga.g.set_mode(1);
    EXPECT_EQ(cga.g.result(), gfx::ok);
    EXPECT_EQ(cga.px(5, 5), 0);
    EXPECT_EQ(cga.screen.cga_palette(), 1);
    EXPECT_EQ(cga.screen.rgb_of(3), 0xFFFFFFu);  // cyan, magenta, white
    // The mode change also resets the viewport and the colour.
    cga.g.put_pixel(5, 5, 2);
    EXPECT_EQ(cga.px(5, 5), 2);
    EXPECT_EQ(cga.g.colour(), 3);
    cga.g.set_mode(0);
    EXPECT_EQ(cga.px(5, 5), 0);
    EXPECT_EQ(cga.screen.cga_palette(), 0);
    EXPECT_EQ(cga.screen.rgb_of(3), 0xFFFF55u);  // green, red, yellow

    Rig ega;
    // Setting the mode that is already active must clear the screen as well.
    ega.g.put_pixel(600, 5, 9);
    ega.g.set_mode(0);
    EXPECT_EQ(ega.px(600, 5), 0);
    EXPECT_EQ(ega.screen.mode(), ScreenMode::ega640);
    // Drawn again because the last set_mode wiped it; the refused change that follows must leave
    // it standing.
    ega.g.put_pixel(600, 5, 9);
    ega.g.set_mode(1);  // the EGA driver has no mode 1: nothing changes
    EXPECT_EQ(ega.g.result(), gfx::invalid_mode);
    EXPECT_EQ(ega.px(600, 5), 9);

    ega.g.close();
    EXPECT_EQ(ega.screen.mode(), ScreenMode::text);
    EXPECT_FALSE(ega.g.is_open());
}

// Colours keep only the low bits the mode can hold: 14 is binary 1110 and its low two bits give 2,
// while 0x1C loses its fifth bit and becomes 0x0C.
TEST(PcGraphics, ColoursAreReducedToTheMode) {
    Rig cga(Adapter::cga, gfx::cga, 0);
    cga.g.put_pixel(1, 1, 14);
    EXPECT_EQ(cga.px(1, 1), 14 & 3);
    EXPECT_EQ(cga.g.get_pixel(1, 1), 2);
    Rig ega;
    ega.g.put_pixel(1, 1, 0x1C);
    EXPECT_EQ(ega.px(1, 1), 0x0C);
}

// Checks the shape of a line without fixing how it rounds: both ends lit, one pixel per step of
// the longer axis, and each within half a pixel of the true line.
TEST(PcGraphics, LinesIncludeBothEndsAndStepOnePixelAtATime) {
    struct Ends {
        int x1, y1, x2, y2;
    };
    const Ends table[] = {{10, 10, 10, 10},   {10, 20, 90, 20}, {90, 30, 10, 30},
                          {50, 5, 50, 150},   {5, 5, 105, 105}, {300, 10, 20, 60},
                          {100, 190, 110, 5}, {0, 199, 639, 0}, {7, 3, 8, 100}};
    for (const Ends& e : table) {
        SCOPED_TRACE(testing::Message() << e.x1 << "," << e.y1 << " - " << e.x2 << "," << e.y2);
        Rig r;
        r.g.set_colour(12);
        r.g.line(e.x1, e.y1, e.x2, e.y2);
        EXPECT_EQ(r.px(e.x1, e.y1), 12);
        EXPECT_EQ(r.px(e.x2, e.y2), 12);
        int dx = std::abs(e.x2 - e.x1), dy = std::abs(e.y2 - e.y1);
        // The line from (300, 10) to (20, 60) has dx 280 and dy 50, so 281 pixels. Together with
        // one hit per step below, this total leaves no room for stray pixels elsewhere.
        EXPECT_EQ(r.count(12), std::max(dx, dy) + 1);
        // Exactly one pixel in every column (every row for steep lines),
        // within half a pixel of the true line.
        const bool x_major = dx >= dy;
        // From here m runs along the longer axis and k across it, so one loop serves flat and
        // steep lines.
        const int m1 = x_major ? e.x1 : e.y1, m2 = x_major ? e.x2 : e.y2;  // main axis
        const int k1 = x_major ? e.y1 : e.x1, k2 = x_major ? e.y2 : e.x2;  // cross axis
        // The ends may be given in either direction, so the loop sorts them first.
        for (int m = std::min(m1, m2); m <= std::max(m1, m2); ++m) {
            int hits = 0, at = 0;
            // For flat lines k runs past the 200 rows, so the loop relies on reads beyond the
            // screen not giving 12.
            for (int k = 0; k < 640; ++k)
                if ((x_major ? r.px(m, k) : r.px(k, m)) == 12) ++hits, at = k;
            ASSERT_EQ(hits, 1) << m;
            // The single-point line has m1 equal to m2 and would divide by zero. For (300, 10) to
            // (20, 60) at m = 160 the ideal is 10 + 0.5 * 50 = 35.
            double ideal = m1 == m2 ? k1 : k1 + double(m - m1) / (m2 - m1) * (k2 - k1);
            EXPECT_LE(std::fabs(at - ideal), 0.5) << m;
        }
    }
}

// Width is added across the main direction only, so a line keeps its length. Each shape has its
// own colour, which lets count() measure it alone.
TEST(PcGraphics, ThickLinesWidenAcrossTheirMainDirection) {
    Rig r;
    r.g.set_line_width(3);
    r.g.set_colour(5);
    r.g.line(100, 50, 200, 60);  // mostly horizontal: three rows deep
    for (int y = 49; y <= 51; ++y) EXPECT_EQ(r.px(100, y), 5) << y;
    EXPECT_EQ(r.px(100, 52), 0);
    EXPECT_EQ(r.px(99, 50), 0);
    // Columns 100 to 200 are 101 steps, each three pixels deep; widened ends would raise the
    // total.
    EXPECT_EQ(r.count(5), 3 * 101);
    r.g.set_colour(6);
    r.g.line(300, 20, 305, 120);  // mostly vertical: three columns wide
    for (int x = 299; x <= 301; ++x) EXPECT_EQ(r.px(x, 20), 6) << x;
    // Rows 20 to 120 are again 101 steps, this time three columns wide.
    EXPECT_EQ(r.count(6), 3 * 101);
    r.g.set_line_width(2);  // anything but 3 is normal width
    r.g.set_colour(7);
    r.g.line(10, 150, 60, 150);
    EXPECT_EQ(r.count(7), 51);
}

// The viewport's corner becomes (0, 0), so y 25 lands on screen row 75, and with clipping on
// nothing may leave columns 100 to 199 and rows 50 to 99.
TEST(PcGraphics, ViewportOffsetsAndClipsEveryOperation) {
    Rig r;
    r.g.set_viewport(100, 50, 199, 99, true);
    r.g.set_colour(9);
    r.g.line(-50, 25, 300, 25);
    EXPECT_EQ(r.count(9), 100);  // only x 100..199
    EXPECT_EQ(r.px(100, 75), 9);
    EXPECT_EQ(r.px(199, 75), 9);
    EXPECT_EQ(r.px(99, 75), 0);
    EXPECT_EQ(r.px(200, 75), 0);
    r.g.set_fill_style(1, 3);
    // Reaches past the viewport on all four sides, so what remains is its full 100 by 50 pixels,
    // with the line painted over.
    r.g.bar(-10, -10, 500, 500);
    EXPECT_EQ(r.count(3), 100 * 50);
    EXPECT_EQ(r.px(100, 50), 3);
    EXPECT_EQ(r.px(199, 99), 3);
    EXPECT_EQ(r.px(99, 49), 0);
    EXPECT_EQ(r.g.get_pixel(0, 0), 3);  // reads are viewport-relative too
    // Viewport x -1 and 100 are the first columns outside, screen columns 99 and 200.
    r.g.put_pixel(-1, 0, 9);
    r.g.put_pixel(100, 0, 9);
    EXPECT_EQ(r.px(99, 50), 0);
    EXPECT_EQ(r.px(200, 50), 0);
    // With clipping off, coordinates stay relative but drawing may leave the viewport.
    r.g.set_viewport(100, 50, 199, 99, false);
    r.g.put_pixel(-1, 0, 9);
    EXPECT_EQ(r.px(99, 50), 9);
    // A viewport that does not fit the screen is refused.
    r.g.set_viewport(10, 10, 700, 20, true);
    // Column 700 is beyond the last one, 639. The pixel landing at (100, 50) and not at (10, 10)
    // shows that the previous viewport is still in force.
    r.g.put_pixel(0, 0, 4);
    EXPECT_EQ(r.px(100, 50), 4);
}

// The two drawing colours differ, so the counts show which one each call used and that bar adds no
// outline.
TEST(PcGraphics, BarFillsInTheFillColourRectangleOutlinesInTheDrawingColour) {
    Rig r;
    r.g.set_colour(14);
    r.g.set_fill_style(1, 2);
    r.g.bar(40, 30, 20, 10);  // corners in any order
    // Columns 20 to 40 and rows 10 to 30, both ends included, are 21 each.
    EXPECT_EQ(r.count(2), 21 * 21);
    EXPECT_EQ(r.count(14), 0);
    EXPECT_EQ(r.px(20, 10), 2);
    EXPECT_EQ(r.px(40, 30), 2);
    r.g.rectangle(100, 10, 120, 30);
    // An outline of 21 by 21 has 4 * 21 pixels less the four corners that would be counted twice,
    // which is 80.
    EXPECT_EQ(r.count(14), 4 * 20);
    EXPECT_EQ(r.px(100, 10), 14);
    EXPECT_EQ(r.px(120, 30), 14);
    EXPECT_EQ(r.px(110, 10), 14);
    EXPECT_EQ(r.px(110, 20), 0);  // inside untouched
    EXPECT_EQ(r.px(101, 11), 0);
}

// A reference fill: 4-connected breadth-first search.
std::vector<uint8_t> reference_fill(const Rig& r, int sx, int sy, int fill, int border, int x1,
                                    int y1, int x2, int y2) {
    const std::vector<uint8_t> before = r.pixels();
    std::vector<uint8_t> v = before;
    const int w = r.screen.width();
    // A pixel is marked when it is queued, so it enters the queue once. The colour could not serve
    // as the mark, because specks of the fill colour are there from the start and must be passed
    // through.
    std::vector<bool> seen(v.size());
    std::queue<std::pair<int, int>> q;
    // A start on the border leaves the queue empty and the screen comes back unchanged. The start
    // is in screen coordinates and must lie within the bounds, as it is not checked.
    if (v[sy * w + sx] != border) q.emplace(sx, sy), seen[sy * w + sx] = true;
    while (!q.empty()) {
        auto [x, y] = q.front();
        q.pop();
        v[y * w + x] = static_cast<uint8_t>(fill);
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            // Tested before the index is worked out; past the edge the index would name a pixel of
            // another row or fall outside the vector.
            if (nx[k] < x1 || nx[k] > x2 || ny[k] < y1 || ny[k] > y2) continue;
            size_t i = ny[k] * w + nx[k];
            if (seen[i] || before[i] == border) continue;
            seen[i] = true;
            q.emplace(nx[k], ny[k]);
        }
    }
    return v;
}

TEST(PcGraphics, FloodFillStopsAtTheBorderAndLeaksNowhere) {
    Rig r;
    // A diamond of 8-connected lines holds a 4-connected fill.
    r.g.set_colour(4);
    // Each side runs at 45 degrees, so its pixels touch only at their corners. A fill that also
    // stepped diagonally would slip through.
    r.g.line(300, 20, 380, 100);
    r.g.line(380, 100, 300, 180);
    r.g.line(300, 180, 220, 100);
    r.g.line(220, 100, 300, 20);
    // Stray pixels of the fill colour and of other colours inside do not stop it.
    r.g.put_pixel(300, 100, 2);
    r.g.put_pixel(301, 100, 7);
    r.g.set_fill_style(1, 2);
    // Starts 40 rows above the centre, so the fill has to travel through the specks and to the far
    // corners of the diamond.
    r.g.flood_fill(300, 60, 4);
    EXPECT_EQ(r.px(300, 100), 2);
    EXPECT_EQ(r.px(301, 100), 2);
    EXPECT_EQ(r.px(300, 170), 2);
    EXPECT_EQ(r.px(225, 100), 2);
    EXPECT_EQ(r.px(300, 19), 0);  // outside stays
    EXPECT_EQ(r.px(219, 100), 0);
    EXPECT_EQ(r.px(300, 20), 4);  // the border stays
    // The border lies where the two distances from (300, 100) add up to 80, and the loop looks at
    // sums above 81. Two points with a sum of exactly 81, (300, 19) and (219, 100), are checked on
    // their own above.
    int outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x)
            if (std::abs(x - 300) + std::abs(y - 100) > 81) outside += r.px(x, y) != 0;
    EXPECT_EQ(outside, 0);
}

// Compares the fill, pixel for pixel, with the plain search of reference_fill on a crowded picture
// that has too many dead ends to check by hand.
TEST(PcGraphics, FloodFillMatchesAReferenceOnAMaze) {
    Rig r;
    r.g.set_viewport(20, 10, 219, 149, true);
    // Scattered border walls and specks of other colours, the fill colour among them.
    uint32_t seed = 12345;
    // A small generator with a fixed seed, so each run draws the same maze. The unsigned product
    // wraps without harm, and bits 16 to 30 give 0 to 32767.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int k = 0; k < 400; ++k) {
        int x = next() % 200, y = next() % 140;
        // About one wall in four has the fill colour 6 and must be passed through; the others have
        // the border colour 4 and must hold.
        r.g.set_colour(next() % 4 == 0 ? 6 : 4);
        if (next() % 2)
            r.g.line(x, y, x + int(next() % 30), y);
        else
            r.g.line(x, y, x, y + int(next() % 20));
    }
    // Clears the starting point, since a wall across it would stop both fills at once and the
    // comparison would prove nothing.
    r.g.put_pixel(0, 0, 0);
    // Has to be worked out before the real fill changes the screen. It takes screen coordinates,
    // so the viewport's (0, 0) is given as (20, 10).
    std::vector<uint8_t> expected = reference_fill(r, 20, 10, 6, 4, 20, 10, 219, 149);
    r.g.set_fill_style(1, 6);
    r.g.flood_fill(0, 0, 4);
    EXPECT_EQ(r.pixels(), expected);
    // Of the viewport's 200 * 140 = 28000 pixels; without this an almost empty fill could also
    // match.
    EXPECT_GT(r.count(6), 10000);  // the maze left a large open area
}

TEST(PcGraphics, FloodFillSeedOnBorderOrOutsideDoesNothing) {
    Rig r;
    r.g.set_colour(4);
    r.g.rectangle(10, 10, 50, 40);
    r.g.set_fill_style(1, 2);
    // The whole screen is compared at the end, so a stray pixel from any of the fills is noticed
    // wherever it falls.
    const auto before = r.pixels();
    r.g.flood_fill(10, 20, 4);  // on the border
    r.g.flood_fill(-5, 20, 4);  // off the screen
    r.g.set_viewport(100, 0, 639, 199, true);
    r.g.flood_fill(-90, 20, 4);  // on the screen but outside the viewport
    EXPECT_EQ(r.pixels(), before);
}

// The border colour 15 is nowhere on these screens, so only the screen edge or the viewport can
// stop the fill.
TEST(PcGraphics, FloodFillCoversTheWholeScreenAndHonoursTheViewport) {
    Rig r;
    r.g.set_fill_style(1, 13);
    r.g.flood_fill(320, 100, 15);
    EXPECT_EQ(r.count(13), 640 * 200);
    Rig v;
    v.g.set_viewport(0, 0, 99, 99, true);
    v.g.set_fill_style(1, 13);
    v.g.flood_fill(50, 50, 15);
    EXPECT_EQ(v.count(13), 100 * 100);
    EXPECT_EQ(v.px(100, 50), 0);
}

// Saves a 40 by 30 picture whose colours change in both directions, so a swapped axis or a slipped
// row would show when it is put back.
TEST(PcGraphics, ImagesRoundTripAndImageSizeIsExact) {
    Rig r;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) r.g.put_pixel(100 + x, 50 + y, (x * 7 + y * 3) % 16);
    const size_t n = gfx::Graphics::image_size(139, 79, 100, 50);  // corners in any order
    EXPECT_EQ(n, gfx::Graphics::image_size(100, 50, 139, 79));
    // The 16 spare bytes hold a marker value, and get_image must leave them alone if image_size
    // told the truth.
    std::vector<uint8_t> buf(n + 16, 0xAA);
    r.g.get_image(139, 79, 100, 50, buf.data());
    for (size_t i = n; i < buf.size(); ++i) ASSERT_EQ(buf[i], 0xAA) << "wrote past " << n;
    r.g.put_image(300, 120, buf.data(), gfx::copy_put);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(r.px(300 + x, 120 + y), (x * 7 + y * 3) % 16) << x << "," << y;
    // The copy covers columns 300 to 339 and rows 120 to 149; these three points are the first
    // ones past its edges.
    EXPECT_EQ(r.px(299, 120), 0);
    EXPECT_EQ(r.px(340, 149), 0);
    EXPECT_EQ(r.px(300, 150), 0);
    // Even a rectangle reaching far off the screen stays within its size.
    const size_t big = gfx::Graphics::image_size(-32768, -32768, 32767, 32767);
    // The request spans 65536 columns and rows, yet the size may not exceed 4 bytes plus one byte
    // per pixel of the screen.
    EXPECT_LE(big, 4u + 640u * 200u);
    std::vector<uint8_t> huge(big + 16, 0xAA);
    r.g.get_image(-32768, -32768, 32767, 32767, huge.data());
    for (size_t i = big; i < huge.size(); ++i) ASSERT_EQ(huge[i], 0xAA);
}

// Each operation combines the screen pixel with the saved one bit by bit: 3 is 0011 and 5 is 0101,
// so xor gives 6, or gives 7, and gives 1, while not ignores the screen and turns 5 into 15 - 5 =
// 10.
TEST(PcGraphics, PutOperations) {
    struct Case {
        int op, screen, image, result;
    };
    const Case table[] = {
        {gfx::copy_put, 3, 5, 5},  {gfx::xor_put, 3, 5, 6},  {gfx::or_put, 3, 5, 7},
        {gfx::and_put, 3, 5, 1},   {gfx::not_put, 3, 5, 10}, {99, 3, 5, 5},  // unknown copies
        {gfx::xor_put, 12, 12, 0}, {gfx::not_put, 0, 0, 15},
    };
    for (const Case& c : table) {
        Rig r;
        r.g.put_pixel(0, 0, c.image);
        std::vector<uint8_t> buf(gfx::Graphics::image_size(0, 0, 0, 0));
        r.g.get_image(0, 0, 0, 0, buf.data());
        r.g.put_pixel(10, 10, c.screen);
        r.g.put_image(10, 10, buf.data(), c.op);
        EXPECT_EQ(r.px(10, 10), c.result) << "op " << c.op << " on " << c.screen;
    }
    Rig cga(Adapter::cga, gfx::cga, 0);
    cga.g.put_pixel(0, 0, 1);
    std::vector<uint8_t> buf(gfx::Graphics::image_size(0, 0, 0, 0));
    cga.g.get_image(0, 0, 0, 0, buf.data());
    cga.g.put_image(5, 5, buf.data(), gfx::not_put);
    // Inverting 1 within two bits gives 3 - 1 = 2; four bits would have given 14.
    EXPECT_EQ(cga.px(5, 5), 2);  // within the four colours
}

// Putting an image twice with xor must cancel out on a background that is not blank; the second
// half then checks which part of a clipped image is drawn.
TEST(PcGraphics, XorPutTwiceRestoresAndPutClips) {
    Rig r;
    for (int x = 0; x < 640; x += 3) r.g.put_pixel(x, x % 200, x % 16);
    r.g.set_fill_style(1, 10);
    r.g.bar(10, 10, 49, 39);
    r.g.set_fill_style(1, 5);
    r.g.bar(20, 20, 29, 29);
    std::vector<uint8_t> sprite(gfx::Graphics::image_size(10, 10, 49, 39));
    r.g.get_image(10, 10, 49, 39, sprite.data());
    const auto before = r.pixels();
    r.g.put_image(200, 100, sprite.data(), gfx::xor_put);
    EXPECT_NE(r.pixels(), before);
    r.g.put_image(200, 100, sprite.data(), gfx::xor_put);
    EXPECT_EQ(r.pixels(), before);

    // Sprite (i, j) is 5 for i, j in 10..19, else 10.
    r.g.set_viewport(300, 100, 339, 139, true);
    // Sprite pixel (i, j) lands at screen (290 + i, 90 + j), so the first ten columns and rows
    // fall outside the viewport and (10, 10) comes to its corner.
    r.g.put_image(-10, -10, sprite.data(), gfx::copy_put);
    EXPECT_EQ(r.px(300, 100), 5);   // sprite (10, 10) on the viewport's corner
    EXPECT_EQ(r.px(309, 109), 5);   // (19, 19)
    EXPECT_EQ(r.px(310, 110), 10);  // (20, 20)
    EXPECT_EQ(r.px(329, 119), 10);  // (39, 29), the sprite's last pixel
    // Looks up the screen as it was before the sprite was put. This holds because the two xor puts
    // above restored it exactly.
    auto was = [&](int x, int y) { return before[static_cast<size_t>(y) * 640 + x]; };
    EXPECT_EQ(r.px(329, 120), was(329, 120));  // below the sprite
    EXPECT_EQ(r.px(299, 100), was(299, 100));  // left of the viewport
    EXPECT_EQ(r.px(300, 99), was(300, 99));    // above it
    const auto placed = r.pixels();
    // Positions are relative to the viewport, so this one is screen (930, 290), past both edges.
    r.g.put_image(630, 190, sprite.data(), gfx::copy_put);  // wholly outside the clip
    r.g.put_image(-32768, -32768, sprite.data(), gfx::copy_put);
    EXPECT_EQ(r.pixels(), placed);
}

// A null buffer must be ignored in both directions, also by not_put, which would otherwise invert
// what it reads.
TEST(PcGraphics, NullImageBuffersDoNothing) {
    Rig r;
    r.g.put_pixel(3, 3, 7);
    const auto before = r.pixels();
    r.g.get_image(0, 0, 10, 10, nullptr);
    r.g.put_image(0, 0, nullptr, gfx::copy_put);
    r.g.put_image(0, 0, nullptr, gfx::not_put);
    EXPECT_EQ(r.pixels(), before);
}

// Feeds extreme coordinates, colours and operations to the drawing calls in many combinations,
// then checks that nothing left the viewport and that each pixel holds a colour of the mode.
TEST(PcGraphics, HostileArgumentsStayOnTheScreen) {
    const int extremes[] = {
        std::numeric_limits<int16_t>::min(), -1000, -1, 0, 1, 199, 200, 639, 640,
        std::numeric_limits<int16_t>::max()};
    const int colours[] = {-32768, -1, 0, 15, 16, 255, 32767};
    for (Adapter adapter : {Adapter::ega, Adapter::cga}) {
        Rig r(adapter, adapter == Adapter::ega ? gfx::ega : gfx::cga, 0);
        // Leaves a margin of ten pixels on each side; anything found there later was drawn past
        // the clip.
        r.g.set_viewport(10, 10, r.g.max_x() - 10, 189, true);
        for (int a : extremes)
            for (int b : extremes) {
                for (int c : colours) {
                    r.g.set_colour(c);
                    r.g.set_fill_style(1, c);
                    r.g.put_pixel(a, b, c);
                    r.g.line(a, b, b, a);
                    // The negation is done in int, so -(-32768) is a valid 32768 and takes the
                    // coordinates just beyond 16 bits.
                    r.g.line(-a, b, a, -b);
                }
                // Odd values, -1 among them, choose the thick line. The width carries over to the
                // lines of the next round, so these are drawn both thin and thick.
                r.g.set_line_width(a & 1 ? 3 : 1);
                r.g.get_pixel(a, b);
                r.g.rectangle(a, b, -b, a);
                r.g.bar(a, a, b, b);
                r.g.ellipse(a, b, a, b, std::abs(a), std::abs(b));
                r.g.ellipse(b, a, 0, 360, 32767, 1);
                r.g.out_text(a, b, "Wq~\x7f\x80\xff");
                r.g.flood_fill(a, b, a);
                // Sized from the same corners that get_image receives next, since the buffer must
                // match the rectangle it saves.
                std::vector<uint8_t> buf(gfx::Graphics::image_size(a, b, -a, -b));
                r.g.get_image(a, b, -a, -b, buf.data());
                // The coordinate also serves as the operation, which brings in many unknown ones.
                r.g.put_image(b, a, buf.data(), a);
            }
        // No pixel outside the viewport was touched and no value exceeds the mode.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < r.screen.width(); ++x) {
                bool in = x >= 10 && x <= r.g.max_x() - 10 && y >= 10 && y <= 189;
                if (!in) {
                    ASSERT_EQ(r.px(x, y), 0) << x << "," << y;
                }
                ASSERT_LT(r.px(x, y), r.screen.colours());
            }
    }
    // A line between the extremes crosses the screen as it should.
    Rig r;
    r.g.set_colour(15);
    r.g.line(-32768, -32768, 32767, 32767);
    EXPECT_EQ(r.px(0, 0), 15);
    EXPECT_EQ(r.px(150, 150), 15);
    EXPECT_EQ(r.px(199, 199), 15);
    // The line runs along x = y, so it crosses one pixel in each of the 200 rows.
    EXPECT_EQ(r.count(15), 200);
    // Closed graphics draws nothing.
    r.g.close();
    r.g.put_pixel(0, 0, 1);
    r.g.bar(0, 0, 100, 100);
    // With the library closed, reads give 0, whatever was asked for.
    EXPECT_EQ(r.g.get_pixel(0, 0), 0);
}

// Draws over a field of colour 1, so a routine that painted the cell's background would be caught.
// The escape \x01 ends before the H, which is not a hexadecimal digit.
TEST(PcGraphics, TextDrawsTheGlyphOverAnUntouchedBackground) {
    Rig r;
    r.g.set_fill_style(1, 1);
    r.g.bar(0, 0, 639, 199);
    r.g.set_colour(14);
    r.g.out_text(16, 8, "H\x01H");  // a code outside the set is a blank cell
    const char* expected[8] = {"##..##..", "##..##..", "##..##..", "######..",
                               "##..##..", "##..##..", "##..##..", "........"};
    for (int cell : {0, 2})
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(r.px(16 + 8 * cell + x, 8 + y), expected[y][x] == '#' ? 14 : 1)
                    << "cell " << cell << " at " << x << "," << y;
    int lit_in_glyph = 0;
    for (const char* row : expected)
        lit_in_glyph += static_cast<int>(std::count(row, row + 8, '#'));
    // The glyph has six rows of 4 lit pixels and one of 6, which makes 30. Exactly 60 on the
    // screen means that the middle cell added none.
    EXPECT_EQ(r.count(14), 2 * lit_in_glyph);
    // Clipped at the viewport edge, pixel by pixel.
    r.g.set_viewport(100, 100, 103, 199, true);
    // The viewport is four columns wide. Row 3 of the glyph is its crossbar, lit in columns 0 to
    // 5, so column 3 must show and column 4 must be cut off.
    r.g.out_text(0, 0, "H");
    EXPECT_EQ(r.px(100, 100), 14);
    EXPECT_EQ(r.px(103, 103), 14);
    EXPECT_EQ(r.px(104, 103), 1);
}

// Lit pixels of an ellipse drawn on a fresh screen.
std::vector<std::pair<int, int>> lit(int cx, int cy, int from, int to, int xr, int yr) {
    // Each call gets its own screen and lists the pixels row by row, so two results can be
    // compared with == without sorting.
    Rig r;
    r.g.set_colour(15);
    r.g.ellipse(cx, cy, from, to, xr, yr);
    std::vector<std::pair<int, int>> v;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x)
            if (r.px(x, y)) v.emplace_back(x, y);
    return v;
}

double degrees(int dx, int dy_down) {
    // Screen rows grow downwards and angles go anticlockwise, hence the minus: the point 30 rows
    // above the centre has dy_down -30 and gives 90. Negative results are moved up by 360 to fit 0
    // to 360.
    double a = std::atan2(-dy_down, dx) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}

bool contains(const std::vector<std::pair<int, int>>& v, std::pair<int, int> p) {
    return std::find(v.begin(), v.end(), p) != v.end();
}

// Whether the pixels form one 8-connected piece.
bool connected(const std::vector<std::pair<int, int>>& v) {
    // An empty list counts as connected, so a test that needs pixels has to check for them
    // separately.
    if (v.empty()) return true;
    std::vector<std::pair<int, int>> todo = {v.front()}, seen = {v.front()};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                std::pair<int, int> n{x + dx, y + dy};
                // Marked as soon as it is found, so no pixel is put on the list twice. The step
                // (0, 0) gives the pixel itself, which is already marked.
                if (contains(v, n) && !contains(seen, n)) seen.push_back(n), todo.push_back(n);
            }
    }
    return seen.size() == v.size();
}

TEST(PcGraphics, WholeEllipseReachesItsRadiiAndIsClosed) {
    auto full = lit(320, 100, 0, 360, 80, 40);
    // The four points lie exactly one radius from the centre (320, 100), 80 across and 40 up and
    // down.
    for (auto p : {std::pair{400, 100}, {240, 100}, {320, 60}, {320, 140}})
        EXPECT_TRUE(contains(full, p)) << p.first << "," << p.second;
    // One closed ring: a single 8-connected piece in which no pixel is an end.
    EXPECT_TRUE(connected(full));
    for (auto [x, y] : full) {
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && contains(full, {x + dx, y + dy})) ++n;
        EXPECT_GE(n, 2) << x << "," << y;
    }
    // The same for 360 degrees from any start.
    EXPECT_EQ(lit(320, 100, 45, 405, 80, 40), full);
}

// Splits the whole circle by rows: those above the centre must be in the arc, those below must
// not. Row 100 itself is left open, as the arc ends there.
TEST(PcGraphics, UpperHalfArcLightsTheUpperPointsOnly) {
    auto full = lit(100, 100, 0, 360, 30, 30);
    auto upper = lit(100, 100, 0, 180, 30, 30);
    for (auto p : full) {
        if (p.second < 100) {
            EXPECT_TRUE(contains(upper, p)) << p.first << "," << p.second;
        } else if (p.second > 100) {
            EXPECT_FALSE(contains(upper, p)) << p.first << "," << p.second;
        }
    }
    for (auto p : upper) EXPECT_TRUE(contains(full, p));
    // 90 degrees is straight up.
    auto quarter = lit(100, 100, 0, 90, 30, 30);
    for (auto [x, y] : quarter) EXPECT_TRUE(x >= 100 && y <= 100) << x << "," << y;
    EXPECT_TRUE(contains(quarter, {100, 70}));
    EXPECT_TRUE(contains(quarter, {130, 100}));
}

// With a start of 80 and an end of 20 the arc runs up through 360 and on to 20, so only the part
// between 20 and 80 stays dark.
TEST(PcGraphics, WrapAroundArcLeavesOnlyTheGapDark) {
    auto full = lit(200, 100, 0, 360, 40, 40);
    auto arc = lit(200, 100, 80, 20, 40, 40);
    for (auto p : arc) EXPECT_TRUE(contains(full, p));
    EXPECT_TRUE(connected(arc));  // the long way round, without a break at 0
    for (auto [x, y] : full) {
        double a = degrees(x - 200, y - 100);
        // At radius 40 one pixel spans about 1.4 degrees, so pixels within two degrees of either
        // end may fall on either side.
        if (a > 22 && a < 78) {
            EXPECT_FALSE(contains(arc, {x, y})) << a;
        } else if (a < 18 || a > 82) {
            EXPECT_TRUE(contains(arc, {x, y})) << a;
        }
    }
}

TEST(PcGraphics, ArcsFollowTheEllipsesOwnAngleAndNeverVanish) {
    // On a wide ellipse 45 degrees is the point on the diagonal of the radii.
    auto part = lit(320, 100, 40, 50, 100, 50);
    EXPECT_GE(part.size(), 8u);
    EXPECT_TRUE(connected(part));
    for (auto [x, y] : part) {
        // Dividing by the radii turns the ellipse back into a circle. The point 71 right and 35 up
        // is at about 26 degrees as seen, but at about 45 in the ellipse's own angle.
        double t = std::atan2((100 - y) / 50.0, (x - 320) / 100.0) * 180.0 / std::numbers::pi;
        EXPECT_GE(t, 39.0) << x << "," << y;
        EXPECT_LE(t, 51.0) << x << "," << y;
    }
    // An arc narrower than a pixel still shows its end point.
    auto dot = lit(320, 100, 90, 90, 3, 3);
    ASSERT_FALSE(dot.empty());
    EXPECT_TRUE(contains(dot, {320, 97}));
    // Start and end are both 90, so the top point (320, 97) must show, with at most one neighbour.
    EXPECT_LE(dot.size(), 2u);
    // 10 to 12 degrees holds no pixel of so small a circle: the nearest one shows.
    auto sliver = lit(320, 100, 10, 12, 3, 3);
    ASSERT_FALSE(sliver.empty());
    // On this circle (323, 100) is at 0 degrees and (323, 99) at about 18, which is nearer to the
    // range from 10 to 12.
    for (auto [x, y] : sliver) EXPECT_EQ(std::pair(x, y), std::pair(323, 99));
    // Flat ellipses are strokes.
    EXPECT_EQ(lit(320, 100, 0, 360, 10, 0).size(), 21u);
    EXPECT_EQ(lit(320, 100, 0, 360, 0, 10).size(), 21u);
    EXPECT_EQ(lit(320, 100, 0, 360, 0, 0).size(), 1u);
    EXPECT_TRUE(lit(320, 100, 0, 360, -5, 10).empty());
}

}  // namespace
