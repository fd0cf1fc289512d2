/*
 * Keeps a list of open SDL devices and turns the state of the first one into two axis counts and
 * two buttons. Devices enter the list at construction and through added events, and leave it
 * through removed events. Motion and button events carry no data further: handle() only says that
 * something may have changed, and report() then asks SDL for the current state.
 */
#include "hosts/desktop/joystick.h"

#include <algorithm>

#include "hosts/common/stick_counts.h"

namespace hosts {

Joysticks::Joysticks() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) add(i);
}

Joysticks::~Joysticks() {
    for (const Device& d : devices_) {
        if (d.controller)
            SDL_GameControllerClose(d.controller);
        else
            SDL_JoystickClose(d.joystick);
    }
}

void Joysticks::add(int device_index) {
    // The device index is only a position in SDL's present list and shifts as devices come and go,
    // so the instance id is what identifies an entry from here on.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    if (id < 0) return;
    for (const Device& d : devices_)
        if (d.id == id) return;  // already open (found at start, then announced)
    Device device{id, nullptr, nullptr};
    if (SDL_IsGameController(device_index))
        device.controller = SDL_GameControllerOpen(device_index);
    // Also reached when a known controller fails to open as one, so each stored entry has exactly
    // one of its two pointers set.
    if (!device.controller) device.joystick = SDL_JoystickOpen(device_index);
    if (device.controller || device.joystick) devices_.push_back(device);
}

void Joysticks::remove(SDL_JoystickID id) {
    auto it = std::find_if(devices_.begin(), devices_.end(),
                           [id](const Device& d) { return d.id == id; });
    if (it == devices_.end()) return;
    if (it->controller)
        SDL_GameControllerClose(it->controller);
    else
        SDL_JoystickClose(it->joystick);
    // When the front entry goes, the next device in the list becomes the one that report() reads.
    devices_.erase(it);
}

bool Joysticks::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is the instance
            // id. The two are not interchangeable.
            add(event.jdevice.which);
            return true;
        case SDL_JOYDEVICEREMOVED:
            remove(event.jdevice.which);
            return true;
        case SDL_JOYAXISMOTION:
        case SDL_JOYHATMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return true;
        default:
            return false;
    }
}

void Joysticks::report(pc::GamePort& port) const {
    port.x = port.y = centre_count;
    port.button1 = port.button2 = false;
    if (devices_.empty()) return;
    const Device& d = devices_.front();
    bool left, right, up, down;
    if (d.controller) {
        SDL_GameController* c = d.controller;
        port.x = axis_count(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        port.y = axis_count(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        port.button1 = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A);
        port.button2 = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B);
        left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
        down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    } else {
        SDL_Joystick* j = d.joystick;
        // With fewer than two axes both counts stay centred, and only the hat can move the stick.
        if (SDL_JoystickNumAxes(j) >= 2) {
            port.x = axis_count(SDL_JoystickGetAxis(j, 0));
            port.y = axis_count(SDL_JoystickGetAxis(j, 1));
        }
        port.button1 = SDL_JoystickGetButton(j, 0);
        port.button2 = SDL_JoystickGetButton(j, 1);
        Uint8 hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : SDL_HAT_CENTERED;
        left = hat & SDL_HAT_LEFT;
        right = hat & SDL_HAT_RIGHT;
        up = hat & SDL_HAT_UP;
        down = hat & SDL_HAT_DOWN;
    }
    // Applied after the axes, so a pressed direction overrides the analogue value on its own axis
    // only: left with the stick half down gives x = 0 and keeps y. If opposites are both held,
    // right and down win.
    if (left) port.x = 0;
    if (right) port.x = 255;
    if (up) port.y = 0;
    if (down) port.y = 255;
}

}  // namespace hosts
