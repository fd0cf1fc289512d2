// FREIGHT DEPOT's flow: loads, truck problems, the parity check and the tally,
// and whole games played by a headless player to the win at fifteen in every
// job, with wrong drops, ESC, the job card, the keys and the stick.
#include "depot/depot_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "depot/depot_state.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "shell/games.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "support/screen_text.h"
#include "support/shots.h"
#include "support/sound_state.h"
#include "support/test_pc.h"
#include "toolkit/canvas.h"
#include "toolkit/display.h"
#include "toolkit/utils.h"

using testing_support::adapter_config;
using testing_support::shot;
using testing_support::TestPc;

namespace {

// Where the jaws must be to drop a crate at the door: offset -120, twelve steps of 10 to the right
// of the start at 134.
constexpr uint16_t DOOR_X = 254;

int16_t floor_count() {
    int16_t n = 0;
    // Slots 1 to 5 hold the floor's crates, and 0 and 6 are end slots that stay empty. An empty
    // slot's number is EMPTY_SLOT, which lies above 100.
    for (int s = 1; s <= 5; ++s)
        if (crate_number[s] <= 100) ++n;
    return n;
}

int16_t smallest_on_floor() {
    int16_t m = EMPTY_SLOT;
    // EMPTY_SLOT is larger than a crate's number, so empty slots never win, and a bare floor gives
    // EMPTY_SLOT itself.
    for (int s = 1; s <= 5; ++s) m = std::min(m, crate_number[s]);
    return m;
}

// Would the job let this number through the door now?
bool wanted(int16_t n) {
    // Must come before the switch. On a bare floor an empty slot would equal the smallest number,
    // and in the parity jobs it would pass as even or odd.
    if (n > 100) return false;
    switch (operation) {
        case 1:
        case 2:
        case 3:
            return n == needed_number;
        case 4:
            return n == smallest_on_floor();
        case 5:
            return n % 2 == 0;
        case 6:
            return n % 2 == 1;
        default:
            return false;
    }
}

// Plays the depot headlessly: whenever the game sits in its key wait, it
// types one key word that takes the chosen crate to the door.
class DepotPlayer {
   public:
    // Picks the crate to carry (a slot 1..5), or 0 for "none: push".
    using Pick = std::function<int(void)>;
    // Before each key: the turn number; return a key word to type instead, or 0.
    using Override = std::function<uint16_t(int turn)>;

    explicit DepotPlayer(hosts::HeadlessHost& host) : host_(host) {}
    // Callbacks already queued at the host still hold a pointer to this player. Ending the run
    // makes them return without using it.
    ~DepotPlayer() { stop(); }

    void start() {
        // A new run number makes ticks left over from an earlier game stale, so two chains never
        // type at once.
        ++*run_;
        turn_ = 0;
        last_idles_ = host_.idle_count();
        schedule();
    }
    void stop() { ++*run_; }
    int turns() const { return turn_; }

    // The default choice is the first slot whose crate the job accepts. The result 0 makes the
    // player press ENTER, which brings the tractor.
    Pick pick = [] {
        for (int s = 1; s <= 5; ++s)
            if (wanted(crate_number[s])) return s;
        return 0;
    };
    // Asked before next_key. This hook, on_turn and pick stay set from one play() to the next
    // until a test replaces them.
    Override override_key;
    std::function<void(int turn)> on_turn;
    int16_t carried = EMPTY_SLOT;  // the number of the crate last grabbed

    // The player's own next key.
    uint16_t next_key() {
        // The offset counts to the left, so -120 gives 254, the door.
        const int16_t jx = static_cast<int16_t>(134 - crane_offset);
        // Carrying has a fixed order: up to -12 first, so that the held crate passes over those on
        // the floor, then across to the door, then SPACE to let go.
        if (jaws_closed) {
            if (jaw_drop > -12) return KEY_UP;
            if (jx < DOOR_X) return KEY_RIGHT;
            if (jx > DOOR_X) return KEY_LEFT;
            return KEY_SPACE;
        }
        // The pick is made anew at each key, as slots can shift between turns. It therefore has to
        // settle on the same crate while the crane travels.
        const int s = pick();
        if (s == 0) return KEY_ENTER;
        const int16_t x = crate_x[s];
        if (jx != x) {
            // Low jaws are raised before going sideways. One KEY_UP takes them to the top, so this
            // branch runs once per trip.
            if (jaw_drop > 0) return KEY_UP;
            return jx < x ? KEY_RIGHT : KEY_LEFT;
        }
        // At drop 6 the next KEY_DOWN grabs. The number is noted now because the crate leaves its
        // slot with the grab.
        if (jaw_drop == 6) carried = crate_number[s];
        return KEY_DOWN;
    }

