#include "hosts/art/icon.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "equation/objects.h"
#include "hosts/art/pixel_icon.h"
#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "platform/attach.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"

namespace art {

namespace {

// The bee as a counting object of EQUATION draws it, alone on a black screen.
ArgbImage draw_bee_screen() {
    hosts::HeadlessHost host;
    pc::MachineConfig config;
    config.adapter = pc::Adapter::ega;
    pc::Machine machine(config, host);
    host.bind(machine);
    platform::attach(&machine);
    display_init();
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_bee(100, 40);
    ArgbImage screen = from_screen(machine.screen);
    platform::attach(nullptr);
    return screen;
}

// The share of the icon's side left free around the picture.
constexpr double margin = 0.06;

// The square of side device pixel widths (as tall as the screen shows it)
// around the centre of the rectangle bee of screen, scaled to size x size.
ArgbImage square_around(const ArgbImage& screen, const Rect& bee, double side, int size) {
    const double aspect = pixel_aspect(screen.width, screen.height);
    const double centre_x = bee.x + bee.width / 2.0, centre_y = bee.y + bee.height / 2.0;
    return resample(screen, centre_x - side / 2, centre_y - side / aspect / 2, side, side / aspect,
                    size, size);
}

// The bee on a transparent background, and its bounds.
ArgbImage draw_bee_alone(Rect* bee) {
    ArgbImage screen = draw_bee_screen();
    clear_background(screen, 0x000000);
    *bee = opaque_bounds(screen);
    return screen;
}

}  // namespace

double pixel_aspect(int width, int height) {
    return (3.0 / height) / (4.0 / width);
}

ArgbImage draw_icon(int size) {
    if (std::optional<ArgbImage> drawn = pixel_icon(size)) return *drawn;
    Rect bee;
    const ArgbImage screen = draw_bee_alone(&bee);
    const double aspect = pixel_aspect(screen.width, screen.height);
    // A square around the bee, in device pixel widths.
    const double side = std::max<double>(bee.width, bee.height * aspect) / (1 - 2 * margin);
    return square_around(screen, bee, side, size);
}

ArgbImage draw_maskable_icon(int size) {
    Rect bee;
    const ArgbImage screen = draw_bee_alone(&bee);
    const double aspect = pixel_aspect(screen.width, screen.height);
    // The bee's corners, a margin inside the safe zone's circle.
    const double half_diagonal = std::hypot(bee.width, bee.height * aspect) / 2;
    const double side = half_diagonal / (maskable_safe_zone / 2 * (1 - margin));
    ArgbImage icon = square_around(screen, bee, side, size);
    flatten_onto(icon, maskable_background_rgb);
    return icon;
}

}  // namespace art
