// Big lettering: advances, characters outside the font, outline-only glyphs,
// the minus over a plus, lower case, fills that stay inside their glyph, and
// one golden image per glyph set on an EGA.
#include "toolkit/lettering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/png/png_writer.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// A device-pixel rectangle of the screen, row by row.
std::vector<uint8_t> region(const pc::Screen& s, int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> v;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) v.push_back(s.get(x, y));
    return v;
}

class Lettering : public testing::TestWithParam<pc::Adapter> {
   protected:
    Lettering() : pc(adapter_config(GetParam())) {
        display_init();
        outline_only = 0;
        glyph_x = 0;
        glyph_y = 0;
    }
    const pc::Screen& screen() const { return pc.machine.screen; }
    // Device pixels of the logical band [x1, x2] x [y1, y2].
    std::vector<uint8_t> band(int x1, int y1, int x2, int y2) const {
        return region(screen(), x1 * scale_x, y1, x2 * scale_x + scale_x - 1, y2);
    }
    std::vector<uint8_t> whole() const {
        return region(screen(), 0, 0, screen().width() - 1, screen().height() - 1);
    }
    void clear() { box(0, 0, 319, 199, BLACK, 1, 0); }
    TestPc pc;
};

TEST_P(Lettering, AdvancesByTheGlyphWidths) {
    struct Case {
        const char* text;
        int advance;
    } cases[] = {
        {"BOX", 26 + 27 + 26},
        {" ", 23},
        {"1", 18},
        {"4", 35},
        {"I", 18},
        {"W", 33},
        {"+-=", 99},
        {"?", 33},
        {".", 10},
        {"box", 79},
        {"@[*", 0},
        {"B@X", 52},
        {"\t\x7f", 0},
        {"\xc8", 0},
        {"3 + 4 = 7", 249},
    };
    for (const Case& c : cases) {
        glyph_x = 20;
        glyph_y = 100;
        big_text(c.text, WHITE, LIGHTRED);
        EXPECT_EQ(glyph_x, 20 + c.advance) << '"' << c.text << '"';
        EXPECT_EQ(glyph_y, 100);
    }
}

TEST_P(Lettering, SpaceAndUnknownCharactersDrawNothing) {
    const auto before = whole();
    glyph_x = 50;
    glyph_y = 100;
    for (char ch : {' ', '@', '[', '*', '#', '\x01', '\x7f'}) big_glyph(ch, WHITE, LIGHTRED);
    EXPECT_EQ(whole(), before);
    EXPECT_EQ(glyph_x, 50 + 23);  // only the space moved on
}

TEST_P(Lettering, OutlineOnlyLeavesDigitsHollowButSignsSolid) {
    const int16_t fill = LIGHTRED;
    for (int16_t hollow : {1, 0}) {
        clear();
        outline_only = hollow;
        glyph_x = 40;
        glyph_y = 100;
        big_text("7+", WHITE, fill);
        // The seed of the 7 lies inside its stroke.
        EXPECT_EQ(screen().get((40 + 11) * scale_x, 100 - 16), hollow ? BLACK : fill);
        // The middle of the cross is filled either way.
        EXPECT_EQ(screen().get((40 + 28 + 12) * scale_x, 100 - 18), fill);
        EXPECT_EQ(screen().get((40 + 28 + 12) * scale_x, 100 - 30), fill);
    }
}

TEST_P(Lettering, MinusOverPlusLeavesACleanMinus) {
    glyph_x = 30;
    glyph_y = 80;
    big_glyph('+', WHITE, LIGHTRED);
    glyph_x = 30;
    big_glyph('-', WHITE, LIGHTRED);
    EXPECT_EQ(glyph_x, 63);
    // The same minus alone, lower down.
    glyph_x = 30;
    glyph_y = 160;
    big_glyph('-', WHITE, LIGHTRED);
    EXPECT_EQ(band(28, 80 - 36, 60, 82), band(28, 160 - 36, 60, 162));
    EXPECT_EQ(screen().get((30 + 12) * scale_x, 80 - 28), BLACK);  // the top arm is gone
    // The Tandy extension fills a bordered bar in its border colour.
    EXPECT_EQ(screen().get((30 + 12) * scale_x, 80 - 18), ext_mode ? WHITE : LIGHTRED);
}

TEST_P(Lettering, LowerCaseDrawsAsUpperCase) {
    const char* halves[][2] = {
        {"abcdefghi", "ABCDEFGHI"}, {"jklmnopqr", "JKLMNOPQR"}, {"stuvwxyz", "STUVWXYZ"}};
    for (const auto& h : halves) {
        clear();
        glyph_x = 5;
        glyph_y = 45;
        big_text(h[0], WHITE, LIGHTRED);
        glyph_x = 5;
        glyph_y = 145;
        big_text(h[1], WHITE, LIGHTRED);
        EXPECT_EQ(band(0, 45 - 40, 319, 47), band(0, 145 - 40, 319, 147)) << h[1];
    }
}