   private:
    void schedule() {
        // The callback takes a share of the counter and a copy of its present value. If start() or
        // stop() has counted on since, the two differ and the chain ends, as only tick() schedules
        // again.
        host_.at(host_.now_ms() + every_ms_, [this, token = run_, run = *run_](pc::Machine& m) {
            if (*token == run) tick(m);
        });
    }
    void tick(pc::Machine& m) {
        const uint64_t idles = host_.idle_count();
        // The game counts as waiting for a key if the host idled through nearly the whole
        // interval: 19 idles in 20 ms are enough, 18 are not. The buffer must also be empty, so
        // that a key is never typed before the last one was taken.
        const bool polling = idles - last_idles_ + 1 >= every_ms_ && !m.keyboard.available();
        // Updated at each tick, also when no key is typed, so the next test looks at one interval
        // only and not at idles from an earlier wait.
        last_idles_ = idles;
        if (polling) {
            // Runs before the key is chosen, so it sees the state that the previous key left
            // behind.
            if (on_turn) on_turn(turn_);
            uint16_t key = override_key ? override_key(turn_) : 0;
            if (key == 0) key = next_key();
            m.keyboard.push_word(key);
            ++turn_;
        }
        // Goes on even while the game is busy, or the player would fall silent at the first
        // animation.
        schedule();
    }

    hosts::HeadlessHost& host_;
    const uint64_t every_ms_ = 20;
    uint64_t last_idles_ = 0;
    // Shared with the queued callbacks, so the counter they check is still there when the player
    // itself is gone.
    std::shared_ptr<int> run_ = std::make_shared<int>(0);
    int turn_ = 0;
};

class Depot : public testing::Test {
   protected:
    explicit Depot(pc::Adapter adapter = pc::Adapter::ega)
        : pc(adapter_config(adapter)), player(pc.host) {
        display_init();
        testing_support::reset_sound_state();
        // A fixed seed makes the loads and problems the same on each run. Tests that need other
        // loads seed again.
        random_seed(7);
        // The game keeps its state in globals, so values left by an earlier test are overwritten
        // here.
        operation = 1;
        top_number = 10;
        joystick = 0;
        joy_input = 0;
        abort_flag = 0;
        current_game = 3;
        // With Num Lock off, the keypad gives arrows instead of digits.
        pc.machine.keyboard.flags &= static_cast<uint16_t>(~pc::shift_flag::num_lock);
        // Two hours of the host's time, 7,200,000 ms, as a limit for a game that never returns.
        // play() reports the resulting ProgramExit as a failure.
        pc.host.set_end_ms(2 * 3600 * 1000);
        // The count before the game, against which play() checks that depot_game has freed its
        // image buffers.
        buffers_before = area_buffers_live().size();
    }
    ~Depot() override {
        abort_flag = 0;
        joystick = 0;
    }

    void play() {
        // ESC leaves this flag at 1, and a test may play several games in a row.
        abort_flag = 0;
        player.start();
        try {
            depot_game();
        } catch (const pc::ProgramExit& e) {
            ADD_FAILURE() << "the game did not end (status " << e.status << ")";
        }
        // Comes after the catch, so that the player is stopped whichever way the game ended.
        player.stop();
        EXPECT_EQ(area_buffers_live().size(), buffers_before) << "image buffers left";
    }

    // A floor for the routines called alone: slots with these numbers from x 54, 20 apart.
    static void set_floor(std::vector<int16_t> numbers) {
        // Clears the end slots 0 and 6 too, as a previous test may have left values in them.
        for (int s = 0; s <= 6; ++s) {
            crate_x[s] = EMPTY_SLOT;
            crate_number[s] = EMPTY_SLOT;
        }
        // The first number goes to slot 1 at 54, the fifth to slot 5 at 134. Give at most five, or
        // the end slot is overwritten. EMPTY_SLOT in the list leaves a slot without a number,
        // though its x is set.
        for (size_t i = 0; i < numbers.size(); ++i) {
            crate_x[i + 1] = static_cast<int16_t>(54 + 20 * i);
            crate_number[i + 1] = numbers[i];
        }
    }

