// The counting objects' sheets: each object at a place the EQUATION layout
// uses, before and after its animation or take-away.
#include <string>

#include "equation/equation_game.h"
#include "equation/objects.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"
#include "tools/sheet_machine.h"
#include "tools/sheets.h"

namespace {

// One row of the table. Both functions share one signature so that sheet_for can run any object
// the same way; where an object's own function takes other arguments, a captureless lambda adapts
// it, dropping the colour or putting WHITE in front of it.
struct Sheet {
    const char* name;
    int16_t x, y;
    // Whether the object draws with the problem's colour (else it ignores it).
    void (*draw)(int16_t x, int16_t y, int16_t colour);
    // Runs on the screen that draw left, with the same place and colour, so it can build on the
    // picture already there.
    void (*act)(int16_t x, int16_t y, int16_t colour);
};

// The places are those of one object of a problem of the kind.
const Sheet sheets[] = {
    {"knife", 84, 30, draw_knife, [](int16_t x, int16_t y, int16_t) { close_knife(x, y); }},
    {"crane", 114, 85, draw_crane, lift_grab},
    {"egg", 89, 50, [](int16_t x, int16_t y, int16_t) { draw_egg(x, y); },
     [](int16_t x, int16_t y, int16_t) { hatch_chick(x, y); }},
    {"snake", 74, 98, [](int16_t x, int16_t y, int16_t c) { draw_coil(x, y, WHITE, c); },
     [](int16_t x, int16_t y, int16_t c) { raise_snake(x, y, WHITE, c); }},
    {"umbrella", 108, 30, draw_umbrella, open_umbrella},
    {"mailbox", 110, 90, [](int16_t x, int16_t y, int16_t) { draw_mailbox(x, y); },
     [](int16_t x, int16_t y, int16_t) { raise_mail_flag(x, y); }},
    {"magnet", 110, 40, draw_magnet, [](int16_t x, int16_t y, int16_t) { attract_pins(x, y); }},
    {"top_hat", 86, 55, draw_top_hat, [](int16_t x, int16_t y, int16_t) { show_rabbit(x, y); }},
    {"flower_pot", 86, 55, [](int16_t x, int16_t y, int16_t) { draw_flower_pot(x, y); },
     grow_flower},
    {"snowflake", 93, 67, [](int16_t x, int16_t y, int16_t) { draw_snowflake(x, y); },
     [](int16_t x, int16_t y, int16_t) { drop_snowflake(x, y); }},
    {"bee", 100, 40, [](int16_t x, int16_t y, int16_t) { draw_bee(x, y); },
     [](int16_t x, int16_t y, int16_t) { fly_bee(x, y); }},
    {"snowman", 96, 88, draw_snowman, melt_snowman},
    {"rocket", 102, 118, draw_rocket, [](int16_t x, int16_t y, int16_t) { launch_rocket(x, y); }},
    {"cake", 81, 60, [](int16_t x, int16_t y, int16_t) { draw_cake(x, y); },
     [](int16_t x, int16_t y, int16_t) { eat_cake(x, y); }},
    {"fish", 116, 75, draw_fish, swim_fish},
    {"flag", 76, 10, draw_flag, [](int16_t x, int16_t y, int16_t) { lower_flag(x, y); }},
    {"anchor", 66, 5, [](int16_t x, int16_t y, int16_t) { draw_hanging_anchor(x, y); },
     [](int16_t x, int16_t y, int16_t) { raise_anchor(x, y); }},
    {"milk", 96, 73, draw_milk, drink_milk},
};

// Each call builds its own machine, but the toolkit's globals outlive it and are therefore set
// again here. The machine comes first because the drawing calls and the graph_driver test need
// graphics open.
bool sheet_for(const Sheet& s, pc::Adapter adapter, const std::string& outdir) {
    SheetMachine machine(adapter);
    // Restarts the random sequence, so an object's pictures do not depend on which sheets were
    // made before it.
    random_seed(7);
    sound_on = 1;
    middle_y = 0;
    box(0, 0, 319, 199, BLACK, 1, 0);
    // A problem's objects take one colour: light blue here, 2 on a CGA.
    const int16_t colour = graph_driver == 1 ? 2 : LIGHTBLUE;
    // Compared as a std::string because == on two char pointers would compare addresses, not
    // letters. Only the crane gets object_buffer, which has to exist before draw and last until
    // act is done.
    const bool crane = std::string(s.name) == "crane";
    if (crane) object_buffer = area_alloc(35, 100, 52, 115);
    s.draw(s.x, s.y, colour);
    const std::string stem = outdir + "/" + s.name + "-" + sheet_adapter_name(adapter);
    bool ok = machine.shot(stem + "-before.png");
    s.act(s.x, s.y, colour);
    // The shot stands left of && so that it is still taken when the "before" picture failed; ok
    // then keeps either failure.
    ok = machine.shot(stem + "-after.png") && ok;
    if (crane) {
        area_free(object_buffer);
        // The global outlives this machine, so it is cleared rather than left pointing at a freed
        // buffer.
        object_buffer = nullptr;
    }
    return ok;
}

}  // namespace

bool write_object_sheets(const std::string& outdir) {
    bool ok = true;
    for (const Sheet& s : sheets) {
        ok = sheet_for(s, pc::Adapter::ega, outdir) && ok;
        ok = sheet_for(s, pc::Adapter::cga, outdir) && ok;
    }
    return ok;
}
