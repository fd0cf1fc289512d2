// Speed of a whole EQUATION game on the headless host: eighteen problems,
// each answer typed as soon as its question waits, on each display adapter.
// Prints the virtual time the game took against the wall time it needed.
#include <chrono>
#include <cstdio>

#include "equation/equation.h"
#include "equation/equation_game.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "tests/support/equation_answers.h"
#include "tests/support/test_pc.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/utils.h"

namespace {

struct Run {
    const char* name;
    pc::Adapter adapter;
};

void bench(const Run& run) {
    testing_support::TestPc pc(testing_support::adapter_config(run.adapter));
    display_init();
    random_seed(2024);
    last_draw = 99;
    operation = 3;
    eq_format = 1;
    top_number = 10;
    current_game = 1;
    abort_flag = 0;
    outline_only = 0;
    testing_support::EquationPlayer player(pc.host);
    player.start();
    const uint64_t virtual_start = pc.host.now_ms();
    const auto wall_start = std::chrono::steady_clock::now();
    equation_game();
    const double wall_s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    const double virtual_s = static_cast<double>(pc.host.now_ms() - virtual_start) / 1000.0;
    std::printf("EQUATION game, %-5s: %2d answers, %7.1f s virtual in %6.3f s wall: %8.0f x\n",
                run.name, player.questions(), virtual_s, wall_s, virtual_s / wall_s);
}

}  // namespace

int main() {
    const Run runs[] = {
        {"EGA", pc::Adapter::ega}, {"CGA", pc::Adapter::cga}, {"Tandy", pc::Adapter::tandy}};
    for (const Run& r : runs) bench(r);
    return 0;
}
