#include "hosts/desktop/video.h"

#include <cstdint>
#include <cstring>

#include "hosts/common/picture_fit.h"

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
    SDL_Rect usable{0, 0, 0, 0};
    if (options.scale <= 0 && SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const WindowSize size = initial_window_size(options.scale, usable.w, usable.h);
    std::unique_ptr<Video> video(new Video());
    video->windowed_width_ = size.width;
    video->windowed_height_ = size.height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = video->windowed_width_, height = video->windowed_height_;
    SDL_DisplayMode desktop;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            width = desktop.w;  // already the full size, should no window manager make it so
            height = desktop.h;
        }
    }
    video->window_ = SDL_CreateWindow("MIRABOO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, flags);
    if (!video->window_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (options.icon_argb) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(options.icon_argb), options.icon_size, options.icon_size, 32,
            options.icon_size * 4, SDL_PIXELFORMAT_ARGB8888);
        if (icon) SDL_SetWindowIcon(video->window_, icon);
        SDL_FreeSurface(icon);
    }
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    SDL_SetWindowMinimumSize(video->window_, min_window_width, min_window_height);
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
        video->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        video->max_texture_width_ = info.max_texture_width;
        video->max_texture_height_ = info.max_texture_height;
    }
    if (!video->make_source()) {
        if (error) *error = std::string("no screen texture: ") + SDL_GetError();
        return nullptr;
    }
    return video;
}

Video::~Video() {
    for (SDL_Texture* t : {scaled_, enlarged_, source_})
        if (t) SDL_DestroyTexture(t);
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

SDL_Texture* Video::sized(SDL_Texture*& texture, int access, int width, int height) {
    int w = 0, h = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width &&
        h == height)
        return texture;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    return texture;
}

void Video::reset_textures() {
    for (SDL_Texture** t : {&scaled_, &enlarged_, &source_}) {
        if (*t) SDL_DestroyTexture(*t);
        *t = nullptr;
    }
    make_source();
}

SDL_Texture* Video::enlarge(const pc::Screen& screen, const PictureFit& fit) {
    const int width = screen.width(), height = screen.height();
    SDL_Rect screen_rect{0, 0, width, height};
    void* pixels = nullptr;
    int pitch = 0;
    if (!source_ || SDL_LockTexture(source_, &screen_rect, &pixels, &pitch) != 0) return nullptr;
    uint32_t palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = 0xFF000000u | screen.rgb_of(static_cast<uint8_t>(i));
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = screen.row(y);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < width; ++x) to[x] = palette[from[x] & 15];
    }
    SDL_UnlockTexture(source_);

    int fx = fit.factor_x, fy = fit.factor_y;
    while (max_texture_width_ > 0 && fx > 1 && width * fx > max_texture_width_) --fx;
    while (max_texture_height_ > 0 && fy > 1 && height * fy > max_texture_height_) --fy;
    if (!sized(enlarged_, SDL_TEXTUREACCESS_TARGET, width * fx, height * fy) ||
        SDL_SetRenderTarget(renderer_, enlarged_) != 0)
        return source_;  // no render targets: plain nearest-neighbour enlargement
    SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, source_, &screen_rect, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return enlarged_;
}

SDL_Texture* Video::scale(const pc::Screen& screen, const PictureFit& fit) {
    if (!sized(scaled_, SDL_TEXTUREACCESS_STREAMING, fit.width, fit.height)) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scaled_, nullptr, &pixels, &pitch) != 0) return nullptr;
    scaler_.scale(screen, fit.width, fit.height, static_cast<uint32_t*>(pixels),
                  pitch / static_cast<int>(sizeof(uint32_t)));
    SDL_UnlockTexture(scaled_);
    return scaled_;
}

void Video::present(const pc::Screen& screen) {
    int out_width = 0, out_height = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &out_width, &out_height);
    const PictureFit fit = fit_picture(out_width, out_height, screen.width(), screen.height());

    SDL_Texture* shown = nullptr;
    if (screen.mode() != pc::ScreenMode::text && screen.width() > 0 && screen.height() > 0 &&
        fit.width > 0)
        shown = software_ ? scale(screen, fit) : enlarge(screen, fit);

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (shown) {
        SDL_Rect screen_rect{0, 0, screen.width(), screen.height()};
        SDL_Rect to{fit.x, fit.y, fit.width, fit.height};
        SDL_RenderCopy(renderer_, shown, shown == source_ ? &screen_rect : nullptr, &to);
    }
    SDL_RenderPresent(renderer_);
}

void Video::set_fullscreen(bool full) {
    // The window is also sized by hand, both ways: without a window manager
    // (a bare X server) nobody else would.
    if (full) {
        SDL_GetWindowSize(window_, &windowed_width_, &windowed_height_);
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) == 0) {
            SDL_SetWindowPosition(window_, 0, 0);
            SDL_SetWindowSize(window_, desktop.w, desktop.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowCursor(full ? SDL_DISABLE : SDL_ENABLE);
}

void Video::toggle_fullscreen() {
    set_fullscreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0);
}

}  // namespace hosts
