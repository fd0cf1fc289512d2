/*
 * Plays one session on a simulated machine and turns its outcome into an exit status. run makes
 * the session and opens its files, hands the session and the sound log to the headless or the
 * desktop runner, then closes the files with the status that comes back. Each runner binds a host
 * to a machine, sends sound changes to the log and schedules the session's actions, all before
 * record_and_run starts. The session and the files belong to run, so the references held by the
 * callbacks stay valid while the machine runs.
 */
#include "hosts/app/run.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "hosts/common/session.h"
#include "hosts/headless/headless_host.h"
#include "hosts/png/png_writer.h"
#include "pc/machine.h"
#ifdef MIRABOO_HAVE_DESKTOP
#include "hosts/app/desktop_loader.h"
#include "hosts/art/window_icon.h"
#endif

namespace app {

namespace {

using hosts::Options;
using hosts::Session;

bool write_shot(const pc::Machine& m, const hosts::Shot& shot, std::string* error) {
    return hosts::write_screen_png(m.screen, shot.path, error);
}

int run_headless(const Options& o, const Session& session, hosts::SoundLog& log) {
    // Declared before the machine that is built on it, so the host is destroyed after the machine.
    hosts::HeadlessHost host;
    pc::Machine machine(session.config, host);
    host.bind(machine);
    host.on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    hosts::schedule_session(
        o, session, [&host](uint64_t ms, auto a) { host.at(ms, std::move(a)); }, write_shot);
    // The end is worked out first because both the warning about late shots and the host need it;
    // the desktop runner schedules an exit instead.
    uint64_t end = hosts::session_end_ms(o, session);
    hosts::warn_late_shots(o, end);
    host.set_end_ms(end);
    return hosts::record_and_run(machine, session);
}

#ifdef MIRABOO_HAVE_DESKTOP
// The desktop host once the game has ended: held to the process's end and
// never destroyed (see run_desktop).
hosts::DesktopHost* left_desktop_host = nullptr;

int run_desktop(const Options& o, const Session& session, hosts::SoundLog& log) {
    hosts::DesktopOptions desktop;
    desktop.mute = o.mute;
    desktop.fullscreen = o.fullscreen;
    desktop.scale = o.scale;
    desktop.replay = !o.replay.empty();
    desktop.lock = o.lock;
    desktop.icon_argb = art::window_icon_argb;
    desktop.icon_size = art::window_icon_size;
    std::string error;
    std::unique_ptr<hosts::DesktopHost> host = open_desktop_host(desktop, &error);
    if (!host) {
        std::fprintf(stderr, "miraboo: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    pc::Machine machine(session.config, *host);
    host->bind(machine);
    host->on_input([&session](const hosts::Input& input) { hosts::note_input(session, input); });
    host->on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    hosts::schedule_session(
        o, session, [&host](uint64_t ms, auto a) { host->at(ms, std::move(a)); }, write_shot);
    // Without until_ms no end is scheduled here. With it, the action throws ProgramExit from
    // inside the run at that machine time, which carries status 124.
    if (o.until_ms) {
        hosts::warn_late_shots(o, *o.until_ms);
        host->at(*o.until_ms, [](pc::Machine&) { throw pc::ProgramExit{124}; });
    }
    const int status = hosts::record_and_run(machine, session);
    // The process ends next: the window goes at once, and what SDL holds is
    // let go with the process rather than torn down piece by piece.
    host->leave();
    // release stops the unique_ptr from deleting the host on return, and the global keeps it
    // reachable. The machine it was bound to is destroyed on return, so the host must not be used
    // after this.
    left_desktop_host = host.release();
    return status;
}
#endif

}  // namespace

int run(const Options& o) {
#ifndef MIRABOO_HAVE_DESKTOP
    if (!o.headless) {
        std::fprintf(stderr,
                     "miraboo: this build has no desktop window (built without SDL2); "
                     "use --headless\n");
        return 2;
    }
#endif
    Session session;
    hosts::SessionFiles files;
    std::string error;
    // The || opens the files only once the session has been made, and whichever step fails leaves
    // its message in error.
    if (!hosts::make_session(o, static_cast<int64_t>(std::time(nullptr)), &session, &error) ||
        !hosts::open_session_files(o, &files, &session, &error)) {
        std::fprintf(stderr, "miraboo: %s\n", error.c_str());
        return hosts::file_failed_status;
    }
    int status;
#ifdef MIRABOO_HAVE_DESKTOP
    status = o.headless ? run_headless(o, session, files.sound_log)
                        : run_desktop(o, session, files.sound_log);
#else
    status = run_headless(o, session, files.sound_log);
#endif
    // The runner's status passes through here, even the 1 for a window that did not open, and the
    // value returned becomes the exit status.
    return hosts::close_session_files(o, &files, status);
}

}  // namespace app
