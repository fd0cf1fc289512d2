// The choice under a PATTERNS row: the candidates, the blinking box that
// SPACEBAR, the arrows or the stick move over them, the judgement of a pick
// and the little show for a right one.
#include "patterns/pattern_pictures.h"
#include "patterns/patterns_game.h"
#include "patterns/patterns_practice.h"
#include "platform/timing.h"
#include "shell/input.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

// Both count candidates from 1: cursor is where the box stands, chosen the last one confirmed with
// ENTER.
int16_t cursor = 1, chosen = 1;
int16_t choice_spacing = 100, choice_first_x = 100, choice_shift = 0;
// Left and right are screen positions, but top and bottom are offsets from choice_row_base, which
// box_y1 and box_y2 add.
int16_t box_left = 0, box_right = 0, box_top = -5, box_bottom = 60;

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// Every wait of the game: one tick, F1 shows the PATTERNS page, ESC stops.
int16_t poll_game() {
    return poll_input(1, 168, 3, 1, 0);
}

int16_t box_y1() {
    return at(choice_row_base + box_top);
}
int16_t box_y2() {
    return at(choice_row_base + box_bottom);
}

void set_box_limits(int16_t candidate) {
    // The box starts 16 points left of the candidate in each layout. With three candidates the
    // second is drawn at 60 + 80 = 140 and its box starts at 160 - 16 - 20 = 124. The width adds
    // 32, a margin of 16 on both sides; 62 is a 30-point line shape with the same margins.
    box_left = at(candidate * choice_spacing - 16 - choice_shift);
    const int16_t width =
        pattern_mode == picture_mode ? at(object_width[picks[candidate]] + 32) : int16_t{62};
    box_right = at(box_left + width);
}

void draw_candidates() {
    for (int16_t i = 1; i <= symbol_count; ++i) {
        const int16_t kind = picks[i];
        const int16_t x = at(choice_first_x + (i - 1) * choice_spacing);
        if (pattern_mode == picture_mode)
            draw_pattern_object(kind, x, at(object_top[kind] + 90));
        else
            draw_line_shape(x, 156, kind, LIGHTCYAN);
    }
}

// Blinks the box until a key comes; 0 when ESC stopped the game.
int16_t blink() {
    // Starting from BLACK makes the first turn of the loop draw the box in LIGHTRED, so it shows
    // at once after a move.
    int16_t colour = BLACK;
    int16_t key = 0;
    do {
        colour = colour == BLACK ? LIGHTRED : BLACK;
        selection_box(colour);
        for (int pass = 0; pass < 6; ++pass) {
            // Once a key is held, the remaining passes poll no more, so a second key is not read
            // over the first.
            if (key == 0) key = poll_game();
            if (abort_flag) return 0;
        }
    } while (key == 0);
    return key;
}

bool pick_is_right() {
    // Judges chosen, not cursor, so choose_answer has to copy the cursor over before asking.
    return picks[chosen] == pattern_kinds[ask_position];
}

// The candidate slides left out over the screen's edge.
void slide_left() {
    // The frame is erased first, or it would be copied along with the candidate.
    selection_box(BLACK);
    const int16_t top = box_y1(), bottom = box_y2();
    int16_t w = at(box_right - box_left);
    // Sized for the whole box, which is enough for the narrower strips saved later. If it fails,
    // the show is skipped and the box stays erased.
    void* buf = area_alloc(box_left, top, box_right, bottom);
    if (!buf) return;
    // Each step copies the box 5 points to the left. The last 5 columns at the right are not
    // cleared, so the blank margin of the box has to cover the trail.
    while (box_left > 5) {
        area_save(box_left, top, at(box_left + w), bottom, buf);
        tone(static_cast<uint16_t>(10 * box_left + 1200), 1);
        area_restore(at(box_left - 5), top, buf, PUT_COPY);
        box_left = at(box_left - 5);
    }
    // At the edge the picture is pushed out by saving from column 5 and putting it back at 0, with
    // w shrinking by 5. From here box_left only sets the falling tone, and the delay grows by 1 ms
    // a step, which slows the slide.
    for (uint32_t d = 1; w >= 5; ++d, w = at(w - 5)) {
        area_save(5, top, w, bottom, buf);
        box_left = at(box_left - 5);
        tone(static_cast<uint16_t>(10 * box_left + 1200), 1);
        area_restore(0, top, buf, PUT_COPY);
        platform::delay_ms(d);
    }
    area_free(buf);
}

