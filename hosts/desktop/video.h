// The window and what it shows: the screen enlarged to a sharp 4:3 picture
// between black bars (see picture_fit.h), black in text mode.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "hosts/desktop/desktop_host.h"
#include "pc/screen.h"

namespace hosts {

class Video {
public:
    // The window "MIRABOO" as the options ask; null and *error when SDL gives none.
    static std::unique_ptr<Video> open(const DesktopOptions& options, std::string* error);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    // Draws the screen and shows it.
    void present(const pc::Screen& screen);
    void toggle_fullscreen();
    // The renderer lost its textures (a device reset): make them again.
    void reset_textures();

private:
    Video() = default;
    bool make_source();
    bool make_enlarged(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* source_ = nullptr;    // the screen's pixels, one texel each
    SDL_Texture* enlarged_ = nullptr;  // the screen enlarged by whole factors
    int enlarged_width_ = 0, enlarged_height_ = 0;
    int max_texture_width_ = 0, max_texture_height_ = 0;
};

}  // namespace hosts
