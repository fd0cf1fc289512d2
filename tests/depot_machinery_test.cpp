// The depot's machinery: crane moves and their limits, grabbing and letting
// go, crates sliding off crates, the trap door letting only the wanted crate
// through, the tractor's push and the forklift, with their exact sounds; the
// pictures' fills stay inside on every adapter and every buffer is given back.
// Set DEPOT_FRAMES=dir to get contact sheets of the animations' frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "depot/crate.h"
#include "depot/depot_state.h"
#include "depot/machinery.h"
#include "depot/scenery.h"
#include "depot/tractor.h"
#include "hosts/png/png_writer.h"
#include "platform/timing.h"
#include "shell/settings.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/lettering.h"
#include "toolkit/sound.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::TestPc;

namespace {

// Drives the depot's crane, trap door, forklift, truck and tractor on an emulated machine and
// compares slots, pixels and timed sounds with what is expected. The fixture builds a bare scene;
// tests place crates in slots, then run actions through act, crane_to, jaws_to, pick_up and
// drop_at. The code under test keeps its state in globals such as crate_x, held_slot, jaw_drop and
// needed_number, so looped cases call set_scene to start afresh. Sounds are checked by recording
// an action and then recording the same macros and tones made directly. Rectangles are in logical
// points with both corners included.
struct Rect {
    int x0, y0, x1, y1;
};

using Sound = std::vector<std::pair<uint64_t, uint32_t>>;  // (ms from start, hz)

class DepotMachinery : public testing::TestWithParam<pc::Adapter> {
   protected:
    // The buffers have to exist before set_scene, which saves the crane's place into one of them.
    // The count of live buffers is taken last, so the fixture's own four are part of it. The fixed
    // random seed makes the runs repeatable.
    DepotMachinery() : pc(adapter_config(GetParam())) {
        display_init();
        random_seed(7);
        operation = 4;
        top_number = 9;
        problem_op = 3;
        set_scenery_colours();
        crane_body_buffer = area_alloc(0, 0, 75, 55);
        strip_buffer = area_alloc(100, 108, 230, 146);
        forklift_buffer = area_alloc(0, 0, 45, 20);
        jaws_buffer = area_alloc(0, 0, 56, 25);
        set_scene();
        buffers_before = area_buffers_live().size();
    }
    ~DepotMachinery() override {
        // Compared before the four frees below, because buffers_before includes them. A buffer
        // that an action allocated and kept shows up here as a higher count, in whichever test ran
        // it.
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "a buffer was not given back";
        area_free(crane_body_buffer);
        area_free(strip_buffer);
        area_free(forklift_buffer);
        area_free(jaws_buffer);
        crane_body_buffer = strip_buffer = forklift_buffer = jaws_buffer = nullptr;
    }

    // The depot as the game shows it after the first key: no card, crane at
    // its start with open jaws, forklift and tractor at home, no crates.
    void set_scene() {
        testing_support::reset_sound_state();
        // Crates live in slots 1 to 5; slots 0 and 6 at the ends are kept empty as well.
        for (int s = 0; s <= 6; ++s) crate_x[s] = crate_number[s] = EMPTY_SLOT;
        needed_number = EMPTY_SLOT;
        drop_number = 0;
        crane_offset = jaw_drop = jaws_closed = held_slot = 0;
        // This is the place that belongs to crane_offset 0, as act works it out.
        jaw_x = 134;
        fall_shift = fall_level = fall_target = drift = slides = 0;
        tractor_shift = 0;
        carry_distance = 160;
        delivered = 0;
        crates_gone = 0;
        box(0, 0, 319, 199, BLACK, 1, 0);
        draw_depot_screen();
        erase_job_card();
        // The buffer takes the crane's picture from the screen, so this must follow
        // draw_depot_screen and erase_job_card; earlier, it would hold a black area or parts of
        // the card.
        area_save(82, 46, 154, 100, crane_body_buffer);
        play_macro("o2");
        draw_forklift();
        draw_tractor(TRACTOR_HOME_X, TRACTOR_HOME_Y);
    }

    // Fills the slot and draws the crate on the floor, where its outline covers x + 1 to x + 20
    // and starts at y 135, one below glyph_y. It neither sorts the slots nor checks that the slot
    // is free, so the caller must choose one that is not in use, the held crate's included.
    void place(int16_t slot, int16_t x, int16_t number) {
        crate_x[slot] = x;
        crate_number[slot] = number;
        glyph_x = x;
        glyph_y = 134;
        draw_crate(number);
    }

    // A key action as the game's loop makes it.
    static void act(void (*action)()) {
        // Actions work from jaw_x, which is derived from the offset before each one: moving left
        // raises crane_offset, so an offset of 30 puts the jaws at 104.
        jaw_x = static_cast<int16_t>(134 - crane_offset);
        action();
    }
    // Moves in steps of 10 until the offset is met. The target must lie within -150 to 80 and the
    // way must be free: at a limit, or against a crate, the move just bumps, the offset stays the
    // same and the loop would not end.
    static void crane_to(int offset) {
        while (crane_offset < offset) act(crane_left);
        while (crane_offset > offset) act(crane_right);
    }
    // One crane_up goes right to the top at -12, so a higher target is reached by going up and
    // then down in steps of 3: from 6 to -6 it is up, then -9, then -6. Targets should be
    // multiples of 3 from -12 to 6, with nothing below that stops a held crate earlier.
    static void jaws_to(int drop) {
        if (drop < jaw_drop) act(crane_up);
        while (jaw_drop < drop) act(crane_down);
    }
    // Grabs the floor crate at x (the jaws start at the top) and lifts it.
    static void pick_up(int x) {
        // The jaws must reach 6 first; it is the further crane_down at that height that closes
        // them on the crate. For a crate at 154 the crane goes to offset -20. The grab sorts the
        // slots, so afterwards the crate is found through held_slot and not through the slot it
        // was placed in.
        act(crane_up);
        crane_to(134 - x);
        jaws_to(6);
        act(crane_down);
        act(crane_up);
    }
    // Carries the held crate to x, high up, and lets it go.
    static void drop_at(int x, int drop = -12) {
        crane_to(134 - x);
        jaws_to(drop);
        act(release_crate);
    }