// Every digit and letter, filled, alone on a black screen: the fill reaches
// the stroke (the seed lies inside it) and never leaks out of the glyph, and
// on an EGA the glyph is twice as wide in device pixels as in logical units.
TEST_P(Lettering, EachFillStaysInsideItsGlyph) {
    const int16_t outline = WHITE, fill = LIGHTRED;
    for (char ch : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ?.")) {
        clear();
        glyph_x = 100;
        glyph_y = 120;
        big_glyph(ch, outline, fill);
        int fills = 0, min_x = 9999, max_x = -1;
        for (int y = 0; y < screen().height(); ++y)
            for (int x = 0; x < screen().width(); ++x) {
                uint8_t c = screen().get(x, y);
                if (c == BLACK) continue;
                ASSERT_TRUE(c == outline || c == fill) << ch;
                if (c == fill) ++fills;
                // Nothing lands outside the glyph's cell.
                ASSERT_GE(y, 120 - 36) << ch;
                ASSERT_LE(y, 120) << ch;
                ASSERT_GE(x, (100 - 1) * scale_x) << ch;
                ASSERT_LE(x, (100 + 36) * scale_x) << ch;
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
            }
        EXPECT_GT(fills, ch == '.' ? 4 : 20) << ch;  // a seed on the outline fills nothing
        EXPECT_EQ((max_x - min_x) % scale_x, 0) << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Adapters, Lettering, testing_support::three_adapters(),
                         testing_support::adapter_name);

// Golden images: each glyph set drawn on an EGA, kept as a hash of the screen
// in tests/toolkit/golden/lettering_ega.txt (the pictures were looked at when the hashes
// were taken). MIRABOO_UPDATE_GOLDEN=1 rewrites a hash; MIRABOO_GOLDEN_PNG=dir
// writes the pictures there. A mismatch writes the picture to the temp folder.
const char* golden_path = MIRABOO_SOURCE_DIR "/tests/toolkit/golden/lettering_ega.txt";

uint64_t screen_hash(const pc::Screen& s) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            h ^= s.get(x, y);
            h *= 1099511628211ull;
        }
    return h;
}

std::map<std::string, std::string> read_golden() {
    std::map<std::string, std::string> m;
    std::ifstream in(golden_path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, hash;
        fields >> name >> hash;
        m[name] = hash;
    }
    return m;
}

void write_golden(const std::map<std::string, std::string>& m) {
    std::ofstream out(golden_path);
    out << "# Big lettering on an EGA, outline WHITE, fill LIGHTRED: FNV-1a 64 of all\n"
           "# 640x200 screen indices, row by row. Written with MIRABOO_UPDATE_GOLDEN=1\n"
           "# after the pictures (MIRABOO_GOLDEN_PNG=dir) were looked at.\n";
    for (const auto& [name, hash] : m) out << name << ' ' << hash << '\n';
}

struct GoldenSet {
    const char* name;
    std::vector<const char*> rows;  // one text per row of glyphs
};

void check_golden(const GoldenSet& set) {
    TestPc pc(adapter_config(pc::Adapter::ega));
    display_init();
    outline_only = 0;
    int16_t y = 45;
    for (const char* row : set.rows) {
        glyph_x = 8;
        glyph_y = y;
        big_text(row, WHITE, LIGHTRED);
        y += 50;
    }
    char hash[32];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(screen_hash(pc.machine.screen)));
    std::string error;
    if (const char* dir = std::getenv("MIRABOO_GOLDEN_PNG"))
        hosts::write_screen_png(pc.machine.screen, std::string(dir) + "/" + set.name + ".png",
                                &error);
    auto golden = read_golden();
    if (std::getenv("MIRABOO_UPDATE_GOLDEN")) {
        golden[set.name] = hash;
        write_golden(golden);
        return;
    }
    ASSERT_TRUE(golden.count(set.name)) << "no golden hash for " << set.name;
    if (golden[set.name] != hash) {
        std::string path = testing::TempDir() + "lettering_" + set.name + ".png";
        hosts::write_screen_png(pc.machine.screen, path, &error);
        ADD_FAILURE() << set.name << " differs from its golden image; picture in " << path;
    }
}

TEST(LetteringGolden, Digits) {
    check_golden({"digits", {"0123456789"}});
}

TEST(LetteringGolden, Letters) {
    check_golden({"letters", {"ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ"}});
}

TEST(LetteringGolden, Signs) {
    check_golden({"signs", {"+ - = ? .", "3+4=7."}});
}

}  // namespace
