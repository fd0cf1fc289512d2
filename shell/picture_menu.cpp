// The picture menu's arrow and its choice by direction and position.
#include "shell/picture_menu.h"

#include <cstdlib>

#include "platform/lock.h"
#include "platform/timing.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/macros.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

int16_t arrow_direction = 0;
void* arrow_buffer = nullptr;

namespace {

constexpr int16_t arrow_x = 145;
constexpr int16_t text_menu_wanted = 7;
// The arrow's image positions of a pass, after the first poll at the top.
constexpr int16_t first_y = 7, last_y = 169;
// Help of the menu level: three pages from context 6.
constexpr int16_t help_context = 6, help_pages = 3;

int16_t poll() {
    return poll_input(3, 168, help_context, help_pages, 1);
}

enum class KeyEffect { none, choose, text_menu };

// What a polled key does with the arrow image at y. Up and Down count as no
// key; Left and Right turn the arrow where it is; a key with a character chooses.
KeyEffect take_key(int16_t& key, int16_t y) {
    if (key == KEY_UP || key == KEY_DOWN) key = 0;
    // Locked for a child (the host's --lock), Alt-M opens no text menu.
    if (key == KEY_ALT_M) return platform::child_lock() ? KeyEffect::none : KeyEffect::text_menu;
    if (key == KEY_LEFT || key == KEY_RIGHT) {
        draw_arrow(arrow_x, static_cast<int16_t>(y + 2), key);
        return KeyEffect::none;
    }
    return (key & 0xFF) ? KeyEffect::choose : KeyEffect::none;
}

void release_arrow() {
    area_free(arrow_buffer);
    arrow_buffer = nullptr;
}

}  // namespace

void draw_arrow(int16_t x, int16_t y, int16_t key) {
    if ((key == KEY_LEFT && arrow_direction == 1) || (key == KEY_RIGHT && arrow_direction == 0))
        arrow_direction = static_cast<int16_t>(1 - arrow_direction);
    box(x, static_cast<int16_t>(y - 2), static_cast<int16_t>(x + 29), static_cast<int16_t>(y + 20),
        BLACK, 1, 0);
    if (arrow_direction == 0) {
        pen_to(x, static_cast<int16_t>(y + 10), WHITE);
        draw_macro("e10d6r5d8l5d6h10");
        fill_area(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 10), BROWN, 1, 0, WHITE);
    } else {
        pen_to(static_cast<int16_t>(x + 29), static_cast<int16_t>(y + 10), WHITE);
        draw_macro("h10d6l5d8r5d6e10");
        fill_area(static_cast<int16_t>(x + 27), static_cast<int16_t>(y + 10), BROWN, 1, 0, WHITE);
    }
    area_save(x, static_cast<int16_t>(y - 2), static_cast<int16_t>(x + 29),
              static_cast<int16_t>(y + 20), arrow_buffer);
}

int16_t picture_menu() {
    draw_picture_menu_screen();
    flush_keys();
    arrow_direction = 0;
    arrow_buffer = area_alloc(arrow_x, -6, 175, 19);

    int16_t key = 0, y = first_y, pending = -1;
    for (;;) {
        draw_arrow(arrow_x, 9, key);
        operation = 2;
        pending = -1;
        play_macro("mbl64n60");
        // The first poll sees the arrow as drawn at the top, like the image at first_y.
        key = poll();
        y = first_y;
        KeyEffect effect = take_key(key, y);
        while (effect == KeyEffect::none && y <= last_y) {
            area_restore(arrow_x, y, arrow_buffer, PUT_COPY);
            key = poll();
            effect = take_key(key, y);
            if (effect != KeyEffect::none) break;
            // The row changes only after the poll at its first position.
            if (y == 43) {
                play_macro("MBL64N50");
                operation = 1;
            } else if (y == 85) {
                play_macro("MBL64N40");
                operation = 2;
                pending = -2;
            } else if (y == 127) {
                play_macro("MBL64N30");
                operation = 1;
            }
            y = static_cast<int16_t>(y + 2);
        }
        if (effect == KeyEffect::text_menu) {
            release_arrow();
            return text_menu_wanted;
        }
        if (effect == KeyEffect::choose) break;
        box(arrow_x, 169, 174, 191, BLACK, 1, 0);  // the arrow leaves at the bottom
        platform::delay_ms(280);
        arrow_direction = static_cast<int16_t>(1 - arrow_direction);
    }

    release_arrow();
    if (arrow_direction == 1) pending = static_cast<int16_t>(pending - 2);
    if (y >= 83 && y <= 127 && arrow_direction == 1) {
        pending = -3;
        operation = 4;
    }
    return static_cast<int16_t>(-pending);
}
