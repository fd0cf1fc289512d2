// The outlines of the digits and the letters A to Z.
#include "toolkit/lettering.h"

namespace {

// The two bowls that 3, 6, 8 and 9 are built around.
constexpr const char* kBowlTop = "bu10 br5 d2f3r4e3u2 bu15 u2h3l4g3d2 bl5 u3e1u1e4r1e1";
// Goes on from where kBowlTop leaves the pen, 7 right and 35 up from the glyph's origin. It runs
// over the top and down the right side, skips 15 unseen, then rounds the bottom and stops at the
// left edge, 10 up. In 3, 8 and 9 the third macro starts from that point, so a change to the net
// movement of either half shifts what follows: big_glyph sets the pen once per glyph, not per
// macro.
constexpr const char* kBowlBottom = "r6f1r1f4d1f1d3 bd15 d3g1d1g4l1g1l6h1l1h4u1h1u3";

// clang-format off
constexpr GlyphShape kDigits[10] = {
    /* 0 */ {{"BU6U23E1U1E3R1E1NR7BD5BR2NR3G3D11ne9bd7ne9d1F3R3E3U9bu8u2H3", "bu5r2f1r1f3d1f1d23g1d1G3L1G1L7H1L1H3U1H1"}, 3, 27},
    /* 1 */ {{"U5R3U23L3U4e3R5d30R3D5L11"}, 7, 18},
    /* 2 */ {{"u8e1u1e13u1e1u2h3l3g3d3l5u5e5r1e1r6f1r1f5d5g1d1g13d1g1d2r15d5l21"}, 10, 28},
    /* 3 */ {{kBowlTop, kBowlBottom, "u1r5br10u1h3l3u5r3e3u1bl10l5br20d2g1d1g2d1f2d1f1d2"}, 15, 28},
    /* 4 */ {{"bu11nr18u5e19r4d19r4d5l4d11l5u11bu5nu11l11e11"}, 6, 35},
    /* 5 */ {{"bu11r5d2f4r4e4u4h4l12u18r20d5l15d8r8f1r1f2r1d1f2d1f1d6g1", "d1g2d1l1g2l1g1l6h1l1h2l1u1h2u1h1u3"}, 19, 29},
    /* 6 */ {{"bu10u15ne1d15nf1br6u2e3r4f3d1br5u2h1u1h4l1h1l6g1l1g1u7ne1", "br11r5bl20bd25", kBowlTop, kBowlBottom}, 6, 28},
    /* 7 */ {{"br10nu9l5u11e1u4e1u1e1u2e2u2e1u1e3l14u5r20d6g4d1g1d2g2d2g1d1g1d4g1"}, 11, 28},
    /* 8 */ {{kBowlTop, kBowlBottom, "u3e1u1e2u1h2u1h1u2br5d1f3r4e3u1br5d2g1d1g2d1f2d1f1d2bl5u1h3l4g3d1"}, 15, 28},
    /* 9 */ {{kBowlTop, kBowlBottom, "r5br11ng1u7g1l1g1l6h1l1h4u1h1u3 br5d2f3r4e3u2br6nh1d14g1"}, 20, 28},
};

// After the macros come the fill seed's x offset and the advance. In L, nr5 draws a stub and
// returns, then u35 r5 d30 r13 d5 l13 ends at the stub's tip, closing a shape 18 wide and 35 high.
// Seed 4 lies in its stem, and the advance of 26 leaves 8 before the next glyph. An outline with a
// gap, or a seed outside it, would let the flood fill run out.
constexpr GlyphShape kLetters[26] = {
    /* A */ {{"r5u4e1u4nr7bu5br1nr6M+3,-13M+3,+13bd5r1d4f1d4r5m-7,-35l6m-7,+35"}, 6, 26},
    /* B */ {{"NR5U35R10BD5L5nD10R5f3d4g3l5BD5nD10br11bu4 e1u1e1u6h1u1h5l2", "Bd20 nl5r2f3d4g3l7bd5r9e5u1e1u6h1u1h3l1"}, 8, 26},
    /* C */ {{"BU6U23E1U1E3R1E1R7F1R1F3D1F1D5L5U3H3L3G3D19F3R3E3U4R5D6G1D1G3L1G1", "L7H1L1H3U1H1"}, 4, 26},
    /* D */ {{"nr10u35r8f1r2f6d1f1d1f1d2f1d8g1d2g1d1g1d1g6l1", "Bu5u1e3u1e1u2e1u6h1u2h1u1h3u1l2h1l2d25r5"}, 3, 27},
    /* E */ {{"NR5U35R17D5L12D10R8D5L8D10R12D5L12"}, 4, 26},
    /* F */ {{"NR5U35R17D5L12D10R8D5L8D10D5"}, 4, 26},
    /* G */ {{"BU6U23E1U1E3R1E1R7F1R1F3D1F1D5L5U3H3L3G3D19F3R3E3U4", "l5u5r10d11G1D1G3L1G1L7H1L1H3U1H1"}, 4, 26},
    /* H */ {{"nr5u35r5D15R9U15R5D35L5U15L9D15"}, 4, 26},
    /* I */ {{"U5R2U25L2U5R9D5L2D25R2D5L9"}, 5, 18},
    /* J */ {{"BU6U6R5D4F3R3E3U27R5D29G1D1G3L1G1L7H1L1H3U1H1"}, 17, 26},
    /* K */ {{"nr5u35r5D14M+8,-14R6M-8,+14d1m+9,+20L6m-7,-15M-2,5D9"}, 4, 26},
    /* L */ {{"nr5u35r5D30R13D5L13"}, 4, 26},
    /* M */ {{"nr5u35r5M+6,+18M+6,-18R5D35L5U20M-6,+18M-6,-18D20"}, 11, 29},
    /* N */ {{"nr5u35r5M+9,+21BD14 r5u35l5  D21BD14M-9,-21D21"}, 4, 26},
    /* O */ {{"BU6U23E1U1E3R1E1NR7BD5BR2NR3G3D19F3R3E3U19H3BU5R2F1R1F3", "D1F1D23G1D1G3L1G1L7H1L1H3U1H1"}, 3, 27},
    /* P */ {{"NR5U35R12f5d1f1d6g1d1g5l7nd14 bu5u10r5f3d4g3l5"}, 8, 26},
    /* Q */ {{"BU6U23E1U1E3R1E1NR7BD5BR2NR3G3D19F3R3E2u1h2u6f3U14H3BU5R2F1R1F3", "D1F1D22f1d6h3 G2L1G1L7H1L1H3U1H1"}, 3, 28},
    /* R */ {{"NR5U35R12f5d1f1d6g1d1g5l1 m+10,+15l6m-10,-15", "nd14 bu5u10r5f3d4g3l5"}, 4, 26},
    /* S */ {{"BU24U5E1U1E3R1E1R7F1R1F3D1F1D5L5U3H3L3G3D2F1D1F1M+10,+4F2D1F1D8", "g1d1G3L1G1L8H1L1H3U1H1U6R5D3F3R4E3U2H1U1H2M-9,-4H2U1H1"}, 17, 26},
    /* T */ {{"BR7U30L7U5R19D5L7D30L5"}, 10, 26},
    /* U */ {{"BU6U29R5D27F3R3E3U27R5D29G1D1G3L1G1L7H1L1H3U1H1"}, 4, 26},
    /* V */ {{"BU35NR5M+7,+35R6M+7,-35L5m-5,+27m-5,-27"}, 7, 26},
    /* W */ {{"BR6M-6,-35R5M+3,+16r1M+3,-16R3M+3,+16r1M+3,-16R5M-6,+35L4", "M-3,-16l1M-3,+16L4"}, 11, 33},
    /* X */ {{"M+7,-18M-7,-17R5M+5,+11M+5,-11R5M-7,+17M+7,+18L5M-5,-12M-5,+12L5"}, 12, 26},
    /* Y */ {{"BR7U16M-7,-19R5M+5,+13M+5,-13R5M-8,+19D16L5"}, 10, 26},
    /* Z */ {{"U6M+14,-24L14U5R20D6M-14,24R14D5L20"}, 10, 26},
};
// clang-format on

}  // namespace

// Indexes the tables directly, so '7' gives entry 7 and 'C' entry 2. The result points into
// constant data and is not to be freed.
const GlyphShape* glyph_shape(char ch) {
    if (ch >= '0' && ch <= '9') return &kDigits[ch - '0'];
    if (ch >= 'A' && ch <= 'Z') return &kLetters[ch - 'A'];
    // Signs and lower-case letters end here too; big_glyph draws the signs itself and folds case
    // before it asks.
    return nullptr;
}
