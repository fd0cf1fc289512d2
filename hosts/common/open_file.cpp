#include "hosts/common/open_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hosts {

namespace {

// The open file as a stream that waits on reads and writes as any does; null
// (errno set, the file closed) when it cannot be.
std::FILE* blocking_stream(int fd, const char* mode) {
    const int flags = fcntl(fd, F_GETFL);
    std::FILE* file =
        flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ? nullptr : fdopen(fd, mode);
    if (!file) {
        const int saved = errno;
        close(fd);
        errno = saved;
    }
    return file;
}

}  // namespace

std::FILE* open_output_file(const std::string& path, std::string* why) {
    // Without O_NONBLOCK, opening a pipe that nobody reads waits for a reader.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    std::FILE* file = fd < 0 ? nullptr : blocking_stream(fd, "w");
    if (!file)
        *why = fd < 0 && errno == ENXIO ? "a pipe with nothing reading it" : std::strerror(errno);
    return file;
}

std::FILE* open_input_file(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that nobody writes to waits for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd < 0 ? nullptr : blocking_stream(fd, "r");
}

}  // namespace hosts
