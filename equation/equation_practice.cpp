/*
 * Turns the equation engine's numbers and the keys of the answer entry into text for the practice
 * recorder, doing nothing while no recording runs.
 */
#include "equation/equation_practice.h"

#include <cstdio>
#include <string>

#include "equation/equation.h"
#include "platform/practice.h"
#include "shell/main_loop.h"
#include "shell/practice_options.h"

int16_t practice_scene = 0;

void tell_equation_shown() {
    if (!platform::practice_recording()) return;
    const int a = first_number, b = second_number;
    const bool addition = problem_type == 2;
    const int c = addition ? a + b : a - b;
    const char op = addition ? '+' : '-';
    char text[48];
    const int scene = current_game == 2 ? practice_scene : 0;
    // n is the prefix's length, 0 without a scene, so the equation is written right behind "scene
    // 4: " or at the start.
    int n = scene ? std::snprintf(text, sizeof text, "scene %d: ", scene) : 0;
    // Tells the two forms apart by the unshifted place: shifted for a missing 12, it would be 150
    // instead of 160 and the test would fail.
    if (missing_x == SECOND_PLACE_X)
        std::snprintf(text + n, sizeof text - n, "%d %c ? = %d", a, op, c);
    else
        std::snprintf(text + n, sizeof text - n, "%d %c %d = ?", a, op, b);
    platform::practice_problem_shown(text, practice_options());
}

void tell_digit_keyed(const char* digits, int16_t place, int16_t count, int16_t ch) {
    if (!platform::practice_recording() || ch < '0' || ch > '9') return;
    const bool last = place == count - 1;
    if (ch == digits[place] && !last) return;  // the first digit of the answer, so far right
    std::string answer(digits, static_cast<size_t>(place));
    answer += static_cast<char>(ch);
    platform::practice_answer_tried(answer, ch == digits[place]);
}
