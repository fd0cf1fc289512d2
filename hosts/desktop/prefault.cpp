/*
 * Splits the range into page-aligned slices and has each populated by its own thread, the calling
 * thread taking the first, and returns once the helpers are joined.
 */
#include "hosts/desktop/prefault.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace hosts {

void prefault(void* memory, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (!memory || bytes == 0) return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise takes only a page-aligned start, so the range begins at the page that holds its
    // first byte.
    const auto start = reinterpret_cast<uintptr_t>(memory) & ~(page - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(memory) + bytes;
    constexpr uintptr_t slice_bytes = 1 << 20;  // below this one thread is as quick
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const uintptr_t slices =
        std::min<uintptr_t>({cores, 8, (end - start + slice_bytes - 1) / slice_bytes});
    const uintptr_t pages = (end - start + page - 1) / page;
    // Both divisions round up, so the slices reach the end: an aligned 10 MiB in 4 KiB pages on 16
    // cores is 2560 pages, in 8 slices of 320.
    const uintptr_t per = (pages + slices - 1) / slices * page;
    // Older kernels refuse the advice; the pages then come as they are written.
    auto populate = [end](uintptr_t from, uintptr_t size) {
        // The last slice may be shorter than the others, so its size is cut at end.
        static_cast<void>(madvise(reinterpret_cast<void*>(from), std::min(size, end - from),
                                  MADV_POPULATE_WRITE));
    };
    std::vector<std::thread> helpers;
    for (uintptr_t from = start + per; from < end; from += per) {
        try {
            helpers.emplace_back(populate, from, per);
        } catch (const std::system_error&) {
            populate(from, per);  // no thread to spare: this one does it
        }
    }
    populate(start, per);
    for (std::thread& helper : helpers) helper.join();
#else
    static_cast<void>(memory);
    static_cast<void>(bytes);
#endif
}

}  // namespace hosts
