// Kind 6 of addition: a mailbox on its post; the door drops open, a letter
// comes out and the flag goes up.
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

void draw_mailbox(int16_t x, int16_t y) {
    // The body with its rounded top, on a post.
    object_strokes(x - 10, y - 15, LIGHTCYAN, "U18E2E1R1E1R2E1R24F1R2F1R1F1F2D18L40");
    object_fill(x, y - 20, LIGHTCYAN, LIGHTCYAN);
    box(x + 8, y - 14, x + 12, y - 1, LIGHTCYAN, 1, 0);
    box(x + 5, y - 2, x + 15, y - 1, LIGHTCYAN, 1, 0);
    // The door at the front, with its knob.
    object_strokes(x - 6, y - 16, BLACK, "U19");
    object_strokes(x - 8, y - 26, BLACK, "D1");
    // The flag, lowered along the side.
    object_strokes(x, y - 33, BLACK, "R25D8L8U5L14U3");
    object_fill(x + 20, y - 31, LIGHTRED, BLACK);
    // US MAIL.
    object_strokes(x - 4, y - 22, BLACK,
                   "D4R2U4BR2BR2L2D2R2D2L2BM+5,-4D4BU4F2E2D4BM+2,0U4R2D4BU2L2BM+4,-2D4BM+2,-4D4R2");
}

void raise_mail_flag(int16_t x, int16_t y) {
    // The door drops open; the mouth of the box is dark; a letter pops out.
    object_strokes(x - 14, y - 15, LIGHTCYAN, "R3M-18,+6U2M+15,-4");
    object_clear(x - 9, y - 33, x - 7, y - 16);
    object_strokes(x - 10, y - 15, LIGHTCYAN, "R4");
    object_strokes(x - 14, y - 23, LIGHTCYAN, "D6L8U6R8G4H4");
    object_fill(x - 14, y - 20, WHITE, BLACK);
    // The flag goes up.
    box(x, y - 45, x + 3, y - 33, LIGHTCYAN, 1, 0);
    box(x, y - 46, x + 3, y - 33, BLACK, 0, 0);
    box(x + 3, y - 33, x + 25, y - 25, LIGHTCYAN, 1, 0);
    box(x, y - 55, x + 8, y - 47, LIGHTRED, 1, 0);
    int16_t pause = random_between(60, 160);
    play_macro("MFL64GGEF.");
    platform::delay_ms(static_cast<uint32_t>(pause));
}
