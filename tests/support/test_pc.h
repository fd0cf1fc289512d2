// A simulated PC on the headless host, attached for the program under test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "platform/attach.h"
#include "toolkit/canvas.h"

namespace testing_support {

struct TestPc {
    explicit TestPc(const pc::MachineConfig& config = {}) : machine(config, host) {
        host.keep_sound_changes(true);  // the tests look at what the speaker did
        host.bind(machine);
        platform::attach(&machine);
    }
    // The program's memory goes with its machine: buffers a run still held
    // when it left from inside a wait are given back here.
    ~TestPc() {
        for (const auto& held : area_buffers_live()) area_free(held.buffer);
        platform::attach(nullptr);
    }
    TestPc(const TestPc&) = delete;
    TestPc& operator=(const TestPc&) = delete;

    hosts::HeadlessHost host;
    pc::Machine machine;
};

inline pc::MachineConfig adapter_config(pc::Adapter adapter) {
    pc::MachineConfig c;
    c.adapter = adapter;
    return c;
}

// The three back-ends most tests run on, named for parameterised tests.
inline auto three_adapters() {
    return testing::Values(pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::tandy);
}
inline std::string adapter_name(const testing::TestParamInfo<pc::Adapter>& info) {
    switch (info.param) {
        case pc::Adapter::ega:
            return "ega";
        case pc::Adapter::cga:
            return "cga";
        case pc::Adapter::mcga:
            return "mcga";
        case pc::Adapter::tandy:
            return "tandy";
        case pc::Adapter::hercules:
            return "hercules";
        case pc::Adapter::none:
            return "none";
    }
    return "unknown";
}

}  // namespace testing_support
