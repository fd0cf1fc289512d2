/*
 * Sets up and takes down the simulated PC behind each sheet and saves its screen as a PNG. The
 * constructor binds the host, attaches the machine and only then opens graphics; the destructor
 * frees leftover area buffers before detaching.
 */
#include "tools/sheet_machine.h"

#include <cstdio>

#include "hosts/png/png_writer.h"
#include "platform/attach.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace {

pc::MachineConfig config_for(pc::Adapter adapter) {
    pc::MachineConfig config;
    config.adapter = adapter;
    return config;
}

}  // namespace

// The header declares host before machine, so host is already built when machine's constructor
// receives it.
SheetMachine::SheetMachine(pc::Adapter adapter) : machine(config_for(adapter), host) {
    host.bind(machine);
    platform::attach(&machine);
    display_init();
}

SheetMachine::~SheetMachine() {
    // Buffers a routine still held when it was cut off go with the machine.
    for (const auto& held : area_buffers_live()) area_free(held.buffer);
    platform::attach(nullptr);
}

// A failure is reported and returned, not thrown, so callers can go on to the next picture.
bool SheetMachine::shot(const std::string& path) const {
    std::string error;
    if (hosts::write_screen_png(machine.screen, path, &error)) return true;
    std::fprintf(stderr, "contact_sheet: %s: %s\n", path.c_str(), error.c_str());
    return false;
}

const char* sheet_adapter_name(pc::Adapter adapter) {
    switch (adapter) {
        case pc::Adapter::ega:
            return "ega";
        case pc::Adapter::cga:
            return "cga";
        case pc::Adapter::tandy:
            return "tandy";
        default:
            return "other";
    }
}
