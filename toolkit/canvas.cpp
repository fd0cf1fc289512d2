/*
 * Draws on a logical canvas through one of two back-ends: its primitives test ext_mode, then
 * either issue int 10h calls to the Tandy extension or call the graphics library. Logical
 * coordinates become device pixels through device_x and device_y, though some extension branches
 * pass them on unscaled, which holds because scale_x is 1 there. display_init has to run first, as
 * it sets ext_mode and the scales. The pen stays in logical units, and saved screen areas are heap
 * buffers listed until area_free.
 */
#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "platform/bios.h"
#include "platform/graphics.h"

int16_t pen_x = 0, pen_y = 0, pen_colour = 0;
int16_t text_colour_copy = 0;

namespace {

void ext(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t si, uint16_t di, void* buffer = nullptr) {
    platform::Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.si = si;
    r.di = di;
    r.buffer = buffer;
    platform::int10(r);
}

uint16_t u(int v) {
    return static_cast<uint16_t>(v);
}

int16_t device_x(int16_t x) {
    return static_cast<int16_t>(x * scale_x);
}
int16_t device_y(int16_t y) {
    return static_cast<int16_t>(y * scale_y);
}

// The extension's put modes for the library's put operations 0..4.
constexpr uint16_t ext_write_mode[5] = {2, 5, 4, 3, 1};

}  // namespace

void set_colour(int16_t c) {
    if (ext_mode)
        ext(0xDD02, 1, u(c), 0, 0);
    else
        platform::graphics::set_colour(c);
}

// The extension call carries no colour, so the caller has to set it first, as pen_to does.
void device_pixel(int16_t x, int16_t y, int16_t colour) {
    if (ext_mode)
        ext(0xDD06, 0, 0, u(x), u(y));
    else
        platform::graphics::put_pixel(x, y, colour);
}

void device_bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (ext_mode)
        ext(0xDD23, u(x1), u(y1), u(x2), u(y2));
    else
        platform::graphics::bar(x1, y1, x2, y2);
}

void device_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (ext_mode)
        ext(0xDD22, u(x1), u(y1), u(x2), u(y2));
    else
        platform::graphics::rectangle(x1, y1, x2, y2);
}

void device_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (ext_mode)
        ext(0xDD0B, u(x1), u(y1), u(x2), u(y2));
    else
        platform::graphics::line(x1, y1, x2, y2);
}

void set_line_width(int16_t width) {
    if (!ext_mode) platform::graphics::set_line_width(width);
}

void pen_to(int16_t x, int16_t y, int16_t c) {
    pen_x = x;
    pen_y = y;
    pen_colour = c;
    set_colour(c);
    // With scale_x 2, pen_to(100, 50, c) lights device pixel (200, 50) while the pen stays at
    // (100, 50).
    device_pixel(device_x(x), device_y(y), c);
}

void box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t fill,
         int16_t border) {
    pen_x = x2;
    pen_y = y2;
    pen_colour = colour;
    if (border == 0) border = colour;
    int16_t dx1 = device_x(x1), dy1 = device_y(y1), dx2 = device_x(x2), dy2 = device_y(y2);
    set_fill_style(fill, colour);
    set_colour(border);
    if (fill == 13) {
        device_line(dx1, dy1, dx2, dy2);
        return;
    }
    // The bar goes first, so that the border drawn next lies on top of its edge.
    if (fill != 0) device_bar(dx1, dy1, dx2, dy2);
    device_rectangle(dx1, dy1, dx2, dy2);
}

void fill_area(int16_t x, int16_t y, int16_t colour, int16_t pattern, int16_t /*spare*/,
               int16_t border) {
    pen_x = x;
    pen_y = y;
    pen_colour = colour;
    if (ext_mode) {
        ext(0xDD10, u(colour), u(border), u(x), u(y));
        return;
    }
    platform::graphics::set_fill_style(pattern, colour);
    platform::graphics::set_colour(colour);
    platform::graphics::flood_fill(device_x(x), device_y(y), border);
}

namespace {
// Never destroyed, so that buffers still held when the program leaves stay
// reachable to the very end.
std::unordered_map<void*, uint32_t>& live_buffers() {
    static auto* live = new std::unordered_map<void*, uint32_t>;
    return *live;
}
}  // namespace

