#include "hosts/desktop/video.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "hosts/desktop/prefault.h"

namespace hosts {

namespace {
// The desktop entry's id, as the window names its program.
constexpr const char* app_id = "org.miraboo.miraboo";
}  // namespace

std::unique_ptr<Video> Video::open(const DesktopOptions& options, std::string* error) {
    // The window system's own buffer, not one SDL would make through OpenGL:
    // finding out whether OpenGL is worth it costs more (time, memory,
    // threads) than this program's pictures ever could. Only X11 has such a
    // buffer; elsewhere (Wayland) SDL chooses for itself. The environment
    // (SDL_FRAMEBUFFER_ACCELERATION) may still ask for the other way.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window's class (X11) and application id (Wayland) are the desktop
    // entry's, so a dock shows the game's icon and one entry for it.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", app_id);
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", app_id);
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const InitialWindow initial = initial_window(options.scale, usable.w, usable.h);
    if (!initial.note.empty()) std::fprintf(stderr, "%s\n", initial.note.c_str());
    const WindowSize size = initial.size;
    std::unique_ptr<Video> video(new Video());
    video->windowed_width_ = size.width;
    video->windowed_height_ = size.height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = video->windowed_width_, height = video->windowed_height_;
    SDL_DisplayMode desktop;
    const bool fullscreen = options.fullscreen || options.lock;  // a child's: full screen
    if (fullscreen) {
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
    if (fullscreen) SDL_ShowCursor(SDL_DISABLE);
    SDL_SetWindowMinimumSize(video->window_, initial.minimum.width, initial.minimum.height);
    if (!SDL_GetWindowSurface(video->window_)) {
        const std::string why = SDL_GetError();
        if (error)
            *error = "no window buffer: " +
                     (why.empty() ? std::string("the window system gave none") : why);
        return nullptr;
    }
    return video;
}

// Also runs when open() gives up halfway, so either pointer may still be null.
Video::~Video() {
    if (staging_) SDL_FreeSurface(staging_);
    if (window_) SDL_DestroyWindow(window_);  // frees the window's buffer too
}

// False until a first picture has been stored. Colours are compared as well, because a palette
// change alters the picture while the rows' bytes stay equal.
bool Video::same_look(const pc::Screen& screen) const {
    if (!shown_any_ || screen.mode() != shown_.mode() || screen.width() != shown_.width() ||
        screen.height() != shown_.height())
        return false;
    for (int i = 0; i < screen.colours(); ++i)
        if (screen.rgb_of(static_cast<uint8_t>(i)) != shown_.rgb_of(static_cast<uint8_t>(i)))
            return false;
    return true;
}

SharpScaler::Area Video::changed_area(const pc::Screen& screen) const {
    SharpScaler::Area area{screen.width(), screen.height(), -1, -1};
    const size_t bytes = static_cast<size_t>(screen.width());
    for (int y = 0; y < screen.height(); ++y) {
        const uint8_t *now = screen.row(y), *was = shown_.row(y);
        if (std::memcmp(now, was, bytes) == 0) continue;
        area.top = std::min(area.top, y);
        area.bottom = y;
        int left = 0, right = screen.width() - 1;
        while (now[left] == was[left]) ++left;
        while (now[right] == was[right]) --right;
        area.left = std::min(area.left, left);
        area.right = std::max(area.right, right);
    }
    return area;
}

SDL_Surface* Video::canvas(SDL_Surface* window_surface) {
    const Uint32 format = window_surface->format->format;
    // Both formats hold red, green and blue where the scaler writes them, so it can draw straight
    // into the window's buffer. Other formats get the staging surface, which the blit in present()
    // converts.
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)
        return window_surface;
    if (!staging_ || staging_->w != window_surface->w || staging_->h != window_surface->h) {
        if (staging_) SDL_FreeSurface(staging_);
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, window_surface->w, window_surface->h, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
    }
    return staging_;
}

void Video::present(const pc::Screen& screen) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made again when the size changed
    if (!surface) return;
    SDL_Surface* target = canvas(surface);
    if (!target) return;
    const bool new_surface =
        surface != surface_ || surface->w != surface_width_ || surface->h != surface_height_;
    surface_ = surface;
    surface_width_ = surface->w;
    surface_height_ = surface->h;

    const bool graphics = screen.width() > 0;  // text mode too: its picture of characters
    const PictureFit fit = fit_picture(surface->w, surface->h, screen.width(), screen.height());
    const bool whole = new_surface || !same_look(screen);
    SharpScaler::Area changed = SharpScaler::everything;
    if (!whole) changed = changed_area(screen);

    SDL_Rect area{0, 0, surface->w, surface->h};  // what to show
    if (whole || !changed.empty()) {
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        if (new_surface) prefault(target->pixels, static_cast<size_t>(target->pitch) * target->h);
        if (whole) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        if (graphics && fit.width > 0) {
            auto* pixels = static_cast<uint8_t*>(target->pixels);
            const int pitch = target->pitch / static_cast<int>(sizeof(uint32_t));
            uint32_t* origin =
                reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(fit.y) * target->pitch) +
                fit.x;
            const SharpScaler::Area out =
                scaler_.scale(screen, fit.width, fit.height, origin, pitch, changed);
            if (!whole)
                area = {fit.x + out.left, fit.y + out.top, out.right - out.left + 1,
                        out.bottom - out.top + 1};
        }
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        if (target != surface) SDL_BlitSurface(target, &area, surface, &area);
        if (whole) {
            shown_ = screen;
        } else {
            const int count = changed.right - changed.left + 1;  // the rest is the same
            for (int y = changed.top; y <= changed.bottom; ++y)
                shown_.copy_span(changed.left, y, count, screen.row(y) + changed.left);
        }
        shown_any_ = true;
    }
    if (area.h > 0) SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}

void Video::set_fullscreen(bool full) {
    // The window is also sized by hand, both ways: without a window manager
    // (a bare X server) nobody else would.
    if (full) {
        // Must be read before the window grows, or the full size would be taken for the windowed
        // one.
        SDL_GetWindowSize(window_, &windowed_width_, &windowed_height_);
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) == 0) {
            SDL_SetWindowPosition(window_, 0, 0);
            SDL_SetWindowSize(window_, desktop.w, desktop.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Fullscreen ends first, so that the size and position below apply to an ordinary window.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowCursor(full ? SDL_DISABLE : SDL_ENABLE);
}

void Video::hide() {
    SDL_HideWindow(window_);
}

void Video::toggle_fullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test
    // recognises it too.
    set_fullscreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0);
}

}  // namespace hosts
