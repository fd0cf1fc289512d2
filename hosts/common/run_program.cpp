/*
 * The main loop leaves by throwing ProgramExit, whose status becomes the result; a plain return
 * from miraboo_main gives 0.
 */
#include "hosts/common/run_program.h"

#include <cstdio>

#include "pc/host.h"
#include "platform/attach.h"
#include "shell/main_loop.h"

namespace hosts {

int run_program(pc::Machine& machine) {
    platform::attach(&machine);
    int status = 0;
    try {
        miraboo_main();
    } catch (const pc::ProgramExit& e) {
        status = e.status;
    }
    std::fflush(stdout);
    platform::attach(nullptr);
    return status;
}

}  // namespace hosts
