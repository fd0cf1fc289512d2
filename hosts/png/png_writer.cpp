/*
 * Converts between PNG files and vectors of packed 32-bit pixels by way of libpng. Both image
 * writers go through write_pixels, and a screen is first turned into RGB by screen_pixels. Errors
 * inside libpng come back by longjmp to the setjmp in the calling function, which frees the libpng
 * structures and builds the message for the caller.
 */
#include "hosts/png/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "hosts/common/open_file.h"

namespace hosts {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng requires that an error handler does not return. The message is copied into the caller's
// string first, because the setjmp branch reads it after the jump.
void on_png_error(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}

// Warnings are dropped, so they neither reach the caller nor stop the work.
void on_png_warning(png_structp, png_const_charp) {}

// Writes pixels (0xAARRGGBB or 0xRRGGBB) as RGBA when alpha, else as RGB.
bool write_pixels(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb,
                  bool alpha, std::string* error) {
    // The cast makes the product a size_t, so large sizes do not overflow an int. A 320x200 image
    // must bring exactly 64000 pixels.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height) {
        *error = "bad image size";
        return false;
    }
    std::string why;
    File file(hosts::open_output_file(path, &why));
    if (!file) {
        *error = "cannot write " + path + ": " + why;
        return false;
    }
    std::string png_message;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &png_message, on_png_error, on_png_warning);
    if (!png) {
        *error = "cannot write " + path + ": out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    const int channels = alpha ? 4 : 3;
    // Made before setjmp, so that a jump out of libpng does not skip the vector's destructor.
    std::vector<png_byte> row(static_cast<size_t>(width) * channels);
    // setjmp returns 0 on the first pass; a later libpng error lands here again with 1 and takes
    // the failure branch. A null info takes it too, with png_message still empty.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error = "cannot write " + path + ": " + png_message;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t c = rgb[static_cast<size_t>(y) * width + x];
            png_byte* out = &row[static_cast<size_t>(x) * channels];
            // The casts keep the low byte of each shift: 0x80FF4020 gives FF, 40, 20 and, with
            // alpha, 80.
            out[0] = static_cast<png_byte>(c >> 16);
            out[1] = static_cast<png_byte>(c >> 8);
            out[2] = static_cast<png_byte>(c);
            if (alpha) out[3] = static_cast<png_byte>(c >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now. FileCloser ignores the result of fclose, so a
    // full disk has to be noticed here.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool write_png(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb,
               std::string* error) {
    return write_pixels(path, width, height, rgb, false, error);
}

bool write_argb_png(const std::string& path, int width, int height,
                    const std::vector<uint32_t>& argb, std::string* error) {
    return write_pixels(path, width, height, argb, true, error);
}

std::vector<uint32_t> screen_pixels(const pc::Screen& screen, int* width, int* height) {
    // A screen without a size yields a black 320x200 picture, so callers still get an image that
    // write_png accepts.
    if (screen.width() <= 0 || screen.height() <= 0) {
        *width = 320;
        *height = 200;
        return std::vector<uint32_t>(320 * 200, 0x000000);
    }
    *width = screen.width();
    *height = screen.height();
    // The 16 colours are looked up once rather than per pixel. The mask below keeps the index
    // inside this table.
    uint32_t palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = screen.rgb_of(static_cast<uint8_t>(i));
    std::vector<uint32_t> rgb(static_cast<size_t>(*width) * *height);
    for (int y = 0; y < *height; ++y) {
        const uint8_t* src = screen.row(y);
        for (int x = 0; x < *width; ++x)
            rgb[static_cast<size_t>(y) * *width + x] = palette[src[x] & 15];
    }
    return rgb;
}

bool write_screen_png(const pc::Screen& screen, const std::string& path, std::string* error) {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb = screen_pixels(screen, &width, &height);
    return write_png(path, width, height, rgb, error);
}

bool read_png(const std::string& path, int* width, int* height, std::vector<uint32_t>* rgb,
              std::string* error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        *error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string png_message;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &png_message, on_png_error, on_png_warning);
    if (!png) {
        *error = "cannot read " + path + ": out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Declared before setjmp for the sake of its destructor, but sized only when the width is
    // known.
    std::vector<png_byte> row;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        *error = "cannot read " + path + ": " + png_message;
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Whatever the file holds, read 8-bit RGB.
    png_set_expand(png);
    png_set_strip_16(png);
    // Transparency is discarded, not blended: a pixel written as 0x80FF4020 reads back as
    // 0xFF4020.
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    // Applies the conversions requested above to info; without it the row size checked below would
    // still describe the file's own format.
    png_read_update_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // png_error jumps to the setjmp branch above, so this ends as an ordinary "cannot read"
    // failure. The check keeps png_read_row within the three bytes per pixel that row holds.
    if (png_get_rowbytes(png, info) != w * 3) png_error(png, "unexpected pixel layout");
    row.resize(static_cast<size_t>(w) * 3);
    // The caller's vector is filled as rows arrive, so a failure further on leaves a partial
    // picture in it, while width and height are set only on success.
    rgb->assign(static_cast<size_t>(w) * h, 0);
    for (png_uint_32 y = 0; y < h; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (png_uint_32 x = 0; x < w; ++x)
            (*rgb)[static_cast<size_t>(y) * w + x] = static_cast<uint32_t>(row[x * 3]) << 16 |
                                                     static_cast<uint32_t>(row[x * 3 + 1]) << 8 |
                                                     row[x * 3 + 2];
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace hosts
