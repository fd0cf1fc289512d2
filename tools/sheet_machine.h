// A simulated PC on the headless host for drawing contact sheets: attached
// for the program while it lives, with graphics open on its adapter.
#pragma once

#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"

class SheetMachine {
   public:
    // Attaches a machine with the adapter and opens graphics (display_init).
    explicit SheetMachine(pc::Adapter adapter);
    ~SheetMachine();
    SheetMachine(const SheetMachine&) = delete;
    SheetMachine& operator=(const SheetMachine&) = delete;

    // Writes the screen to path as PNG; false (after a line on stderr) when
    // it could not be written.
    bool shot(const std::string& path) const;

    hosts::HeadlessHost host;
    pc::Machine machine;
};

// The adapters' names in file names: "ega", "cga", "tandy".
const char* sheet_adapter_name(pc::Adapter adapter);
