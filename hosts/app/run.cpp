#include "hosts/app/run.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "hosts/common/run_program.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/png_writer.h"
#include "hosts/headless/sound_log.h"
#include "pc/machine.h"
#ifdef MIRABOO_HAVE_DESKTOP
#include "hosts/art/window_icon.h"
#include "hosts/desktop/desktop_host.h"
#endif

namespace app {

namespace {

using Action = std::function<void(pc::Machine&)>;
using Schedule = std::function<void(uint64_t, Action)>;

// Status of a run whose shot could not be written, and of one whose sound log
// could not be (as when it cannot be opened at all).
constexpr int shot_failed_status = 3;
constexpr int sound_log_failed_status = 2;

// Keys and shots, through the host's scheduler.
void schedule_inputs(const Options& o, const Schedule& at) {
    for (const hosts::ScriptedKey& k : o.keys) {
        at(k.at_ms, [k](pc::Machine& m) { m.keyboard.press(k.scan, k.mods, k.grey); });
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
}

void warn_late_shots(const Options& o, uint64_t end_ms) {
    for (const Shot& s : o.shots)
        if (s.at_ms > end_ms)
            std::fprintf(stderr,
                         "miraboo: warning: the shot at %" PRIu64
                         " ms comes after the end of the run (%" PRIu64 " ms) and is not taken\n",
                         s.at_ms, end_ms);
}

int run_headless(const Options& o, const pc::MachineConfig& config, hosts::SoundLog& log) {
    hosts::HeadlessHost host;
    pc::Machine machine(config, host);
    host.bind(machine);
    host.on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    schedule_inputs(o, [&host](uint64_t ms, Action a) { host.at(ms, std::move(a)); });
    uint64_t end = headless_end_ms(o);
    warn_late_shots(o, end);
    host.set_end_ms(end);
    return hosts::run_program(machine);
}

#ifdef MIRABOO_HAVE_DESKTOP
int run_desktop(const Options& o, const pc::MachineConfig& config, hosts::SoundLog& log) {
    hosts::DesktopOptions desktop;
    desktop.mute = o.mute;
    desktop.fullscreen = o.fullscreen;
    desktop.scale = o.scale;
    desktop.icon_argb = art::window_icon_argb;
    desktop.icon_size = art::window_icon_size;
    std::string error;
    std::unique_ptr<hosts::DesktopHost> host = hosts::DesktopHost::open(desktop, &error);
    if (!host) {
        std::fprintf(stderr, "miraboo: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    pc::Machine machine(config, *host);
    host->bind(machine);
    host->on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    schedule_inputs(o, [&host](uint64_t ms, Action a) { host->at(ms, std::move(a)); });
    if (o.until_ms) {
        warn_late_shots(o, *o.until_ms);
        host->at(*o.until_ms, [](pc::Machine&) { throw pc::ProgramExit{124}; });
    }
    return hosts::run_program(machine);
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
    pc::MachineConfig config;
    config.adapter = o.adapter;
    config.game_port = o.joystick;
    config.calendar_start_s = o.clock_s ? *o.clock_s : static_cast<int64_t>(std::time(nullptr));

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
    status = o.headless ? run_headless(o, config, log) : run_desktop(o, config, log);
#else
    status = run_headless(o, config, log);
#endif
    if (!log.close()) {
        std::fprintf(stderr, "miraboo: the sound log %s could not be written completely\n",
                     o.sound_log.c_str());
        if (status == 0 || status == 124) status = sound_log_failed_status;
    }
    return status;
}

}  // namespace app
