// Kind 3 of addition: an egg, and the chick that hatches from it.
#include "equation/objects.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

void draw_egg(int16_t x, int16_t y) {
    arc(x + 27, y + 4, 12, WHITE, 5.2, 1.7, 0.8);
    arc(x + 17, y + 6, 10, WHITE, 1.9, 4.9, 1);
    // The two arcs leave gaps at the top and bottom; this one run closes both, with a blank drop
    // of 23 between the edges, so the fill below stays inside.
    object_strokes(x + 13, y - 4, WHITE, "r2e1r3e1r4nr2bd23nl6e1r2e1r1e1r1e1");
    object_fill(x + 27, y + 4, WHITE, WHITE);
}

void hatch_chick(int16_t x, int16_t y) {
    // With BLACK as the border, the fill runs over the shell and its white outline alike and stops
    // at the background, so the egg must already stand at the same x and y.
    object_fill(x + 27, y + 4, YELLOW, BLACK);
    play_macro("mbl32bcbc.l48ddep4");
    // Head, body, tail and back.
    arc(x + 11, y - 4, 11, YELLOW, 0, 4.2, 0.8);
    arc(x + 17, y + 6, 11, YELLOW, 2.7, 5, 1);
    arc(x + 17, y + 7, 10, YELLOW, 2.7, 5, 1);
    arc(x + 28, y + 14, 7, YELLOW, 3.4, 0.4, 1);
    arc(x + 27, y + 4, 12, YELLOW, 4.9, 2.1, 0.8);
    object_strokes(x + 17, y + 18, YELLOW, "R4E2");
    object_fill(x + 27, y + 18, YELLOW, YELLOW);
    object_fill(x + 7, y - 8, YELLOW, YELLOW);
    box(x + 6, y + 1, x + 8, y + 9, YELLOW, 1, 0);
    object_strokes(x + 26, y - 6, YELLOW, "D1");
    // Legs and toes.
    object_strokes(x + 30, y + 22, LIGHTRED, "D3NL2NR2NF2");
    object_strokes(x + 19, y + 18, LIGHTRED, "D7NL2NR2NG2");
    // Eye, cheek and beak.
    arc(x + 10, y - 5, 2, BLACK, 0, 0, 1);
    // The black ring has to be drawn first, as it keeps this fill from spreading over the head.
    object_fill(x + 10, y - 5, LIGHTRED, BLACK);
    object_strokes(x + 5, y - 2, BLACK, "R3");
    object_strokes(x + 1, y - 5, LIGHTRED, "M-5,+2M+5,+2U4");
    // The wing.
    arc(x + 23, y + 6, 7, BLACK, 3.3, 5.3, 1);
    play_macro("mfl24n58p24l16n59p24l24n59p24");
}
