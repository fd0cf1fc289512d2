// The EQUATION game: two passes of nine problems; within a pass no object
// kind comes twice for the same operation.
#include "equation/equation_game.h"

#include <cstdlib>

#include "equation/banner.h"
#include "equation/equation.h"
#include "platform/timing.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/utils.h"

int16_t current_kind = 0;
int16_t object_colour = 0;
int16_t kind_limit = 0, object_step = 0, group_left = 0, plus_offset = 0, plus_y = 0;
int16_t top_y = 0, bottom_y = 0, middle_y = 0;
int16_t row_slots = 0, one_row = 0;
void* object_buffer = nullptr;

namespace {

constexpr int16_t passes = 2, problems_per_pass = 9;

// A kind not yet used in this pass for the type: a random one, else the next
// free one above it, else below.
int16_t choose_kind(int16_t type) {
    int16_t k = random_between(1, 9);
    int16_t base = static_cast<int16_t>(type * 10);
    if (used_flags[base + k]) {
        int16_t found = 0;
        for (int16_t up = k; up <= 9 && !found; ++up)
            if (!used_flags[base + up]) found = up;
        for (int16_t down = k; down >= 1 && !found; --down)
            if (!used_flags[base + down]) found = down;
        if (found) k = found;
    }
    used_flags[base + k] = 1;
    return k;
}

void run_kind() {
    set_kind_layout(problem_type, current_kind);
    bool crane = problem_type == 2 && current_kind == 2;
    if (crane) object_buffer = area_alloc(35, 100, 52, 115);
    if (problem_type == 2)
        addition_problem();
    else
        subtraction_problem();
    if (crane) {
        area_free(object_buffer);
        object_buffer = nullptr;
    }
}

}  // namespace

void equation_game() {
    outline_only = 0;
    // Only numbers the objects can show: the highest number runs 6..10, and
    // the operation is one of the three this game has.
    if (top_number == 0 || top_number > 10) top_number = 10;
    if (top_number < 6) top_number = 6;
    if (operation < 1 || operation > 3) operation = 1;

    for (int16_t pass = 0; pass < passes; ++pass) {
        for (int16_t i = 0; i < 40; ++i) used_flags[i] = 0;
        for (int16_t p = 0; p < problems_per_pass; ++p) {
            problem_type = operation == 3 ? random_between(1, 2) : operation;
            current_kind = choose_kind(problem_type);
            flush_keys();
            if (abort_flag) return;
            object_colour = random_object_colour();
            game_banner(kind_palette(problem_type, current_kind), LIGHTCYAN);
            run_kind();
            if (abort_flag) return;
            platform::delay_ms(1000);
        }
    }
}