// The candidate slides right out over the screen's edge.
void slide_right() {
    selection_box(BLACK);
    const int16_t top = box_y1(), bottom = box_y2();
    const int16_t w = at(box_right - box_left);
    void* buf = area_alloc(box_left, top, box_right, bottom);
    if (!buf) return;
    while (box_left <= 314 - w) {
        area_save(box_left, top, at(box_left + w), bottom, buf);
        tone(static_cast<uint16_t>(10 * box_left + 800), 1);
        area_restore(at(box_left + 5), top, buf, PUT_COPY);
        box_left = at(box_left + 5);
    }
    // The box now stays put and its contents move right inside it, the strip up to 309 landing 5
    // points further on, up to 314. Only s advances, for the tone and the number of steps: from
    // 254 it makes 13.
    for (int16_t s = box_left; s <= 314; s = at(s + 5)) {
        area_save(box_left, top, 309, bottom, buf);
        tone(static_cast<uint16_t>(10 * s + 800), 1);
        area_restore(at(box_left + 5), top, buf, PUT_COPY);
    }
    area_free(buf);
}

// The box shrinks into the candidate's middle and takes the candidate with it.
void shrink_box() {
    if (scale_x == 2) set_line_width(3);
    do {
        // The outline is two points thick and moves in by two, so the successive black outlines
        // leave no gap and wipe the candidate away from the outside in.
        selection_box(BLACK);
        tone(static_cast<uint16_t>(10 * box_left + 1000), 1);
        box_left = at(box_left + 2);
        box_top = at(box_top + 2);
        box_right = at(box_right - 2);
        box_bottom = at(box_bottom - 2);
        selection_box(LIGHTRED);
        platform::delay_ms(20);
    } while (box_right - 4 > box_left);
    box(at(box_left - 10), at(box_y1() - 10), at(box_right + 10), at(box_y2() + 10), BLACK, 1, 0);
    set_line_width(1);
}

}  // namespace

void selection_box(int16_t colour) {
    box(box_left, box_y1(), box_right, box_y2(), colour, 0, 0);
    // A second outline one point inside the first. Drawing both in BLACK removes the box.
    box(at(box_left + 1), at(box_y1() + 1), at(box_right - 1), at(box_y2() - 1), colour, 0, 0);
}

void celebrate_choice() {
    // Each of the four outcomes has two of the eight numbers. A slide that does not suit the
    // chosen place falls back to a steady red box.
    switch (random_between(1, 8)) {
        case 1:
        case 5:
            if (chosen == 1)
                slide_left();
            else
                selection_box(LIGHTRED);
            break;
        case 2:
        case 6:
            if (chosen == 2 && symbol_count != 3)
                slide_right();
            else
                selection_box(LIGHTRED);
            break;
        case 3:
        case 7:
            shrink_box();
            break;
        default:
            selection_box(LIGHTRED);
            break;
    }
}

void check_choice(int16_t /*shift*/) {
    if (!pick_is_right()) {
        // choose_answer does not look at tries_left, so after a wrong pick the choice simply goes
        // on.
        --tries_left;
        play_macro("l32n3p64n2");
        return;
    }
    // Puts the limits on the chosen candidate, since the show moves and redraws the box from them.
    set_box_limits(chosen);
    if (level == 1 || pattern_mode == line_mode)
        celebrate_choice();
    else
        selection_box(LIGHTRED);
}

void choose_answer() {
    chosen = 1;
    tries_left = 1;
    switch (symbol_count) {
        case 2:
            choice_spacing = 100, choice_first_x = 100, choice_shift = 0;
            break;
        case 3:
            choice_spacing = 80, choice_first_x = 60, choice_shift = 20;
            break;
        default:
            choice_spacing = 70, choice_first_x = 40, choice_shift = 30;
            break;
    }
    box_top = pattern_mode == picture_mode ? -5 : 5;
    box_bottom = 60;
    draw_candidates();
    cursor = 1;
    flush_keys();  // keys typed while the row was drawn or played

    for (;;) {
        // Needed on every turn, because the cursor may have moved and the drawing uses only the
        // box limits.
        set_box_limits(cursor);
        // Holds a stick that is still pushed over to about three moves a second at most.
        if (joy_input) platform::delay_ms(300);
        const int16_t key = blink();
        if (abort_flag) return;
        if (key == KEY_ENTER) {
            chosen = cursor;
            tell_pattern_picked(chosen, pick_is_right());
            check_choice(choice_shift);
            // A wrong pick stays in the loop with the cursor where it was; only a right one or ESC
            // leaves.
            if (pick_is_right()) return;
        } else if (key == KEY_SPACE || key == KEY_RIGHT) {
            // The old box must go before the cursor moves, because the next turn overwrites its
            // limits. Past the last candidate the cursor wraps to 1.
            selection_box(BLACK);
            cursor = at(cursor == symbol_count ? 1 : cursor + 1);
        } else if (key == KEY_LEFT) {
            selection_box(BLACK);
            cursor = at(cursor == 1 ? symbol_count : cursor - 1);
        }
    }
}
