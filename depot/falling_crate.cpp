// A released crate on its way down: onto the floor, onto another crate and
// off its side, or through the trap door; and the order of the crate slots.
#include <cstdlib>
#include <utility>

#include "depot/depot_game.h"
#include "depot/depot_practice.h"
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/sound.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// The falling crate's picture (in jaws_buffer) put by XOR with its left x at
// x and its top at top: drawn on a black ground, or taken away again.
void put_crate(int x, int top) {
    area_restore(at(x + 1), at(top), jaws_buffer, PUT_XOR);
}

// Moves the picture from one place to another.
void move_crate(int x0, int top0, int x1, int top1) {
    put_crate(x0, top0);
    put_crate(x1, top1);
}

// A floor crate within 10 pixels of x.
bool crate_near(int x) {
    for (int s = 1; s <= 5; ++s)
        if (crate_x[s] != EMPTY_SLOT && std::abs(crate_x[s] - x) <= 10) return true;
    return false;
}

bool on_door(int x) {
    return x > 234 && x < 274;
}

// Whether drop_number is the crate the job order asks for.
bool wanted_crate() {
    switch (operation % 10) {
        case 5:
            return drop_number % 2 == 0;
        case 6:
            return drop_number % 2 != 0;
        default:
            return drop_number == needed_number;
    }
}

// A crate at 244 or 264 over the open door: it moves 7 toward the gap's
// middle (returned, 0 for none) and keeps 3 more to drift.
int16_t gap_step() {
    const int x = jaw_x + fall_shift;
    if (x != 244 && x != 264) return 0;
    drift = x == 244 ? 3 : -3;
    return x == 244 ? 7 : -7;
}

}  // namespace

int16_t slide_direction(int16_t slot) {
    int s = slot;
    while (s <= 5 && crate_x[s + 1] != EMPTY_SLOT && crate_x[s + 1] - crate_x[s] < 40) ++s;
    int right = s > 5 ? 999 : crate_x[s] - jaw_x + 20;
    s = slot;
    while (s >= 1 && crate_x[s - 1] != EMPTY_SLOT && crate_x[s] - crate_x[s - 1] < 40) --s;
    int left = s < 1 ? 999 : jaw_x - crate_x[s] + 20;
    if (jaw_x - left < 54) left = 999;
    if (jaw_x + right > 224) right = 999;
    return right <= left ? 1 : -1;
}

void stack_drop(int16_t slot) {
    const int16_t step = at(10 * slide_direction(slot));
    fall_target = -9;
    fall_level = at(-6 - jaw_drop);
    area_save(at(jaw_x + 1), at(129 + jaw_drop), at(jaw_x + 20), at(140 + jaw_drop), jaws_buffer);
    int k = 11;
    for (int top = 129 + jaw_drop; top < 123; top += 3, ++k) {
        move_crate(jaw_x, top, jaw_x, top + 3);
        tone(static_cast<uint16_t>(25 * k), 2);
    }
    slides = 1;
    fall_shift = step;
    move_crate(jaw_x, 123, jaw_x + step, 123);
    play_macro("mbl64n45");
    while (crate_near(jaw_x + fall_shift)) {
        move_crate(jaw_x + fall_shift, 123, jaw_x + fall_shift + step, 123);
        fall_shift = at(fall_shift + step);
        tone(static_cast<uint16_t>(60 * slides + 1200), 2);
        slides = at(slides + 1);
    }
    free_fall();
}

void settle_crate() {
    fall_target = 3;
    crate_x[held_slot] = at(jaw_x + fall_shift);
    crate_number[held_slot] = drop_number;
}

void free_fall() {
    const int l0 = jaw_drop + fall_level;
    const int x0 = jaw_x + fall_shift;
    const bool over_door = on_door(x0);
    if (over_door) {
        fall_target = 36;
    } else {
        settle_crate();
        if (l0 == 6) {
            held_slot = 0;
            return;
        }
    }
    if (slides <= 0) area_save(at(x0 + 1), at(129 + l0), at(x0 + 20), at(140 + l0), jaws_buffer);
    if (fall_target == 36) {
        bool door_covered = false;
        for (int s = 1; s <= 5; ++s)
            if (crate_x[s] == 244 || crate_x[s] == 264) door_covered = true;
        if (door_covered || !wanted_crate()) settle_crate();
    }
    if (l0 == 6 && fall_target == 36) {
        const int16_t step = gap_step();
        if (step != 0) {
            move_crate(x0, 135, x0 + step, 135);
            fall_shift = at(fall_shift + step);
            play_macro("mbl64n45");
        }
    }
    bool moved = slides > 0;
    int k = 10;
    for (int d = 0; d <= fall_target - l0; d += 3) {
        const int level = l0 + d;
        put_crate(jaw_x + fall_shift, 129 + level);
        if (level == 6) open_trap_door();
        if (level == 9) fall_shift = at(fall_shift + drift);
        if (level == 3 && fall_target == 36) {
            const int16_t step = gap_step();
            fall_shift = at(fall_shift + step);
            if (step < 0) play_macro("mbl64n45");
            play_macro("mbl64n45");
        }
        put_crate(jaw_x + fall_shift, 132 + level);
        ++k;
        tone(static_cast<uint16_t>(20 * k), 2);
        moved = true;
    }
    if (moved) play_macro("mbl58n40");
    if (over_door) tell_crate_dropped(drop_number, fall_target > 30);
    if (fall_target > 30) {
        needed_number = EMPTY_SLOT;
        crates_gone = at(crates_gone + 1);
        tally_mark();
        close_trap_door();
    }
    area_save(at(jaw_x + 1), at(116 + jaw_drop), at(jaw_x + 20), at(128 + jaw_drop), jaws_buffer);
    held_slot = 0;
}

void sort_crates() {
    for (int i = 1; i < 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (crate_x[i] >= crate_x[j]) {
                std::swap(crate_x[i], crate_x[j]);
                std::swap(crate_number[i], crate_number[j]);
            }
    if (held_slot == 0) return;
    for (int16_t s = 1; s <= 5; ++s)
        if (crate_x[s] == EMPTY_SLOT) {
            held_slot = s;
            return;
        }
}
