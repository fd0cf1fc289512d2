// The page's program: the command line of the native executable, given by the
// page. Without --headless the game runs in the page; with it the page's test
// mode runs the headless host's virtual clock and hands the screen at each
// --shot time to the page under the shot's name.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "hosts/app/options.h"
#include "hosts/browser/browser_host.h"
#include "hosts/browser/page_imports.h"
#include "hosts/browser/screen_painter.h"
#include "hosts/common/deliver_input.h"
#include "hosts/common/key_stroke.h"
#include "hosts/common/picture_fit.h"
#include "hosts/common/run_program.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/sound_log.h"
#include "pc/machine.h"

namespace {

int run_test(const app::Options& o, const pc::MachineConfig& config, hosts::SoundLog& log) {
    hosts::HeadlessHost host;
    pc::Machine machine(config, host);
    host.bind(machine);
    host.on_sound([&log](uint64_t ms, uint32_t hz) { log.record(ms, hz); });
    for (const hosts::ScriptedKey& k : o.keys)
        host.at(k.at_ms, [k](pc::Machine& m) { hosts::deliver_input(m, k); });
    hosts::ScreenPainter painter;
    for (const app::Shot& shot : o.shots)
        host.at(shot.at_ms, [&painter, shot](pc::Machine& m) {
            painter.paint(m.screen);
            mb_shot(shot.path.c_str());
        });
    host.set_end_ms(app::headless_end_ms(o));
    return hosts::run_program(machine);
}

int run_page(const pc::MachineConfig& config) {
    hosts::BrowserHost host;
    pc::Machine machine(config, host);
    host.bind(machine);
    return hosts::run_program(machine);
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
}

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parse_options(argc, argv);
    if (!parsed.ok()) {
        std::printf("miraboo: %s\n", parsed.error.c_str());
        mb_exited(2);
        return 2;
    }
    const app::Options& o = parsed.options;
    pc::MachineConfig config;
    config.adapter = o.adapter;
    config.game_port = o.joystick;
    config.calendar_start_s = o.clock_s ? *o.clock_s : static_cast<int64_t>(std::time(nullptr));

    hosts::SoundLog log;
    std::string error;
    if (!o.sound_log.empty() && !log.open(o.sound_log, &error))
        std::printf("miraboo: %s\n", error.c_str());
    const int status = o.headless ? run_test(o, config, log) : run_page(config);
    log.close();
    mb_exited(status);
    return status;
}
