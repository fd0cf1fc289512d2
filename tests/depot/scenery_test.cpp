// The depot's still pictures on three adapters: every picture keeps to its
// place and its fills stay inside, the labels and card say what the job is,
// and the colours follow the adapter.
#include "depot/scenery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "depot/depot_state.h"
#include "shell/settings.h"
#include "support/screen_text.h"
#include "support/shots.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// Draws the still pictures of the depot on an emulated machine and reads its screen back as
// colours, lit-pixel counts and text. The constructor starts the display and sets the colours for
// the adapter under test; a drawing test then clears the screen, draws, and probes fixed points.
// Jobs 0 and 7 are run besides 1 to 6 to pin down what appears when operation is out of range.
// Points are logical, 320 by 200, and scale_x turns them into device pixels.
class DepotScenery : public testing::TestWithParam<pc::Adapter> {
   protected:
    DepotScenery() : pc(adapter_config(GetParam())) {
        display_init();
        if (graph_driver == 1) select_cga_palette(0);
        set_scenery_colours();
        operation = 1;
        jaw_x = 134;
        jaw_drop = 0;
    }
    // Reads the leftmost device pixel of the point: with scale_x 2, point 160 is device pixel 320.
    int at(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    // Lit device pixels in the logical rectangle.
    int lit(int x0, int y0, int x1, int y1) const {
        // The right edge is inclusive, hence x1 + 1 before scaling: at scale_x 2 the points 185 to
        // 306 cover device pixels 370 to 613.
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0 * scale_x; x < (x1 + 1) * scale_x; ++x)
                n += pc.machine.screen.get(x, y) != BLACK;
        return n;
    }
    int lit_all() const { return lit(0, 0, 319, 199); }
    // Text written one character per cell: on the 40-column grid of an EGA
    // (column_scale 0: scale_x) each cell is 16 pixels wide.
    std::string text(int row, int col, size_t length, int ink, int column_scale = 0) const {
        // Passing 1 on an EGA reads cells 8 pixels wide instead, as the status line needs.
        if (column_scale == 0) column_scale = scale_x;
        std::string s;
        for (size_t i = 0; i < length; ++i)
            s += testing_support::text_at_cell(pc.machine.screen, row, col + static_cast<int>(i), 1,
                                               ink, column_scale);
        return s;
    }
    void shot(const std::string& name) const { testing_support::shot(pc.machine.screen, name); }

    TestPc pc;
};

TEST_P(DepotScenery, ColoursFollowTheAdapter) {
    const bool cga = GetParam() == pc::Adapter::cga;
    EXPECT_EQ(frame_colour, cga ? LIGHTGREEN : LIGHTGRAY);
    EXPECT_EQ(label_colour, cga ? LIGHTRED : LIGHTBLUE);
    EXPECT_EQ(label_text_colour, cga ? BLACK : WHITE);
}

TEST_P(DepotScenery, JobCardKeepsToItsPlaceWithItsRimFilled) {
    for (int16_t op = 0; op <= 7; ++op) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        operation = op;
        draw_job_card();
        // The card's rectangle lies within the screen, so equal counts mean that nothing is lit
        // outside it.
        const int all = lit_all();
        EXPECT_EQ(lit(185, 40, 306, 124), all) << "op " << op;
        EXPECT_EQ(at(191, 90), LIGHTRED) << "the rim, filled";
        EXPECT_EQ(at(301, 60), LIGHTRED);
        EXPECT_EQ(at(246, 47), BLACK) << "the hole in the tab";
        EXPECT_EQ(at(195, 118), WHITE) << "the paper";
        EXPECT_EQ(at(220, 58), LIGHTCYAN) << "the clip";
        EXPECT_EQ(text(9, 26, 10, BLACK), " Job Order");
        // Jobs 0 and 7 fall through to the blanks: the card is drawn, but its order lines stay
        // empty.
        const char* first = op >= 1 && op <= 3   ? "Load the box"
                            : op == 4            ? "Move each   "
                            : op <= 6 && op >= 5 ? "Move all of "
                                                 : "            ";
        EXPECT_EQ(text(11, 26, 12, BLACK), first) << "op " << op;
        if (op == 5 || op == 6) {
            EXPECT_EQ(text(12, 26, 8, BLACK), op == 5 ? "the EVEN" : "the ODD ");
        }
        if (op == 4) {
            EXPECT_EQ(text(15, 26, 11, BLACK), "to larger.)");
        }
        if (op == 1) shot("depot_card_" + testing_support::adapter_name({GetParam(), 0}));
        erase_job_card();
        // The floor's rows 96 to 99 cross the card's place. When the whole place holds no more lit
        // pixels than these four rows, nothing of the card remains.
        EXPECT_EQ(lit(185, 40, 306, 124), lit(185, 96, 306, 99)) << "only the floor is left";
        EXPECT_EQ(at(200, 96), frame_colour);
        EXPECT_EQ(at(200, 99), frame_colour);
    }
}

