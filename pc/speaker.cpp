/*
 * Tells the host only when the frequency differs from the current one.
 */
#include "pc/speaker.h"

namespace pc {

void Speaker::on(uint32_t hz) {
    if (hz == hz_) return;
    hz_ = hz;
    ++changes_;
    host_.speaker_changed(hz);
}

}  // namespace pc
