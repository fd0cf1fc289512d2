// A player of PATTERNS on the headless host, for tests and the contact sheet
// of the game's screens: whenever the program waits in a choice it types one
// key, by default towards the right candidate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "patterns/patterns_game.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

namespace testing_support {

// What a question looked like when its choice began.
struct Question {
    int16_t answered, level, trouble, mode, kind_pool, n, symbols, ask;
    std::vector<int16_t> kinds;  // the row's kinds, places 1..n
    std::vector<int16_t> picks;  // candidates 1..symbols
    int16_t right;               // the right candidate
};

// A key press the player makes: a scan code, grey for the separate arrows.
struct Press {
    uint8_t scan;
    bool grey;
};
inline constexpr Press press_right{pc::scan::right, true}, press_left{pc::scan::left, true},
    press_enter{pc::scan::enter, false}, press_esc{pc::scan::esc, false};

// Plays PATTERNS through the headless host: whenever the program waits in a
// choice it types one key, by default towards the right candidate.
class PatternPlayer {
   public:
    // How many wrong picks to make before the right one in a question.
    using Wrongs = std::function<int(const Question&)>;
    // Another key instead of the player's own; scan 0 plays on.
    using Override = std::function<Press(const Question&, int keys_so_far)>;

    explicit PatternPlayer(hosts::HeadlessHost& host) : host_(host) {}
    ~PatternPlayer() { ++*run_; }

    void start(Wrongs wrongs = nullptr, Override override = nullptr) {
        wrongs_ = wrongs;
        override_ = override;
        ++*run_;
        last_idles_ = host_.idle_count();
        schedule();
    }

    std::vector<Question> questions;
    std::vector<int> wrong_picks;                   // per question
    std::vector<std::pair<uint64_t, bool>> enters;  // time of each ENTER, right or wrong

   private:
    static constexpr uint64_t every_ms = 20;

    void schedule() {
        host_.at(host_.now_ms() + every_ms, [this, token = run_, run = *run_](pc::Machine& m) {
            if (*token == run) tick(m);
        });
    }

    static Question look() {
        Question q{answered,     level,        trouble, pattern_mode, kind_pool, element_count,
                   symbol_count, ask_position, {},      {},           0};
        for (int i = 1; i <= element_count; ++i) q.kinds.push_back(pattern_kinds[i]);
        for (int i = 1; i <= symbol_count; ++i) {
            q.picks.push_back(picks[i]);
            if (picks[i] == pattern_kinds[ask_position]) q.right = static_cast<int16_t>(i);
        }
        return q;
    }

    void tick(pc::Machine& m) {
        const uint64_t idles = host_.idle_count();
        const bool polling = idles - last_idles_ + 1 >= every_ms && !m.keyboard.available();
        last_idles_ = idles;
        if (polling) {
            if (questions.empty() || questions.back().answered != answered) {
                questions.push_back(look());
                wrong_picks.push_back(0);
                keys_ = 0;
            }
            const Question& q = questions.back();
            Press p = override_ ? override_(q, keys_) : Press{0, false};
            if (p.scan == 0) {
                const int wanted_wrong = wrongs_ ? wrongs_(q) : 0;
                int target = q.right;
                if (wrong_picks.back() < wanted_wrong) target = q.right == 1 ? 2 : 1;
                if (cursor != target) {
                    p = press_right;
                } else {
                    p = press_enter;
                    const bool right = target == q.right;
                    enters.push_back({host_.now_ms(), right});
                    if (!right) ++wrong_picks.back();
                }
            }
            ++keys_;
            m.keyboard.press(p.scan, pc::mod_none, p.grey);
        }
        schedule();
    }

    hosts::HeadlessHost& host_;
    uint64_t last_idles_ = 0;
    Wrongs wrongs_;
    Override override_;
    std::shared_ptr<int> run_ = std::make_shared<int>(0);
    int keys_ = 0;
};

}  // namespace testing_support
