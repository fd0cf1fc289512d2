// The eighteen kinds of counting object as the EQUATION game lays them out:
// banner palette, layout, and which picture, animation or take-away to call.
#include "equation/equation.h"
#include "equation/equation_game.h"
#include "equation/objects.h"
#include "platform/timing.h"
#include "toolkit/display.h"

namespace {

using Picture = void (*)(int16_t x, int16_t y);

// The tables fill these fields by position and the numbers share one type, so a changed field
// order compiles but gives wrong layouts. In each addition row middle lies between top and bottom,
// and limit is the largest sum less 2: 6 allows sums up to 8.
struct AdditionKind {
    int16_t palette, limit, step, left, plus_offset, plus_y, top, bottom, middle;
    Picture draw, animate;
};

// Unlike AdditionKind, bottom comes before top here. Bottom is not always the larger y either: the
// bee has bottom 40 and top 90. Kinds with one_row set have top 0.
struct SubtractionKind {
    int16_t palette, limit, step, left, slots, bottom, top, one_row;
    Picture draw, take_away;
};

// Index 0 is unused: kinds count from 1.
const AdditionKind addition_kinds[10] = {
    {},
    {1, 6, 32, 20, 8, 85, 0, 60, 30,  // pocket knife
     [](int16_t x, int16_t y) { draw_knife(x, y, object_colour); },
     [](int16_t x, int16_t y) { close_knife(x, y); }},
    {0, 4, 42, 30, 14, 77, 55, 118, 85,  // crane
     [](int16_t x, int16_t y) { draw_crane(x, y, object_colour); },
     [](int16_t x, int16_t y) { lift_grab(x, y, object_colour); }},
    {0, 6, 34, 21, 12, 77, 20, 80, 50,  // egg
     [](int16_t x, int16_t y) { draw_egg(x, y); }, [](int16_t x, int16_t y) { hatch_chick(x, y); }},
    {0, 8, 27, 20, 12, 88, 68, 128, 98,  // coiled snake
     [](int16_t x, int16_t y) { draw_coil(x, y, WHITE, object_colour); },
     [](int16_t x, int16_t y) { raise_snake(x, y, WHITE, object_colour); }},
    {1, 6, 34, 40, 30, 82, 4, 63, 30,  // umbrella
     [](int16_t x, int16_t y) { draw_umbrella(x, y, object_colour); },
     [](int16_t x, int16_t y) { open_umbrella(x, y, object_colour); }},
    {1, 6, 35, 40, 32, 77, 59, 118, 90,  // mailbox
     [](int16_t x, int16_t y) { draw_mailbox(x, y); },
     [](int16_t x, int16_t y) { raise_mail_flag(x, y); }},
    {0, 6, 35, 40, 32, 77, 17, 77, 40,  // magnet
     [](int16_t x, int16_t y) { draw_magnet(x, y, object_colour); },
     [](int16_t x, int16_t y) { attract_pins(x, y); }},
    {1, 8, 28, 30, 28, 77, 25, 85, 55,  // top hat
     [](int16_t x, int16_t y) { draw_top_hat(x, y, object_colour); },
     [](int16_t x, int16_t y) { show_rabbit(x, y); }},
    {0, 8, 28, 30, 28, 90, 25, 85, 55,  // flower pot
     [](int16_t x, int16_t y) { draw_flower_pot(x, y); },
     [](int16_t x, int16_t y) { grow_flower(x, y, object_colour); }},
};

// The numbers of a row depend on each other: limit + 1, the largest minuend, equals slots for a
// single row and twice slots otherwise. The snowflake's 6 gives 7 in 7 places, the bee's 7 gives 8
// in two rows of 4. Places are 2 * step apart, so the last snowflake stands at 30 + 6 * 42 = 282.
// The lambdas read object_colour when called, so it must be set before drawing.
const SubtractionKind subtraction_kinds[10] = {
    {},
    {1, 6, 21, 30, 7, 67, 0, 1,  // snowflake
     [](int16_t x, int16_t y) { draw_snowflake(x, y); },
     [](int16_t x, int16_t y) { drop_snowflake(x, y); }},
    {0, 7, 35, 30, 4, 40, 90, 0,  // bee
     [](int16_t x, int16_t y) { draw_bee(x, y); }, [](int16_t x, int16_t y) { fly_bee(x, y); }},
    {1, 9, 32, 32, 5, 88, 28, 0,  // snowman
     [](int16_t x, int16_t y) { draw_snowman(x, y, object_colour); },
     [](int16_t x, int16_t y) { melt_snowman(x, y, object_colour); }},
    {0, 6, 20, 22, 7, 118, 0, 1,  // rocket
     [](int16_t x, int16_t y) { draw_rocket(x, y, object_colour); },
     [](int16_t x, int16_t y) { launch_rocket(x, y); }},
    {0, 9, 28, 25, 5, 60, 5, 0,  // slice of cake
     [](int16_t x, int16_t y) { draw_cake(x, y); }, [](int16_t x, int16_t y) { eat_cake(x, y); }},
    {0, 7, 34, 48, 4, 75, 25, 0,  // fish
     [](int16_t x, int16_t y) { draw_fish(x, y, object_colour); },
     [](int16_t x, int16_t y) { swim_fish(x, y, object_colour); }},
    {0, 4, 30, 16, 5, 10, 0, 1,  // flag
     [](int16_t x, int16_t y) { draw_flag(x, y, object_colour); },
     [](int16_t x, int16_t y) { lower_flag(x, y); }},
    {1, 6, 23, 20, 7, 5, 0, 1,  // anchor
     [](int16_t x, int16_t y) { draw_hanging_anchor(x, y); },
     [](int16_t x, int16_t y) { raise_anchor(x, y); }},
    {1, 9, 32, 32, 5, 73, 15, 0,  // glass of milk
     [](int16_t x, int16_t y) { draw_milk(x, y, object_colour); },
     [](int16_t x, int16_t y) { drink_milk(x, y, object_colour); }},
};

// Entry 0 of both tables holds null function pointers, and current_kind starts at 0. Mapping
// everything outside 1..9 to kind 1 keeps the calls below off that entry and inside the arrays.
int16_t valid_kind(int16_t kind) {
    return kind >= 1 && kind <= 9 ? kind : 1;
}

}  // namespace