    int pixel(int x, int y) const { return pc.machine.screen.get(x * scale_x, y); }
    // Returns device pixels row by row, so two regions of the same size can be compared directly,
    // wherever they lie. A 20 by 12 area gives 240 values at scale_x 1 and 480 at 2.
    std::vector<uint8_t> region(Rect r) const {
        std::vector<uint8_t> v;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0 * scale_x; x < (r.x1 + 1) * scale_x; ++x)
                v.push_back(pc.machine.screen.get(x, y));
        return v;
    }
    int lit(Rect r) const {
        int n = 0;
        for (uint8_t p : region(r)) n += p != 0;
        return n;
    }
    // Lit logical points outside r.
    int lit_outside(Rect r) const {
        int n = 0;
        const auto& s = pc.machine.screen;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                // Device columns are brought back to logical ones, so both halves of a doubled
                // point count as inside or outside together.
                const int lx = x / scale_x;
                if (lx >= r.x0 && lx <= r.x1 && y >= r.y0 && y <= r.y1) continue;
                n += s.get(x, y) != 0;
            }
        return n;
    }
    // The crate bearing n with its left x at x and its top at top, as
    // draw_crate shows it on black: the 20 x 12 points of its outline box.
    std::vector<uint8_t> crate_image(int16_t n, int x, int top) {
        // The reference is drawn on the live screen by draw_crate itself, so it suits the adapter
        // in use. The screen is put back afterwards, but glyph_x and glyph_y keep the values set
        // here.
        const pc::Screen saved = pc.machine.screen;
        box(static_cast<int16_t>(x + 1), static_cast<int16_t>(top), static_cast<int16_t>(x + 20),
            static_cast<int16_t>(top + 11), BLACK, 1, 0);
        glyph_x = static_cast<int16_t>(x);
        glyph_y = static_cast<int16_t>(top - 1);
        draw_crate(n);
        auto image = region({x + 1, top, x + 20, top + 11});
        pc.machine.screen = saved;
        return image;
    }
    // Besides the number, this proves that nothing else, such as a jaw or a neighbour's edge,
    // overlaps the 20 by 12 box.
    bool crate_shown(int16_t n, int x, int top) {
        return region({x + 1, top, x + 20, top + 11}) == crate_image(n, x, top);
    }

    // The speaker while action runs, from its start.
    Sound sound_of(const std::function<void()>& action) {
        pc.host.clear_sound_changes();
        const uint64_t start = pc.host.now_ms();
        action();
        Sound out;
        for (const auto& c : pc.host.sound_changes()) out.push_back({c.at_ms - start, c.hz});
        // The closing entry records how long the action took. It makes trailing pauses count in a
        // comparison, and an action without sound gives a list of exactly one entry.
        out.push_back({pc.host.now_ms() - start, 0});
        return out;
    }
    // The same sounds made directly, with the play state the action met.
    Sound expected_sound(const std::function<void()>& sounds) {
        const int16_t o = play_octave, t = play_tempo, l = play_length;
        const char m = play_mode;
        const pc::Screen saved = pc.machine.screen;
        Sound s = sound_of(sounds);
        pc.machine.screen = saved;
        play_octave = o, play_tempo = t, play_length = l, play_mode = m;
        return s;
    }

    // Frames of an animation, cut to r, one at every sound, as a contact sheet
    // in $DEPOT_FRAMES/name.png.
    void film(const char* name, Rect r, const std::function<void()>& action) {
        const char* dir = std::getenv("DEPOT_FRAMES");
        if (!dir) {
            action();
            return;
        }
        int w = 0, h = 0;
        std::vector<std::vector<uint32_t>> frames;
        pc.host.on_sound([&](uint64_t, uint32_t hz) {
            // The end of a sound is reported with hz 0 and takes no frame. The cap of 400 frames
            // bounds the sheet.
            if (hz == 0 || frames.size() >= 400) return;
            auto all = hosts::screen_pixels(pc.machine.screen, &w, &h);
            std::vector<uint32_t> f;
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0 * scale_x; x < (r.x1 + 1) * scale_x; ++x)
                    f.push_back(all[y * w + x]);
            frames.push_back(f);
        });
        action();
        // The handler holds references to this function's locals, so it has to be removed before
        // they go out of scope.
        pc.host.on_sound(nullptr);
        // Two extra pixels each way leave a grey border of one around a frame. For a cut of 320 by
        // 31 points at scale_x 1, a tile is 322 by 33 and three fit in a row; frame 4 then goes to
        // the second column of the second row, at (323, 34).
        const int fw = (r.x1 - r.x0 + 1) * scale_x + 2, fh = r.y1 - r.y0 + 3;
        const int per_row = std::max(1, 1200 / fw);
        // Rounds up, so a last row that is only partly filled still gets its space.
        const int rows = (static_cast<int>(frames.size()) + per_row - 1) / per_row;
        std::vector<uint32_t> sheet(static_cast<size_t>(per_row * fw) * rows * fh, 0x404040);
        for (size_t i = 0; i < frames.size(); ++i) {
            const int ox = static_cast<int>(i % per_row) * fw + 1;
            const int oy = static_cast<int>(i / per_row) * fh + 1;
            for (int y = 0; y < fh - 2; ++y)
                for (int x = 0; x < fw - 2; ++x)
                    sheet[static_cast<size_t>(oy + y) * per_row * fw + ox + x] =
                        frames[i][static_cast<size_t>(y) * (fw - 2) + x];
        }
        std::string error;
        hosts::write_png(std::string(dir) + "/" + name + "-" +
                             testing_support::adapter_name({GetParam(), 0}) + ".png",
                         per_row * fw, rows * fh, sheet, &error);
    }

    TestPc pc;
    size_t buffers_before = 0;
};

