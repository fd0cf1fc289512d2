/*
 * Builds the band from overlapping boxes, the filled ones first because a later fill would cover
 * the frame lines.
 */
#include "shell/title_band.h"

#include "toolkit/canvas.h"
#include "toolkit/display.h"

void draw_title_band(int16_t bottom) {
    const bool cga = graph_driver == 1;
    // A bottom of 73 gives band 72 and inner 68.
    const int16_t band = static_cast<int16_t>(bottom - 1), inner = static_cast<int16_t>(bottom - 5);
    box(21, 1, 299, band, LIGHTBLUE, 0, 0);
    int16_t frame = 1;
    if (!cga) {
        box(21, 1, 299, band, LIGHTBLUE, 1, 0);
        box(15, 5, 305, inner, BLUE, 1, 0);
        frame = WHITE;
    }
    box(20, 0, 300, bottom, frame, 0, 0);
    box(15, 5, 305, inner, frame, 0, 0);
    box(16, 6, 304, static_cast<int16_t>(inner - 1), frame, 0, 0);
}