    TestPc pc;
    // Declared after pc because it keeps a reference to pc's host: it is built later and destroyed
    // earlier.
    DepotPlayer player;
    size_t buffers_before = 0;
};

TEST_F(Depot, FullLoadsStandFromFiftyFourWithDistinctNumbersInRange) {
    struct Case {
        int16_t problem_op, top, lowest;
    } cases[] = {{1, 6, 1}, {2, 6, 2}, {3, 6, 1}, {1, 12, 1}, {2, 20, 2}, {3, 9, 1}};
    // Problem 1 subtracts, 2 adds and 3 mixes both. Adding needs numbers from 2 up, so with a top
    // of 6 the five crates must be exactly 2 to 6.
    for (const Case& c : cases) {
        std::set<int16_t> seen;
        for (uint16_t seed = 1; seed <= 40; ++seed) {
            random_seed(seed);
            problem_op = c.problem_op;
            top_number = c.top;
            set_floor({});
            // Five crates gone from a bare floor asks new_load for a full load.
            crates_gone = 5;
            new_load();
            EXPECT_EQ(crates_gone, 0);
            // New crates are laid from slot 5 at the left end towards slot 1, so x grows as the
            // slot number falls.
            EXPECT_EQ(crate_x[5], 54);
            std::set<int16_t> numbers;
            for (int s = 5; s >= 1; --s) {
                const int16_t n = crate_number[s];
                EXPECT_GE(n, c.lowest);
                EXPECT_LE(n, c.top);
                numbers.insert(n);
                seen.insert(n);
                if (s < 5) {
                    // A step of 20 is a crate's own width, so neighbours may touch but never
                    // overlap.
                    const int16_t step = static_cast<int16_t>(crate_x[s] - crate_x[s + 1]);
                    EXPECT_TRUE(step == 20 || step == 30 || step == 40) << step;
                }
            }
            EXPECT_EQ(numbers.size(), 5u) << "seed " << seed;
            // The farthest possible place: 54 plus four steps of 40. A crate there ends at 234,
            // short of the door at 254.
            EXPECT_LE(crate_x[1], 214);
            EXPECT_EQ(crate_x[0], EMPTY_SLOT);
            EXPECT_EQ(crate_x[6], EMPTY_SLOT);
        }
        // ADD never has a crate 1; the others do, sooner or later.
        EXPECT_EQ(seen.count(1) != 0, c.lowest == 1) << "problem_op " << c.problem_op;
    }
}

TEST_F(Depot, PartLoadFillsTheEmptySlotsAndAvoidsTheFloorsNumbers) {
    for (uint16_t seed = 1; seed <= 30; ++seed) {
        random_seed(seed);
        problem_op = 1;
        top_number = 6;
        set_floor({});
        crate_x[1] = 204;
        crate_number[1] = 3;
        crate_x[2] = 224;
        crate_number[2] = 5;
        // Tells new_load how many crates are missing. It has to agree with the three slots that
        // set_floor left empty.
        crates_gone = 3;
        new_load();
        EXPECT_EQ(crates_gone, 0);
        EXPECT_EQ(crate_x[1], 204);
        EXPECT_EQ(crate_number[1], 3);
        EXPECT_EQ(crate_number[2], 5);
        // A part load starts at 54 again, to the left of the two crates that stayed.
        EXPECT_EQ(crate_x[5], 54);
        EXPECT_GT(crate_x[4], crate_x[5]);
        EXPECT_GT(crate_x[3], crate_x[4]);
        for (int s : {3, 4}) {
            EXPECT_NE(crate_number[s], 3);
            EXPECT_NE(crate_number[s], 5);
        }
        EXPECT_NE(crate_number[3], crate_number[4]);
        EXPECT_NE(crate_number[3], crate_number[5]);
        EXPECT_NE(crate_number[4], crate_number[5]);
    }
}

TEST_F(Depot, TruckProblemsAnswerACrateOnTheFloor) {
    struct Case {
        int16_t problem_op;
        std::vector<int16_t> floor;
        int16_t top;
    } cases[] = {{1, {1, 2, 3, 4, 5}, 6},
                 {2, {2, 3, 4, 5, 6}, 6},
                 {3, {1, 4, 7, 9, 10}, 10},
                 {1, {EMPTY_SLOT, 8, EMPTY_SLOT, 12, EMPTY_SLOT}, 12},
                 {3, {1, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT}, 6}};
    for (const Case& c : cases) {
        std::set<int16_t> ops;
        for (uint16_t seed = 1; seed <= 60; ++seed) {
            random_seed(seed);
            problem_op = c.problem_op;
            operation = c.problem_op;
            top_number = c.top;
            set_floor(c.floor);
            // Cleared first, so that an answer left over from the previous seed cannot pass for a
            // new one.
            needed_number = EMPTY_SLOT;
            new_truck_problem();
            ASSERT_NE(needed_number, EMPTY_SLOT);
            // The floor lists contain EMPTY_SLOT as well, so the assertion above is needed to keep
            // it from being found here as an answer.
            EXPECT_NE(std::find(c.floor.begin(), c.floor.end(), needed_number), c.floor.end());
            ops.insert(truck_op);
            // The problem is built backwards from the crate: for 7 the truck may show 3 + 4, or 9
            // - 2 if the top number allows 9. A sum has no zero term, while a difference may take
            // away 0.
            if (truck_op == 2) {
                EXPECT_EQ(truck_first + truck_second, needed_number);
                EXPECT_GE(truck_first, 1);
                EXPECT_GE(truck_second, 1);
            } else {
                EXPECT_EQ(truck_first - truck_second, needed_number);
                EXPECT_LE(truck_first, c.top);
                EXPECT_GE(truck_second, 0);
            }
            if (c.problem_op != 3) {
                EXPECT_EQ(truck_op, c.problem_op);
            }
            // Two terms of at least 1 make 2 or more, so for crate 1 a MIXED job has to fall back
            // on subtraction.
            if (needed_number == 1) {
                EXPECT_EQ(truck_op, 1) << "1 is never a sum of two";
            }
        }
        // Leaves out the floor with only crate 1, where MIXED has no choice. On the other MIXED
        // floor, 60 seeds must bring up both kinds.
        if (c.problem_op == 3 && c.floor[1] != EMPTY_SLOT) {
            EXPECT_EQ(ops.size(), 2u) << "MIXED asks both";
        }
    }
}

TEST_F(Depot, SubtractionForTheHighestNumberTakesAwayNothing) {
    problem_op = operation = 1;
    top_number = 9;
    // Five equal crates take chance out of the choice. With 9 as both answer and top number, the
    // only difference is 9 - 0.
    set_floor({9, 9, 9, 9, 9});
    new_truck_problem();
    EXPECT_EQ(needed_number, 9);
    EXPECT_EQ(truck_first, 9);
    EXPECT_EQ(truck_second, 0);
}

TEST_F(Depot, ParityCheckEndsTheLoadWhenNoWantedCrateIsLeft) {
    struct Case {
        int16_t op;
        std::vector<int16_t> floor;
        int16_t even, odd, gone;
    } cases[] = {
        {5, {1, 3, 5, 7, 9}, 0, 1, 5},
        {5, {1, 3, 4, EMPTY_SLOT, EMPTY_SLOT}, 1, 1, 2},
        {6, {2, 4, 6, EMPTY_SLOT, EMPTY_SLOT}, 1, 0, 5},
        {6, {2, 4, 6, 8, 9}, 1, 1, 2},
        {5, {EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT}, 0, 0, 5},
        {4, {1, 3, 5, 7, 9}, 0, 1, 2},  // only EVEN and ODD end a load by parity
    };
    // The preset 2 shows whether parity_check stepped in. It stays when a wanted crate is left or
    // the job is not a parity job, and becomes 5, the value for a full load, when none is left.
    for (const Case& c : cases) {
        operation = c.op;
        set_floor(c.floor);
        crates_gone = 2;
        parity_check();
        EXPECT_EQ(even_present, c.even);
        EXPECT_EQ(odd_present, c.odd);
        EXPECT_EQ(crates_gone, c.gone);
    }
}

TEST_F(Depot, TallyMarksGroupFiveAndCountToFifteen) {
    // A red ground to draw on, so that the black marks can be told apart by pixel.
    box(4, 150, 66, 177, LIGHTRED, 1, 0);
    operation = 1;
    delivered = 0;
    const auto black = [&](int x, int y) { return pc.machine.screen.get(x * scale_x, y) == BLACK; };
    for (int n = 1; n <= 15; ++n) {
        tally_mark();
        ASSERT_EQ(delivered, n);
        // Each group of five is 20 wide and starts at 10, 30 or 50. For n = 7, x0 is 30 and k is
        // 2, so two bars are due. When k is 0 the group is complete.
        const int x0 = 20 * ((n - 1) / 5) + 10, k = n % 5;
        for (int j = 1; j <= 4; ++j) {
            // The fifth mark adds no bar but a stroke across the four, so a complete group still
            // shows bars 1 to 4.
            const bool bar = k == 0 || j <= k;
            EXPECT_EQ(black(x0 + 4 * j - 4, 164), bar) << n << " bar " << j;
            EXPECT_EQ(black(x0 + 4 * j - 3, 174), bar) << n << " bar " << j;
        }
        // The slanting stroke crosses the gap between the second and third bars.
        bool stroke = false;
        // Bars two and three are probed at x0 + 4 to 5 and x0 + 8 to 9, so black in columns 6 or 7
        // can only be the stroke. Row 165 above it must stay red.
        for (int y = 168; y <= 171; ++y) stroke = stroke || black(x0 + 6, y) || black(x0 + 7, y);
        EXPECT_EQ(stroke, k == 0) << n;
        EXPECT_FALSE(black(x0 + 6, 165)) << n;
    }
}

TEST_F(Depot, EveryJobIsWonAtFifteenDeliveries) {
    for (int16_t op = 1; op <= 6; ++op) {
        SCOPED_TRACE(testing::Message() << "operation " << op);
        operation = op;
        // Adding gets the smallest range, where a full load has just the numbers 2 to 6. The other
        // jobs have more to choose from.
        top_number = op == 2 ? 6 : 12;
        random_seed(static_cast<uint16_t>(op * 11));
        std::vector<int16_t> delivered_numbers;
        int16_t last_delivered = 0, min_floor = 5;
        // The hook refers to locals of this pass of the loop, so it is set again for each job
        // before play().
        player.on_turn = [&](int turn) {
            // Every turn: the floor is never out of crates the job can use.
            EXPECT_LT(crates_gone, operation <= 3 ? 3 : 5);
            // A crate in the jaws is in no slot, so closed jaws count as having something to do.
            bool any = jaws_closed != 0;
            for (int s = 1; s <= 5; ++s) any = any || wanted(crate_number[s]);
            EXPECT_TRUE(any);
            if (operation <= 3 && needed_number != EMPTY_SLOT) {
                EXPECT_EQ(truck_op == 2 ? truck_first + truck_second : truck_first - truck_second,
                          needed_number);
            }
            // A delivery is noticed at the first turn after it. The player has not grabbed again
            // by then, so carried still names the delivered crate.
            if (delivered != last_delivered) {
                delivered_numbers.push_back(player.carried);
                last_delivered = delivered;
                // The truck jobs refill the floor after every third delivery.
                if (operation <= 3 && delivered % 3 == 0) {
                    EXPECT_EQ(floor_count(), 5);
                    // Exactly one crate at 54 shows that the new part load was laid from the left
                    // end.
                    EXPECT_EQ(std::count(crate_x + 1, crate_x + 6, 54), 1);
                }
            }
            min_floor = std::min<int16_t>(min_floor, floor_count());
            if (turn == 60) shot(pc.machine.screen, "depot_play_" + std::to_string(op));
        };
        play();
        EXPECT_EQ(abort_flag, 0);
        EXPECT_EQ(delivered, 15);
        EXPECT_EQ(operation, op) << "the clearing push gives the job back";
        EXPECT_EQ(delivered_numbers.size(), 14u);  // the 15th ends the game before a turn
        for (int16_t n : delivered_numbers) {
            if (op == 5 || op == 6) {
                EXPECT_EQ(n % 2, op == 5 ? 0 : 1);
            }
        }
        if (op <= 3) {
            // Five crates less the three that go before a refill.
            EXPECT_GE(min_floor, 2);
        }
        // The praise board has risen two more steps of 4 since the praise was written on row 18.
        std::string word;
        // Row 18 begins at pixel row 17 * 8 = 136. Two rises of 4 bring the text to 128, where its
        // nine characters are read one by one from column 16.
        for (int i = 0; i < 9; ++i)
            word += testing_support::text_at_device(pc.machine.screen, (16 + i) * 8 * scale_x,
                                                    17 * 8 - 8, 1, BLACK);
        const std::set<std::string> praise = {"GOOD WORK", "WELL DONE", "NICE WORK", " YOU WIN ",
                                              "GREAT JOB"};
        EXPECT_EQ(praise.count(word), 1u) << word;
        shot(pc.machine.screen, "depot_win_" + std::to_string(op));
    }
}

TEST_F(Depot, TopNumberBelowSixIsRaised) {
    operation = 4;
    top_number = 2;
    // ESC at the first key wait is enough: by then the top number has been raised and the first
    // load laid.
    player.override_key = [](int) { return static_cast<uint16_t>(KEY_ESC); };
    play();
    // Six is the least that gives five different crates when adding, which starts at 2.
    EXPECT_EQ(top_number, 6);
    // An empty slot would fail this as well, so it also proves that the load is complete.
    for (int s = 1; s <= 5; ++s) EXPECT_LE(crate_number[s], 6);
}

TEST_F(Depot, WrongCrateOverTheDoorLandsOnTheShutDoor) {
    for (int16_t op : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "operation " << op);
        operation = op;
        top_number = 10;
        random_seed(static_cast<uint16_t>(3 + op));
        int16_t wrong = EMPTY_SLOT, needed_then = 0;
        bool checked = false;
        // Turns the default around and picks a crate the job does not want, which the player then
        // carries to the door as usual.
        player.pick = [&] {
            for (int s = 1; s <= 5; ++s)
                if (crate_number[s] <= 100 && !wanted(crate_number[s])) return s;
            return 0;
        };
        // Works in two steps. The first turn with closed jaws notes the crate and the number
        // needed. The first later turn with open jaws and nothing held means that the drop is
        // over, and ESC freezes the result.
        player.override_key = [&](int) -> uint16_t {
            if (jaws_closed && wrong == EMPTY_SLOT) {
                wrong = drop_number;
                needed_then = needed_number;
            }
            if (wrong != EMPTY_SLOT && !jaws_closed && held_slot == 0) {
                checked = true;
                return KEY_ESC;
            }
            return 0;
        };
        play();
        ASSERT_TRUE(checked);
        EXPECT_EQ(delivered, 0);
        // A wrong crate must not use up the problem: the same number is still asked for.
        EXPECT_EQ(needed_number, needed_then);
        bool on_door = false;
        for (int s = 1; s <= 5; ++s)
            on_door = on_door || (crate_x[s] == 254 && crate_number[s] == wrong);
        EXPECT_TRUE(on_door) << "crate " << wrong;
        // The crate changed its place but was not lost, so the floor is still full.
        EXPECT_EQ(floor_count(), 5);
    }
}

