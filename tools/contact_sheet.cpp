// Contact sheets, for looking at the pictures: the counting objects before and
// after their animations, the PATTERNS pictures and line shapes, and the
// PATTERNS game's screen at every difficulty (see tools/sheets.h).
//
//   contact_sheet OUTDIR [objects|pattern-pictures|patterns-game]...
//
// writes the sheets named (all of them without a name) into OUTDIR as PNGs.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/sheets.h"

namespace {

struct Kind {
    const char* name;
    bool (*write)(const std::string& outdir);
};

const Kind kinds[] = {
    {"objects", write_object_sheets},
    {"pattern-pictures", write_pattern_picture_sheets},
    {"patterns-game", write_patterns_game_sheets},
};

int usage() {
    std::fprintf(stderr,
                 "usage: contact_sheet OUTDIR [objects|pattern-pictures|patterns-game]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string outdir = argv[1];
    bool wanted[sizeof kinds / sizeof kinds[0]] = {};
    for (int i = 2; i < argc; ++i) {
        bool known = false;
        for (size_t k = 0; k < sizeof kinds / sizeof kinds[0]; ++k)
            if (std::strcmp(argv[i], kinds[k].name) == 0) wanted[k] = known = true;
        if (!known) {
            std::fprintf(stderr, "contact_sheet: no sheet named %s\n", argv[i]);
            return usage();
        }
    }
    bool ok = true;
    for (size_t k = 0; k < sizeof kinds / sizeof kinds[0]; ++k)
        if (argc == 2 || wanted[k]) ok = kinds[k].write(outdir) && ok;
    return ok ? 0 : 1;
}
