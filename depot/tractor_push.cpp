// The tractor pushes the crates of the middle floor toward the trap door, or
// (with operation raised by 10) clears the floor over its right edge.
#include "depot/depot_game.h"
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/sound.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// The pitch is hz_per_k * k, so it climbs while the caller raises k and falls as k is lowered: k
// 11 with 10 per k gives 110.
void engine(int k, int ticks_per_tone, int hz_per_k) {
    play_macro("MFL64N20P48N33P48");
    tone(static_cast<uint16_t>(hz_per_k * k), static_cast<uint16_t>(ticks_per_tone));
}

}  // namespace

void tractor_push() {
    release_crate();
    while (jaw_drop > -6) {
        erase_crane();
        jaw_drop = at(jaw_drop - 3);
        redraw_crane();
        play_macro("mfl64n17");
    }
    // The push loop compares only crates n and n + 1, so crate_x must ascend from index 1.
    sort_crates();
    const bool clearing = operation > 10;
    // The tractor alone, and the tractor with the crates it pushes.
    void* tractor = area_alloc(3, 126, 44, 146);
    // The widest group saved later is 62 + w columns, 142 with all five crates (w 80), which fits
    // the 161 allocated here.
    void* group = area_alloc(0, 126, 160, 146);
    area_save(3, 126, 44, 146, tractor);
    area_save(3, 126, 44, 146, group);
    int n = 1, w = 0, k = 10;
    tractor_shift = 0;
    const int stop_at = clearing ? 318 : 254;
    do {
        ++k;
        area_restore(at(13 + tractor_shift), 126, group, PUT_COPY);
        engine(k, 3, 10);
        // The tractor's right edge is 54 + tractor_shift, and each crate after the first adds 20.
        // crate_x keeps the old positions during the push, so after first contact this holds at
        // every step and the group is saved again. At shift 0, crates at 50 and 70 give n 2, w 20.
        if (crate_x[n] <= 54 + tractor_shift + w) {
            while (n < 5 && crate_x[n + 1] <= 74 + tractor_shift + w) {
                ++n;
                w += 20;
            }
            area_save(at(13 + tractor_shift), 126, at(74 + tractor_shift + w), 146, group);
        }
        tractor_shift = at(tractor_shift + 10);
    } while (74 + tractor_shift + w < stop_at);

    if (!clearing) {
        // Only now do the pushed crates get their new x, counted back from the front one: n 2, w
        // 20 and shift 160 give 224 and 204.
        if (crate_x[1] < 224) {
            const int h = 44 + tractor_shift + w;
            for (int i = n; i >= 1; --i) crate_x[i] = at(h - 20 * (n - i));
        }
        // Back home, 10 at a time, leaving black where it was.
        for (int x = 3 + tractor_shift; x > 3; x -= 10) {
            box(at(x), 126, at(x + 41), 146, BLACK, 1, 0);
            area_restore(at(x - 10), 126, tractor, PUT_COPY);
            --k;
            engine(k, 3, 10);
        }
        if (operation >= 1 && operation <= 3 && crates_gone >= 3) new_load();
    } else {
        void* strip = area_alloc(150, 126, 307, 146);
        // Fourteen copies, each 10 further right, carry a column 140 in all.
        for (int i = 0; i < 14; ++i) {
            area_save(150, 126, 307, 146, strip);
            area_restore(160, 126, strip, PUT_COPY);
            ++k;
            engine(k, 2, 25);
        }
        area_free(strip);
        crates_gone = 5;
        operation = at(operation - 10);
        for (int s = 1; s <= 5; ++s) crate_number[s] = EMPTY_SLOT;
    }
    area_free(group);
    area_free(tractor);
}