TEST_F(Depot, EscEndsTheGameAtOnceAndFreesItsBuffers) {
    struct Case {
        int16_t op;
        int at_turn;  // ESC before this turn's key
    } cases[] = {{1, 0}, {4, 7}, {5, 25}, {2, 60}};
    // ESC comes at the very first key, early on, and later in longer games, so the stop is tried
    // at different points of the work.
    for (const Case& c : cases) {
        operation = c.op;
        abort_flag = 0;
        uint64_t esc_at = 0;
        player.override_key = [&](int turn) -> uint16_t {
            if (turn != c.at_turn) return 0;
            esc_at = pc.host.now_ms();
            return KEY_ESC;
        };
        int turns_after = 0;
        // Adds 1 for a turn later than the ESC. A single one would mean that the game went back to
        // waiting for keys.
        player.on_turn = [&](int turn) { turns_after += turn > c.at_turn; };
        play();
        EXPECT_EQ(abort_flag, 1);
        EXPECT_EQ(turns_after, 0);
        // Measured in the host's time from the moment ESC was typed, so no long animation can have
        // run in between.
        EXPECT_LT(pc.host.now_ms() - esc_at, 1100u) << "only the stop notice";
        EXPECT_LT(delivered, 15);
    }
}

TEST_F(Depot, JobCardStaysForQuestionMarkAndGoesWithAnyOtherKey) {
    // Samples one point inside the card, white while the card lies there.
    const auto paper = [&] { return pc.machine.screen.get(195 * scale_x, 118) == WHITE; };
    bool card_at_first = false, card_after_question = true, card_after_other = true;
    bool floor_mended = false;
    player.override_key = [&](int turn) -> uint16_t {
        // Each turn first looks at what the previous key did and then types the next one. That is
        // why the result of "x" is read at turn 2.
        switch (turn) {
            case 0:
                card_at_first = paper();
                return 0x353F;  // "?"
            case 1:
                card_after_question = paper() && card_shown;
                return 0x2D78;  // "x": no action
            case 2:
                card_after_other = paper() || card_shown;
                // The card covered the edge of the floor. Light gray at rows 96 and 99 with black
                // at 100 shows that the edge was drawn again.
                floor_mended = pc.machine.screen.get(250 * scale_x, 96) == LIGHTGRAY &&
                               pc.machine.screen.get(250 * scale_x, 99) == LIGHTGRAY &&
                               pc.machine.screen.get(250 * scale_x, 100) == BLACK;
                return KEY_ESC;
            default:
                return 0;
        }
    };
    play();
    EXPECT_TRUE(card_at_first);
    EXPECT_TRUE(card_after_question);
    EXPECT_FALSE(card_after_other);
    EXPECT_TRUE(floor_mended);
}