INSTANTIATE_TEST_SUITE_P(Adapters, DepotMachinery, testing_support::three_adapters(),
                         testing_support::adapter_name);

void bump_sound() {
    for (int i = 0; i < 3; ++i) play_macro("mfl64n35n37p48");
}
// The tone follows the height of the jaws: 720 Hz at the top with drop -12, 1200 at 0 and 1440 at
// the floor with drop 6.
void redraw_sound(int drop) {
    play_macro("mbl64n22n23");
    tone(static_cast<uint16_t>(40 * drop + 1200), 2);
}

TEST_P(DepotMachinery, PicturesStayInsideTheirPlaces) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        Rect bounds;
        int least;
    };
    // The least counts are in logical points and are multiplied by scale_x below, because a wider
    // screen lights more device pixels for the same picture.
    const std::vector<Case> cases = {
        {"crane", [] { draw_crane_body(100, 96); }, {82, 46, 154, 116}, 300},
        {"open jaws", [] { draw_open_jaws(); }, {135, 116, 154, 128}, 20},
        {"closed jaws", [] { draw_closed_jaws(); }, {135, 116, 154, 128}, 20},
        {"forklift", [] { draw_forklift(); }, {271, 159, 314, 179}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box(0, 0, 319, 199, BLACK, 1, 0);
        // The jaw pictures are placed by these globals; the bounds 135 to 154 and 116 to 128 hold
        // for exactly this pair.
        jaw_x = 134;
        jaw_drop = 0;
        c.draw();
        EXPECT_EQ(lit_outside(c.bounds), 0);
        EXPECT_GE(lit(c.bounds), c.least * scale_x);
    }
    // The cab is filled: a point inside it is red.
    box(0, 0, 319, 199, BLACK, 1, 0);
    draw_crane_body(100, 96);
    EXPECT_EQ(pixel(100, 84), LIGHTRED);
}

TEST_P(DepotMachinery, CraneMovesAndItsLimits) {
    struct Case {
        const char* name;
        int16_t offset, drop;
        void (*action)();
        int16_t end_offset, end_drop;
        std::function<void()> sound;
    };
    // The limits are offset 80, which puts the jaws at x 54, and -150, at x 284. A sideways move
    // is a step of 10 and down is a step of 3, but up runs to the top in one action, with a redraw
    // and a note for each step of 3.
    const std::vector<Case> cases = {
        {"left", 0, 0, crane_left, 10, 0, [] { redraw_sound(0); }},
        {"left at the limit", 80, 0, crane_left, 80, 0, bump_sound},
        {"right", 0, -6, crane_right, -10, -6, [] { redraw_sound(-6); }},
        {"right at the limit", -150, 0, crane_right, -150, 0, bump_sound},
        {"up all the way", 0, 0, crane_up, 0, -12,
         [] {
             for (int d = -3; d >= -12; d -= 3) {
                 redraw_sound(d);
                 play_macro("mfl64n17");
             }
         }},
        {"up at the top", 0, -12, crane_up, 0, -12, bump_sound},
        {"down one step", 0, -12, crane_down, 0, -9, [] { redraw_sound(-9); }},
        {"down at the floor, nothing below", 0, 6, crane_down, 0, 6, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        crane_to(c.offset);
        jaws_to(c.drop);
        const pc::Screen before = pc.machine.screen;
        const auto heard = sound_of([&] { act(c.action); });
        EXPECT_EQ(crane_offset, c.end_offset);
        EXPECT_EQ(jaw_drop, c.end_drop);
        EXPECT_EQ(jaw_x, 134 - c.end_offset);
        EXPECT_EQ(heard, expected_sound(c.sound));
        // A refused move must leave the picture untouched as well: a redraw that shifts or loses a
        // single pixel fails here.
        if (c.end_offset == c.offset && c.end_drop == c.drop) {
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < pc.machine.screen.width(); ++x)
                    ASSERT_EQ(pc.machine.screen.get(x, y), before.get(x, y)) << x << "," << y;
        }
    }
}

