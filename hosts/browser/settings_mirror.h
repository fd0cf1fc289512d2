// The settings file "miraboo.dat" as the page keeps it: the page writes the
// stored copy into the file system before the program starts; after every
// store the program makes (a new file renamed over the old), the new bytes go
// back to the page's storage, whole.
#pragma once

#include <sys/types.h>

#include <cstdint>

namespace hosts {

class SettingsMirror {
   public:
    SettingsMirror();  // what the file is now counts as kept
    // Cheap when nothing changed: one stat of the file.
    void check();

   private:
    struct Seen {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        int64_t modified_ns = 0;
        bool operator==(const Seen&) const = default;
    };
    static Seen look();
    Seen seen_;
};

}  // namespace hosts