TEST_F(Depot, KeysAndTheirBareCharactersMoveTheCrane) {
    struct Case {
        uint16_t word;
        int16_t offset, drop;  // after the key, from offset 0 and drop 0
    } cases[] = {
        {0x4B00, 10, 0}, {0x0034, 10, 0}, {0x4D00, -10, 0}, {0x0036, -10, 0},
        {0x5000, 0, 3},  {0x0032, 0, 3},  {0x4800, 0, -12}, {0x0038, 0, -12},
        {0x4B34, 0, 0},  {0x4838, 0, 0},  {0x1E61, 0, 0},   {0x3920, 0, 0},
    };
    // The high byte is the scan code, the low byte the character. An arrow has character 0 and a
    // bare digit has scan code 0. A word with both, such as 0x4B34, must not move the crane, nor
    // may "a" or SPACE with empty jaws.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        operation = 4;
        // 99 is out of the crane's reach, so a second turn that never came would fail the test.
        int16_t offset = 99, drop = 99;
        player.override_key = [&](int turn) -> uint16_t {
            if (turn == 0) return c.word;
            offset = crane_offset;
            drop = jaw_drop;
            return KEY_ESC;
        };
        play();
        EXPECT_EQ(offset, c.offset);
        EXPECT_EQ(drop, c.drop);
    }
}

