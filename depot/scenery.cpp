// The depot's still pictures: building, sign, labels, job order card, truck.
#include "depot/scenery.h"

#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "shell/settings.h"
#include "toolkit/arc.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"

namespace {

// Changes the pen's colour without moving or drawing.
void ink(int16_t c) {
    pen_colour = c;
    set_colour(c);
}

// Each piece starts where the last one left the pen, so the order of the strings matters and one
// pen_to before the call places them all.
void draw_macros(const char* const* parts, int count) {
    for (int i = 0; i < count; ++i) draw_macro(parts[i]);
}

struct HintPart {
    int16_t col;
    int16_t colour;
    const char* text;
};

// N is deduced from the braced list, so a hint can be added without passing a count. The columns
// are worked out by hand from the text lengths: "Key `" fills columns 1 to 5, so "F1" stands at 6
// and the next part at 8.
template <int N>
void write_hints(const HintPart (&parts)[N]) {
    for (const HintPart& p : parts) text_cells(25, p.col, p.text, p.colour);
}

// The key hints on row 25, on the 40- or the 80-column grid.
void draw_status_line() {
    if (scale_x == 1) {
        write_hints({{1, LIGHTGREEN, "Key `"},
                     {6, WHITE, "F1"},
                     {8, LIGHTGREEN, "' for HELP    (Key "},
                     {27, WHITE, "ESC"},
                     {31, LIGHTGREEN, "for Menu)"}});
        return;
    }
    scale_x = 1;  // the 80-column grid
    write_hints({{10, LIGHTCYAN, "Key `"},
                 {15, WHITE, "F1"},
                 {17, LIGHTCYAN, "' if HELP needed,  (Key"},
                 {41, WHITE, "ESC"},
                 {45, LIGHTCYAN, "to return to the main Menu)"}});
    // Any scale other than 1 comes back as 2, so those are the two values expected on entry.
    scale_x = 2;
}

void draw_frame(int16_t f) {
    box(2, 35, 317, 37, f, 1, 0);
    box(1, 1, 318, 183, f, 0, 0);
    box(0, 1, 1, 183, f, 1, 0);
    box(318, 1, 319, 183, f, 0, 0);
    box(0, 96, 319, 99, f, 0, 0);
    box(0, 0, 319, 183, f, 0, 0);
}

// The middle floor leaves a gap from x 251 for the trap door. Both edges there are slanted: the
// door's rows start at 252 and end at 278, 277, 276 and 275, while the floor beyond starts at 280
// to 283.
void draw_floors(int16_t f) {
    box(0, 147, 250, 150, f, 1, 0);
    pen_to(280, 147, f);
    draw_macro("nr38f1nr37f1nr36f1nr35h3l2");
    ink(LIGHTRED);
    draw_macro("nl26g1nl25nr2g1nl24g1nl23");  // the closed trap door
    box(0, 180, 319, 183, f, 1, 0);
    box(68, 150, 70, 180, f, 1, 0);  // the wall
}

const char* const job_labels[6] = {" SUB ", " ADD ", "MIXED", "ORDER", "EVEN ", " ODD "};

void draw_job_label(int16_t l, int16_t t) {
    box(3, 101, 51, 114, l, 1, 0);
    box(4, 102, 50, 113, BLACK, 0, 0);
    // The range test keeps the index within the six labels; for other values the plate stays
    // blank.
    if (operation >= 1 && operation <= 6) text_cells(14, 2, job_labels[operation - 1], t);
}

void draw_tally_panel(int16_t t) {
    box(4, 150, 66, 177, LIGHTRED, 1, 0);
    if (operation >= 1 && operation <= 3) text_cells(20, 3, "LOADS", t);
    if (operation >= 4 && operation <= 6) text_cells(20, 3, "BOXES", t);
    box(3, 150, 67, 178, BLACK, 0, 0);
}

// RAVI FREIGHT DEPOT in stroked capitals; letters share strokes across strings.
const char* const sign_left[] = {
    "NU8R1NU9R1U10F1U2NR2D1R3ng1D1ND9R1ND9D3NL4D1nL4R1NU3ND5br5",
    "nd2u3F1nd5u2e1ND8nr6nd2e1nd2r3d1ND1f2nu1NL1r1nu1",
    "bd5NL2nd1l1nd2L1d3nl4u1NH1l5e1l1u1br11bd3",
    "NU11R1nu11r1u11f1d3E1d2e1nd3f1u2F1u3E1nd11r1Nd11R1D11br5",
    "nr8u1nr8d1 NU11R1nu11r1u5nr4u1nr4u5nr6d1r6br6bd10br13",
    "NU11R1nu11r1u5nr4u1nr4u5nr6d1r6br6bd10",
    "NU11R1nu11r1u5nr4u1nr4u5nr6d1r6br6bd10",
    "BL7R1nH6R1NH6R1H4U2r2h1ND2r2u1nl1u1l2E1R1bd9br5nr8d1nr8",
    "NU11R1nu11r1u5nr4u1nr4u5nr6d1r6br6bd10",
    "NU11R1nu11r1nu11bu5br5",
    "nd2u3F1nd5u2e1ND8nr6nd2e1nd2r3d1ND1f2nu1NL1r1nu1",
    "bd5NL2nd1l1nd2L1d3nl4u1NH1l5e1l1u1br11bd3",
    "bl4bu4nl4u1nl4br4NU6ND5R1nr6nd5u1nr6u5r1nd11br6ND11R1nd11r1nd11",
    "br4nr10d1nr10r4nd10r1nd10R1ND10",
};
const char* const sign_right[] = {
    "NU11r1nu11nr5u1R1NU8r5e1nl2nu7e1nl2u5l2ND5u2l1nd1nl4h1l3",
    "bd10br12nr8d1nr8",
    "NU11R1nu11r1u5nr4u1nr4u5nr6d1r6br6bd10",
    "NU11R1nu11r1u5nr4u1nr4u5nr6d1r6br6bd10",
    "bu5bl8nr1u1r2e1nl2u1nl1u1nl2u1br3bd5",
    "nd2u3F1nd5u2e1ND8nr6nd2e1nd2r3d1ND1f2nu1NL1r1nu1",
    "bd5NL2nd1l1nd2L1d3nl4u1NH1l5e1l1u1br11bd3",
    "bl3bu3nu4l1Nu4L1U4bu4",
    "br4nr10d1nr10r4nd10r1nd10R1ND10",
};

const char* const truck_job_lines[] = {"Load the box", "needed to", "complete the", "truck load."};
const char* const order_job_lines[] = {"Move each", "box in order", "to the lower", "floor (small",
                                       "to larger.)"};

// The count is passed by hand and must match the array. From row 11, five lines end at row 15, the
// last that fits on the paper.
void draw_order_lines(const char* const* lines, int count, int16_t first_row) {
    for (int i = 0; i < count; ++i)
        text_cells(static_cast<int16_t>(first_row + i), 26, lines[i], BLACK);
}

}  // namespace

