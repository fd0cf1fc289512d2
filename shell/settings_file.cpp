// The settings file "miraboo.dat": sixteen one-byte values, four per game.
//
// The layout is that of a DOS text file: a 10 is written as the pair 13, 10;
// on reading a 13 is skipped and a 26 ends the file. A 13 or a 26 of its own
// (highest numbers the parent may set) is stored as that value with the high
// bit set, 0x8D or 0x9A, and read back as 13 or 26; no setting ever has the
// high bit, so every older file reads as before.
//
// Anything in the way of the file that is not a regular file (a folder, a
// pipe, a device, a socket) counts as a file that cannot be opened; it is
// never opened in a way that could wait.
//
// A store builds the whole file under a temporary name in the same directory,
// forces it to the disk and then renames it over the old one, so that a store
// cut short leaves the old file whole. The temporary file is always a new one
// of this store's own, created under a name no other store (of this program
// or of another copy of it in the same folder) is using, never through a
// link. A file without write permission is never replaced.
//
// Something in the way of the file that is not a regular file is said once
// on stderr, the first time a store finds it; the game plays on with its
// settings in memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "shell/settings.h"

namespace {

constexpr int game_count = 4, field_count = 4;
using Table = int16_t[game_count][field_count];

constexpr int byte_lf = 10, byte_cr = 13, byte_eof = 26;
constexpr int stored_cr = 0x80 | byte_cr, stored_eof = 0x80 | byte_eof;

// The values each field may hold for each game, and what the text menu gives
// it when the parent only presses Enter (PATTERNS never asks for a highest
// number; the main loop gives it 9). A joystick may be switched on with Alt-J
// in any game, so 1 is valid for every game. The equation format 2 (the
// second number always hidden) is one the equation problems play. CONSTRUCT
// also takes a highest number of 0, which it plays as 10; EQUATION takes a
// highest number of 0 or above 10, which its own rules make 10.
struct Range {
    int16_t low, high, fallback;
    bool zero_ok = false;
    bool above_ok = false;
};
constexpr Range valid[game_count][field_count] = {
    {{1, 3, 2}, {0, 1, 0}, {0, 2, 0}, {6, 10, 6, true, true}},  // EQUATION
    {{1, 3, 2}, {0, 1, 0}, {0, 2, 0}, {6, 99, 6, true}},        // CONSTRUCT
    {{1, 6, 2}, {0, 1, 0}, {0, 0, 0}, {6, 99, 6}},              // FREIGHT DEPOT
    {{2, 5, 2}, {0, 1, 0}, {0, 0, 0}, {9, 9, 9}},               // PATTERNS
};

int16_t in_range(int game, int field, int16_t value) {
    const Range& r = valid[game][field];
    if ((value == 0 && r.zero_ok) || (value > r.high && r.above_ok)) return value;
    return (value < r.low || value > r.high) ? r.fallback : value;
}

// Reads the next value as the text-mode layout gives it; -1 at or past the end.
class ValueReader {
   public:
    explicit ValueReader(std::FILE* file) : file_(file) {}
    int16_t next() {
        for (;;) {
            if (ended_) return -1;
            const int c = std::getc(file_);
            if (c == EOF || c == byte_eof) {
                ended_ = true;
                return -1;
            }
            if (c == byte_cr) continue;
            if (c == stored_cr) return byte_cr;
            if (c == stored_eof) return byte_eof;
            return static_cast<int16_t>(c);
        }
    }

   private:
    std::FILE* file_;
    bool ended_ = false;
};

enum class FileState { missing, empty, read, unreadable };

// Says once that something that is not a file stands where the settings
// file goes.
void report_not_a_file() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fprintf(stderr,
                 "miraboo: %s is not a regular file; the settings are kept in memory only\n",
                 settings_file_name);
}