TEST_P(DepotScenery, TruckAndWheelsStayInTheirPlaces) {
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_wheel(3, 40, 60, 0);
    // The picture spans 9 by 9 points around a hub at (40, 57), three above the y that was passed
    // in.
    EXPECT_EQ(lit(36, 53, 44, 61), lit_all());
    EXPECT_EQ(at(38, 57), GetParam() == pc::Adapter::cga ? LIGHTRED : LIGHTGRAY) << "filled";
    EXPECT_EQ(at(40, 57), BLACK) << "the hub";
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_truck();
    EXPECT_EQ(lit(93, 157, 216, 179), lit_all());
    const int16_t wheel = GetParam() == pc::Adapter::cga ? LIGHTRED : LIGHTGRAY;
    // Two points left of the hub is on the filled part, as 38 was for the single wheel at 40.
    for (int x : {100, 120, 129, 180, 189}) EXPECT_EQ(at(x - 2, 176), wheel) << "wheel at " << x;
    const int16_t bed = GetParam() == pc::Adapter::cga ? YELLOW : LIGHTBLUE;
    for (int x : {115, 160, 215}) {
        EXPECT_EQ(at(x, 170), bed);
        EXPECT_EQ(at(x, 171), bed);
    }
    EXPECT_EQ(at(160, 169), BLACK);
}

TEST_P(DepotScenery, ScreenShowsTheJobAndKeepsTheFloorsClear) {
    for (int16_t op = 0; op <= 7; ++op) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        operation = op;
        draw_depot_screen();
        if (op == 1) shot("depot_screen_" + testing_support::adapter_name({GetParam(), 0}));
        // Outside 1..6 the plate and the panel stay without words.
        const char* labels[] = {"     ", " SUB ", " ADD ", "MIXED",
                                "ORDER", "EVEN ", " ODD ", "     "};
        EXPECT_EQ(text(14, 2, 5, label_text_colour), labels[op]);
        EXPECT_EQ(text(20, 3, 5, label_text_colour), op < 1 || op > 6 ? "     "
                                                     : op <= 3        ? "LOADS"
                                                                      : "BOXES");
        EXPECT_EQ(at(3, 101), label_colour);
        EXPECT_EQ(at(4, 102), BLACK) << "the plate's outline";
        EXPECT_EQ(at(5, 160), LIGHTRED) << "the tally panel";
        EXPECT_EQ(at(100, 20), label_colour) << "the sign board";
        // The empty middle and lower floors.
        EXPECT_EQ(lit(160, 101, 184, 146), 0);
        EXPECT_EQ(lit(160, 125, 250, 146), 0);
        EXPECT_EQ(lit(71, 151, 317, 179), 0);
        EXPECT_EQ(lit(2, 38, 80, 95), 0) << "the upper floor left of the crane";
        // Frame, floors, wall and the closed door.
        EXPECT_EQ(at(0, 180), frame_colour);
        EXPECT_EQ(at(319, 183), frame_colour);
        EXPECT_EQ(at(120, 148), frame_colour);
        EXPECT_EQ(at(69, 165), frame_colour);
        EXPECT_EQ(at(300, 149), frame_colour);
        EXPECT_EQ(at(260, 147), LIGHTRED) << "the trap door";
        EXPECT_EQ(at(260, 150), LIGHTRED);
    }
}

TEST_P(DepotScenery, StatusLineOnTheGridOfTheAdapter) {
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_depot_screen();
    // The column scale is 1 in both branches, so text is read in 8-pixel cells. On the EGA's
    // doubled width that gives 80 columns, which the longer wording needs: its last part starts at
    // column 45 and is 27 long.
    if (GetParam() != pc::Adapter::ega) {
        EXPECT_EQ(text(25, 1, 5, LIGHTGREEN, 1), "Key `");
        EXPECT_EQ(text(25, 6, 2, WHITE, 1), "F1");
        EXPECT_EQ(text(25, 27, 3, WHITE, 1), "ESC");
        EXPECT_EQ(text(25, 31, 9, LIGHTGREEN, 1), "for Menu)");
    } else {
        EXPECT_EQ(text(25, 10, 5, LIGHTCYAN, 1), "Key `");
        EXPECT_EQ(text(25, 15, 2, WHITE, 1), "F1");
        EXPECT_EQ(text(25, 41, 3, WHITE, 1), "ESC");
        EXPECT_EQ(text(25, 45, 27, LIGHTCYAN, 1), "to return to the main Menu)");
    }
    EXPECT_EQ(scale_x, GetParam() == pc::Adapter::ega ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Adapters, DepotScenery, testing_support::three_adapters(),
                         testing_support::adapter_name);

}  // namespace
