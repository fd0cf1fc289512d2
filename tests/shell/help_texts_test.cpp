// The help texts: a page for every context in use, lines that fit the window.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/help.h"

namespace {

TEST(HelpTexts, EveryContextInUseHasItsPage) {
    for (int16_t context = 1; context <= 20; ++context) {
        const bool empty = context == 4 || context == 5 || context >= 19;
        EXPECT_EQ(help_line(context, 1) == nullptr, empty) << context;
        for (int16_t i = 1; i <= 5; ++i)
            if (const char* line = help_line(context, i)) {
                EXPECT_LE(std::strlen(line), 34u);
            }
    }
    EXPECT_EQ(help_line(11, 5), nullptr);  // a page of four lines
    EXPECT_EQ(help_line(0, 1), nullptr);
    EXPECT_EQ(help_line(1, 6), nullptr);
}

}  // namespace
