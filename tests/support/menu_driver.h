// Drives the picture menu through the headless host the way a child would:
// watches the arrow on the screen every few milliseconds of virtual time and
// types keys when it first shows at a chosen place and direction.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/key_script.h"
#include "pc/screen.h"
#include "test_pc.h"

namespace testing_support {

struct ArrowSeen {
    int top = -1;        // logical y of the arrow's top row; -1 when there is no arrow
    int direction = -1;  // 0 pointing left, 1 pointing right
    bool operator==(const ArrowSeen&) const = default;
};

// The arrow between the picture columns (x 145..174), drawn in ink.
inline ArrowSeen find_arrow(const pc::Screen& s, int ink) {
    const int sx = s.width() / 320;
    for (int y = 8; y < 192; ++y)
        for (int x = 145; x <= 174; ++x)
            if (s.get(x * sx, y) == ink) {
                ArrowSeen seen;
                seen.top = y;
                seen.direction = s.get(145 * sx, y + 10) == ink ? 0 : 1;
                return seen;
            }
    return {};
}

class MenuDriver {
   public:
    // The menu arrow's image position y (the arrow's top is y + 2), as the menu counts it.
    struct Step {
        int y;
        int direction;
        std::string keys;                        // a key script, its time 0 just after the sighting
        std::function<void(pc::Machine&)> seen;  // called at the sighting, if set
    };

    // ink: the colour the arrow is outlined in (read at each look).
    MenuDriver(TestPc& pc, const int16_t& ink) : pc_(pc), ink_(ink) {}

    // Steps are taken in order, each when the arrow arrives where it says.
    void when(int y, int direction, const std::string& keys,
              std::function<void(pc::Machine&)> seen = nullptr) {
        steps_.push_back({y, direction, keys, std::move(seen)});
    }
    // Watches every 5 ms of virtual time up to until_ms.
    void watch(uint64_t until_ms) {
        for (uint64_t t = 0; t <= until_ms; t += 5)
            pc_.host.at(t, [this](pc::Machine& m) { look(m); });
    }
    bool done() const { return steps_.empty(); }

   private:
    void look(pc::Machine& m) {
        const ArrowSeen now = find_arrow(m.screen, ink_);
        const bool arrived = !(now == last_);
        last_ = now;
        if (steps_.empty() || !arrived) return;
        const Step& step = steps_.front();
        if (now.top != step.y + 2 || now.direction != step.direction) return;
        if (step.seen) step.seen(m);
        std::vector<hosts::Input> keys;
        std::string error;
        if (hosts::parse_key_script(step.keys, &keys, &error)) {
            const uint64_t at = m.now_ms() + 1;
            for (const auto& k : keys) pc_.host.type_key(at + k.at_ms, k.scan, k.mods, k.grey);
        }
        steps_.pop_front();
    }

    TestPc& pc_;
    const int16_t& ink_;
    ArrowSeen last_;
    std::deque<Step> steps_;
};

}  // namespace testing_support
