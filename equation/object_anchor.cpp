// Kind 8 of subtraction: an anchor hanging on its chain, hauled up out of the
// picture. The picture menu draws the anchor alone.
#include <cstdlib>

#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

constexpr int16_t hanging_ring_y = 85;

void click() {
    play_macro("MFP24");
    tone(330, 1);
}

}  // namespace

void draw_anchor(int16_t x, int16_t ring_y) {
    arc(x, ring_y, 4, CYAN, 0, 0, 1);
    arc(x, ring_y, 3, CYAN, 0, 0, 1);
    // The stock across the top of the shank.
    box(x - 7, ring_y + 6, x + 7, ring_y + 7, CYAN, 1, 0);
    box(x - 1, ring_y + 4, x + 1, ring_y + 27, CYAN, 1, 0);
    // The curved arms and their flukes.
    arc(x, ring_y + 1, 24, CYAN, 4, 5.4, 1.1);
    arc(x, ring_y + 4, 23, CYAN, 4, 5.4, 1.3);
    arc(x, ring_y + 2, 24, CYAN, 4, 5.4, 1.1);
    object_strokes(x - 14, ring_y + 20, CYAN, "NM-3,-7NM-2,-7NM-1,-6NM+0,-5NM+1,-3NM+3,-2");
    object_strokes(x + 14, ring_y + 20, CYAN, "NM+3,-7NM+2,-7NM+1,-6NM+0,-5NM-1,-3NM-3,-2");
}

void draw_hanging_anchor(int16_t x, int16_t y) {
    draw_anchor(x, hanging_ring_y);
    for (int16_t d = 0; d <= 70; d += 10) {
        arc(x, y + d, 4, LIGHTGRAY, 0, 0, 1.3);
        arc(x, y + d, 3, LIGHTGRAY, 0, 0, 1.3);
        object_strokes(x, y + d + 1, LIGHTGRAY, "g1d3nr1d1nr1d1nr1d1r1");
    }
}

void raise_anchor(int16_t x, int16_t y) {
    void* chain = area_alloc(x - 3, 0, x + 3, 80);
    void* anchor = area_alloc(x - 17, 0, x + 17, 50);
    area_save(x - 17, y + 75, x + 17, y + 112, anchor);
    // The chain comes up first, pulling the anchor after it.
    for (int16_t d = 70; d >= 5; d -= 5) {
        click();
        area_save(x - 3, y, x + 3, y + d + 5, chain);
        area_restore(x - 3, y - 5, chain, PUT_COPY);
        area_restore(x - 17, y + d, anchor, PUT_COPY);
        platform::delay_ms(100);
    }
    // Then the anchor itself leaves across the top.
    for (int16_t d = 45; d >= 5; d -= 5) {
        click();
        area_save(x - 17, y, x + 17, y + d, anchor);
        area_restore(x - 17, y - 5, anchor, PUT_COPY);
        platform::delay_ms(100);
    }
    area_free(chain);
    area_free(anchor);
}
