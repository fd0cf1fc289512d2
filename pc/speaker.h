// The PC speaker: a square wave at a frequency, or silent. Reports every change
// to the host.
#pragma once

#include <cstdint>

#include "pc/host.h"

namespace pc {

class Speaker {
   public:
    explicit Speaker(Host& host) : host_(host) {}
    void on(uint32_t hz);  // hz 0 is the same as off
    void off() { on(0); }
    uint32_t hz() const { return hz_; }
    // How many times the sound changed.
    uint64_t changes() const { return changes_; }

   private:
    Host& host_;
    uint32_t hz_ = 0;
    uint64_t changes_ = 0;
};

}  // namespace pc
