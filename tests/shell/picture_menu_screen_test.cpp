// The picture menu's screen: the footer in its long and short forms, the
// labels down the strips and the frames under the pictures.
#include <gtest/gtest.h>

#include <string>

#include "shell/picture_menu.h"
#include "support/screen_text.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

TEST(PictureMenuScreen, FooterIsLongOnTheEgaAndShortElsewhere) {
    struct Case {
        pc::Adapter adapter;
        int row, col, step;
        std::string text;
    };
    const Case cases[] = {
        {pc::Adapter::ega, 25, 59, 1, " to EXIT Program"},
        {pc::Adapter::ega, 1, 21, 1, "Press the SPACEBAR when the arrow points to that PROGRAM"},
        {pc::Adapter::cga, 25, 33, 1, "=End ]"},
        {pc::Adapter::cga, 1, 4, 1, "Press SPACEBAR to select PROGRAM"},
        {pc::Adapter::tandy, 25, 22, 1, "=Help,  "},
    };
    // Each case gets a machine of its own, so the text is read from a screen that no other case
    // has drawn on.
    for (const Case& c : cases) {
        TestPc pc(adapter_config(c.adapter));
        display_init();
        draw_picture_menu_screen();
        EXPECT_EQ(scale_x, c.adapter == pc::Adapter::ega ? 2 : 1);
        // Row 1 is light red on all adapters here, while the colour of row 25 depends on the
        // adapter: light cyan on the EGA, light green on the CGA and Tandy.
        const int16_t ink =
            c.row == 1 ? LIGHTRED : (c.adapter == pc::Adapter::ega ? LIGHTCYAN : LIGHTGREEN);
        EXPECT_EQ(testing_support::text_at_cell(pc.machine.screen, c.row, c.col, c.text.size(), ink,
                                                c.step),
                  c.text);
    }
}

TEST(PictureMenuScreen, LabelsRunDownTheStrips) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    display_init();
    draw_picture_menu_screen();
    std::string word;
    // One letter is read per step, 8 device lines apart: E at y 24, Q at 32, and so on down to N
    // at 80.
    for (int k = 0; k < 8; ++k)
        word += testing_support::text_at_device(pc.machine.screen, 18, 24 + 8 * k, 1, BLACK)[0];
    EXPECT_EQ(word, "EQUATION");
}

class PictureMenuFrames : public testing::TestWithParam<pc::Adapter> {
   protected:
    PictureMenuFrames() : pc(adapter_config(GetParam())) { display_init(); }
    TestPc pc;
};

INSTANTIATE_TEST_SUITE_P(Adapters, PictureMenuFrames, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(PictureMenuFrames, EveryFrameLineStaysWholeUnderItsPicture) {
    draw_picture_menu_screen();
    const pc::Screen& s = pc.machine.screen;
    int broken = 0;
    std::string first;
    // Device points: a line runs from one corner's device point to the other's.
    const auto check = [&](int x, int y) {
        // The && leaves the count alone for a good point. Each bad one adds to it, and only the
        // first, met while the count is still 0, is kept for the message.
        if (s.get(x, y) != LIGHTGREEN && broken++ == 0)
            first = std::to_string(x) + "," + std::to_string(y);
    };
    for (int i = 0; i < 4; ++i)
        for (int left : {18, 179}) {
            // Frames in a column share lines: the tops are 14, 56, 98 and 140 and each foot is 42
            // lower, so one frame's foot is the next one's top. Only x is scaled: with scale_x 2,
            // 18 to 140 becomes 36 to 280.
            const int right = left == 18 ? 140 : 299, top = 42 * i + 14, foot = top + 42;
            for (int x = left * scale_x; x <= right * scale_x; ++x) {
                check(x, top);
                check(x, foot);
            }
            for (int y = top; y <= foot; ++y) {
                check(left * scale_x, y);
                check(right * scale_x, y);
            }
        }
    EXPECT_EQ(broken, 0) << "first at device " << first;
}

}  // namespace
