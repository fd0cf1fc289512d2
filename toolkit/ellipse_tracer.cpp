// The Tandy back-end's ellipse: a midpoint tracer in integers. A partial arc
// is cut out point by point with limit tables of |cos| and |sin| (times
// 10000) for each quadrant, filled by set_limits.
#include <cstdint>
#include <cstdlib>

#include "platform/bios.h"
#include "toolkit/arc.h"

const uint16_t sine_table[91] = {
    0,    175,  349,  523,  698,  872,  1045, 1219, 1392, 1564, 1736,  1908, 2079, 2250, 2419, 2588,
    2756, 2924, 3090, 3256, 3420, 3584, 3746, 3907, 4067, 4226, 4384,  4540, 4695, 4848, 5000, 5150,
    5299, 5446, 5592, 5736, 5878, 6018, 6157, 6293, 6428, 6561, 6691,  6820, 6947, 7071, 7193, 7314,
    7431, 7547, 7660, 7771, 7880, 7986, 8090, 8192, 8290, 8387, 8480,  8572, 8660, 8746, 8829, 8910,
    8988, 9063, 9135, 9205, 9272, 9336, 9397, 9455, 9511, 9563, 9613,  9659, 9703, 9744, 9781, 9816,
    9848, 9877, 9903, 9925, 9945, 9962, 9976, 9986, 9994, 9998, 10000,
};

// Index 0 unused; 1..4 key by x (first half), 5..8 key by y (second half).
uint16_t limit_a[9], limit_b[9], limit_c[9], limit_d[9];

namespace {

constexpr int outside = 999;  // lo and hi of a quadrant the arc does not pass
constexpr uint16_t never = 65535;

// Angles outside 0..360 are brought into it (an end of 360 stays 360), so
// every angle has a quadrant from 1 to 4.
int normalised(int angle) {
    if (angle > 360) return (angle - 1) % 360 + 1;
    if (angle < 0) return angle % 360 + 360;
    return angle;
}

// 10000 |sin angle| from the table; 65535 for the far-off angles of an
// unpassed quadrant.
uint16_t scaled_sine(int angle) {
    angle = std::abs(angle);
    if (angle > 500) return never;
    if (angle > 360) angle -= 360;
    if (angle > 180) angle -= 180;
    if (angle > 90) angle = 180 - angle;
    return sine_table[angle];
}

int quadrant_of(int angle) {
    return (angle - 1) / 90 + 1;
}

void plot(int x, int y) {
    platform::Regs r;
    r.ax = 0xDD06;
    r.si = static_cast<uint16_t>(x);
    r.di = static_cast<uint16_t>(y);
    platform::int10(r);
}

bool within(uint16_t lo, uint16_t key, uint16_t hi) {
    return lo <= key && key <= hi;
}

// The four mirror points of (x, y); on a partial arc each only when its
// quadrant's limits take the key.
void plot_mirrors(int cx, int cy, int x, int y, bool whole, uint16_t key, int half) {
    if (whole) {
        plot(cx + x, cy + y);
        plot(cx + x, cy - y);
        plot(cx - x, cy + y);
        plot(cx - x, cy - y);
        return;
    }
    for (int q = 1; q <= 4; ++q) {
        const int i = q + half;
        const bool falling =  // quadrants 1 and 3
            within(limit_d[i], key, limit_c[i]) || within(limit_b[i], key, limit_a[i]);
        const bool rising =  // quadrants 2 and 4
            within(limit_c[i], key, limit_d[i]) || within(limit_a[i], key, limit_b[i]);
        switch (q) {
            case 1:
                if (falling) plot(cx + x, cy - y);
                break;
            case 2:
                if (rising) plot(cx - x, cy - y);
                break;
            case 3:
                if (falling) plot(cx - x, cy + y);
                break;
            case 4:
                if (rising) plot(cx + x, cy + y);
                break;
        }
    }
}

}  // namespace

void set_limits(int16_t start_deg, int16_t end_deg) {
    const int start = normalised(start_deg), end = normalised(end_deg);
    const int qs = quadrant_of(start), qe = quadrant_of(end);
    const bool all_around = qs == qe && start > end;

    bool marked[5] = {};
    int q = all_around ? qs : qs - 1;
    do {
        q = q % 4 + 1;
        marked[q] = true;
    } while (q != qe);

    for (q = 1; q <= 4; ++q) {
        const int base = 90 * (q - 1);
        int lo = marked[q] ? base : outside;
        int hi = marked[q] ? base + 90 : outside;
        if (base <= start && start <= base + 90) lo = start;
        if (base <= end && end <= base + 90) hi = end;
        limit_a[q] = limit_c[q] = scaled_sine(90 - lo);
        limit_b[q] = limit_d[q] = scaled_sine(90 - hi);
        limit_a[q + 4] = limit_c[q + 4] = scaled_sine(180 - hi);
        limit_b[q + 4] = limit_d[q + 4] = scaled_sine(180 - lo);
    }

    if (all_around) {
        if (qe == 2 || qe == 4) {
            limit_d[qe] = 10000;
            limit_c[qe + 4] = 0;
        } else {
            limit_d[qe] = 0;
            limit_c[qe + 4] = 10000;
        }
        if (qs == 2 || qs == 4) {
            limit_a[qs] = 0;
            limit_b[qs + 4] = 10000;
        } else {
            limit_a[qs] = 10000;
            limit_b[qs + 4] = 0;
        }
    }
}

void trace_ellipse(int16_t a, int16_t b, int16_t start_deg, int16_t end_deg, int16_t cx,
                   int16_t cy) {
    if (a <= 0 || b <= 0) return;  // arc never passes a flat ellipse
    // From 0 to 360 (or any full turn or more) the whole ellipse, without tests.
    const int end = end_deg == 0 ? 360 : end_deg;
    const bool whole = end - start_deg >= 360;
    if (!whole) set_limits(start_deg, static_cast<int16_t>(end));

    // The products need more than 16 bits; 64 keep even the largest radii exact.
    int64_t x = 0, y = b;
    const int64_t a2 = int64_t{a} * a, b2 = int64_t{b} * b;
    int64_t px = 0, py = 2 * a2 * b;
    int64_t d = b2 - a2 * b + a2 / 4;

    while (px < py) {
        plot_mirrors(cx, cy, static_cast<int>(x), static_cast<int>(y), whole,
                     static_cast<uint16_t>(x * 10000 / a), 0);
        if (d > 0) {
            --y;
            py -= 2 * a2;
            d -= py;
        }
        ++x;
        px += 2 * b2;
        d += px + b2;
    }

    d += (3 * (a2 - b2) / 2 - (px + py)) / 2;

    while (y >= 0) {
        plot_mirrors(cx, cy, static_cast<int>(x), static_cast<int>(y), whole,
                     static_cast<uint16_t>(y * 10000 / b), 4);
        if (d < 0) {
            ++x;
            px += 2 * b2;
            d += px;
        }
        --y;
        py -= 2 * a2;
        d += a2 - py;
    }
}
