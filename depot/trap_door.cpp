// The red trap door at the right end of the middle floor, x 252..278.
#include "depot/machinery.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"

void open_trap_door() {
    box(251, 147, 278, 150, BLACK, 1, 0);
    box(278, 150, 281, 173, LIGHTRED, 1, 0);
    pen_to(278, 147, LIGHTRED);
    draw_macro("nd26f1nd25f1nd24f1nd23");  // the flap hanging down
    play_macro("mbl64n40");
}

void close_trap_door() {
    box(278, 149, 281, 174, BLACK, 1, 0);
    pen_to(278, 147, LIGHTRED);
    draw_macro("nl26g1nl25g1nl24g1nl23");
    forklift_delivery();
}