void* area_alloc(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    // The corners are converted just as in area_save, so the size fits when both get the same
    // rectangle.
    size_t bytes = ext_mode ? platform::ext_image_size(x1, y1, x2, y2)
                            : platform::graphics::image_size(device_x(x1), device_y(y1),
                                                             device_x(x2), device_y(y2));
    void* buf = std::malloc(bytes);
    if (buf) live_buffers()[buf] = platform::bios_ticks();
    return buf;
}

void area_free(void* buf) {
    if (!buf) return;
    live_buffers().erase(buf);
    std::free(buf);
}

std::vector<AreaBufferRecord> area_buffers_live() {
    std::vector<AreaBufferRecord> records;
    for (const auto& [buffer, tick] : live_buffers()) records.push_back({buffer, tick});
    // Oldest first; buffers taken in the same tick come in no fixed order, as the sort is not
    // stable.
    std::sort(records.begin(), records.end(),
              [](const AreaBufferRecord& a, const AreaBufferRecord& b) {
                  return a.taken_tick < b.taken_tick;
              });
    return records;
}

void area_save(int16_t x1, int16_t y1, int16_t x2, int16_t y2, void* buf) {
    if (!buf) return;
    if (ext_mode)
        ext(0xDD15, u(x1), u(y1), u(x2), u(y2), buf);
    else
        platform::graphics::get_image(device_x(x1), device_y(y1), device_x(x2), device_y(y2), buf);
}

void area_restore(int16_t x, int16_t y, void* buf, int16_t op) {
    if (!buf) return;
    if (ext_mode) {
        // An operation outside 0..4 falls back to the mode for PUT_COPY; PUT_XOR, 1, picks mode 5.
        uint16_t mode = (op >= 0 && op <= 4) ? ext_write_mode[op] : ext_write_mode[0];
        ext(0xDD16, mode, 0, u(x), u(y), buf);
    } else {
        platform::graphics::put_image(device_x(x), device_y(y), buf, op);
    }
}

void set_text_colour(int16_t colour) {
    if (ext_mode) {
        // The 2 in bx, where set_colour passes 1, keeps text and drawing colours apart; the
        // library branch changes the one colour both use.
        ext(0xDD02, 2, u(colour), 0, 0);
        text_colour_copy = colour;
    } else {
        platform::graphics::set_colour(colour);
    }
}

void text_cell(int16_t row, int16_t col, const char* text, int16_t colour) {
    set_text_colour(colour);
    text_xy(static_cast<int16_t>(8 * (col - 1) * scale_x), static_cast<int16_t>(8 * (row - 1)),
            text);
}

void text_cells(int16_t row, int16_t col, const char* text, int16_t colour) {
    char one[2] = {0, 0};
    // Each character gets a cell of its own, so with scale_x 2 neighbours stand 16 device pixels
    // apart whatever the font's width.
    for (const char* p = text; *p; ++p, ++col) {
        one[0] = *p;
        text_cell(row, col, one, colour);
    }
}

void text_xy(int16_t x, int16_t y, const char* text) {
    if (!ext_mode) {
        platform::graphics::out_text(x, y, text);
        return;
    }
    // The BIOS writes whole cells, so text snaps to the 8-pixel grid: x = 20 starts in column 2.
    int row = y / 8, col = x / 8;
    if (row < 0) row = 0;
    if (col < 0) col = 0;
    ext(0xDD19, u(x), u(y), 0, 0);
    auto set_cursor = [&] {
        platform::Regs r;
        r.ax = 0x0200;
        r.bx = 0;
        r.dx = u(((row & 0xFF) << 8) | (col & 0xFF));
        platform::int10(r);
    };
    set_cursor();
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        platform::Regs read;
        read.ax = 0x0D00;
        read.bx = 0;
        // One pixel near the middle of the cell stands for the background of the whole cell.
        read.cx = u(col * 8 + 3);
        read.dx = u(row * 8 + 4);
        platform::int10(read);
        uint8_t under = read.al();
        platform::Regs write;
        write.ax = u(0x0900 | *p);
        // Bit 7 makes the BIOS XOR the character into the screen. Over colour 1 with text colour
        // 15 it writes 14, and 1 ^ 14 shows as 15; where the cell differs from the sampled pixel,
        // the result is another colour.
        write.bx = u(((under ^ text_colour_copy) | 0x80) & 0xFF);
        write.cx = 1;
        platform::int10(write);
        // Function 09h leaves the cursor where it is, so the column is counted here and set_cursor
        // runs after each character.
        col = col + 1;
        if (col == 41) {
            col = 0;
            if (row < 25) row = row + 1;
        }
        set_cursor();
    }
}