TEST_P(DepotMachinery, MovesThereAndBackLeaveTheScreenAsItWas) {
    const pc::Screen start = pc.machine.screen;
    // The jaws' picture serves as the pattern for later places. Offset 30 moves it from 135 to
    // 105, raising the jaws to -12 moves it from y 116 to 104, and offset -150 with drop 6 brings
    // it to (285, 122).
    const auto jaws = region({135, 116, 154, 128});
    film("crane-moves", {60, 46, 319, 140}, [&] {
        crane_to(30);
        EXPECT_EQ(region({105, 116, 124, 128}), jaws);
        EXPECT_EQ(pixel(114, 110), LIGHTGRAY);  // the cable
        EXPECT_EQ(pixel(144, 110), BLACK);
        EXPECT_EQ(lit({125, 101, 160, 140}), 0);
        act(crane_up);
        EXPECT_EQ(region({105, 104, 124, 116}), jaws);
        EXPECT_EQ(pixel(114, 103), LIGHTGRAY);
        crane_to(-150);
        jaws_to(6);
        EXPECT_EQ(region({285, 122, 304, 134}), jaws);
        act(crane_up);
        crane_to(0);
        jaws_to(0);
    });
    // Crane and jaws are back at offset 0 and drop 0, so any difference comes from background that
    // was not restored along the way.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < pc.machine.screen.width(); ++x)
            ASSERT_EQ(pc.machine.screen.get(x, y), start.get(x, y)) << x << "," << y;
}

