// The miraboo executable: reads the command line and runs the game.
#include <cstdio>

#include "hosts/app/options.h"
#include "hosts/app/run.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::parse_options(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "miraboo: %s\nTry 'miraboo --help' for the options.\n",
                     parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usage_text(), stdout);
        return 0;
    }
    return app::run(parsed.options);
}
