// A player for headless runs of the equation games: it watches the virtual
// clock and, whenever the program sits in the answer entry, types the next
// digit of the missing number (or what a test asks instead).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "equation/equation.h"
#include "hosts/headless/headless_host.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

namespace testing_support {

inline uint8_t digit_scan_code(int d) {
    return static_cast<uint8_t>(d == 0 ? 0x0B : 0x01 + d);
}

class EquationPlayer {
   public:
    // What to do when a question waits: its number (counted from 0) and the
    // digit position asked for. Return a scan code to type; 0 types the right digit.
    using Choice = std::function<uint8_t(int question, int digit)>;

    explicit EquationPlayer(hosts::HeadlessHost& host, uint64_t every_ms = 20)
        : host_(host), every_ms_(every_ms) {}
    ~EquationPlayer() { stop(); }
    EquationPlayer(const EquationPlayer&) = delete;
    EquationPlayer& operator=(const EquationPlayer&) = delete;

    // Starts watching afresh (question numbers from 0 again).
    void start(Choice choice = nullptr) {
        choice_ = choice;
        ++*run_;
        question_ = -1;
        answering_ = false;
        last_idles_ = host_.idle_count();
        schedule();
    }
    void stop() { ++*run_; }

    int questions() const { return question_ + 1; }
    // Called once for every new question, with its number.
    std::function<void(int)> on_question;

   private:
    void schedule() {
        // The run number outlives the player, so a tick due after it is gone does nothing.
        host_.at(host_.now_ms() + every_ms_, [this, token = run_, run = *run_](pc::Machine& m) {
            if (*token == run) tick(m);
        });
    }

    void tick(pc::Machine& m) {
        uint64_t idles = host_.idle_count();
        // In a key wait the program goes idle every millisecond; in an
        // animation or a pause it does not at all.
        bool polling = idles - last_idles_ + 1 >= every_ms_ && !m.keyboard.available();
        last_idles_ = idles;
        if (polling) {
            if (question_ < 0 || last_draw != problem_draw_ || !answering_) {
                ++question_;
                problem_draw_ = last_draw;
                digit_ = 0;
                answering_ = true;
                if (on_question) on_question(question_);
            }
            uint8_t scan = choice_ ? choice_(question_, digit_) : 0;
            if (scan == 0) {
                int digits = missing_number > 9 ? 2 : 1;
                int d = digits == 2 && digit_ == 0 ? missing_number / 10 : missing_number % 10;
                scan = digit_scan_code(d);
                if (++digit_ == digits) answering_ = false;
            }
            m.keyboard.press(scan);
        }
        schedule();
    }

    hosts::HeadlessHost& host_;
    uint64_t every_ms_;
    uint64_t last_idles_ = 0;
    Choice choice_;
    std::shared_ptr<int> run_ = std::make_shared<int>(0);
    int question_ = -1;
    int16_t problem_draw_ = -1;
    int digit_ = 0;
    bool answering_ = false;
};

}  // namespace testing_support
