#include "hosts/desktop/video.h"

#include <cstdint>
#include <cstring>

#include "hosts/desktop/picture_fit.h"

namespace hosts {

namespace {

// An OpenGL that draws on the processor (a virtual display, a machine without
// a driver) costs many times what SDL's own software drawing does.
bool emulates_graphics_card(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string || !SDL_GL_GetCurrentContext()) return false;
    constexpr unsigned gl_renderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(get_string(gl_renderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, soft)) return true;
    return false;
}

}  // namespace

std::unique_ptr<Video> Video::open(const DesktopOptions& options, std::string* error) {
    int scale = options.scale;
    if (scale <= 0) {
        SDL_Rect usable;
        scale = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? fitting_scale(usable.w, usable.h) : 2;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    std::unique_ptr<Video> video(new Video());
    video->window_ = SDL_CreateWindow("MIRABOO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      320 * scale, 240 * scale, flags);
    if (!video->window_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(video->window_, 320, 240);
    video->renderer_ = SDL_CreateRenderer(video->window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (video->renderer_ && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
        emulates_graphics_card(video->renderer_)) {
        SDL_DestroyRenderer(video->renderer_);
        video->renderer_ = nullptr;
    }
    if (!video->renderer_) {
        // SDL's own drawing, straight into the window system's buffer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        video->renderer_ = SDL_CreateRenderer(video->window_, -1,
                                              SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!video->renderer_) {
        if (error) *error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(video->renderer_, &info) == 0) {
        video->max_texture_width_ = info.max_texture_width;
        video->max_texture_height_ = info.max_texture_height;
    }
    if (!video->make_source()) {
        if (error) *error = std::string("no screen texture: ") + SDL_GetError();
        return nullptr;
    }
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    return video;
}

Video::~Video() {
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    if (source_) SDL_DestroyTexture(source_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Video::make_source() {
    source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                pc::Screen::max_width, pc::Screen::max_height);
    if (!source_) return false;
    SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
    return true;
}

bool Video::make_enlarged(int width, int height) {
    if (enlarged_ && width == enlarged_width_ && height == enlarged_height_) return true;
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width, height);
    enlarged_width_ = enlarged_ ? width : 0;
    enlarged_height_ = enlarged_ ? height : 0;
    if (!enlarged_) return false;
    SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    return true;
}

void Video::reset_textures() {
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    if (source_) SDL_DestroyTexture(source_);
    enlarged_ = source_ = nullptr;
    enlarged_width_ = enlarged_height_ = 0;
    make_source();
}

void Video::present(const pc::Screen& screen) {
    int out_width = 0, out_height = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &out_width, &out_height);

    const int width = screen.width(), height = screen.height();
    bool picture = source_ && screen.mode() != pc::ScreenMode::text && width > 0 && height > 0;
    SDL_Texture* shown = nullptr;
    SDL_Rect screen_rect{0, 0, width, height};
    PictureFit fit = fit_picture(out_width, out_height, width, height);

    if (picture) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(source_, &screen_rect, &pixels, &pitch) == 0) {
            uint32_t palette[16];
            for (int i = 0; i < 16; ++i)
                palette[i] = 0xFF000000u | screen.rgb_of(static_cast<uint8_t>(i));
            for (int y = 0; y < height; ++y) {
                const uint8_t* from = screen.row(y);
                auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
                for (int x = 0; x < width; ++x) to[x] = palette[from[x] & 15];
            }
            SDL_UnlockTexture(source_);
        }
        int fx = fit.factor_x, fy = fit.factor_y;
        while (max_texture_width_ > 0 && fx > 1 && width * fx > max_texture_width_) --fx;
        while (max_texture_height_ > 0 && fy > 1 && height * fy > max_texture_height_) --fy;
        if (make_enlarged(width * fx, height * fy) &&
            SDL_SetRenderTarget(renderer_, enlarged_) == 0) {
            SDL_RenderCopy(renderer_, source_, &screen_rect, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
            shown = enlarged_;
        } else {
            shown = source_;  // no render targets: plain nearest-neighbour enlargement
        }
    }

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (shown) {
        SDL_Rect to{fit.x, fit.y, fit.width, fit.height};
        SDL_RenderCopy(renderer_, shown, shown == source_ ? &screen_rect : nullptr, &to);
    }
    SDL_RenderPresent(renderer_);
}

void Video::toggle_fullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace hosts
