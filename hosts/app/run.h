// One run of the program on a simulated PC, as the command line asks.
#pragma once

#include "hosts/common/options.h"

namespace app {

// Builds the machine and the host, runs the program, returns the exit status.
int run(const hosts::Options& options);

}  // namespace app
