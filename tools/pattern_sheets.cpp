// The PATTERNS pictures' sheets: six kinds a sheet, each in the row (above)
// and as a candidate (below), in colours that change from kind to kind, and a
// sheet of the thirty line shapes.
#include <string>
#include <vector>

#include "equation/equation_game.h"
#include "patterns/pattern_pictures.h"
#include "patterns/patterns_game.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"
#include "tools/sheet_machine.h"
#include "tools/sheets.h"

namespace {

// The raw colours a kind can take: random_object_colour's nine, or 2 on a CGA.
std::vector<int16_t> kind_colours() {
    if (graph_driver == 1) return {2};
    return {2, 3, 4, 5, 6, 7, 9, 12, 13};
}

bool sheets_on(pc::Adapter adapter, const std::string& outdir) {
    SheetMachine machine(adapter);
    random_seed(5);
    sound_on = 1;
    middle_y = 0;
    const std::vector<int16_t> colours = kind_colours();
    bool ok = true;
    for (int sheet = 0; sheet < 5; ++sheet) {
        box(0, 0, 319, 199, BLACK, 1, 0);
        if (sheet < 4) {
            for (int16_t i = 0; i < 6; ++i) {
                const int16_t kind = static_cast<int16_t>(6 * sheet + i + 1);
                const int16_t x = static_cast<int16_t>(12 + 52 * i);
                kind_colour[kind] = colours[static_cast<size_t>(kind + sheet) % colours.size()];
                draw_pattern_object(kind, x, object_top[kind]);
                draw_pattern_object(kind, x, static_cast<int16_t>(object_top[kind] + 90));
            }
        } else {
            for (int16_t s = 1; s <= 30; ++s)
                draw_line_shape(static_cast<int16_t>(10 + 36 * ((s - 1) % 8)),
                                static_cast<int16_t>(20 + 45 * ((s - 1) / 8)), s, LIGHTCYAN);
        }
        ok = machine.shot(outdir + "/pattern-pictures-" + sheet_adapter_name(adapter) + "-" +
                          std::to_string(sheet) + ".png") &&
             ok;
    }
    return ok;
}

}  // namespace

bool write_pattern_picture_sheets(const std::string& outdir) {
    bool ok = true;
    for (pc::Adapter adapter : {pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::tandy})
        ok = sheets_on(adapter, outdir) && ok;
    return ok;
}
