// Runs the program on an assembled machine, as every host does.
#pragma once

namespace pc {
class Machine;
}

namespace hosts {

// Attaches the machine, runs the game until it leaves (pc::ProgramExit) and
// detaches it; the exit status.
int run_program(pc::Machine& machine);

}  // namespace hosts
