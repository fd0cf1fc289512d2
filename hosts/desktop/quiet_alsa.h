// Keeps libasound from printing its own error lines while the sound device is
// opened and used: with no sound card it writes a page of them to stderr,
// where the host reports the failure once, in one line. Does nothing where
// libasound is not installed (SDL then cannot use it either).
#pragma once

namespace hosts {

class QuietAlsa {
   public:
    QuietAlsa();   // silences libasound's error handler
    ~QuietAlsa();  // gives libasound its own handler back
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

   private:
    void* library_ = nullptr;
};

}  // namespace hosts
