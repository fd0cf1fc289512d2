// The end of a picture row: the first kind from the left that can act plays
// its animation at every one of its places in the row.
#include "equation/objects.h"
#include "patterns/crane.h"
#include "patterns/pattern_pictures.h"
#include "patterns/patterns_game.h"
#include "platform/timing.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

// The range matches the cases in act, so a kind added to that switch must also be let in here or
// its animation is not reached.
bool can_act(int16_t kind) {
    return kind >= 6 && kind <= 14;
}

// The place is given by its left edge x; the top and the colour come from the kind's own table
// entries. The offsets in the cases move from that corner to the point each animation is handed.
void act(int16_t kind, int16_t x) {
    const int16_t y = object_top[kind];
    const int16_t c = kind_colour[kind];
    switch (kind) {
        case 6:
            close_knife(x, y);
            break;
        case 7:
            close_grab(x, y, c);
            break;
        case 8:
            hatch_chick(at(x + 5), at(y + 20));
            break;
        case 9:
            raise_snake(at(x + 11), y, WHITE, c);
            break;
        case 10:
            open_umbrella(at(x + 20), at(y + 10), c);
            break;
        case 11:
            attract_pins(at(x + 21), at(y + 8));
            break;
        case 12:
            show_rabbit(at(x + 20), y);
            break;
        case 13:
            grow_flower(at(x + 14), y, c);
            break;
        case 14:
            melt_snowman(at(x + 18), y, c);
            break;
    }
}

}  // namespace

void pattern_finale(int16_t gap, int16_t n) {
    int16_t x = gap;
    // Zero means no kind is chosen yet, which works because can_act refuses 0. Once set, other
    // kinds that could act are passed over.
    int16_t animated = 0;
    for (int16_t i = 1; i <= n; ++i) {
        const int16_t kind = pattern_kinds[i];
        if (can_act(kind) && (animated == 0 || kind == animated)) {
            animated = kind;
            act(kind, x);
            platform::delay_ms(200);
        }
        // The step is taken for idle kinds too, so later places stay aligned: with gap 10 and
        // width 35, x goes from 10 to 55.
        x = at(x + object_width[kind] + gap);
    }
}
