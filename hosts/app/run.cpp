#include "hosts/app/run.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/deliver_input.h"
#include "hosts/common/replay_file.h"
#include "hosts/common/run_program.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/png_writer.h"
#include "hosts/headless/sound_log.h"
#include "pc/machine.h"
#ifdef MIRABOO_HAVE_DESKTOP
#include "hosts/app/desktop_loader.h"
#include "hosts/art/window_icon.h"
#endif

namespace app {

namespace {

using Action = std::function<void(pc::Machine&)>;
using Schedule = std::function<void(uint64_t, Action)>;

// Status of a run whose shot could not be written, and of one whose sound log
// could not be (as when it cannot be opened at all).
constexpr int shot_failed_status = 3;
constexpr int sound_log_failed_status = 2;

// What a run plays: its options, or the session of its replay file.
struct Session {
    pc::MachineConfig config;
    std::vector<hosts::ScriptedKey> inputs;
    std::optional<uint64_t> cut_ms;  // a replay of a session cut off at this time
    uint64_t last_ms = 0;            // a replay's end
    hosts::ReplayWriter* record = nullptr;
};

// Notes a delivered input in the replay file being written, at the time it came.
void note_input(const Session& s, pc::Machine& machine, hosts::ScriptedKey input) {
    if (!s.record) return;
    input.at_ms = machine.now_ms();
    s.record->input(input);
}

// Inputs and shots, through the host's scheduler; a replay's cut as well.
void schedule_inputs(const Options& o, const Session& s, const Schedule& at) {
    for (const hosts::ScriptedKey& k : s.inputs) {
        at(k.at_ms, [k, &s](pc::Machine& m) {
            note_input(s, m, k);
            hosts::deliver_input(m, k);
        });
    }
    for (const Shot& shot : o.shots) {
        at(shot.at_ms, [shot](pc::Machine& m) {
            std::string error;
            if (!hosts::write_screen_png(m.screen, shot.path, &error)) {
                std::fprintf(stderr, "miraboo: the shot at %" PRIu64 " ms failed: %s\n", shot.at_ms,
                             error.c_str());
                throw pc::ProgramExit{shot_failed_status};
            }
        });
    }
    if (s.cut_ms) at(*s.cut_ms, [](pc::Machine&) { throw pc::ProgramExit{124}; });
}

// A replay's inputs and end count as scripted keys do for the end of a
// headless run.
uint64_t session_end_ms(const Options& o, const Session& session) {
    uint64_t end = headless_end_ms(o);
    if (o.until_ms) return end;
    for (const hosts::ScriptedKey& k : session.inputs)
        end = std::max(end, k.at_ms + default_run_tail_ms);
    return std::max(end, session.last_ms + default_run_tail_ms);
}

void warn_late_shots(const Options& o, uint64_t end_ms) {
    for (const Shot& s : o.shots)
        if (s.at_ms > end_ms)
            std::fprintf(stderr,
                         "miraboo: warning: the shot at %" PRIu64
                         " ms comes after the end of the run (%" PRIu64 " ms) and is not taken\n",
                         s.at_ms, end_ms);
}

// Runs the program on an assembled machine, its host bound; its exit status.
int record_and_run(pc::Machine& machine, const Session& session) {
    if (session.record)
        session.record->begin(machine.config().adapter, machine.config().calendar_start_s,
                              machine.game_port.present);
    int status = hosts::run_program(machine);
    if (session.record && !session.record->end(machine.now_ms(), status == 124)) {
        std::fprintf(stderr, "miraboo: the replay file could not be written completely\n");
        if (status == 0 || status == 124) status = 2;
    }
    return status;
}

int run_headless(const Options& o, const Session& session, hosts::SoundLog& log) {
    hosts::HeadlessHost host;
    pc::Machine machine(session.config, host);
    host.bind(machine);
    host.on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    schedule_inputs(o, session, [&host](uint64_t ms, Action a) { host.at(ms, std::move(a)); });
    uint64_t end = session_end_ms(o, session);
    warn_late_shots(o, end);
    host.set_end_ms(end);
    return record_and_run(machine, session);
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
    host->on_input([&session](const hosts::ScriptedKey& input) {
        if (session.record) session.record->input(input);
    });
    host->on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    schedule_inputs(o, session, [&host](uint64_t ms, Action a) { host->at(ms, std::move(a)); });
    if (o.until_ms) {
        warn_late_shots(o, *o.until_ms);
        host->at(*o.until_ms, [](pc::Machine&) { throw pc::ProgramExit{124}; });
    }
    const int status = record_and_run(machine, session);
    // The process ends next: the window goes at once, and what SDL holds is
    // let go with the process rather than torn down piece by piece.
    host->leave();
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
    pc::MachineConfig& config = session.config;
    config.adapter = o.adapter;
    config.game_port = o.joystick;
    config.calendar_start_s = o.clock_s ? *o.clock_s : static_cast<int64_t>(std::time(nullptr));
    session.inputs = o.keys;
    if (!o.replay.empty()) {
        hosts::Replay replay;
        std::string error;
        if (!hosts::read_replay(o.replay, &replay, &error)) {
            std::fprintf(stderr, "miraboo: %s\n", error.c_str());
            return 2;
        }
        config.adapter = replay.adapter;
        config.game_port = replay.joystick;
        config.calendar_start_s = replay.clock_s;
        session.inputs = std::move(replay.inputs);
        session.last_ms = replay.end_ms;
        if (replay.cut && !o.until_ms) session.cut_ms = replay.end_ms;
    }
    hosts::ReplayWriter record;
    if (!o.record.empty()) {
        std::string error;
        if (!record.open(o.record, &error)) {
            std::fprintf(stderr, "miraboo: %s\n", error.c_str());
            return 2;
        }
        session.record = &record;
    }

    hosts::SoundLog log;
    if (!o.sound_log.empty()) {
        std::string error;
        if (!log.open(o.sound_log, &error)) {
            std::fprintf(stderr, "miraboo: %s\n", error.c_str());
            return 2;
        }
    }

    int status;
#ifdef MIRABOO_HAVE_DESKTOP
    status = o.headless ? run_headless(o, session, log) : run_desktop(o, session, log);
#else
    status = run_headless(o, session, log);
#endif
    if (!log.close()) {
        std::fprintf(stderr, "miraboo: the sound log %s could not be written completely\n",
                     o.sound_log.c_str());
        if (status == 0 || status == 124) status = sound_log_failed_status;
    }
    return status;
}

}  // namespace app
