#include "hosts/art/pixel_icon.h"

#include <cstddef>
#include <cstring>

#include "pc/screen.h"

namespace art {

namespace {

// One character a pixel, a colour of the bee on the EGA: K black, G light
// grey, R light red, Y yellow, W white; any other character is transparent.
constexpr const char* colour_chars = "K......G....R.YW";

int colour_index(char c) {
    const char* found = c == '.' ? nullptr : std::strchr(colour_chars, c);
    return found && *found ? static_cast<int>(found - colour_chars) : -1;
}

// The maps, row by row: the head with its antenna and eye on the left, the
// light red thorax with the legs, the striped abdomen ending in the sting, the
// two wings above (black, rimmed with white, as the game draws them on black).
// clang-format off
constexpr const char* bee_16[] = {
    "........WWWW....",
    ".......WKKKWWWW.",
    ".......WKKKWKKKW",
    "......WKKKWKKKKW",
    "......WKKKWKKKW.",
    ".Y...WKKKWKKKW..",
    ".KY..WKKWKKKW...",
    "..KY.WKKWKKW....",
    ".KKYKKWWWWKKKK..",
    "KYYYYKRRRKYRRYK.",
    "KYKYYRRRRKYRRYRK",
    "KYYYYRRRRKYRRYRK",
    "KYYYYRRRRKYRRYK.",
    ".KYYKRRRRKYRRK..",
    "..KKKKKKKKKKK...",
    ".....KYKYK......",
};

constexpr const char* bee_24[] = {
    "........................",
    ".............WW.........",
    "............WKKW.WWW....",
    "...........WKKKWWKKKW...",
    "...........WKKKWKKKKW...",
    "..........WKKKWKKKKW....",
    "..........WKKKWKKKW.....",
    ".KYK.....WKKKWKKKW......",
    "..KYK....WKKKWKKW.......",
    "...KYK...WKKWKWW........",
    "...KYK..WKKKWW..........",
    "..KKYKKK.WWWKKKKKK......",
    ".KYYYYYYKKRRKKYRRYYKK...",
    "KYYYYYYKRRRRRKYRRYYRRK..",
    "KYKKKYYKRRRRRRKYRRYYRRK.",
    "KYKGGKYKRRRRRRKYRRYYRRRK",
    "KYKGGKYKRRRRRRKYRRYYRRK.",
    "KYYKKYYKRRRRRRKYRRYYRK..",
    ".KYYYYYKRRRRRKKYRRYYK...",
    "..KKKKKKKRRRKKKKKKKK....",
    "......KYKKYKKYK.........",
    ".....KYK.KYKKYK.........",
    ".....KK..KK.KK..........",
    "........................",
};

constexpr const char* bee_32[] = {
    "................................",
    "................................",
    "................................",
    "..................WWW...........",
    ".................WKKKW..WWWW....",
    "................WKKKKW.WKKKKW...",
    "...............WKKKKKWWKKKKKKW..",
    "...............WKKKKWKKKKKKKKW..",
    "..............WKKKKKWKKKKKKKW...",
    "..............WKKKKWKKKKKKKW....",
    ".............WKKKKKWKKKKKKW.....",
    "...KYK.......WKKKKWKKKKKKW......",
    "....KYK......WKKKKWKKKKWW.......",
    ".....KYK....WKKKKWKKKWW.........",
    ".....KYK....WKKKWKKWW...........",
    "....KKYKKK..WKKKWWW.............",
    "...KYYYYYYK.KWWWKKKKKKKK........",
    "..KYYYYYYYYKKRRRKKYYRRYYKKK.....",
    ".KYYYYYYYYKRRRRRRKYYRRYYYRRK....",
    ".KYYKKKYYYKRRRRRRRKYRRYYYRRYK...",
    "KYYKGGGKYYKRRRRRRRKYRRYYYRRYYK..",
    "KYYKGGGKYYKRRRRRRRKYRRYYYRRYYRK.",
    "KYYKGGGKYYKRRRRRRRKYRRYYYRRYYRRK",
    "KYYYKKKYYYKRRRRRRRKYRRYYYRRYYRK.",
    ".KYYYYYYYYKRRRRRRRKYRRYYYRRYYK..",
    ".KYYYYYYYKKRRRRRRKKYRRYYYRRYK...",
    "..KYYYYYKKKKRRRRKKKKRRYYYRRK....",
    "...KKKKK..KYKKKYKKYKKKKKKKK.....",
    ".........KYK.KYK.KYK............",
    "........KYK.KYK.KYK.............",
    "........KK..KK..KK..............",
    "................................",
};
// clang-format on

// Whether a map has size rows of size pixels each.
template <size_t rows>
constexpr bool square(const char* const (&map)[rows], int size) {
    if (rows != static_cast<size_t>(size)) return false;
    for (const char* row : map) {
        int length = 0;
        while (row[length]) ++length;
        if (length != size) return false;
    }
    return true;
}
static_assert(square(bee_16, 16) && square(bee_24, 24) && square(bee_32, 32));

struct PixelMap {
    int size;
    const char* const* rows;
};

constexpr PixelMap maps[] = {{16, bee_16}, {24, bee_24}, {32, bee_32}};

}  // namespace

std::optional<ArgbImage> pixel_icon(int size) {
    for (const PixelMap& map : maps) {
        if (map.size != size) continue;
        ArgbImage image{size, size, std::vector<uint32_t>(static_cast<size_t>(size) * size, 0)};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int index = colour_index(map.rows[y][x]);
                if (index >= 0)
                    image.pixels[static_cast<size_t>(y) * size + x] =
                        0xFF000000u | pc::standard_rgb[index];
            }
        return image;
    }
    return std::nullopt;
}

}  // namespace art