// Reads the table directly, because equation_game needs the palette for the banner before
// set_kind_layout has run. A type other than 2 counts as subtraction.
int16_t kind_palette(int16_t type, int16_t kind) {
    kind = valid_kind(kind);
    return type == 2 ? addition_kinds[kind].palette : subtraction_kinds[kind].palette;
}

// Writes every layout global for either type, so nothing is left over from the previous problem.
// The type should equal problem_type, because draw_object picks its table by that global and not
// by this argument.
void set_kind_layout(int16_t type, int16_t kind) {
    kind = valid_kind(kind);
    if (type == 2) {
        const AdditionKind& k = addition_kinds[kind];
        kind_limit = k.limit;
        object_step = k.step;
        group_left = k.left;
        plus_offset = k.plus_offset;
        plus_y = k.plus_y;
        top_y = k.top;
        bottom_y = k.bottom;
        middle_y = k.middle;
        row_slots = 0;
        one_row = 0;
    } else {
        const SubtractionKind& k = subtraction_kinds[kind];
        kind_limit = k.limit;
        object_step = k.step;
        group_left = k.left;
        row_slots = k.slots;
        bottom_y = k.bottom;
        top_y = k.top;
        one_row = k.one_row;
        plus_offset = 0;
        plus_y = 0;
        // set_row_offset writes middle_y only for kinds 1 and 7; for the other subtraction kinds
        // this zero stays in force, where an earlier addition may have left 85.
        middle_y = 0;
    }
}

void draw_object(int16_t x, int16_t y) {
    int16_t kind = valid_kind(current_kind);
    if (problem_type == 2)
        addition_kinds[kind].draw(x, y);
    else
        subtraction_kinds[kind].draw(x, y);
}

// Uses the addition table whatever problem_type says, so it is meant for addition problems only.
void animate_object(int16_t x, int16_t y) {
    addition_kinds[valid_kind(current_kind)].animate(x, y);
}

// The subtraction counterpart, again without looking at problem_type. The pause follows each
// single object, so taking away five adds two seconds to their animations.
void take_away_object(int16_t x, int16_t y) {
    subtraction_kinds[valid_kind(current_kind)].take_away(x, y);
    platform::delay_ms(400);
}

// Call this before the object is drawn or taken away, with the same counter both times, or the two
// would use different offsets. Kind 1 gets 0, 40, 0, 40 for counters 0 to 3; kind 7 alternates 0
// and 20.
void set_row_offset(int16_t counter) {
    if (problem_type != 1) return;
    if (current_kind == 1) middle_y = (counter & 1) ? 40 : 0;
    if (current_kind == 7) middle_y = (counter & 1) ? 20 : 0;
}
