/*
 * Alternates problems with drawing stages until one leaves abort_flag set, and ties each finale
 * buffer to a single owner.
 */
#include "construct/scene_kit.h"

#include "equation/equation.h"
#include "shell/input.h"
#include "toolkit/canvas.h"

bool problem_solved() {
    equation_problem();
    return abort_flag == 0;
}

bool build_stages(int16_t stages, const std::function<void(int16_t)>& draw_stage) {
    for (int16_t k = 1; k <= stages; ++k) {
        if (!problem_solved()) return false;
        draw_stage(k);
    }
    return true;
}

SceneBuffer::SceneBuffer(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    : buf_(area_alloc(x1, y1, x2, y2)) {}

SceneBuffer::~SceneBuffer() {
    release();
}

void SceneBuffer::release() {
    area_free(buf_);
    // Keeps the destructor from freeing the same block again after an early release.
    buf_ = nullptr;
}
