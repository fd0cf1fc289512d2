// FREIGHT DEPOT: the crane moves numbered crates to the trap door as the job
// order asks; fifteen crates through the door win.
#include "depot/depot_game.h"

#include "depot/crate.h"
#include "depot/depot_practice.h"
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "depot/scenery.h"
#include "depot/tractor.h"
#include "platform/timing.h"
#include "shell/games.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/lettering.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

namespace {

constexpr int16_t DEPOT_HELP = 16, DEPOT_HELP_PAGES = 3;
constexpr int16_t KEY_QUESTION = 0x353F;
constexpr int16_t WIN_COUNT = 15;

bool truck_job() {
    return operation >= 1 && operation <= 3;
}
bool parity_job() {
    return operation == 5 || operation == 6;
}

void draw_crate_at(int16_t n, int16_t x, int16_t y) {
    glyph_x = x;
    glyph_y = y;
    draw_crate(n);
}

void reset_depot_state() {
    for (int16_t s = 0; s <= 6; ++s) {
        crate_x[s] = 0;
        crate_number[s] = 0;
    }
    crate_x[0] = crate_x[6] = EMPTY_SLOT;
    needed_number = EMPTY_SLOT;
    drop_number = 0;
    crane_offset = jaw_drop = jaws_closed = held_slot = 0;
    jaw_x = 134;
    fall_shift = fall_level = fall_target = drift = slides = 0;
    tractor_shift = 0;
    delivered = 0;
    crates_gone = 5;
    even_present = odd_present = 0;
    forget_depot_job();
}

// Pushes every crate, and the tractor with them, off the right edge.
void clearing_push() {
    operation = static_cast<int16_t>(operation + 10);
    tractor_push();
}

// Waits for a key with the keyboard emptied first; 0 after ESC. From the
// stick, RETURN and SPACE change places (button 1 releases, button 2 pushes).
int16_t read_depot_key() {
    flush_keys();
    int16_t key = 0;
    while (key == 0) {
        key = poll_input(joystick, 168, DEPOT_HELP, DEPOT_HELP_PAGES, 0);
        if (abort_flag) return 0;
    }
    if (joy_input) {
        if (key == KEY_ENTER)
            key = KEY_SPACE;
        else if (key == KEY_SPACE)
            key = KEY_ENTER;
    }
    return key;
}

// Carries out the key's action; true for RELEASE and RETURN.
bool depot_action(int16_t key) {
    jaw_x = static_cast<int16_t>(134 - crane_offset);
    switch (key) {
        case KEY_UP:
        case 0x0038:
            crane_up();
            return false;
        case KEY_DOWN:
        case 0x0032:
            crane_down();
            return false;
        case KEY_LEFT:
        case 0x0034:
            crane_left();
            return false;
        case KEY_RIGHT:
        case 0x0036:
            crane_right();
            return false;
        case KEY_SPACE:
        case 0x0020:
            release_crate();
            return true;
        case KEY_ENTER:
            tractor_push();
            return true;
        default:
            return false;
    }
}

// A new load; in EVEN and ODD a load without a wanted crate is pushed away
// and replaced until one has one. This holds for every load, also the one that
// follows a cleared floor: the floor is checked only after a delivery, so a
// load with nothing to move would leave the child with no way on but ESC.
void load_floor() {
    for (;;) {
        draw_tractor(TRACTOR_HOME_X, TRACTOR_HOME_Y);
        new_load();
        if (!parity_job()) return;
        parity_check();
        if (crates_gone < 5) return;
        clearing_push();
    }
}

void depot_turns() {
    card_shown = 1;
    carry_distance = 160;
    jaws_closed = 0;
    tractor_shift = 0;
    even_present = odd_present = 0;
    area_save(82, 46, 154, 100, crane_body_buffer);
    crane_offset = 0;
    jaw_drop = 0;
    jaw_x = 134;
    play_macro("o2");
    draw_forklift();
    load_floor();
    for (;;) {  // a new truck problem, then turns until the floor changes
        if (truck_job() && delivered < WIN_COUNT) new_truck_problem();
        for (;;) {
            if (delivered >= WIN_COUNT) {
                clearing_push();
                depot_win();
                play_macro("o4");
                return;
            }
            if (truck_job() && crates_gone >= 3) {
                tractor_push();  // which also refills the floor
                break;
            }
            if (operation == 4 && crates_gone >= 5) {
                new_load();
                break;
            }
            if (parity_job() && crates_gone >= 5) {
                clearing_push();
                load_floor();
                break;
            }
            tell_depot_job();
            const int16_t key = read_depot_key();
            if (abort_flag) return;
            if (key != KEY_QUESTION && card_shown) {
                erase_job_card();
                card_shown = 0;
            }
            if (depot_action(key) && needed_number == EMPTY_SLOT && crates_gone < 3 &&
                delivered < WIN_COUNT && truck_job())
                new_truck_problem();
        }
    }
}

}  // namespace

void new_load() {
    const int16_t lowest = problem_op == 2 ? 2 : 1;
    crate_x[5] = 54;
    crate_number[5] = random_between(lowest, top_number);
    draw_crate_at(crate_number[5], 54, 134);
    for (int16_t i = 1; i < crates_gone; ++i) {
        const int16_t s = static_cast<int16_t>(5 - i);
        int16_t n = 0;
        bool taken = true;
        while (taken) {
            n = random_between(lowest, top_number);
            taken = false;
            for (int16_t t = 1; t <= 5; ++t)
                if (crate_number[t] == n) taken = true;
        }
        crate_number[s] = n;
        crate_x[s] = static_cast<int16_t>(crate_x[6 - i] + 20 + 10 * random_between(0, 2));
        draw_crate_at(n, crate_x[s], 134);
    }
    crates_gone = 0;
}

