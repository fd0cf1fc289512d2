// The thirty line shapes of the MASTERY rows: each a stretch of line 30 points
// wide that leaves and meets the base line, so shapes set 30 apart join up.
#include "patterns/pattern_pictures.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"

namespace {

struct LineShape {
    const char* strokes[2];  // the second is null when one string draws the shape
};

const LineShape line_shapes[line_shape_count] = {
    // The loops above, and the one below with its dot, come back to the base
    // line a point early; their last run is one longer, to reach the next shape.
    {{"r10u1h3u1h1u3e1u1e3r1e1", "r5f1r1f3d1f1d3g1d1g3d1r11"}},  // loop above
    {{"r10u1h3u1h1u3e1u1e3r1e1", "r2bd7nr1g1nr3f1nr1bu9r3f1r1f3d1f1d3g1d1g3d1r11"}},
    {{"r10g3d1g1d2f1d1f3r1f1r6e1r1e3u1e1u2h1u1h3r10", nullptr}},  // loop below
    {{"r10d1g3d1g1d3f1d1f3r1f1r2bu7nr1h1nr3e1nr1bd9r3e1", "r1e3u1e1u3h1u1h3u1r11"}},
    {{"r2e3r4f3r4e3r4f3r4", nullptr}},  // two small waves
    {{"r2f3r4e3r1bd7nr2g1nr4f1nr2bu9r3f3r4e3r4", nullptr}},
    {{"r3e3r1e2r2e1r6f1r2f2r1f3r3", nullptr}},  // arch
    {{"r3f3r1f2r2f1r6e1r2e2r1e3r3", nullptr}},  // bowl
    {{"r3e3r1f7r1e7r2f3r3", nullptr}},          // zigzags
    {{"r3f3r1e7r1f7r2e3r3", nullptr}},
    {{"r4e4u4r14d4f4r4", nullptr}},  // steps
    {{"r4f4d4r14u4e4r4", nullptr}},
    {{"r4e4u4r5bd6nr4d1nr4d1nr4bu8r9d4f4r4", nullptr}},
    {{"r4f4d4r5bu6nr4u1nr4u1nr4bd8r9u4e4r4", nullptr}},
    {{"r3e3r1e2r2e1r2bd7nr2g1nr4f1nr2bu9r4f1r2f2r1f3r3", nullptr}},
    {{"r3f3r1f2r2f1r2bu7nr2h1nr4e1nr2bd9r4e1r2e2r1e3r3", nullptr}},
    {{"r10h4u1r18d1g4r10", nullptr}},  // hats and dishes
    {{"r10g4d1r18u1h4r10", nullptr}},
    {{"r10h4u6r18d6g4r10", nullptr}},
    {{"r10g4d6r18u6h4r10", nullptr}},
    {{"r6d6r18u6r6", nullptr}},  // notches and bumps
    {{"r6u6r18d6r6", nullptr}},
    {{"r6d6r6bd5nr6d1nr6bu6r12u6r6", nullptr}},
    {{"r6u6r6bu5nr6u1nr6bd6r12d6r6", nullptr}},
    {{"r6d6r6bu5nr6u1nr6bd6r12u6r6", nullptr}},
    {{"r6u6r6bd5nr6d1nr6bu6r12d6r6", nullptr}},
    {{"r12d12r6u12r12", nullptr}},  // slot and post
    {{"r12u12r6d12r12", nullptr}},
    {{"r10h4u6r4f5e5r4d6g4r10", nullptr}},  // with a V
    {{"r10g4d6r4e5f5r4u6h4r10", nullptr}},
};

}  // namespace

void draw_line_shape(int16_t x, int16_t y, int16_t shape, int16_t colour) {
    // Twice, one point apart, for a line two points thick.
    for (int16_t dy = 0; dy <= 1; ++dy) {
        pen_to(x, static_cast<int16_t>(y + dy), colour);
        if (shape < 1 || shape > line_shape_count) continue;
        for (const char* s : line_shapes[shape - 1].strokes)
            if (s) draw_macro(s);
    }
}
