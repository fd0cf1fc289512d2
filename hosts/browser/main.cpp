// The page's program: the command line of the native executable, given by the
// page. Without --headless the game runs in the page, recording the session
// with --record (into the page's in-memory files, for the page to download);
// with it the page's test mode runs the headless host's virtual clock and
// hands the screen at each --shot time to the page under the shot's name.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "hosts/browser/browser_host.h"
#include "hosts/browser/page_imports.h"
#include "hosts/browser/screen_painter.h"
#include "hosts/common/picture_fit.h"
#include "hosts/common/player_choice.h"
#include "hosts/common/players.h"
#include "hosts/common/report.h"
#include "hosts/common/report_command.h"
#include "hosts/common/session.h"
#include "hosts/headless/headless_host.h"
#include "pc/machine.h"

namespace {

int run_test(const hosts::Options& o, const hosts::Session& session, hosts::SoundLog& log) {
    hosts::HeadlessHost host;
    pc::Machine machine(session.config, host);
    host.bind(machine);
    host.on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    hosts::ScreenPainter painter;
    hosts::schedule_session(
        o, session, [&host](uint64_t ms, auto a) { host.at(ms, std::move(a)); },
        [&painter](const pc::Machine& m, const hosts::Shot& shot, std::string*) {
            painter.paint(m.screen);
            mb_shot(shot.path.c_str());
            return true;
        });
    host.set_end_ms(hosts::session_end_ms(o, session));
    return hosts::record_and_run(machine, session);
}

int run_page(const hosts::Options& o, const hosts::Session& session) {
    hosts::BrowserHost host;
    pc::Machine machine(session.config, host);
    host.bind(machine);
    host.on_input([&session](const hosts::Input& input) { hosts::note_input(session, input); });
    // The session's own inputs (the lock of --lock); the live page writes no shots.
    hosts::schedule_session(
        o, session, [&host](uint64_t ms, auto a) { host.at(ms, std::move(a)); },
        [](const pc::Machine&, const hosts::Shot&, std::string* error) {
            *error = "the page writes no shots but in its test mode";
            return false;
        });
    return hosts::record_and_run(machine, session);
}

}  // namespace

extern "C" {

// Where the screen goes in a canvas of this size (see picture_fit.h): x, y,
// width, height, whole factor x and y, in a static array.
EMSCRIPTEN_KEEPALIVE const int* mb_fit(int canvas_width, int canvas_height, int screen_width,
                                       int screen_height) {
    static int fit[6];
    const hosts::PictureFit f =
        hosts::fit_picture(canvas_width, canvas_height, screen_width, screen_height);
    fit[0] = f.x;
    fit[1] = f.y;
    fit[2] = f.width;
    fit[3] = f.height;
    fit[4] = f.factor_x;
    fit[5] = f.factor_y;
    return fit;
}

// A buffer of bytes + 1 bytes (zeroed) for the page to write a text into, for
// the calls below; valid until the next call.
EMSCRIPTEN_KEEPALIVE char* mb_text_buffer(int bytes) {
    static std::string buffer;
    buffer.assign(static_cast<size_t>(bytes < 0 ? 0 : bytes) + 1, '\0');
    return buffer.data();
}

// Why name (UTF-8) is no good player's name (players.h), or "" when it is one.
EMSCRIPTEN_KEEPALIVE const char* mb_player_name_fault(const char* name) {
    static std::string fault;
    fault = hosts::player_name_fault(name);
    return fault.c_str();
}

// The players of the players file in the in-memory files' root, one a line.
EMSCRIPTEN_KEEPALIVE const char* mb_player_names() {
    static std::string names;
    names.clear();
    for (const std::string& name :
         hosts::read_players_file(std::string("/") + hosts::players_file_name))
        names += name + "\n";
    return names.c_str();
}

// Adds name to the players file in the in-memory files' root (as
// --add-player does); "" when it is in the file now, else why not.
EMSCRIPTEN_KEEPALIVE const char* mb_add_player(const char* name) {
    static std::string trouble;
    trouble = hosts::player_name_fault(name);
    if (!trouble.empty()) return trouble.c_str();
    bool ok = false;
    trouble = hosts::add_player(std::string("/") + hosts::players_file_name, name, &ok);
    if (ok) trouble.clear();
    return trouble.c_str();
}

// The parents' report (as --report writes it) of the records in the in-memory
// files' root and its players' folders, today being the local date of
// calendar seconds now_s.
EMSCRIPTEN_KEEPALIVE const char* mb_report(double now_s) {
    static std::string html;
    html = hosts::practice_report_html(hosts::read_every_record("/"),
                                       hosts::local_day(static_cast<int64_t>(now_s)));
    return html.c_str();
}
}

int main(int argc, char** argv) {
    const hosts::ParseResult parsed = hosts::parse_options(argc, argv);
    if (!parsed.ok()) {
        std::printf("miraboo: %s\n", parsed.error.c_str());
        mb_exited(2);
        return 2;
    }
    const hosts::Options& o = parsed.options;
    // The page has laid the player's files into players/NAME/.
    if (!o.player.empty()) hosts::enter_player_folder(o.player);
    hosts::Session session;
    hosts::SessionFiles files;
    std::string error;
    if (!hosts::make_session(o, static_cast<int64_t>(std::time(nullptr)), &session, &error) ||
        !hosts::open_session_files(o, &files, &session, &error)) {
        std::printf("miraboo: %s\n", error.c_str());
        mb_exited(hosts::file_failed_status);
        return hosts::file_failed_status;
    }
    int status = o.headless ? run_test(o, session, files.sound_log) : run_page(o, session);
    status = hosts::close_session_files(o, &files, status);
    mb_exited(status);
    return status;
}