TEST_P(DepotMachinery, DownAtTheFloorGrabsOnlyTheCrateRightBelow) {
    place(1, 144, 5);  // ten to the right of the jaws
    jaws_to(6);
    const pc::Screen beside = pc.machine.screen;
    // The one entry is the closing mark that sound_of adds, so the failed grab makes neither a
    // grab sound nor a bump.
    EXPECT_TRUE(sound_of([] { act(crane_down); }).size() == 1);  // silence only
    EXPECT_EQ(held_slot, 0);
    EXPECT_EQ(jaws_closed, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < pc.machine.screen.width(); ++x)
            ASSERT_EQ(pc.machine.screen.get(x, y), beside.get(x, y)) << x << "," << y;

    set_scene();
    place(1, 94, 2);
    place(2, 134, 5);
    place(3, 194, 8);
    jaws_to(6);
    const auto heard = sound_of([] { act(crane_down); });
    EXPECT_EQ(heard, expected_sound([] { play_macro("mbl32n40l64n42"); }));
    // Grabbing takes the crate off the floor lists: the two left over move to slots 1 and 2, and
    // the held one gets slot 3 with its crate_x empty, while drop_number carries its number.
    EXPECT_EQ(jaws_closed, 1);
    EXPECT_EQ(drop_number, 5);
    EXPECT_EQ(held_slot, 3);      // the first empty slot once sorted
    EXPECT_EQ(needed_number, 2);  // ORDER: the smallest on the floor, the grabbed one included
    const int16_t xs[] = {EMPTY_SLOT, 94, 194, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(crate_x[s], xs[s]) << "slot " << s;
    EXPECT_EQ(crate_number[2], 8);
    act(crane_up);  // the crate goes up with the jaws
    // The top of a held crate is at 129 + jaw_drop: 117 at the top of the travel, and 135, the
    // floor place, at drop 6.
    EXPECT_TRUE(crate_shown(5, 134, 117));
    EXPECT_EQ(lit({135, 130, 154, 146}), 0);
}

TEST_P(DepotMachinery, AHeldCrateIsStoppedByTheCratesBesideAndBelow) {
    struct Case {
        const char* name;
        int16_t other_x;  // a floor crate, the held one at 134
        int16_t drop;     // where the jaws hang
        void (*action)();
        bool bumps;
    };
    // A held crate's lowest row is 140 + jaw_drop and a floor crate begins at 135. At drop -6 the
    // held one ends at 134 and just clears it; at -3 it would reach 137. So a sideways move at -6
    // is free, a step down from -6 bumps when the crates overlap in x, and a step down from -9
    // does not. Crates 20 apart touch without overlapping.
    const std::vector<Case> cases = {
        {"left, crate 20 to the left, low", 114, 0, crane_left, true},
        {"left, crate 20 to the left, high", 114, -6, crane_left, false},
        {"left, crate 30 to the left, low", 104, 6, crane_left, false},
        {"right, crate 20 to the right, low", 154, 3, crane_right, true},
        {"right, crate 10 to the left, high", 124, -12, crane_right, false},
        {"down onto a crate below", 134, -6, crane_down, true},
        {"down beside a crate 10 away", 144, -6, crane_down, true},
        {"down beside a crate 10 away, high", 144, -9, crane_down, false},
        {"down beside a crate 20 away", 154, 3, crane_down, false},
        {"down at the floor", 174, 6, crane_down, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        place(1, 134, 4);
        pick_up(134);
        // For a crate 20 or more away the jaws are lowered before it is put there, and the jaws_to
        // after place then has nothing left to do.
        if (std::abs(c.other_x - 134) >= 20) jaws_to(c.drop);
        // The held crate has slot 1, the first empty one on a cleared floor, so the other goes
        // into slot 2.
        place(2, c.other_x, 7);
        jaws_to(c.drop);
        ASSERT_EQ(jaw_drop, c.drop);
        const int16_t offset = crane_offset, drop = jaw_drop;
        const auto heard = sound_of([&] { act(c.action); });
        if (c.bumps) {
            EXPECT_EQ(heard, expected_sound(bump_sound));
            EXPECT_EQ(crane_offset, offset);
            EXPECT_EQ(jaw_drop, drop);
        } else {
            EXPECT_NE(heard, expected_sound(bump_sound));
        }
    }
}

TEST_P(DepotMachinery, ACrateLetGoBesideAnotherSlidesOffItToTheSideWithMoreRoom) {
    struct Case {
        const char* name;
        std::vector<int16_t> floor;  // crates left on the floor
        int16_t release_x, drop;
        int16_t lands_at;
        int16_t slid;
    };
    // Each slide is 10 points, and the crate goes on until it has a free place: let go at 114 over
    // a crate at 114 it takes two slides to 134. With crates at 114 and 134 the right side would
    // need 40 points, so it goes left to 94.
    const std::vector<Case> cases = {
        {"ten right of a crate: right", {114}, 124, -12, 134, 1},
        {"right above a crate, room both ways: right", {114}, 114, -9, 134, 2},
        {"two crates, more room on the left", {114, 134}, 114, -6, 94, 2},
        {"left place below 54: right", {64}, 64, -12, 84, 2},
        {"right place beyond 224: left", {214}, 214, -12, 194, 2},
        {"over the middle of three", {94, 114, 134}, 124, -12, 154, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        place(1, 244, 6);  // far right on the door: nothing passes
        for (size_t i = 0; i < c.floor.size(); ++i)
            place(static_cast<int16_t>(i + 2), c.floor[i], static_cast<int16_t>(i + 1));
        // The crate on the door was placed in slot 1 but has the largest x; sorting moves it
        // behind the floor crates before it is grabbed.
        sort_crates();
        pick_up(244);
        // Noted now because release_crate sets held_slot to 0, while the crate comes to rest in
        // this same slot.
        const int16_t slot = held_slot;
        int16_t sign = c.lands_at > c.release_x ? 1 : -1;
        film("stack-drop", {40, 100, 260, 150}, [&] {
            crane_to(134 - c.release_x);
            jaws_to(c.drop);
            const auto heard = sound_of([] { act(release_crate); });
            const auto expected = expected_sound([&] {
                play_macro("mbl32n20n21");
                int k = 11;
                // The crate falls in steps of 3 until its top is at 123, where its lowest row,
                // 134, rests on the crate beneath. From drop -12 that is two tones, 275 and 300
                // Hz; from -6 it is already there and no tone sounds.
                for (int top = 129 + c.drop; top < 123; top += 3) tone(25 * k++, 2);
                play_macro("mbl64n45");
                // There is one tone fewer than slides. The four tones after it match the way from
                // 123 down to the floor at 135 in steps of 3.
                for (int s = 1; s < c.slid; ++s) tone(60 * s + 1200, 2);
                for (int i = 11; i <= 14; ++i) tone(20 * i, 2);
                play_macro("mbl58n40");
            });
            EXPECT_EQ(heard, expected);
        });
        EXPECT_EQ(slides, c.slid);
        EXPECT_EQ(fall_shift, sign * 10 * c.slid);
        EXPECT_EQ(crate_x[slot], c.lands_at);
        EXPECT_EQ(crate_number[slot], 6);
        EXPECT_EQ(held_slot, 0);
        EXPECT_EQ(jaws_closed, 0);
        EXPECT_TRUE(crate_shown(6, c.lands_at, 135));
        for (size_t i = 0; i < c.floor.size(); ++i)
            EXPECT_TRUE(crate_shown(static_cast<int16_t>(i + 1), c.floor[i], 135));
        // The jaws buffer holds the open jaws again: taking them away leaves black.
        act(erase_crane);
        EXPECT_EQ(lit({jaw_x + 1, 101, jaw_x + 20, 116 + jaw_drop + 12}), 0);
    }
}

TEST_P(DepotMachinery, OnlyTheWantedCratePassesTheTrapDoor) {
    struct Case {
        const char* name;
        int16_t job, needed, number, release_x;
        int16_t on_door;  // a crate lying on the door, or 0
        bool passes;
    };
    // The wanted crate depends on the job: the smallest in ORDER, needed_number in the sums, any
    // of the right kind in EVEN and ODD. It passes from 244, 254 or 264 alike, but not while
    // another crate lies on the door.
    const std::vector<Case> cases = {
        {"ORDER, the smallest, at 254", 4, 0, 3, 254, 0, true},
        {"ORDER, the smallest, at 244", 4, 0, 3, 244, 0, true},
        {"ORDER, the smallest, at 264", 4, 0, 3, 264, 0, true},
        {"ORDER, not the smallest", 4, 0, 5, 254, 0, false},
        {"ADD, the answer", 2, 7, 7, 254, 0, true},
        {"SUB, not the answer", 1, 4, 7, 244, 0, false},
        {"EVEN, an even crate", 5, 0, 8, 264, 0, true},
        {"EVEN, an odd crate", 5, 0, 7, 254, 0, false},
        {"ODD, an odd crate", 6, 0, 7, 244, 0, true},
        {"ODD, an even crate", 6, 0, 2, 264, 0, false},
        {"wanted, but a crate lies on the door at 264", 6, 0, 7, 244, 264, false},
        {"wanted, but a crate lies on the door at 244", 5, 0, 8, 264, 244, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        operation = c.job;
        // The other crate: smaller in ORDER, of the wanted kind in EVEN and ODD.
        place(1, 54, c.job == 4 ? (c.number != 3 ? 3 : 9) : c.job == 5 ? 2 : 1);
        place(2, 154, c.number);
        if (c.on_door) place(3, c.on_door, 1);
        pick_up(154);
        // The grab itself writes needed_number in ORDER, so that job keeps the value found there;
        // for the others it is set after pick_up, where the grab can no longer change it.
        if (c.job != 4) needed_number = c.needed;
        const int16_t slot = held_slot, gone = crates_gone, done = delivered;
        film("door", {230, 100, 319, 183}, [&] { drop_at(c.release_x); });
        EXPECT_EQ(held_slot, 0);
        if (c.passes) {
            // A crate that passed leaves its slot empty and uses up the wanted number; a refused
            // one stays on the door at the place where it was let go.
            EXPECT_EQ(crate_x[slot], EMPTY_SLOT);
            EXPECT_EQ(crates_gone, gone + 1);
            EXPECT_EQ(delivered, done + 1);
            EXPECT_EQ(needed_number, EMPTY_SLOT);
            EXPECT_EQ(lit({235, 126, 275, 146}), 0);
        } else {
            EXPECT_EQ(crate_x[slot], c.release_x);
            EXPECT_EQ(crate_number[slot], c.number);
            EXPECT_EQ(crates_gone, gone);
            EXPECT_EQ(delivered, done);
            EXPECT_TRUE(crate_shown(c.number, c.release_x, 135));
        }
        // The door is shut again and its flap gone.
        for (int x = 252; x <= 275; ++x) EXPECT_EQ(pixel(x, 150), LIGHTRED) << x;
        EXPECT_EQ(lit({279, 150, 281, 173}), 0);
        operation = 4;
    }
}

TEST_P(DepotMachinery, AWantedCrateDriftsOverTheGapAndIsSetDownInTheRow) {
    // Drop 0 lets the crate fall from above, while at 6 its top is already at 135, level with
    // crates on the floor. Both must end the same way.
    for (int drop : {0, 6})  // from above the floor, or standing on the shut door
        for (int16_t x : {244, 254, 264}) {
            SCOPED_TRACE(testing::Message() << x << " from " << drop);
            set_scene();
            place(1, 154, 3);
            pick_up(154);
            drop_at(x, drop);
            // ORDER: the first crate of the row stands at 95 on the lower floor.
            EXPECT_TRUE(crate_shown(3, 94, 168));
            EXPECT_EQ(lit({250, 158, 270, 179}), 0);
            // The row starts at 94 and grows by 20 for each crate, so the next carry is 20 shorter
            // than the 160 set at the start. A crate let go at 244 has drifted by 10 and one from
            // 264 by -10, both to 254.
            EXPECT_EQ(carry_distance, 140);
            EXPECT_EQ(fall_shift, x == 254 ? 0 : 254 - x);
        }
}

TEST_P(DepotMachinery, ADeliverySoundsAsItShould) {
    struct Case {
        int16_t x;
        int16_t job;
    };
    for (const Case c : {Case{254, 4}, Case{244, 4}, Case{264, 6}, Case{254, 2}}) {
        SCOPED_TRACE(testing::Message() << c.x << " job " << c.job);
        set_scene();
        operation = c.job;
        if (c.job == 2) draw_truck();
        place(1, 154, 3);
        pick_up(154);
        // Set for every job after the grab; crate 3 is then the wanted one in the sums, and in ODD
        // it passes by its kind.
        needed_number = 3;
        crane_to(134 - c.x);
        jaws_to(-12);
        Sound heard;
        film(c.job == 2 ? "truck" : "delivery", {70, 100, 319, 183},
             [&] { heard = sound_of([] { act(release_crate); }); });
        const bool truck = c.job <= 3;
        const auto expected = expected_sound([&] {
            play_macro("mbl32n20n21");
            int k = 10;
            // Seventeen steps of 3 take the crate from the jaws at the top down through the door,
            // with tones from 220 to 540 Hz. On the way, at level 3, a crate from 264 sounds n45
            // twice and the others once.
            for (int level = -12; level <= 36; level += 3) {
                if (level == 6) play_macro("mbl64n40");
                if (level == 3) {
                    if (c.x == 264) play_macro("mbl64n45");
                    play_macro("mbl64n45");
                }
                tone(static_cast<uint16_t>(20 * ++k), 2);
            }
            play_macro("mbl58n40");
            for (int i = 0; i < 14; ++i) {
                play_macro("mfl45n15");
                tone(150, 1);
            }
            for (int i = 0; i < 5; ++i) play_macro("mfl45n35p48");
            for (int i = 0; i < 5; ++i) play_macro("mfl45n18p24");
            // The way out counts both ends, so 160 gives 17 steps and the truck's 60 gives 7. The
            // way back has one step fewer, 16 or 6.
            const int carry = truck ? 60 : 160;
            for (int o = 0; o <= carry; o += 10) {
                play_macro("mfl45n28p48n25p48");
                tone(200, 1);
            }
            // Nine steps lower the crate to its place in the row; a truck is loaded without them.
            if (!truck)
                for (int y = 156; y <= 164; ++y) play_macro("mfl45n11p24");
            platform::delay_ms(300);
            for (int e = carry; e > 9; e -= 10) {
                play_macro("mfl45n28p48n25");
                tone(200, 1);
            }
            if (truck)
                for (int i = 1; i <= 16; ++i) {
                    play_macro("MFL64N28N29");
                    tone(static_cast<uint16_t>(25 * (20 + i)), 2);
                }
        });
        EXPECT_EQ(heard, expected);
        // Has to be checked before set_scene below, which sets delivered back to 0.
        EXPECT_EQ(delivered, 1);
        // The forklift is home again.
        const pc::Screen now = pc.machine.screen;
        // A fresh scene supplies the picture of the forklift at home; the screen after the
        // delivery is then put back to be compared with it.
        set_scene();
        const auto home = region({271, 159, 314, 179});
        pc.machine.screen = now;
        EXPECT_EQ(region({271, 159, 314, 179}), home);
        operation = 4;
    }
}

TEST_P(DepotMachinery, TheTruckTakesTheAnswerAway) {
    operation = 2;
    draw_truck();
    glyph_y = 157;
    const int16_t bed[] = {4, -2, 3, -3};
    for (int i = 0; i < 4; ++i) {
        // The load stands at 116, 136, 156 and 176, with tops at 158, one below glyph_y.
        glyph_x = static_cast<int16_t>(116 + 20 * i);
        draw_crate(bed[i]);
    }
    place(1, 154, 7);
    needed_number = 7;
    pick_up(154);
    crane_to(134 - 254);
    // When the truck starts off (its first tone), the answer stands on its bed.
    bool looked = false;
    bool answer_on_bed = false, first_on_bed = false;
    pc.host.on_sound([&](uint64_t, uint32_t hz) {
        // 525 Hz is the first tone of the drive. By then the truck has moved one step of 10 to the
        // left, so the crate drawn at 116 is looked for at 106. The flag keeps later sounds from
        // repeating the look.
        if (hz != 25 * 21 || looked) return;
        looked = true;
        answer_on_bed = crate_shown(7, 184, 158);
        first_on_bed = crate_shown(4, 106, 158);
    });
    act(release_crate);
    pc.host.on_sound(nullptr);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(answer_on_bed);
    EXPECT_TRUE(first_on_bed);
    EXPECT_EQ(lit({72, 158, 230, 179}), 0);  // the truck has gone through the wall
    EXPECT_EQ(delivered, 1);
    operation = 4;
}

TEST_P(DepotMachinery, TheRowOfDeliveredCratesSlidesAwayWhenFull) {
    for (int16_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        place(1, 154, n);
        pick_up(154);
        film(n == 5 ? "row" : "row-other", {70, 150, 319, 183}, [] { drop_at(254); });
        EXPECT_EQ(delivered, n);
        // A delivered crate lands at 254 minus the carry distance: 160 gives 94 for the first, 140
        // gives 114 for the second. After the fifth the distance becomes 180, so the sixth stands
        // at 74, where a new row begins.
        if (n < 5) {
            for (int16_t m = 1; m <= n; ++m)
                EXPECT_TRUE(crate_shown(m, 74 + 20 * m, 168)) << "crate " << m;
            EXPECT_EQ(carry_distance, 160 - 20 * n);
        } else if (n == 5) {
            // Twelve steps of 10 take the whole row, and the forklift behind
            // it, through the wall; nothing of them stays by the wall.
            EXPECT_EQ(lit({71, 158, 230, 179}), 0);
            EXPECT_EQ(carry_distance, 180);
        } else {
            EXPECT_TRUE(crate_shown(6, 74, 168));
        }
        act(crane_up);
        crane_to(0);
    }
}

TEST_P(DepotMachinery, TheTractorPushesTheCratesUpToTheDoor) {
    struct Case {
        const char* name;
        std::vector<int16_t> before, after;
        int pushes;
    };
    // The row is pushed until its last crate is at 224; crates already there or on the door are
    // left alone. With the floor empty the tractor still makes its full 18 steps. Three crates
    // fill 184 to 224, so it turns back four steps sooner, after 14.
    const std::vector<Case> cases = {
        {"a touching pair and one more", {54, 74, 134}, {184, 204, 224}, 14},
        {"three apart", {54, 114, 214}, {184, 204, 224}, 14},
        {"none", {}, {}, 18},
        {"one near the door", {214}, {224}, 18},
        {"one at 224 stays", {224}, {224}, 18},
        {"one on the door stays", {244}, {244}, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_scene();
        act(crane_up);
        for (size_t i = 0; i < c.before.size(); ++i)
            place(static_cast<int16_t>(i + 1), c.before[i], static_cast<int16_t>(i + 2));
        const pc::Screen start = pc.machine.screen;
        Sound heard;
        film("push", {0, 120, 319, 150}, [&] { heard = sound_of([] { act(tractor_push); }); });
        const auto expected = expected_sound([&] {
            // The counter is shared by both ways: after 18 pushes it stands at 28, so the tone
            // tops out at 280 Hz and the way home starts at 270 and ends at 100.
            int k = 10;
            for (int i = 0; i < c.pushes; ++i) {
                play_macro("MFL64N20P48N33P48");
                tone(static_cast<uint16_t>(10 * ++k), 3);
            }
            for (int i = 0; i < c.pushes; ++i) {
                play_macro("MFL64N20P48N33P48");
                tone(static_cast<uint16_t>(10 * --k), 3);
            }
        });
        EXPECT_EQ(heard, expected);
        // tractor_shift is left at the turning point and not cleared on the way home.
        EXPECT_EQ(tractor_shift, 10 * c.pushes);
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(crate_x[i + 1], c.after[i]);
            EXPECT_TRUE(crate_shown(static_cast<int16_t>(i + 2), c.after[i], 135));
        }
        // The tractor is home; the floor between holds the crates only.
        pc::Screen now = pc.machine.screen;
        EXPECT_EQ(region({3, 126, 44, 146}), [&] {
            // region reads the live screen, so the starting one is put in its place briefly. It is
            // restored inside the lambda, which makes the order in which the two arguments are
            // evaluated irrelevant.
            pc.machine.screen = start;
            auto r = region({3, 126, 44, 146});
            pc.machine.screen = now;
            return r;
        }());
        int crate_points = 0;
        for (int16_t x : c.after) crate_points += lit({x + 1, 135, x + 20, 146});
        // The strip begins right of the tractor's home. Equal counts mean that no wheel, exhaust
        // or old crate edge is left between the crates.
        EXPECT_EQ(lit({45, 126, 317, 146}), crate_points);
    }
}

TEST_P(DepotMachinery, ReturnWhileHoldingDropsTheCrateRaisesTheJawsAndPushes) {
    place(1, 134, 4);
    jaws_to(6);
    act(crane_down);
    ASSERT_EQ(jaws_closed, 1);
    act(tractor_push);
    EXPECT_EQ(jaws_closed, 0);
    EXPECT_EQ(held_slot, 0);
    // The closed jaws were at 6, on the floor, and are raised to -6, the lowest height at which
    // they clear a crate's top.
    EXPECT_EQ(jaw_drop, -6);
    EXPECT_EQ(crate_x[1], 224);
    EXPECT_EQ(crate_number[1], 4);
    EXPECT_TRUE(crate_shown(4, 224, 135));
    // Jaws hanging higher stay where they are.
    act(crane_up);
    act(tractor_push);
    EXPECT_EQ(jaw_drop, -12);
}

TEST_P(DepotMachinery, TheClearingPushTakesEverythingOffTheRightEdge) {
    act(crane_up);
    place(1, 54, 3);
    place(2, 74, 5);
    place(3, 134, 8);
    place(4, 264, 1);
    operation = 14;
    film("clearing", {0, 120, 319, 150}, [] { act(tractor_push); });
    EXPECT_EQ(operation, 4);
    // The count becomes 5 although four crates were placed, so it is not the number of crates
    // pushed off; it goes with five empty slots.
    EXPECT_EQ(crates_gone, 5);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(crate_number[s], EMPTY_SLOT);
    EXPECT_EQ(lit({2, 126, 317, 146}), 0);
}

TEST_P(DepotMachinery, APushInATruckJobAfterThreeDeliveriesBringsANewLoad) {
    operation = 2;
    problem_op = 2;
    crates_gone = 3;
    place(1, 114, 4);
    place(2, 174, 6);
    act(crane_up);
    act(tractor_push);
    // Three crates gone means slots 3 to 5 are refilled and the count starts again at 0, with slot
    // 5 at 54. The two old crates keep slots 1 and 2 and are pushed to 204 and 224.
    EXPECT_EQ(crates_gone, 0);
    EXPECT_EQ(crate_x[5], 54);
    EXPECT_NE(crate_x[4], EMPTY_SLOT);
    EXPECT_NE(crate_x[3], EMPTY_SLOT);
    EXPECT_EQ(crate_x[1], 204);
    EXPECT_EQ(crate_x[2], 224);
    for (int s = 3; s <= 5; ++s) EXPECT_GE(crate_number[s], 2);  // ADD: no crate 1
    operation = 4;
}

// These functions work on the global slots alone, so no emulated machine or screen is set up.
// Values are left over from test to test, which is why the slots are filled before each call.
TEST(DepotSlots, SortCratesAndSlideDirection) {
    struct Case {
        std::vector<int16_t> xs;  // slots 1..5
        int16_t held;
        std::vector<int16_t> sorted;
        int16_t held_after;
    };
    const std::vector<Case> cases = {
        {{214, 54, 999, 134, 999}, 0, {54, 134, 214, 999, 999}, 0},
        {{999, 74, 54, 999, 94}, 1, {54, 74, 94, 999, 999}, 4},
        {{54, 74, 94, 114, 134}, 0, {54, 74, 94, 114, 134}, 0},
    };
    for (const Case& c : cases) {
        crate_x[0] = crate_x[6] = EMPTY_SLOT;
        for (int s = 1; s <= 5; ++s) {
            crate_x[s] = c.xs[s - 1];
            crate_number[s] = static_cast<int16_t>(c.xs[s - 1] + 1);  // numbers go along
        }
        // The held slot is an empty one, and sorting gathers the empty slots at the end. With
        // three crates on the floor a held slot 1 therefore becomes 4, the first empty one; 0, for
        // nothing held, stays 0.
        held_slot = c.held;
        sort_crates();
        for (int s = 1; s <= 5; ++s) {
            EXPECT_EQ(crate_x[s], c.sorted[s - 1]);
            EXPECT_EQ(crate_number[s], c.sorted[s - 1] + 1);
        }
        EXPECT_EQ(held_slot, c.held_after);
    }

    struct Slide {
        std::vector<int16_t> xs;
        int16_t slot, jaw;
        int16_t direction;
    };
    // Jaws off to one side of the crate decide the direction. Right above it, the nearer free
    // place wins, and right wins a tie. Free places must lie within 54 to 224: from 64 the left
    // one would be 44, and from 214 the right one would be 234. Over 114 with crates at 74 and
    // 134, the place 94 between them is nearer than 154, so it goes left.
    const std::vector<Slide> slides_table = {
        {{114}, 1, 124, 1},        {{114}, 1, 104, -1},
        {{114}, 1, 114, 1},  // equal room: right
        {{114, 134}, 1, 114, -1},  {{114, 134}, 2, 134, 1},
        {{64}, 1, 64, 1},                                            // no room left of 54
        {{214}, 1, 214, -1},                                         // no room right of 224
        {{54, 74, 134}, 2, 84, 1}, {{94, 134, 154, 174}, 1, 94, 1},  // a gap of 40 is room
        {{114, 154}, 1, 124, 1},   {{74, 114, 134}, 2, 114, -1},
    };
    for (const Slide& c : slides_table) {
        for (int s = 0; s <= 6; ++s) crate_x[s] = EMPTY_SLOT;
        for (size_t i = 0; i < c.xs.size(); ++i) crate_x[i + 1] = c.xs[i];
        jaw_x = c.jaw;
        EXPECT_EQ(slide_direction(c.slot), c.direction) << "jaw " << c.jaw << " slot " << c.slot;
    }
}

}  // namespace
