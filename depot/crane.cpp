// The depot crane: moving it along the upper floor, raising and lowering its
// jaws, grabbing a crate and letting it go.
#include <cstdlib>

#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/sound.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

void draw_cable(int16_t colour) {
    const int16_t x = at(jaw_x + 10);
    box(x, 101, x, at(115 + jaw_drop), colour, 13, 0);
}

void put_jaws() {
    // XOR, so a second put at the same spot with the same buffer takes the jaws off again; jaw_x,
    // jaw_drop and jaws_buffer must not change in between.
    area_restore(at(jaw_x + 1), at(116 + jaw_drop), jaws_buffer, PUT_XOR);
}

// A floor crate (slots 1..5) whose distance crate_x - jaw_x lies strictly
// between lo and hi.
bool crate_between(int lo, int hi) {
    for (int s = 1; s <= 5; ++s) {
        if (crate_x[s] == EMPTY_SLOT) continue;
        const int d = crate_x[s] - jaw_x;
        if (d > lo && d < hi) return true;
    }
    return false;
}

// The crane a step of dx to the left (crane_offset grows).
void shift_crane(int16_t dx) {
    // Erase at the old position, then move, then redraw. jaw_x follows from crane_offset: an
    // offset of 10 gives 124.
    erase_crane();
    crane_offset = at(crane_offset + dx);
    jaw_x = at(134 - crane_offset);
    redraw_crane();
}

void lower_jaws() {
    put_jaws();
    jaw_drop = at(jaw_drop + 3);
    redraw_crane();
}

}  // namespace

void redraw_crane() {
    area_restore(at(82 - crane_offset), 46, crane_body_buffer, PUT_COPY);
    draw_cable(LIGHTGRAY);
    put_jaws();
    play_macro("mbl64n22n23");
    tone(static_cast<uint16_t>(40 * jaw_drop + 1200), 2);
}

void erase_crane() {
    draw_cable(BLACK);
    put_jaws();
}

void bump() {
    for (int i = 0; i < 3; ++i) play_macro("mfl64n35n37p48");
}

void crane_left() {
    // With a load held low, a floor crate up to 20 to the left blocks the way; one straight below
    // (distance 0) does not count.
    if (held_slot != 0 && jaw_drop > -6 && crate_between(-21, 0)) {
        bump();
        return;
    }
    if (crane_offset < 80)
        shift_crane(10);
    else
        bump();
}

void crane_right() {
    if (held_slot != 0 && jaw_drop > -6 && crate_between(0, 21)) {
        bump();
        return;
    }
    if (crane_offset > -150)
        shift_crane(-10);
    else
        bump();
}

void crane_up() {
    if (jaw_drop == -12) {
        bump();
        return;
    }
    // One call raises the jaws all the way, while crane_down goes a single step. Steps of 3 land
    // on -12 exactly as long as jaw_drop is a multiple of 3.
    while (jaw_drop > -12) {
        erase_crane();
        jaw_drop = at(jaw_drop - 3);
        redraw_crane();
        play_macro("mfl64n17");
    }
}

void crane_down() {
    if (jaw_drop < -6 || (jaw_drop < 6 && held_slot == 0)) {
        lower_jaws();
        return;
    }
    if (held_slot != 0) {
        // At jaw_drop 3 just a crate exactly below stops the load; at the other heights one within
        // 10 to either side does.
        const int t = jaw_drop == 3 ? 1 : 11;
        if (crate_between(-t, t))
            bump();
        else if (jaw_drop < 6)
            lower_jaws();
        return;
    }
    if (jaw_drop == 6 && !jaws_closed) {
        for (int16_t s = 1; s <= 5; ++s)
            if (crate_x[s] == jaw_x) {
                grab_crate(s);
                return;
            }
    }
}

void grab_crate(int16_t slot) {
    const int16_t jx = at(jaw_x + 1), jy = at(116 + jaw_drop);
    box(jx, jy, at(jaw_x + 20), at(128 + jaw_drop), BLACK, 1, 0);
    jaws_closed = 1;
    held_slot = slot;
    play_macro("mbl32n40l64n42");
    draw_closed_jaws();
    // From here jaws_buffer holds the closed jaws together with the crate between them, so
    // put_jaws moves both as one picture.
    area_save(jx, jy, at(jaw_x + 20), at(140 + jaw_drop), jaws_buffer);
    if (operation == 4) {
        // The least number is sought before the slot is emptied, so the grabbed crate counts as
        // well.
        needed_number = EMPTY_SLOT;
        for (int s = 1; s <= 5; ++s)
            if (crate_number[s] < needed_number) needed_number = crate_number[s];
    }
    crate_x[slot] = EMPTY_SLOT;
    drop_number = crate_number[slot];
    crate_number[slot] = EMPTY_SLOT;
    sort_crates();
    fall_shift = fall_level = slides = drift = 0;
}

void release_crate() {
    if (!jaws_closed) return;
    play_macro("mbl32n20n21");
    draw_open_jaws();
    jaws_closed = 0;
    if (held_slot == 0) return;
    // A crate at most 10 to either side catches the load, and the lowest such slot is used;
    // otherwise the load falls freely.
    for (int16_t s = 1; s <= 5; ++s)
        if (crate_x[s] != EMPTY_SLOT && std::abs(crate_x[s] - jaw_x) <= 10) {
            stack_drop(s);
            return;
        }
    free_fall();
}
