/*
 * Picks the back-end at start-up and records the choice in ext_mode, graph_driver, the scales and
 * the colour slots, which the drawing code then reads. display_init tries the Tandy extension
 * first, and only if detect_ext finds none does it open the graphics library, as EGA class or CGA.
 * It has to run before anything is drawn, and display_close shuts whichever back-end was chosen.
 */
#include "toolkit/display.h"

#include <cstdio>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/utils.h"

int16_t ext_mode = 0;
int16_t graph_driver = 0;
int16_t graph_mode = 0;
int16_t scale_x = 2;
int16_t scale_y = 1;
int16_t device_max_x = 0, device_max_y = 0;

int16_t BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, DARKGRAY, LIGHTBLUE, LIGHTGREEN,
    LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE;

// display_init pairs this table with cga_slot_values by index, so both have to keep the same
// order.
static int16_t* const slots[16] = {
    &BLACK,    &BLUE,      &GREEN,      &CYAN,      &RED,      &MAGENTA,      &BROWN,  &LIGHTGRAY,
    &DARKGRAY, &LIGHTBLUE, &LIGHTGREEN, &LIGHTCYAN, &LIGHTRED, &LIGHTMAGENTA, &YELLOW, &WHITE};

// What each slot shows on a CGA with palette 0 (0 background, 1 green, 2 red, 3 yellow).
static constexpr int16_t cga_slot_values[16] = {0, 1, 1, 1, 2, 2, 3, 3, 3, 1, 1, 1, 2, 2, 3, 3};

static void ext_call(uint16_t ax, uint16_t bx) {
    platform::Regs r;
    r.ax = ax;
    r.bx = bx;
    platform::int10(r);
}

int16_t detect_ext() {
    ext_mode = 0;
    uint8_t model = platform::peek_byte(0xFFFF, 0x000E);
    uint8_t signature = platform::peek_byte(0xFC00, 0x0000);
    // Both ROM bytes have to match before the extension is called, and it counts as present only
    // if it answers 0xDEAD in ax.
    if (model == 0xFF && signature == 0x21) {
        platform::Regs r;
        r.ax = 0xDD80;
        r.bx = 0;
        platform::int10(r);
        if (r.ax == 0xDEAD) ext_mode = 1;
    }
    return ext_mode;
}

[[noreturn]] static void graphics_failed(int code) {
    char line[160];
    std::snprintf(line, sizeof line, " Graphics System Error: %s\n",
                  platform::graphics::error_text(code));
    platform::console_print(line);
    // Closing the window ends it as the key would.
    platform::on_quit([] { platform::exit_program(1); });
    platform::console_getch();
    platform::exit_program(1);
}

void display_init() {
    // Each slot starts as its own number; the CGA branch below replaces these, so that LIGHTRED,
    // slot 12, becomes 2.
    for (int i = 0; i < 16; ++i) *slots[i] = static_cast<int16_t>(i);
    random_seed_from_clock();
    scale_x = 2;
    scale_y = 1;
    graph_mode = 0;

    if (detect_ext()) {
        ext_call(0xDD80, 2);
        ext_call(0xDD38, 0);
        ext_call(0xDD00, 0);
        device_max_x = 319;
        device_max_y = 199;
        scale_x = 1;
        graph_driver = 3;
        return;
    }

    int driver = 0, mode = 0;
    platform::graphics::detect(&driver, &mode);
    // Driver 3 and above run as driver 3 with scale_x left at 2; a lower number, 2 included, runs
    // as driver 1 with one device pixel per logical unit.
    if (driver >= 3) {
        graph_driver = 3;
        graph_mode = 0;
    } else {
        scale_x = 1;
        graph_driver = 1;
        graph_mode = 0;
        for (int i = 0; i < 16; ++i) *slots[i] = cga_slot_values[i];
    }
    platform::graphics::init(graph_driver, graph_mode);
    int result = platform::graphics::result();
    // graphics_failed does not return, so the size queries below run only after a successful init.
    if (result != platform::graphics::ok) graphics_failed(result);
    device_max_x = static_cast<int16_t>(platform::graphics::max_x());
    device_max_y = static_cast<int16_t>(platform::graphics::max_y());
    platform::graphics::set_viewport(0, 0, device_max_x, device_max_y, true);
}

void display_close() {
    if (ext_mode)
        ext_call(0xDD80, 3);
    else
        platform::graphics::close();
}

void set_fill_style(int16_t pattern, int16_t colour) {
    if (!ext_mode) platform::graphics::set_fill_style(pattern, colour);
}

// The default 8x8 font, horizontal, is all the program uses; nothing to set.
void set_text_style() {}

int16_t text_height() {
    return ext_mode ? 8 : static_cast<int16_t>(platform::graphics::text_height());
}

void select_cga_palette(int16_t palette) {
    if (graph_driver == 1 && !ext_mode) platform::graphics::set_mode(palette);
}
