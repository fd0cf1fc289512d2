// What the child practised, told as it happens: each game session's start and
// end, each problem as the child sees it, each answer tried. The calls only
// hand these facts to the sink a host sets (the practice record); with none
// set they do nothing. They never touch the machine (no key, picture, sound,
// clock or random number), so a run is the same with a sink or without one.
#pragma once

#include <string_view>

namespace platform {

// How a game session ended: played to its end (the praise, or the depot's
// win), stopped with ESC, or the program ended during it (the host tells that).
enum class PracticeEnd { praise, esc, left };

// The options in force (game_settings), as numbers.
struct PracticeOptions {
    int operation = 0, joystick = 0, eq_format = 0, top_number = 0;
};

class PracticeSink {
   public:
    virtual ~PracticeSink() = default;
    // Game 1..4 (current_game) starts with these options.
    virtual void session_start(int game, const PracticeOptions& options) = 0;
    // A problem is on the screen, in the words of the record; a problem still
    // open then has ended unanswered.
    virtual void problem_shown(std::string_view problem, const PracticeOptions& options) = 0;
    // The child tried an answer to the open problem; a right one ends it.
    virtual void answer_tried(std::string_view answer, bool right) = 0;
    // The session ends (an open problem with it, unanswered).
    virtual void session_end(PracticeEnd how) = 0;
};

// The sink the calls below go to; null: none.
void set_practice_sink(PracticeSink* sink);
// Whether a sink is set: callers may skip putting a problem into words.
bool practice_recording();

// Each passes its facts to the sink, if one is set.
void practice_session_start(int game, const PracticeOptions& options);
void practice_problem_shown(std::string_view problem, const PracticeOptions& options);
void practice_answer_tried(std::string_view answer, bool right);
void practice_session_end(PracticeEnd how);

}  // namespace platform
