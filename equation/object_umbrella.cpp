// Kind 5 of addition: a furled umbrella that opens.
#include <cstdlib>

#include "equation/objects.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

constexpr const char* pleats = "M+3,-20BM+5,+21M-3,-18";

}  // namespace

void draw_umbrella(int16_t x, int16_t y, int16_t colour) {
    // The furled canopy.
    object_strokes(x, y, colour, "G2M-3,+28R10M-3,-28H2");
    object_fill(x, y + 3, colour, colour);
    // The ferrule above the tip, the shaft below the canopy and the crook.
    object_strokes(x, y - 1, YELLOW, "U3BD35D4G2L2H1U2");
    object_strokes(x - 4, y + 26, WHITE, pleats);
}

void open_umbrella(int16_t x, int16_t y, int16_t colour) {
    play_macro("mFl64aacae.");
    object_strokes(x - 4, y + 26, colour, pleats);
    arc(x, y + 20, 20, colour, 0, 3, 1);
    // The shaft and handle slide up.
    void* handle = area_alloc(x - 10, y + 20, x + 10, y + 38);
    area_save(x - 10, y + 20, x + 10, y + 38, handle);
    area_restore(x - 10, y + 15, handle, PUT_COPY);
    area_restore(x - 10, y + 10, handle, PUT_COPY);
    object_clear(x - 10, y + 29, x + 10, y + 38);
    // The open canopy: a white panel each side of the rib next to a coloured one.
    arc(x, y + 20, 20, WHITE, 0, 3.2, 1.8);
    object_strokes(x, y + 20, WHITE, "U19BD19BL20R31");
    arc(x, y + 20, 20, WHITE, 1.57, 3.2, 1);
    object_fill(x + 3, y + 5, WHITE, WHITE);
    object_fill(x - 15, y + 13, WHITE, WHITE);
    arc(x, y + 20, 20, WHITE, 1.65, 3, 1);
    arc(x, y + 20, 20, colour, 1.6, 3.2, 1.8);
    arc(x, y + 20, 20, colour, 0, 1.6, 1.8);
    object_strokes(x, y + 20, colour, "U19BD19L11BR22R9");
    // Beside the tip the furled canopy's edge and the coloured arc shut in a
    // point of black that the panel's fill cannot reach: it is filled alone.
    object_fill(x - 2, y + 1, colour, colour);
    object_fill(x - 3, y + 5, colour, colour);
    object_fill(x + 15, y + 13, colour, colour);
    play_macro("mFl64n40p4");
    area_free(handle);
}