TEST_F(Depot, NumLockOffKeypadGivesArrows) {
    operation = 4;
    int16_t offset = 99, drop = 99;
    player.override_key = [&](int turn) -> uint16_t {
        // Goes through the keyboard's own translation, so the test depends on the Num Lock flag
        // that the fixture cleared. Keypad 4 and 2 must then act as left and down.
        if (turn == 0) return pc.machine.keyboard.translate(pc::scan::kp4, pc::mod_none);
        if (turn == 1) return pc.machine.keyboard.translate(pc::scan::kp2, pc::mod_none);
        offset = crane_offset;
        drop = jaw_drop;
        return KEY_ESC;
    };
    play();
    EXPECT_EQ(offset, 10);
    EXPECT_EQ(drop, 3);
}

TEST(DepotJoystick, StickMovesTheCraneAndItsSecondButtonPushes) {
    pc::MachineConfig config = adapter_config(pc::Adapter::ega);
    // Set before the machine is built from this configuration, which is why the test does without
    // the Depot fixture.
    config.game_port = true;
    TestPc pc(config);
    display_init();
    testing_support::reset_sound_state();
    random_seed(5);
    operation = 4;
    top_number = 10;
    abort_flag = 0;
    current_game = 3;
    pc.machine.game_port.x = 128;
    pc.machine.game_port.y = 128;
    joystick = 1;
    int16_t b, x, y;
    // Calibrates with the stick at rest. The reading taken now becomes the centre, so it has to
    // follow the settings of 128.
    joy_present = read_joystick(b, x, y);
    joy_centre_x = x;
    joy_centre_y = y;
    ASSERT_EQ(joy_present, 1);
    pc.host.set_end_ms(600 * 1000);
    // Left for a while, centre, then button 2 (the tractor), then ESC.
    int16_t left_at_start = 0, offset_after_left = 0, x_before_push = 0, x_after_push = 0;
    // These callbacks run inside depot_game at fixed times. They write to locals by reference,
    // which works because the game returns before the locals go.
    pc.host.at(1000, [&](pc::Machine& m) {
        left_at_start = crane_offset;
        m.game_port.x = 0;
    });
    pc.host.at(3000, [&](pc::Machine& m) {
        m.game_port.x = 128;
        offset_after_left = crane_offset;
    });
    pc.host.at(5000, [&](pc::Machine& m) {
        // The leftmost crate, as empty slots hold a larger value. It stands at 54 after a fresh
        // load and moves right when the tractor pushes.
        x_before_push = *std::min_element(crate_x + 1, crate_x + 6);
        m.game_port.button2 = true;
    });
    pc.host.at(5300, [&](pc::Machine& m) { m.game_port.button2 = false; });
    // Leaves the push nearly 25 seconds to finish before the crates are read and the game is
    // ended.
    pc.host.at(30000, [&](pc::Machine& m) {
        x_after_push = *std::min_element(crate_x + 1, crate_x + 6);
        m.keyboard.push_word(static_cast<uint16_t>(KEY_ESC));
    });
    try {
        depot_game();
    } catch (const pc::ProgramExit&) {
        ADD_FAILURE() << "the game did not end";
    }
    EXPECT_EQ(abort_flag, 1);
    EXPECT_EQ(left_at_start, 0);
    EXPECT_GT(offset_after_left, 0);
    EXPECT_EQ(x_before_push, 54);
    EXPECT_GT(x_after_push, 54) << "button 2 pushed the crates";
    // No fixture tidies up here, so the stick is switched off by hand for the tests that follow.
    joystick = 0;
    joy_present = 0;
    abort_flag = 0;
}

}  // namespace

