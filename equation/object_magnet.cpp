// Kind 7 of addition: a horseshoe magnet that picks up a nail, a pin and two
// paper clips.
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

void draw_magnet(int16_t x, int16_t y, int16_t colour) {
    arc(x, y, 17, colour, 0, 3.2, 1);
    arc(x, y, 9, colour, 0, 3.2, 1);
    // Closes the arch at its feet: from x - 17 it runs 8 right to x - 9, skips 18 to x + 9 and
    // ends at x + 17, matching the radii 17 and 9. One seed then fills the whole band.
    object_strokes(x - 17, y, colour, "D5R8U5BR18D5R8U5");
    object_strokes(x - 15, y + 6, WHITE, "L2D7R8U7L6BR24D7R8U7L8");
    object_fill(x - 16, y, colour, colour);
    object_fill(x - 12, y + 12, WHITE, WHITE);
    object_fill(x + 12, y + 12, WHITE, WHITE);
}

void attract_pins(int16_t x, int16_t y) {
    const int16_t pin = graph_driver == 1 ? LIGHTGREEN : LIGHTGRAY;
    play_macro("mfl32n35");
    object_strokes(x - 20, y + 19, pin, "NU2ND3R37F1G1L37");
    platform::delay_ms(100);
    play_macro("mfl32n50");
    object_strokes(x - 10, y + 13, pin, "NL1NR1D11F1");
    platform::delay_ms(150);
    play_macro("mfl48n40");
    object_strokes(x + 10, y + 13, pin, "D15F2E2U12H1G1D10");
    platform::delay_ms(250);
    play_macro("mfl48n40");
    // Starts at y + 30, where the first clip's bend bottoms out (13 + 15 + 2), so this one hangs
    // from it.
    object_strokes(x + 10, y + 30, pin, "D7F2E2U5H1G1D4");
    platform::delay_ms(100);
}
