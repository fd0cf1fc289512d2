/*
 * Prepares a run from the options or a replay file, hands its inputs and shots to the host's
 * scheduler, and runs the program with its records attached. The Session holds what is to be
 * played and a pointer to the replay writer, which belongs to SessionFiles. Scheduled callbacks
 * keep a reference to the Session, so both objects must last until the run is over. The exit
 * status passes through record_and_run and then close_session_files, and each may turn a good
 * status into file_failed_status.
 */
#include "hosts/common/session.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "hosts/common/deliver_input.h"
#include "hosts/common/player_choice.h"
#include "hosts/common/practice_record.h"
#include "hosts/common/run_program.h"
#include "platform/players.h"

namespace hosts {

namespace {

// A status that says the run went as it should: the program left by itself
// or at the end of a timed run.
bool ended_well(int status) {
    return status == 0 || status == 124;
}

// The practice record as the program's sink while it runs.
class PracticeSinkSet {
   public:
    // With no practice record named, record_ stays empty and the other members do nothing. The
    // clock callback holds a reference to machine, which must therefore outlive this object.
    PracticeSinkSet(pc::Machine& machine, const Session& session) {
        if (session.practice_record.empty()) return;
        record_.emplace(session.practice_record, session.player, machine.config().calendar_start_s,
                        [&machine] { return machine.now_ms(); });
        platform::set_practice_sink(&*record_);
    }
    ~PracticeSinkSet() {
        if (!record_) return;
        // The sink is detached before the record is finished, so the program has no pointer left
        // to a record that is closing.
        platform::set_practice_sink(nullptr);
        record_->finish();
    }
    // Later lines name player.
    void set_player(const std::string& player) {
        if (record_) record_->set_player(player);
    }

   private:
    std::optional<PracticeRecord> record_;
};

}  // namespace

bool make_session(const Options& o, int64_t real_now_s, Session* session, std::string* error) {
    pc::MachineConfig& config = session->config;
    config.adapter = o.adapter;
    config.game_port = o.joystick;
    config.calendar_start_s = o.clock_s ? *o.clock_s : real_now_s;
    session->inputs = o.keys;
    if (o.lock) {
        // The lock reaches the machine as an input, so a replay of the
        // session is locked as it was.
        Input lock;
        lock.kind = InputKind::lock;
        // Placed at the front, the lock is handed to the scheduler ahead of the keys.
        session->inputs.insert(session->inputs.begin(), lock);
    }
    if (!o.no_record) session->practice_record = practice_record_name;
    session->player = o.player;
    if (o.replay.empty()) return players_to_offer(o, {}, &session->players_offered, error);
    Replay replay;
    if (!read_replay(o.replay, &replay, error) ||
        !players_to_offer(o, replay.players, &session->players_offered, error))
        return false;
    // The replay's values replace those taken from the options above. Its inputs replace the whole
    // list, including a lock inserted from the command line.
    config.adapter = replay.adapter;
    config.game_port = replay.joystick;
    config.calendar_start_s = replay.clock_s;
    session->inputs = std::move(replay.inputs);
    session->last_ms = replay.end_ms;
    // An explicit until_ms takes precedence over the point where the recorded session was cut off.
    if (replay.cut && !o.until_ms) session->cut_ms = replay.end_ms;
    return true;
}

bool open_session_files(const Options& o, SessionFiles* files, Session* session,
                        std::string* error) {
    if (!o.record.empty()) {
        if (!files->record.open(o.record, error)) return false;
        // The session only borrows this writer, so files must stay in place while the session is
        // used.
        session->record = &files->record;
    }
    return o.sound_log.empty() || files->sound_log.open(o.sound_log, error);
}

void note_input(const Session& session, const Input& input) {
    if (session.record) session.record->input(input);
}

void schedule_session(const Options& o, const Session& session, const Schedule& at,
                      const TakeShot& take_shot) {
    for (const Input& k : session.inputs) {
        // The input is copied into the callback, but session is captured by reference because
        // note_input needs its replay writer when the time comes.
        at(k.at_ms, [k, &session](pc::Machine& m) {
            Input delivered = k;
            delivered.at_ms = m.now_ms();  // an overdue input comes now
            note_input(session, delivered);
            deliver_input(m, delivered);
        });
    }
    for (const Shot& shot : o.shots) {
        at(shot.at_ms, [shot, take_shot](pc::Machine& m) {
            std::string error;
            if (!take_shot(m, shot, &error)) {
                std::fprintf(stderr, "miraboo: the shot at %" PRIu64 " ms failed: %s\n", shot.at_ms,
                             error.c_str());
                throw pc::ProgramExit{shot_failed_status};
            }
        });
    }
    // 124 is the status that record_and_run tests to mark a recording as cut, so recording a cut
    // replay gives a cut replay again.
    if (session.cut_ms) at(*session.cut_ms, [](pc::Machine&) { throw pc::ProgramExit{124}; });
}

// An explicit until_ms settles the end alone. Otherwise the latest candidate wins: with the last
// input at 5000 and last_ms at 9000, the run lasts at least until 9000 + default_run_tail_ms.
uint64_t session_end_ms(const Options& o, const Session& session) {
    uint64_t end = headless_end_ms(o);
    if (o.until_ms) return end;
    for (const Input& k : session.inputs) end = std::max(end, k.at_ms + default_run_tail_ms);
    return std::max(end, session.last_ms + default_run_tail_ms);
}

void warn_late_shots(const Options& o, uint64_t end_ms) {
    for (const Shot& s : o.shots)
        if (s.at_ms > end_ms)
            std::fprintf(stderr,
                         "miraboo: warning: the shot at %" PRIu64
                         " ms comes after the end of the run (%" PRIu64 " ms) and is not taken\n",
                         s.at_ms, end_ms);
}

int record_and_run(pc::Machine& machine, const Session& session) {
    if (session.record)
        session.record->begin(machine.config().adapter, machine.config().calendar_start_s,
                              machine.game_port.present, session.players_offered);
    int status;
    {
        // This block ends before the replay file does, so the practice record is finished while
        // the machine and its clock still exist.
        PracticeSinkSet practice(machine, session);
        std::vector<std::string> shown;
        // The offered texts are converted for display, but the choice comes back as an index, so
        // the folder and the record get the original name. Both lists must keep the same order.
        for (const std::string& name : session.players_offered) shown.push_back(pc_font_text(name));
        platform::offer_players(std::move(shown), [&session, &practice](size_t i) {
            enter_player_folder(session.players_offered[i]);
            practice.set_player(session.players_offered[i]);
        });
        status = run_program(machine);
        // The callback refers to practice and session, so it is withdrawn before practice goes out
        // of scope.
        platform::offer_players({}, nullptr);
    }
    if (session.record && !session.record->end(machine.now_ms(), status == 124)) {
        std::fprintf(stderr, "miraboo: the replay file could not be written completely\n");
        // A status that already tells of a failure is kept: 3 stays 3, while 0 or 124 becomes 2.
        if (ended_well(status)) status = file_failed_status;
    }
    return status;
}

int close_session_files(const Options& o, SessionFiles* files, int status) {
    if (!files->sound_log.close()) {
        std::fprintf(stderr, "miraboo: the sound log %s could not be written completely\n",
                     o.sound_log.c_str());
        // If the replay file failed earlier, status is already 2 and stays so.
        if (ended_well(status)) status = file_failed_status;
    }
    return status;
}

}  // namespace hosts