// Opens the settings file for reading or for writing (flags O_RDONLY or
// O_WRONLY) without waiting on it; -1 when it is missing (errno ENOENT), not a
// regular file or cannot be opened.
int open_regular(int flags) {
    struct stat st {};
    if (stat(settings_file_name, &st) != 0) return -1;
    if (!S_ISREG(st.st_mode)) {
        report_not_a_file();
        errno = EINVAL;
        return -1;
    }
    const int fd = open(settings_file_name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    // It may have been swapped for something else since the look above.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

FileState read_table(Table& table) {
    for (auto& row : table)
        for (int16_t& v : row) v = 1;
    const int fd = open_regular(O_RDONLY);
    if (fd < 0) return errno == ENOENT ? FileState::missing : FileState::unreadable;
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        return FileState::unreadable;
    }
    const int first = std::getc(file);
    if (first == EOF) {
        const bool failed = std::ferror(file);
        std::fclose(file);
        return failed ? FileState::unreadable : FileState::empty;
    }
    std::ungetc(first, file);
    ValueReader reader(file);
    for (auto& row : table)
        for (int16_t& v : row) v = reader.next();
    std::fclose(file);
    return FileState::read;
}

// A file the user has made read-only (or cannot write) is left alone.
bool may_replace_file() {
    struct stat st {};
    if (stat(settings_file_name, &st) != 0) return errno == ENOENT;  // none yet: made new
    if (!S_ISREG(st.st_mode)) {
        report_not_a_file();
        return false;
    }
    if ((st.st_mode & S_IWUSR) == 0) return false;
    const int fd = open_regular(O_WRONLY);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool put_value(std::FILE* file, int16_t value) {
    const int b = value & 0xFF;
    switch (b) {
        case byte_lf:
            return std::putc(byte_cr, file) != EOF && std::putc(byte_lf, file) != EOF;
        case byte_cr:
            return std::putc(stored_cr, file) != EOF;
        case byte_eof:
            return std::putc(stored_eof, file) != EOF;
        default:
            return std::putc(b, file) != EOF;
    }
}

bool flush_to_disk(std::FILE* file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

void sync_directory() {
    const int dir = open(".", O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

// A temporary file's name: the settings file's, with this process and a
// count, so that no two stores share one.
struct TempName {
    char text[64];
};

// A new, empty temporary file for writing, created here and now under a name
// of its own (in *name): never one that was there before, never through a link.
std::FILE* create_temp_file(TempName* name) {
    static unsigned count = 0;
    for (int tries = 0; tries < 100; ++tries) {
        std::snprintf(name->text, sizeof name->text, "%s.%ld-%u.new", settings_file_name,
                      static_cast<long>(getpid()), count++);
        const int fd =
            open(name->text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;  // a leftover of a process gone
        if (fd < 0) return nullptr;
        std::FILE* file = fdopen(fd, "wb");
        if (!file) {
            close(fd);
            unlink(name->text);
        }
        return file;
    }
    return nullptr;
}

// True when the file now holds the table.
bool write_table(const Table& table) {
    if (!may_replace_file()) return false;
    TempName temp;
    std::FILE* file = create_temp_file(&temp);
    if (!file) return false;
    bool ok = true;
    for (const auto& row : table)
        for (int16_t v : row) ok = ok && put_value(file, v);
    ok = flush_to_disk(file) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok || std::rename(temp.text, settings_file_name) != 0) {
        unlink(temp.text);
        return false;
    }
    sync_directory();
    return true;
}

// Keeps the options in memory within what game g may run with.
void keep_in_range(int g) {
    operation = in_range(g, 0, operation);
    joystick = in_range(g, 1, joystick);
    eq_format = in_range(g, 2, eq_format);
    top_number = in_range(g, 3, top_number);
}

}  // namespace

void settings_sync(int16_t code) {
    const int g = std::abs(code) - 1;
    if (g < 0 || g >= game_count) return;
    Table table;
    const FileState state = read_table(table);
    // A load from a missing or empty file stores instead.
    if (code < 0 || state == FileState::missing || state == FileState::empty) {
        keep_in_range(g);
        table[g][0] = operation;
        table[g][1] = joystick;
        table[g][2] = eq_format;
        table[g][3] = top_number;
        if (write_table(table) || code < 0) return;
        // No file could be made: the load goes on from the table's 1s.
        for (int16_t& v : table[g]) v = 1;
    }
    int16_t row[field_count];
    for (int f = 0; f < field_count; ++f) row[f] = in_range(g, f, table[g][f]);
    if (g == 3) operation = row[0];
    if (joystick == 0) joystick = row[1];
    eq_format = row[2];
    top_number = row[3];
    keep_in_range(g);
}
