// The miraboo executable: reads the command line and runs the game.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "hosts/common/options.h"
#include "hosts/app/open_in_browser.h"
#include "hosts/app/run.h"
#include "hosts/common/player_choice.h"
#include "hosts/common/players.h"
#include "hosts/common/report_command.h"
#include "hosts/common/user_data.h"

// Works through the options in order: a bad command line ends with status 2, help and version end
// with 0, and app::run is reached only when no earlier step has returned.
int main(int argc, char** argv) {
    hosts::ParseResult parsed = hosts::parse_options(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "miraboo: %s\nTry 'miraboo --help' for the options.\n",
                     parsed.error.c_str());
        return 2;
    }
    hosts::Options& options = parsed.options;
    if (options.help) {
        std::fputs(hosts::usage_text(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(hosts::version_text(), stdout);
        return 0;
    }
    // Before anything reads the settings file.
    if (options.user_data || !options.player.empty() || hosts::may_offer_players(options))
        hosts::anchor_paths(options);
    if (options.user_data) {
        // getenv gives null for an unset variable, so user_data_folder has to accept null for
        // either argument.
        const std::string trouble = hosts::enter_user_data_folder(
            hosts::user_data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        if (!trouble.empty()) {
            std::fprintf(stderr, "miraboo: %s\n", trouble.c_str());
            options.no_record = true;  // nowhere to keep it either; said once
        }
    }
    // Comes after the user data folder is entered but before a player's folder is, so these
    // commands start from the former even when a player is named.
    if (hosts::wants_player_commands(options))
        return hosts::run_player_commands(options, std::time(nullptr), app::open_in_browser);
    if (!options.player.empty()) {
        const std::string trouble =
            hosts::enter_user_data_folder(hosts::player_folder(options.player));
        // Only reported: the game still runs, and unlike the failure above this one leaves
        // no_record as it was.
        if (!trouble.empty()) std::fprintf(stderr, "miraboo: %s\n", trouble.c_str());
    }
    return app::run(options);
}
