#include "hosts/art/icon.h"

#include <algorithm>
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

}  // namespace

double pixel_aspect(int width, int height) {
    return (3.0 / height) / (4.0 / width);
}

ArgbImage draw_icon(int size) {
    if (std::optional<ArgbImage> drawn = pixel_icon(size)) return *drawn;
    ArgbImage screen = draw_bee_screen();
    clear_background(screen, 0x000000);
    const Rect bee = opaque_bounds(screen);
    const double aspect = pixel_aspect(screen.width, screen.height);
    // A square around the bee, in device pixel widths.
    const double side = std::max<double>(bee.width, bee.height * aspect) / (1 - 2 * margin);
    const double centre_x = bee.x + bee.width / 2.0, centre_y = bee.y + bee.height / 2.0;
    return resample(screen, centre_x - side / 2, centre_y - side / aspect / 2, side, side / aspect,
                    size, size);
}

}  // namespace art
