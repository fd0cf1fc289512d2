// The forklift on the lower floor takes each crate that came through the
// door: onto the truck, which then drives off, or into the row of delivered
// crates, which slides away through the wall when it is full.
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "platform/timing.h"
#include "shell/settings.h"
#include "toolkit/canvas.h"
#include "toolkit/sound.h"

namespace {

int16_t at(int v) {
    return static_cast<int16_t>(v);
}

bool truck_job() {
    const int16_t job = operation % 10;
    return job >= 1 && job <= 3;
}

// A screen rectangle in a buffer of its own, freed when it goes.
class Picture {
   public:
    Picture(int x1, int y1, int x2, int y2) : buffer_(area_alloc(at(x1), at(y1), at(x2), at(y2))) {}
    ~Picture() { area_free(buffer_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    void save(int x1, int y1, int x2, int y2) {
        area_save(at(x1), at(y1), at(x2), at(y2), buffer_);
    }
    void put(int x, int y, int16_t op = PUT_COPY) { area_restore(at(x), at(y), buffer_, op); }

   private:
    void* buffer_;
};

// The forks bob up and down twice, then come down to the floor.
void wag_forks(int16_t floor_colour) {
    Picture forks(281, 165, 286, 179);
    forks.save(281, 165, 286, 179);
    static const int rise[] = {2, 4, 6, 6, 4, 2, 0};
    for (int round = 0; round < 2; ++round)
        for (int r : rise) {
            forks.put(281, 165 - r);
            play_macro("mfl45n15");
            tone(150, 1);
        }
    forks.put(281, 167);
    box(281, 180, 286, 183, floor_colour, 1, 0);
}

void drive_in() {
    Picture front(277, 161, 314, 179);
    for (int i = 0; i < 5; ++i) {
        front.save(277, 161, 314, 179);
        front.put(275, 161);
        play_macro("mfl45n35p48");
    }
}

void lift_crate() {
    Picture crate(255, 165, 276, 179);
    crate.save(255, 165, 276, 179);
    for (int i = 0; i < 5; ++i) {
        crate.put(255, 165 - 2 * i, PUT_XOR);
        crate.put(255, 163 - 2 * i, PUT_XOR);
        play_macro("mfl45n18p24");
    }
}

// Forklift and crate go carry pixels to the left; returns where they stopped.
void carry_crate(int carry, int16_t bed_colour) {
    Picture load(255, 158, 311, 179);
    load.save(255, 158, 311, 179);
    for (int o = 0; o <= carry; o += 10) {
        load.put(255 - o, 158);
        if (truck_job()) box(195, 170, 214, 171, bed_colour, 1, 0);
        play_macro("mfl45n28p48n25p48");
        tone(200, 1);
    }
}

void set_crate_down(int carry) {
    Picture crate(255 - carry, 154, 276 - carry, 169);
    crate.save(255 - carry, 154, 276 - carry, 169);
    for (int y = 156; y <= 164; ++y) {
        crate.put(255 - carry, y);
        play_macro("mfl45n11p24");
    }
}

void drive_back(int from) {
    for (int e = from; e > 9; e -= 10) {
        area_restore(at(275 - e), 159, forklift_buffer, PUT_COPY);
        play_macro("mfl45n28p48n25");
        tone(200, 1);
    }
    area_restore(271, 159, forklift_buffer, PUT_COPY);
}

}  // namespace

void forklift_delivery() {
    const bool cga = graph_driver == 1;
    wag_forks(cga ? LIGHTGREEN : LIGHTGRAY);
    drive_in();
    lift_crate();
    const int carry = truck_job() ? 60 : carry_distance;
    carry_crate(carry, cga ? YELLOW : LIGHTBLUE);
    if (!truck_job()) {
        set_crate_down(carry);
        if (delivered % 5 == 0) {
            carry_distance = 200;
            shift_lower_floor(delivered > 5 ? 10 : 12);
        }
    }
    platform::delay_ms(300);
    // On the truck jobs the forklift comes back from the truck, where it went.
    drive_back(truck_job() ? carry : carry_distance);
    carry_distance = at(carry_distance - 20);
    if (truck_job()) shift_lower_floor(16);
}

void shift_lower_floor(int16_t steps) {
    Picture strip(82, 158, 230, 179);
    for (int i = 1; i <= steps; ++i) {
        strip.save(82, 158, 230, 179);
        strip.put(72, 158);
        play_macro("MFL64N28N29");
        tone(static_cast<uint16_t>(25 * (20 + i)), 2);
    }
    // What went through the wall is gone: the last copy's left end, by the
    // wall, would otherwise stay there.
    box(72, 158, 81, 179, BLACK, 1, 0);
}