// Must run before anything here that reads the three colours, erase_job_card() included. Driver 1
// is CGA, whose four-colour mode has to make do with black, green, red and yellow.
void set_scenery_colours() {
    const bool cga = graph_driver == 1;
    frame_colour = cga ? LIGHTGREEN : LIGHTGRAY;
    label_colour = cga ? LIGHTRED : LIGHTBLUE;
    label_text_colour = cga ? BLACK : WHITE;
}

void draw_depot_sign(int16_t colour) {
    box(3, 3, 315, 33, colour, 1, 0);
    text_cells(4, 3, "OPEN 7 DAYS A WEEK - HOURS: ON CALL", YELLOW);
    pen_to(42, 19, label_text_colour);
    draw_macros(sign_left, sizeof sign_left / sizeof *sign_left);
    // A fresh start for the second half, so changes to the strokes of sign_left do not shift it.
    pen_to(212, 19, label_text_colour);
    draw_macros(sign_right, sizeof sign_right / sizeof *sign_right);
}

// The two macros trace one closed outline, from (191, 52) round to the same point, spanning x
// 186..306 and y 40..124. erase_job_card() clears just that area, so a larger card needs a larger
// box there.
void draw_job_card() {
    pen_to(191, 52, LIGHTRED);
    draw_macro("r44e2u1e1u2e1u1e3r1e1r4f1r1f3d1f1d2f1d1f2r44f1r1f2d1f1d62g1d1");
    draw_macro("g2l1g1l110h1l1h2u1h1u62e1u1e2r1e1");
    arc(246, 47, 3, LIGHTRED, 0, 0, 1.0);  // the hole in the clip's tab
    box(192, 57, 301, 122, WHITE, 1, 0);   // the paper
    box(192, 57, 301, 122, LIGHTRED, 0, 0);
    // The fill stops at light red, so the outline, the hole and the paper's border must all be
    // drawn first.
    fill_area(190, 57, LIGHTRED, 1, 0, LIGHTRED);  // the board's rim
    box(210, 57, 280, 60, LIGHTCYAN, 1, 0);
    box(210, 56, 280, 60, BLACK, 0, 0);
    text_cells(9, 26, " Job Order", BLACK);
    box(205, 73, 287, 74, BLACK, 1, 0);
    if (operation >= 1 && operation <= 3) {
        draw_order_lines(truck_job_lines, 4, 11);
    } else if (operation == 4) {
        draw_order_lines(order_job_lines, 5, 11);
    } else if (operation == 5 || operation == 6) {
        const char* const lines[] = {"Move all of ", operation == 5 ? "the EVEN" : "the ODD",
                                     "numbered", "boxes to the", "lower floor."};
        draw_order_lines(lines, 5, 11);
    }
}

