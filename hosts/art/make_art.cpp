// Makes at build time what the package installs and the window shows:
//
//   make_art icon SIZE FILE.png       the icon, SIZE x SIZE
//   make_art maskable SIZE FILE.png   the web page's icon that a browser may
//                                     cut to any shape, SIZE x SIZE
//   make_art window-icon SIZE FILE.cpp  the icon as a C++ table for the window
//   make_art screenshot SHOT.png FILE.png
//                                     a --shot of the headless host, scaled to
//                                     1280x960 as a 4:3 screen shows it
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "hosts/art/icon.h"
#include "hosts/png/png_writer.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "make_art: %s\n", message.c_str());
    return 1;
}

int size_of(const char* text) {
    const int size = std::atoi(text);
    return size >= 8 && size <= 1024 ? size : 0;
}

int write_icon(const art::ArgbImage& icon, const std::string& path) {
    const int size = icon.width;
    std::string error;
    if (!hosts::write_argb_png(path, size, size, icon.pixels, &error)) return fail(error);
    return 0;
}

int write_window_icon(int size, const std::string& path) {
    art::ArgbImage icon = art::draw_icon(size);
    std::ofstream out(path);
    out << "// Made by make_art at build time: the program's icon for its window.\n"
           "#include \"hosts/art/window_icon.h\"\n\n"
           "namespace art {\n\n"
           "const int window_icon_size = "
        << size << ";\n\nconst uint32_t window_icon_argb[] = {";
    for (size_t i = 0; i < icon.pixels.size(); ++i) {
        if (i % 8 == 0) out << "\n   ";
        char word[16];
        std::snprintf(word, sizeof word, " 0x%08X,", icon.pixels[i]);
        out << word;
    }
    out << "\n};\n\n}  // namespace art\n";
    out.close();
    if (!out) return fail("cannot write " + path);
    return 0;
}

int write_screenshot(const std::string& shot, const std::string& path) {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    std::string error;
    if (!hosts::read_png(shot, &width, &height, &rgb, &error)) return fail(error);
    art::ArgbImage screen = art::from_rgb(width, height, rgb);
    art::ArgbImage scaled = art::resample(screen, 0, 0, width, height, 1280, 960);
    for (uint32_t& p : scaled.pixels) p &= 0xFFFFFF;
    if (!hosts::write_png(path, scaled.width, scaled.height, scaled.pixels, &error))
        return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (argc == 4 && what == "icon" && size_of(argv[2]))
        return write_icon(art::draw_icon(size_of(argv[2])), argv[3]);
    if (argc == 4 && what == "maskable" && size_of(argv[2]))
        return write_icon(art::draw_maskable_icon(size_of(argv[2])), argv[3]);
    if (argc == 4 && what == "window-icon" && size_of(argv[2]))
        return write_window_icon(size_of(argv[2]), argv[3]);
    if (argc == 4 && what == "screenshot") return write_screenshot(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: make_art icon SIZE FILE.png | maskable SIZE FILE.png | "
                 "window-icon SIZE FILE.cpp | "
                 "screenshot SHOT.png FILE.png\n");
    return 2;
}
