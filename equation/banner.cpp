// The game banner: clear screen, separator band and the status line, short on
// 40 columns, long on 80.
#include "equation/banner.h"

#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace {

// One piece of the 80-column status line; pieces are separate because title words and key names
// are white among light cyan text.
struct Text {
    int16_t column;
    const char* text;
    bool white;  // WHITE, else LIGHTCYAN
};

void write_short_status() {
    // Every title is padded to 19 characters, filling columns 1 to 19 and ending before the key
    // hints at 22. Index 0 is null, so the range test below must stay ahead of the lookup.
    static const char* const titles[5] = {nullptr, "*** SUBTRACTION ***", " *** ADDITION ***  ",
                                          "* ADD & SUBTRACT * ", "**** PATTERNS **** "};
    if (operation >= 1 && operation <= 4) text_cell(25, 1, titles[operation], LIGHTCYAN);
    text_cell(25, 22, "(", LIGHTGREEN);
    text_cell(25, 23, "F1", YELLOW);
    text_cell(25, 25, "=help", LIGHTGREEN);
    text_cell(25, 31, "ESC", YELLOW);
    text_cell(25, 34, "=menu)", LIGHTGREEN);
}

// count is passed by hand and must match the array's length; a larger one would read past its end.
void write_texts(const Text* texts, int count) {
    for (int i = 0; i < count; ++i)
        text_cell(25, texts[i].column, texts[i].text, texts[i].white ? WHITE : LIGHTCYAN);
}

void write_long_status() {
    static const Text subtraction[] = {
        {1, "* * Fun with ", false}, {15, "SUBTRACTION", true}, {28, "* *  ", false}};
    static const Text addition[] = {
        {1, "* * * Fun with", false}, {17, "ADDITION", true}, {27, "* * * ", false}};
    static const Text both[] = {{1, "* Both", false},
                                {8, "ADDITION", true},
                                {17, "&", false},
                                {19, "SUBTRACTION", true},
                                {31, "*", false}};
    static const Text patterns[] = {
        {1, "* * * Fun with", false}, {17, "PATTERNS", true}, {27, "* * * ", false}};
    // The keys start at column 34 for every title, so a title has to end by column 33.
    static const Text keys[] = {{34, "(Key", false},
                                {39, "F1", true},
                                {42, "for Help,", false},
                                {52, "ESC", true},
                                {56, "to return to the menu)", false}};
    // game_banner chooses the short or long line by scale_x, so the 1 set for these texts must be
    // turned back into 2 before returning, or the next banner would take the short form.
    scale_x = 1;
    switch (operation) {
        case 1:
            write_texts(subtraction, 3);
            break;
        case 2:
            write_texts(addition, 3);
            break;
        case 3:
            write_texts(both, 5);
            break;
        case 4:
            write_texts(patterns, 3);
            break;
        default:
            break;
    }
    write_texts(keys, 5);
    scale_x = 2;
}

}  // namespace

void game_banner(int16_t palette, int16_t line_colour) {
    if (graph_driver == 1) select_cga_palette(palette);
    // The clear wipes the whole screen, so it has to precede the band and the texts, and any
    // picture must be drawn after this call.
    box(0, 0, 319, 199, BLACK, 1, 0);
    // The band covers four rows, 108 to 111 for operation 4 and 118 to 121 otherwise.
    int16_t y0 = operation == 4 ? 108 : 118;
    box(0, y0, 319, static_cast<int16_t>(y0 + 3), line_colour, 0, 0);
    if (scale_x == 1)
        write_short_status();
    else
        write_long_status();
}