void erase_job_card() {
    box(185, 40, 306, 124, BLACK, 1, 0);
    // The card hid part of the upper floor's two lines; they are redrawn at y 96 and, 3 lower, at
    // y 99.
    pen_to(170, 96, frame_colour);
    draw_macro("r140bd3l140");
}

// jaw_x, jaw_drop, the scenery colours and jaws_buffer must be ready, since draw_open_jaws() also
// saves its picture. The crane follows the frame because its cable hangs across the upper floor.
void draw_depot_screen() {
    draw_status_line();
    draw_frame(frame_colour);
    draw_depot_sign(label_colour);
    draw_floors(frame_colour);
    draw_job_label(label_colour, label_text_colour);
    draw_tally_panel(label_text_colour);
    draw_crane_body(CRANE_BASE_X, CRANE_BASE_Y);
    draw_open_jaws();
    draw_job_card();
}

// y is the lowest row of the wheel, not its centre: with r 3 and y 179 the centre is at 176 and
// the wheel rests on the floor at 180.
void draw_wheel(int16_t r, int16_t x, int16_t y, int16_t dx) {
    const int16_t c = graph_driver == 1 ? LIGHTRED : LIGHTGRAY;
    const int16_t cx = static_cast<int16_t>(x + dx), cy = static_cast<int16_t>(y - r);
    arc(cx, cy, r, c, 0, 0, 1.0);
    fill_area(cx, cy, c, 1, 0, c);
    pen_x = cx;
    pen_y = cy;
    draw_macro("c0d1e1h1g1f1");  // the hub
}

void draw_wheel_pair(int16_t x, int16_t y, int16_t dx) {
    draw_wheel(3, x, y, static_cast<int16_t>(dx + 9));
    draw_wheel(3, x, y, dx);
}

void draw_truck() {
    const bool cga = graph_driver == 1;
    const int16_t c1 = cga ? YELLOW : LIGHTCYAN, c2 = cga ? YELLOW : LIGHTBLUE;
    draw_wheel(3, TRUCK_X, TRUCK_Y, 0);
    draw_wheel_pair(TRUCK_X, TRUCK_Y, 20);
    draw_wheel_pair(TRUCK_X, TRUCK_Y, 80);
    // The bodywork uses fixed coordinates; changing TRUCK_X or TRUCK_Y would move only the wheels.
    pen_to(95, 175, LIGHTCYAN);
    draw_macro("u2r1");  // bumper
    ink(LIGHTGREEN);
    draw_macro("nu8e2r4f3u1r5e1u12h1l4g1d1g1d1g1l6g1nr14d1nr14d1nr14d1");
    draw_macro("nr14d1nr14nf1r7f1r6d1nl5");  // cab
    pen_to(107, 175, c1);
    draw_macro("r8e1nl3");  // chassis
    ink(c2);
    // The bed covers x 115..215 on rows 170 and 171. carry_crate() repaints part of it, so c2 must
    // agree with the colour forklift_delivery() passes.
    draw_macro("bu4l1nr100d1nr100");  // the flat bed
}
