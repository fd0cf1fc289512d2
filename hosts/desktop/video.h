// The window and what it shows: the screen enlarged to a sharp 4:3 picture
// between black bars (see hosts/common/picture_fit.h), black in text mode.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "hosts/desktop/desktop_host.h"
#include "hosts/common/picture_fit.h"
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

    // Draws the screen and shows it.
    void present(const pc::Screen& screen);
    void toggle_fullscreen();
    // The renderer lost its textures (a device reset): make them again.
    void reset_textures();

   private:
    Video() = default;
    bool make_source();
    void set_fullscreen(bool full);
    // Texture of the given size and access, made again when the size changes.
    SDL_Texture* sized(SDL_Texture*& texture, int access, int width, int height);
    // The picture through the graphics card: enlarged by whole factors, then smoothly fitted.
    SDL_Texture* enlarge(const pc::Screen& screen, const PictureFit& fit);
    // The picture scaled on the processor, for SDL's software drawing.
    SDL_Texture* scale(const pc::Screen& screen, const PictureFit& fit);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;                         // SDL draws on the processor
    int windowed_width_ = 0, windowed_height_ = 0;  // the size to go back to from full screen
    SDL_Texture* source_ = nullptr;                 // the screen's pixels, one texel each
    SDL_Texture* enlarged_ = nullptr;               // the screen enlarged by whole factors
    SDL_Texture* scaled_ = nullptr;                 // the picture as the processor scaled it
    int max_texture_width_ = 0, max_texture_height_ = 0;
    SharpScaler scaler_;
};

}  // namespace hosts
