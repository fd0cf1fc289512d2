// The window and what it shows: the screen enlarged to a sharp 4:3 picture
// between black bars (see hosts/common/picture_fit.h); text mode as its
// 640x200 picture of 80x25 characters. The picture is scaled on the processor
// into the window system's own buffer (no graphics card, so nothing is set up
// that could be slow or large), and only the rows that changed since the last
// picture (the rectangle around them) are scaled and shown again.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "hosts/common/picture_fit.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/sharp_scaler.h"
#include "pc/screen.h"

namespace hosts {

class Video {
   public:
    // The window "MIRABOO" as the options ask; null and *error when SDL gives none.
    static std::unique_ptr<Video> open(const DesktopOptions& options, std::string* error);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    // Makes the window show the screen: what changed since the last call is
    // scaled and shown; with no change the whole picture is shown again (the
    // window system may have lost it).
    void present(const pc::Screen& screen);
    void toggle_fullscreen();
    // Takes the window off the screen (it is not shown again).
    void hide();
    // The window itself, for asking the window system about it.
    SDL_Window* sdl_window() const { return window_; }

   private:
    Video() = default;
    void set_fullscreen(bool full);
    // Whether the screen looks as it did at the last present, and if it does
    // the least rectangle holding every pixel that differs (empty: none).
    bool same_look(const pc::Screen& screen) const;
    SharpScaler::Area changed_area(const pc::Screen& screen) const;
    // Where to scale into: the window's buffer itself when it holds 32-bit
    // XRGB pixels, else a buffer of ours that is then copied into it.
    SDL_Surface* canvas(SDL_Surface* window_surface);

    SDL_Window* window_ = nullptr;
    int windowed_width_ = 0, windowed_height_ = 0;  // the size to go back to from full screen
    SDL_Surface* surface_ = nullptr;                // the window's buffer at the last present
    int surface_width_ = 0, surface_height_ = 0;
    SDL_Surface* staging_ = nullptr;  // our XRGB buffer, for windows of another pixel format
    pc::Screen shown_;                // the screen as last shown
    bool shown_any_ = false;
    SharpScaler scaler_;
};

}  // namespace hosts