void new_truck_problem() {
    draw_truck();
    bool any = false;
    for (int16_t s = 1; s <= 5; ++s)
        if (crate_number[s] <= 100) any = true;
    if (!any) return;  // no crate on the floor to ask for
    int16_t slot = random_between(1, 5);
    while (crate_number[slot] > 100) slot = random_between(1, 5);
    needed_number = crate_number[slot];
    int16_t op = problem_op == 3 ? random_between(1, 2) : problem_op;
    if (needed_number < 2) op = 1;  // an addition needs two addends of at least 1
    int16_t& a = truck_first;
    int16_t& b = truck_second;
    truck_op = op;
    if (op == 2) {
        b = random_between(1, static_cast<int16_t>(needed_number - 1));
        a = static_cast<int16_t>(needed_number - b);
    } else {
        b = random_between(1, needed_number);
        a = static_cast<int16_t>(needed_number + b);
        if (a > top_number) {
            b = random_between(0, static_cast<int16_t>(top_number - needed_number));
            a = static_cast<int16_t>(needed_number + b);
        }
    }
    draw_crate_at(a, 116, 157);
    draw_crate_at(op == 2 ? -2 : -1, 136, 157);
    draw_crate_at(b, 156, 157);
    draw_crate_at(-3, 176, 157);
}

void parity_check() {
    even_present = odd_present = 0;
    for (int16_t s = 1; s <= 5; ++s) {
        if (crate_number[s] == EMPTY_SLOT) continue;
        if (crate_number[s] % 2 == 0)
            even_present = 1;
        else
            odd_present = 1;
    }
    if ((operation == 5 && !even_present) || (operation == 6 && !odd_present)) crates_gone = 5;
}

void tally_mark() {
    delivered = static_cast<int16_t>(delivered + 1);
    const int16_t n = delivered, k = static_cast<int16_t>(n % 5);
    const int16_t x0 = static_cast<int16_t>(20 * ((n - 1) / 5) + 10);
    for (int16_t j = 1; j <= k; ++j)
        box(static_cast<int16_t>(x0 + 4 * j - 4), 164, static_cast<int16_t>(x0 + 4 * j - 3), 174,
            BLACK, 1, 0);
    if (k == 0) {
        pen_to(static_cast<int16_t>(x0 + 1), 174, BLACK);
        draw_macro("NM+11,-9u1NM+11,-9");  // the stroke across the four bars
    }
    if (parity_job()) parity_check();
}

void depot_win() {
    do {
        erase_crane();
        crane_offset = static_cast<int16_t>(crane_offset + 10);
        jaw_x = static_cast<int16_t>(134 - crane_offset);
        redraw_crane();
        platform::delay_ms(200);
    } while (crane_offset < -20);
    // The cable pays out: the jaws (x jaw_x + 1 .. jaw_x + 20, the cable down
    // their middle) and the cable's foot, put back 3 lower each time.
    const int16_t d0 = jaw_drop;
    area_save(static_cast<int16_t>(jaw_x + 1), static_cast<int16_t>(112 + d0),
              static_cast<int16_t>(jaw_x + 20), static_cast<int16_t>(127 + d0), strip_buffer);
    for (int16_t e = 0; e <= 15 - d0; e = static_cast<int16_t>(e + 3)) {
        area_restore(static_cast<int16_t>(jaw_x + 1), static_cast<int16_t>(115 + d0 + e),
                     strip_buffer, PUT_COPY);
        platform::delay_ms(200);
        tone(static_cast<uint16_t>(50 * e + 150), 2);
    }
    jaw_drop = 18;
    grab_crate(0);
    // A white board with the praise rises from the floor.
    static const char* const praise[5] = {"GOOD WORK", "WELL DONE", "NICE WORK", " YOU WIN ",
                                          "GREAT JOB"};
    int16_t e = static_cast<int16_t>(2 * (18 - d0));
    for (int16_t i = 1; i <= 7; ++i) {
        area_save(100, 108, 230, 146, strip_buffer);
        area_restore(100, 104, strip_buffer, PUT_COPY);
        box(102, 143, 228, 146, WHITE, 1, 0);
        pen_colour = LIGHTRED;
        set_colour(LIGHTRED);
        draw_macro("nr2u1nr2u1nr2bl126nl2d1nl2d1l2");
        if (i == 5) text_cells(18, 17, praise[random_between(1, 5) - 1], BLACK);
        platform::delay_ms(200);
        e = static_cast<int16_t>(e - 4);
        tone(static_cast<uint16_t>(25 * e), 2);
    }
    platform::delay_ms(2000);
}

void depot_game() {
    if (graph_driver == 1) select_cga_palette(0);
    set_scenery_colours();
    problem_op = operation < 4 ? operation : 3;
    if (top_number < 6) top_number = 6;
    crane_body_buffer = area_alloc(0, 0, 75, 55);
    strip_buffer = area_alloc(100, 108, 230, 146);
    forklift_buffer = area_alloc(0, 0, 45, 20);
    jaws_buffer = area_alloc(0, 0, 56, 25);
    if (crane_body_buffer && strip_buffer && forklift_buffer && jaws_buffer) {
        reset_depot_state();
        draw_depot_screen();
        depot_turns();
    }
    for (void** buf : {&crane_body_buffer, &strip_buffer, &forklift_buffer, &jaws_buffer}) {
        area_free(*buf);
        *buf = nullptr;
    }
}
