// Kind 8 of addition: a top hat lying upside down, and the rabbit that looks out.
#include "equation/objects.h"
#include "toolkit/arc.h"
#include "toolkit/sound.h"

void draw_top_hat(int16_t x, int16_t y, int16_t colour) {
    // The brim round the opening.
    arc(x, y, 20, colour, 0, 0, 0.3);
    arc(x, y, 10, colour, 0, 0, 0.3);
    object_fill(x - 15, y, colour, colour);
    // The white band, then the crown below it down to the curve of its top.
    object_strokes(x - 10, y + 7, WHITE, "L1R22D6L22U6");
    object_strokes(x - 11, y + 5, colour, "D1R22U1");
    object_strokes(x - 11, y + 14, colour, "M-1,+8BR24M-1,-8L22");
    arc(x, y + 22, 12, colour, 3.2, 0, 0.3);
    object_fill(x, y + 12, WHITE, WHITE);
    object_fill(x, y + 20, colour, colour);
}

void show_rabbit(int16_t x, int16_t y) {
    // The head, in front of the back of the brim.
    arc(x, y - 7, 8, LIGHTCYAN, 0, 0, 0.8);
    object_fill(x, y - 7, LIGHTCYAN, LIGHTCYAN);
    arc(x, y - 7, 8, BLACK, 0, 0, 0.8);
    // Eyes with red pupils.
    box(x - 4, y - 10, x - 2, y - 8, BLACK, 1, 0);
    box(x + 2, y - 10, x + 4, y - 8, BLACK, 1, 0);
    pen_to(x - 3, y - 9, LIGHTRED);
    pen_to(x + 3, y - 9, LIGHTRED);
    // Nose and whiskers.
    object_strokes(x, y - 5, BLACK, "NL1NR1D1");
    object_strokes(x - 2, y - 5, LIGHTCYAN, "NM-11,-1BD1M-11,+2BM+15,-3NM+11,-1BD1M+11,+2");
    // The ears, pink inside.
    object_strokes(x - 3, y - 12, LIGHTCYAN, "H2U10E2F2D10G2");
    object_strokes(x + 3, y - 12, LIGHTCYAN, "H2U10E2F2D10G2");
    object_fill(x - 3, y - 19, LIGHTMAGENTA, LIGHTCYAN);
    object_fill(x + 3, y - 19, LIGHTMAGENTA, LIGHTCYAN);
    // Two front teeth.
    object_strokes(x, y - 2, WHITE, "L1D2R2U2");
    play_macro("mFl64acac.ee.");
}
