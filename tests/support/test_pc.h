// A simulated PC on the headless host, attached for the program under test.
#pragma once

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "platform/attach.h"

namespace testing_support {

struct TestPc {
    explicit TestPc(const pc::MachineConfig& config = {}) : machine(config, host) {
        host.bind(machine);
        platform::attach(&machine);
    }
    ~TestPc() { platform::attach(nullptr); }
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

}  // namespace testing_support
