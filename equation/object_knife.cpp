// Kind 1 of addition: a pocket knife with both blades open, and its closing.
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/sound.h"

namespace {

// The large blade, open, drawn from the top of the right bolster.
constexpr const char* large_blade = "M-10,-17M-10,-5D4F1D2F1D1M+10,+13R7F2";

}  // namespace

void draw_knife(int16_t x, int16_t y, int16_t colour) {
    // The two curved bolsters.
    object_strokes(x + 8, y + 46, LIGHTCYAN, "l3h3u4e3r3d10br29r3e3u4h3l3d10");
    object_fill(x + 5, y + 41, LIGHTCYAN, LIGHTCYAN);
    object_fill(x + 39, y + 41, LIGHTCYAN, LIGHTCYAN);
    // The handle and its three rivets.
    box(x + 10, y + 36, x + 35, y + 46, colour, 1, 0);
    object_strokes(x + 22, y + 44, YELLOW, "nu1nr1nd1nl1");
    object_strokes(x + 12, y + 41, YELLOW, "nu1nr1nd1nl1");
    object_strokes(x + 33, y + 41, YELLOW, "nu1nr1nd1nl1");
    // The small blade with its groove.
    object_strokes(x + 3, y + 36, LIGHTCYAN, "U12E1U1E2F1D1F1D11L3G2");
    object_fill(x + 5, y + 33, LIGHTCYAN, LIGHTCYAN);
    object_strokes(x + 4, y + 30, BLACK, "U4");
    // The large blade with its groove.
    object_strokes(x + 41, y + 34, LIGHTCYAN, large_blade);
    object_fill(x + 37, y + 33, LIGHTCYAN, LIGHTCYAN);
    object_strokes(x + 37, y + 29, BLACK, "M-6,-9");
}

void close_knife(int16_t x, int16_t y) {
    play_macro("l32n40");
    // The small blade folds down onto the handle, its point to the right.
    object_clear(x + 3, y + 18, x + 8, y + 35);
    object_strokes(x + 3, y + 36, LIGHTCYAN, "E1R12E1R1E2H1L1H1L11D3G2");
    object_fill(x + 10, y + 32, LIGHTCYAN, LIGHTCYAN);
    // The large blade: cut from the bolster along its heel, then cleared whole.
    object_strokes(x + 41, y + 34, BLACK, "L8BR7F2");
    object_fill(x + 21, y + 12, BLACK, BLACK);
    // It folds over the small one, its point to the left.
    object_strokes(x + 41, y + 33, LIGHTCYAN, "M-6,-10L20G4F2R5M+13,+6R8E2");
    object_fill(x + 16, y + 24, LIGHTCYAN, LIGHTCYAN);
    play_macro("l24n45");
    platform::delay_ms(200);
}
