// Speed of the simulated PC's drawing: prints the time each operation takes.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "pc/gfx/graphics.h"
#include "pc/regs.h"
#include "pc/tandy/tandy_bios.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs body(i) for i in 0..count-1 and prints the mean time per call.
template <typename Body>
void measure(const char* what, int count, Body body) {
    // This extra call is left out of the time and the count, so body(0) runs twice and a body must
    // tolerate that.
    body(0);  // warm up
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) body(i);
    double total_us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    std::printf("%-44s %8d calls %10.1f ms total %10.3f us each\n", what, count, total_us / 1000.0,
                total_us / count);
}

// The fixed seed gives the same sequence of numbers on every run, so timings stay comparable.
// Unsigned arithmetic makes the overflow wrap, and the shift drops the low bits, which repeat
// soonest in such a generator. The range must be above zero; results run from 0 to range - 1.
uint32_t seed = 2024;
int next(int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
}

// Keeps the optimiser from dropping work whose result nobody reads.
volatile int sink = 0;

}  // namespace

int main() {
    pc::Screen screen;
    pc::gfx::Graphics g(screen, pc::Adapter::ega);
    g.init(pc::gfx::ega, 0);

    measure("flood fill, whole 640x200 screen", 500, [&](int i) {
        // Colours cycle through 1 to 14 and never reach 15, the border passed to the fill.
        g.set_fill_style(1, 1 + i % 14);
        g.flood_fill(320, 100, 15);
    });

    // Clears what the last fill left, so only the 300 lines in colour 4 obstruct the next one. Its
    // fill colours stay within 1 to 3 for the same reason.
    g.set_fill_style(1, 0);
    g.bar(0, 0, 639, 199);
    g.set_colour(4);
    for (int k = 0; k < 300; ++k) {
        int x = next(640), y = next(200);
        g.line(x, y, x + next(60) - 30, y + next(40) - 20);
    }
    measure("flood fill, 640x200 cluttered with 300 lines", 500, [&](int i) {
        g.set_fill_style(1, 1 + i % 3);
        g.flood_fill(320, 100, 4);
    });

    // The ends are drawn beforehand to keep the generator out of the timing. Each line takes four
    // values, so call 2 reads items 8 to 11, and the width 3 test reuses the same ends.
    std::vector<int> ends(4 * 10000);
    for (size_t k = 0; k < ends.size(); k += 4)
        ends[k] = next(640), ends[k + 1] = next(200), ends[k + 2] = next(640),
        ends[k + 3] = next(200);
    measure("line, random ends across the screen", 10000, [&](int i) {
        const int* e = &ends[static_cast<size_t>(i) * 4];
        g.set_colour(i % 16);
        g.line(e[0], e[1], e[2], e[3]);
    });
    g.set_line_width(3);
    measure("line, width 3", 10000, [&](int i) {
        const int* e = &ends[static_cast<size_t>(i) * 4];
        g.line(e[0], e[1], e[2], e[3]);
    });
    g.set_line_width(1);

    std::vector<uint8_t> sprite(pc::gfx::Graphics::image_size(0, 0, 39, 29));
    measure("get_image + put_image (copy), 40x30", 10000, [&](int i) {
        // x stays within 0 to 599 and y within 0 to 169, so the source ends at 638, 198 at most
        // and the mirrored copy at 639, 199, both on the screen.
        int x = i % 600, y = i % 170;
        g.get_image(x, y, x + 39, y + 29, sprite.data());
        g.put_image(600 - x, 170 - y, sprite.data(), pc::gfx::copy_put);
    });
    measure("put_image (xor), 40x30", 10000,
            [&](int i) { g.put_image(i % 600, i % 170, sprite.data(), pc::gfx::xor_put); });

    measure("ellipse, whole, radii 100x50", 10000, [&](int i) {
        g.ellipse(320, 100, 0, 360, 100, 50);
        sink = i;
    });
    measure("ellipse, arc 30..300, radii 100x50", 10000, [&](int i) {
        g.ellipse(320, 100, 30, 300, 100, 50);
        sink = i;
    });
    measure("out_text, 40 characters", 10000,
            [&](int i) { g.out_text(0, i % 192, "The quick brown fox jumps over the dog."); });

    pc::Screen tandy_screen;
    pc::TandyBios tandy(tandy_screen);
    auto call = [&](uint16_t ax, uint16_t bx, uint16_t cx, uint16_t si, uint16_t di) {
        pc::Regs r;
        r.ax = ax, r.bx = bx, r.cx = cx, r.si = si, r.di = di;
        tandy.int10(r);
    };
    call(0xDD80, 2, 0, 0, 0);
    // bx cycles through 1 to 14 and never equals the 15 in cx, as in the first EGA fill.
    measure("Tandy DD10h flood fill, whole 320x200 screen", 500,
            [&](int i) { call(0xDD10, static_cast<uint16_t>(1 + i % 14), 15, 160, 100); });
    return 0;
}
