// Kind 2 of addition: a crawler crane whose grab is hoisted and snaps shut.
#include "equation/equation_game.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

namespace {

// The hook block and the two jaws of the grab, drawn from the end of the
// cable; open and shut.
constexpr const char* open_jaws = "D2L3D2R6U2L3BL3BD2G4D3F1BM+9,-8F4D3G1";
constexpr const char* shut_jaws = "D2L3D2R6U2L3BL3BD2G1D3F3BM+4,-7F1D3G3";

int16_t crane_colour(int16_t colour) {
    return colour == LIGHTGRAY ? YELLOW : colour;
}

void shut_grab(int16_t x, int16_t y, int16_t colour) {
    object_clear(x + 36, y - 31, x + 52, y - 17);
    object_strokes(x + 44, y - 31, colour, shut_jaws);
    play_macro("mfl32n40l64n42");
    platform::delay_ms(200);
}

void open_grab(int16_t x, int16_t y) {
    area_restore(x + 36, y - 31, object_buffer, PUT_COPY);
    play_macro("l32n20n21");
    platform::delay_ms(200);
}

}  // namespace

void draw_crane(int16_t x, int16_t y, int16_t colour) {
    colour = crane_colour(colour);
    box(x - 5, y, x + 35, y, LIGHTGREEN, 13, 0);
    // The crawler track round its two wheels.
    object_strokes(x, y - 1, LIGHTCYAN, "R26E4U1H4L26G4D1F4");
    arc(x + 3, y - 5, 3, LIGHTCYAN, 0, 0, 1);
    arc(x + 23, y - 5, 3, LIGHTCYAN, 0, 0, 1);
    object_strokes(x + 13, y - 5, LIGHTCYAN, "NR1NL1NU1ND1");
    // The cab, its window and the grille of its engine.
    object_strokes(x - 3, y - 11, colour, "U13R12F6R5D7L23");
    object_fill(x + 2, y - 15, colour, colour);
    object_strokes(x, y - 22, BLACK, "R8F3L11U3");
    object_strokes(x + 15, y - 16, BLACK, "D3BR2U3BR2D3");
    // The lattice boom up to its tip, the hoist cable and the pendant line
    // back to the A-frame on the cab roof.
    object_strokes(x + 21, y - 12, LIGHTCYAN, "M+22,-38R2M-21,+38L3M+7,-8M+2,-7M+7,-8M+2,-7M+6,-8");
    object_strokes(x + 44, y - 50, LIGHTGRAY, "D35");
    object_strokes(x + 43, y - 50, LIGHTGRAY, "M-38,+18");
    object_strokes(x + 1, y - 25, LIGHTCYAN, "M+4,-7M+4,+7");
    // The open grab, kept for lift_grab.
    object_clear(x + 37, y - 15, x + 52, y - 1);
    object_strokes(x + 44, y - 15, colour, open_jaws);
    area_save(x + 36, y - 15, x + 52, y - 1, object_buffer);
}

void lift_grab(int16_t x, int16_t y, int16_t colour) {
    colour = crane_colour(colour);
    for (int16_t i = 3; i <= 15; i += 2) {
        tone(static_cast<uint16_t>((i + 4) * 55), 2);
        area_restore(x + 36, static_cast<int16_t>(y - 14 - i), object_buffer, PUT_COPY);
    }
    area_restore(x + 36, y - 31, object_buffer, PUT_COPY);
    play_macro("l32n20n21");
    platform::delay_ms(200);
    shut_grab(x, y, colour);
    open_grab(x, y);
    shut_grab(x, y, colour);
}
