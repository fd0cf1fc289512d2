/*
 * Moves a whole file to or from memory through stdio in binary mode, so bytes pass unchanged, and
 * carries errno from the transfer past the fclose that could overwrite it.
 */
#include "hosts/common/whole_file.h"

#include <cerrno>
#include <cstdio>

namespace hosts {

bool read_whole_file(const std::string& path, std::string* text) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    text->clear();
    char block[1 << 16];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) text->append(block, got);
    const bool ok = !std::ferror(in);
    const int saved = errno;
    std::fclose(in);
    errno = saved;
    return ok;
}

bool write_whole_file(const std::string& path, std::string_view text) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The flush stands left of && so that it runs, as the close below does, even after a short
    // write.
    ok = std::fflush(out) == 0 && ok;
    const int saved = errno;
    ok = std::fclose(out) == 0 && ok;
    if (!ok && saved) errno = saved;
    return ok;
}

}  // namespace hosts
