// The equation engine as its tests start from: graphics open on an EGA with
// the random seed fixed, EQUATION's settings, the equation line's pixels
// counted, keys typed, and a problem set up by hand.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "equation/equation.h"
#include "pc/keyboard.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace testing_support {

class EquationEngine : public testing::Test {
   protected:
    explicit EquationEngine(pc::Adapter adapter = pc::Adapter::ega) : pc(adapter_config(adapter)) {
        display_init();
        random_seed(1234);
        last_draw = 99;
        eq_format = 0;
        operation = 1;
        top_number = 9;
        current_game = 1;
        abort_flag = 0;
        outline_only = 0;
        sound_on = 1;
        pc.host.set_end_ms(600000);  // a hang ends the run instead of the test
    }

    // Colour-c device pixels in the logical columns x1..x2 of the equation line.
    int count(int16_t colour, int x1, int x2) const {
        int n = 0;
        for (int y = 135; y <= 180; ++y)
            for (int x = x1 * scale_x; x < (x2 + 1) * scale_x; ++x)
                if (pc.machine.screen.get(x, y) == colour) ++n;
        return n;
    }

    // The pixels a digit covers at x on a clean line, solid or as an outline.
    int reference(char digit, int16_t x, bool outline) {
        box(0, 130, 319, 185, BLACK, 1, 0);
        int16_t saved = outline_only;
        outline_only = outline ? 1 : 0;
        glyph_x = x;
        glyph_y = 175;
        big_glyph(digit, LIGHTGREEN, LIGHTGREEN);
        outline_only = saved;
        int n = count(LIGHTGREEN, x - 2, x + 40);
        box(0, 130, 319, 185, BLACK, 1, 0);
        return n;
    }

    // Types the keys 100 ms apart from the current virtual time.
    uint64_t type_keys(const std::vector<uint8_t>& scans, uint64_t gap = 100) {
        uint64_t t = pc.host.now_ms();
        for (uint8_t s : scans) {
            t += gap;
            pc.host.type_key(t, s);
        }
        return t;
    }

    void run_problem() {
        try {
            equation_problem();
        } catch (const pc::ProgramExit& e) {
            FAIL() << "the answer entry did not end (status " << e.status << ")";
        }
    }

    // A problem whose answer is `answer`, asked at the result place.
    void prepare(int16_t answer) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        problem_type = 2;
        first_number = 1;
        second_number = static_cast<int16_t>(answer - 1);
        missing_number = answer;
        missing_x = 265;
    }

    TestPc pc;
};

}  // namespace testing_support
