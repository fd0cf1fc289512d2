// The shared state of FREIGHT DEPOT: the crate slots of the middle floor, the
// job's counters, the crane and fall state, the scenery colours and the image
// buffers the game takes at its start. Everything is set afresh by
// depot_game() when a game starts.
#pragma once

#include <cstdint>

// Crate slots 1..5 of the middle floor, sorted by crate_x, smallest first;
// slots 0 and 6 are sentinels. EMPTY_SLOT marks an empty slot or number.
constexpr int16_t EMPTY_SLOT = 999;
inline int16_t crate_x[7];       // left x of the crate in the slot
inline int16_t crate_number[7];  // number printed on the crate

// The job.
inline int16_t problem_op;     // operation of the truck problems: operation if 1..3, else 3
inline int16_t needed_number;  // the crate that passes the door (SUB ADD MIXED ORDER); 999 none
inline int16_t drop_number;    // number of the crate in the crane's jaws
inline int16_t crates_gone;    // crates of the current load through the door (5: make a load)
inline int16_t delivered;      // correct deliveries, 0..15
inline int16_t even_present;   // an even crate is still on the floor (EVEN, ODD)
inline int16_t odd_present;    // an odd crate is still on the floor (EVEN, ODD)
inline int16_t card_shown;     // the job order card is still on screen
// The problem on the truck: truck_first, the sign, truck_second, "=".
inline int16_t truck_first, truck_second;
inline int16_t truck_op;  // 1 subtraction, 2 addition

// The crane, with its base at (100, 96).
inline int16_t crane_offset;  // pixels left of the starting place, -150..80 by 10
inline int16_t jaw_drop;      // jaws below their starting height, -12..6 by 3
inline int16_t jaw_x;         // 134 - crane_offset, set before every key action
inline int16_t jaws_closed;   // the jaws are shut
inline int16_t held_slot;     // slot of the crate in the jaws; 0 none

// A crate's fall, reset at every grab.
inline int16_t fall_shift;   // x offset of the falling crate from jaw_x
inline int16_t fall_level;   // level the fall starts from, beyond jaw_drop
inline int16_t fall_target;  // 3 the floor, 36 through the door, -9 onto a crate
inline int16_t drift;        // sideways drift through the door: +3, -3 or 0
inline int16_t slides;       // sideways slides after a stack drop

// The tractor and the forklift.
inline int16_t tractor_shift;   // distance the tractor has pushed
inline int16_t carry_distance;  // how far the forklift carries in ORDER, EVEN, ODD

// Places of the moving pictures.
constexpr int16_t CRANE_BASE_X = 100, CRANE_BASE_Y = 96;
constexpr int16_t TRACTOR_HOME_X = 16, TRACTOR_HOME_Y = 127;
constexpr int16_t FORKLIFT_HOME_X = 301, FORKLIFT_HOME_Y = 179;
constexpr int16_t TRUCK_X = 100, TRUCK_Y = 179;

// Scenery colours, chosen at the start for the adapter.
inline int16_t frame_colour;       // walls and floors
inline int16_t label_colour;       // sign board and job label plate
inline int16_t label_text_colour;  // job label, LOADS/BOXES and the sign's lettering

// Image buffers (area_alloc) held for the whole game and freed on every way out:
inline void* crane_body_buffer;  // the crane body, (82, 46)-(154, 100)
inline void* strip_buffer;       // the large strip, room for (100, 108)-(230, 146)
inline void* forklift_buffer;    // the forklift's home picture, (271, 159)-(314, 179)
inline void* jaws_buffer;        // the jaws, with a held crate down to 140 + jaw_drop
