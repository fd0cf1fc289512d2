/*
 * Forwards each practice event to one shared sink pointer, and drops it while that pointer is
 * null.
 */
#include "platform/practice.h"

namespace platform {

namespace {
// Not owned: nothing here deletes it, so a sink must stay alive until it is replaced.
PracticeSink* sink = nullptr;
}

void set_practice_sink(PracticeSink* s) {
    sink = s;
}

bool practice_recording() {
    return sink != nullptr;
}

void practice_session_start(int game, const PracticeOptions& options) {
    if (sink) sink->session_start(game, options);
}

void practice_problem_shown(std::string_view problem, const PracticeOptions& options) {
    if (sink) sink->problem_shown(problem, options);
}

void practice_answer_tried(std::string_view answer, bool right) {
    if (sink) sink->answer_tried(answer, right);
}

void practice_session_end(PracticeEnd how) {
    if (sink) sink->session_end(how);
}

}  // namespace platform
