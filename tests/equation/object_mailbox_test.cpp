// The mailbox of the counting objects: its flag goes up, and a random pause
// follows its tune.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "equation/objects.h"
#include "support/objects_screen.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::Heard;
using testing_support::object_colours;

namespace {

// Checks the mailbox by picture and by sound: chosen pixels before and after the flag is raised,
// then the first tone and the final pause of the recording.
class Mailbox : public testing_support::ObjectsScreen {};

INSTANTIATE_TEST_SUITE_P(Adapters, Mailbox, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_P(Mailbox, TheMailboxFlagGoesUp) {
    const int16_t x = 110, y = 90;
    draw_mailbox(x, y);
    EXPECT_EQ(pixel(x + 20, y - 31), LIGHTRED);
    EXPECT_EQ(pixel(x + 4, y - 52), BLACK);
    raise_mail_flag(x, y);
    EXPECT_EQ(pixel(x + 20, y - 31), LIGHTCYAN);
    EXPECT_EQ(pixel(x + 4, y - 52), LIGHTRED);
    EXPECT_EQ(pixel(x - 14, y - 20), WHITE);  // the letter
}

TEST_P(Mailbox, TheMailboxWaitsARandomPauseAfterItsTune) {
    draw_mailbox(110, 90);
    random_seed(5);
    // Draws the expected pause ahead of time. Seeding again with 5 makes the next draw the same,
    // which holds only while raising the flag takes this draw first and with the same range.
    const int16_t pause = random_between(60, 160);
    random_seed(5);
    listen();
    raise_mail_flag(110, 90);
    const Heard h = heard();
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.back(), (std::pair<uint32_t, uint64_t>{0, static_cast<uint64_t>(pause)}));
    // Twelve notes to an octave: index 55 is seven semitones above a C.
    EXPECT_EQ(h[0].first, note_frequency[4 * 12 + 7]);  // it starts on G
}

}  // namespace
