/*
 * Turns the game's shared row state into the text of a practice problem, and each pick into an
 * answer to it, but only while recording is on.
 */
#include "patterns/patterns_practice.h"

#include <string>

#include "patterns/patterns_game.h"
#include "platform/practice.h"
#include "shell/practice_options.h"
#include "shell/settings.h"

void tell_pattern_asked(int16_t row) {
    if (!platform::practice_recording()) return;
    std::string text = "difficulty " + std::to_string(operation) + " level " +
                       std::to_string(level) + " row " + std::to_string(row) + ": ";
    int16_t seen[4] = {};  // the kinds in the order they first show
    // Stops short of the place asked for, so the text doesn't give away the answer.
    for (int16_t i = 1; i < ask_position && i <= element_count; ++i) {
        // Finds the kind's own slot or the first free one, marked 0 because kinds start at 1:
        // kinds 7, 3, 7 give ABA.
        int letter = 0;
        while (letter < 4 && seen[letter] != 0 && seen[letter] != pattern_kinds[i]) ++letter;
        if (letter == 4) letter = 3;  // a template has at most four symbols
        seen[letter] = pattern_kinds[i];
        text += static_cast<char>('A' + letter);
    }
    platform::practice_problem_shown(text + "?", practice_options());
}

void tell_pattern_picked(int16_t candidate, bool right) {
    if (!platform::practice_recording()) return;
    platform::practice_answer_tried(std::to_string(candidate), right);
}