TEST_F(Depot, LoadWithoutAWantedCrateIsPushedAwayBeforeTheFirstKey) {
    for (int16_t op : {5, 6}) {
        SCOPED_TRACE(testing::Message() << "operation " << op);
        // A seed whose first load holds no crate of the wanted kind (five
        // different odd numbers up to 9, or even ones up to 10).
        const int16_t top = op == 5 ? 9 : 10;
        // 0 means that none was found yet. The search stops at the first seed that fits, and the
        // assertion below catches a search without result.
        uint16_t seed = 0;
        for (uint16_t s = 1; s < 20000 && seed == 0; ++s) {
            random_seed(s);
            // Sets up a full load from a bare floor, so that the game, started from the same seed,
            // should draw the same one first.
            problem_op = 3;
            top_number = top;
            set_floor({});
            crates_gone = 5;
            new_load();
            bool any = false;
            // Among 1 to 9 only 1, 3, 5, 7, 9 holds no even number, and among 1 to 10 only 2, 4,
            // 6, 8, 10 holds no odd one. Such a load is rare, hence the long search.
            for (int i = 1; i <= 5; ++i) any = any || crate_number[i] % 2 == (op == 5 ? 0 : 1);
            if (!any) seed = s;
        }
        ASSERT_NE(seed, 0);
        // The search has used up random numbers, so the generator goes back to the seed before the
        // game starts.
        random_seed(seed);
        operation = op;
        top_number = top;
        bool wanted_at_first = false;
        int16_t floor_at_first = 0;
        // Looks only at the first key wait. If the useless load were still there, no crate would
        // be wanted. A full floor with a wanted one shows that it was replaced.
        player.override_key = [&](int turn) -> uint16_t {
            if (turn != 0) return 0;
            for (int s = 1; s <= 5; ++s)
                wanted_at_first = wanted_at_first || wanted(crate_number[s]);
            floor_at_first = floor_count();
            return KEY_ESC;
        };
        play();
        EXPECT_TRUE(wanted_at_first);
        EXPECT_EQ(floor_at_first, 5);
        EXPECT_EQ(operation, op);
    }
}

