// Which simulated PC the program runs on. Hosts and tests attach a machine
// before they start the program; the program itself never includes this.
#pragma once

namespace pc {
class Machine;
}

namespace platform {

void attach(pc::Machine* machine);
pc::Machine& machine();  // the attached machine (aborts when none is)

}  // namespace platform
