// Joysticks and game controllers as stick A of the game port: the first one
// found gives the two axes (a controller's left stick, or its d-pad all the
// way) and the two buttons (A and B, or a joystick's first two).
#pragma once

#include <SDL.h>

#include <vector>

#include "pc/game_port.h"

namespace hosts {

class Joysticks {
   public:
    Joysticks();  // opens the devices that are there already
    ~Joysticks();
    Joysticks(const Joysticks&) = delete;
    Joysticks& operator=(const Joysticks&) = delete;

    bool any() const { return !devices_.empty(); }
    // Takes a device event; true when it may have moved the stick (or added one).
    bool handle(const SDL_Event& event);
    // The stick as the first device holds it now (centred when there is none).
    void report(pc::GamePort& port) const;

   private:
    struct Device {
        SDL_JoystickID id;
        SDL_GameController* controller;  // or else
        SDL_Joystick* joystick;
    };
    void add(int device_index);
    void remove(SDL_JoystickID id);

    std::vector<Device> devices_;
};

}  // namespace hosts