class DepotOnAdapter : public Depot, public testing::WithParamInterface<pc::Adapter> {
   protected:
    // Depot is built before the parameter interface, yet GetParam() already works here because
    // gtest keeps the parameter in static storage.
    DepotOnAdapter() : Depot(GetParam()) {}
};

TEST_P(DepotOnAdapter, DeliversAndStopsCleanly) {
    // One job each for the truck, for the order and for parity. Four deliveries take the adding
    // job past its refill after the third.
    for (int16_t op : {2, 4, 6}) {
        operation = op;
        player.override_key = [&](int) -> uint16_t { return delivered >= 4 ? KEY_ESC : 0; };
        play();
        EXPECT_EQ(delivered, 4);
        EXPECT_EQ(abort_flag, 1);
        shot(pc.machine.screen,
             "depot_" + testing_support::adapter_name({GetParam(), 0}) + "_" + std::to_string(op));
    }
}

INSTANTIATE_TEST_SUITE_P(Adapters, DepotOnAdapter, testing_support::three_adapters(),
                         testing_support::adapter_name);

TEST_F(Depot, WinPaysOutTheCableAndRaisesTheBoardWithFallingTones) {
    operation = 4;
    random_seed(21);
    int16_t drop_at_last_turn = 99;
    // Overwritten at each turn, so after the game it holds the height at the last key, from which
    // the tones below are worked out.
    player.on_turn = [&](int) { drop_at_last_turn = jaw_drop; };
    // From the end of the last push until they close, the open jaws move whole:
    // in their columns the red of the left half spans the rows of the right.
    int looks = 0;
    std::function<void(pc::Machine&)> look = [&](pc::Machine& m) {
        // Limits the look to the winning scene. The job is changed during the clearing push, so
        // operation back at 4 means that it is over, and live buffers mean that the game is still
        // running.
        if (delivered == 15 && operation == 4 && !jaws_closed && !area_buffers_live().empty()) {
            const int jx = 134 - crane_offset;
            // Starts with impossible rows, so a half without red keeps 999 and -1 and differs from
            // a half that shows some.
            int top[2] = {999, 999}, foot[2] = {-1, -1};
            for (int half = 0; half < 2; ++half)
                for (int x = jx + 1 + 12 * half; x <= jx + 8 + 12 * half; ++x)
                    for (int y = 60; y <= 146; ++y)
                        if (m.screen.get(x * scale_x, y) == LIGHTRED) {
                            top[half] = std::min(top[half], y);
                            foot[half] = std::max(foot[half], y);
                        }
            EXPECT_EQ(top[0], top[1]) << "at " << pc.host.now_ms() << " ms";
            EXPECT_EQ(foot[0], foot[1]) << "at " << pc.host.now_ms() << " ms";
            ++looks;
        }
        // Queues itself again, so the picture is looked at every 10 ms. The function is held in a
        // variable because it has to name itself.
        pc.host.at(pc.host.now_ms() + 10, look);
    };
    pc.host.at(0, look);
    play();
    ASSERT_EQ(delivered, 15);
    // The final push raises low jaws to -6 at the most; the player carries at -12.
    const int16_t d0 = std::min<int16_t>(drop_at_last_turn, -6);
    std::vector<uint32_t> expected;
    // The cable is paid out in steps of 3 down to 18. From -12 that is e = 0 to 27, ten rising
    // tones from 150 to 1500 Hz.
    for (int e = 0; e <= 15 - d0; e += 3) expected.push_back(static_cast<uint32_t>(50 * e + 150));
    // The board rises in seven steps of 4. From -12, e starts at 60 and takes the values 56 down
    // to 32, giving tones from 1400 down to 800 Hz.
    for (int i = 1, e = 2 * (18 - d0); i <= 7; ++i) {
        e -= 4;
        expected.push_back(static_cast<uint32_t>(25 * e));
    }
    // They sound in this order after the last delivery, and the speaker ends quiet.
    const auto& sounds = pc.host.sound_changes();
    size_t next = 0;
    for (const auto& s : sounds)
        if (next < expected.size() && s.hz == expected[next]) ++next;
    EXPECT_EQ(next, expected.size());
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().hz, 0u);
    // Far below the 6 at which the jaws stop in play, so only the final scene lowers them to this
    // point.
    EXPECT_EQ(jaw_drop, 18);
    EXPECT_NE(jaws_closed, 0) << "the jaws close on nothing";
    // Makes sure that the look really met the scene; otherwise its checks on the two halves could
    // pass without having run.
    EXPECT_GT(looks, 10);
    shot(pc.machine.screen, "depot_win");
}
