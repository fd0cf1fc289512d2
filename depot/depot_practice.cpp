/*
 * Turns the depot's shared state into text for the practice record, and only reads that state. The
 * turn loop calls tell_depot_job before every key it waits for; the asked flag keeps those repeats
 * from recording the same problem twice. A passing drop clears the flag, so the next problem is
 * worded from the floor as it then stands.
 */
#include "depot/depot_practice.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "depot/depot_state.h"
#include "platform/practice.h"
#include "shell/practice_options.h"
#include "shell/settings.h"

namespace {

bool asked = false;  // a problem is open

// Indexed by operation - 1, so operation must be 1..6; tell_depot_job checks this first.
const char* const job_names[6] = {"SUB", "ADD", "MIXED", "ORDER", "EVEN", "ODD"};

// The crates on the middle floor, left to right.
std::vector<int16_t> floor_numbers() {
    std::vector<std::pair<int16_t, int16_t>> crates;  // x, number
    for (int s = 1; s <= 5; ++s)
        if (crate_x[s] != EMPTY_SLOT && crate_number[s] != EMPTY_SLOT)
            crates.push_back({crate_x[s], crate_number[s]});
    // Pairs compare by x first, which gives the left-to-right order.
    std::sort(crates.begin(), crates.end());
    std::vector<int16_t> numbers;
    for (const auto& c : crates) numbers.push_back(c.second);
    return numbers;
}

// "2", "4 or 6", "1, 3 or 5".
std::string one_of(const std::vector<int16_t>& wanted) {
    std::string words;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (i > 0) words += i + 1 == wanted.size() ? " or " : ", ";
        words += std::to_string(wanted[i]);
    }
    return words;
}

// What the job asks for now; empty when nothing can be delivered.
std::string job_words() {
    if (operation >= 1 && operation <= 3) {
        if (needed_number == EMPTY_SLOT) return "";
        return std::to_string(truck_first) + (truck_op == 2 ? " + " : " - ") +
               std::to_string(truck_second) + " = ?";
    }
    const std::vector<int16_t> floor = floor_numbers();
    std::vector<int16_t> wanted;
    // The empty check matters: min_element would return end(), which must not be dereferenced.
    if (operation == 4 && !floor.empty())
        wanted.push_back(*std::min_element(floor.begin(), floor.end()));
    if (operation == 5 || operation == 6)
        for (int16_t n : floor)
            if ((n % 2 == 0) == (operation == 5)) wanted.push_back(n);
    if (wanted.empty()) return "";
    std::string words = "crate " + one_of(wanted) + " of";
    for (int16_t n : floor) words += " " + std::to_string(n);
    return words;
}

}  // namespace

void forget_depot_job() {
    asked = false;
}

void tell_depot_job() {
    if (asked || !platform::practice_recording() || operation < 1 || operation > 6) return;
    const std::string words = job_words();
    // asked stays false here, so the next key tries again.
    if (words.empty()) return;
    platform::practice_problem_shown(std::string("job ") + job_names[operation - 1] + ": " + words,
                                     practice_options());
    asked = true;
}

void tell_crate_dropped(int16_t number, bool passed) {
    if (!asked || !platform::practice_recording()) return;
    platform::practice_answer_tried(std::to_string(number), passed);
    // After a wrong drop the problem stays open, and later tries count towards it.
    if (passed) asked = false;
}
