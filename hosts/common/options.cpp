/*
 * Turns the command line into an Options value, or into a message about the first argument that is
 * wrong. Each argument is split into name and value, checked against the option table, then
 * handled as a switch, as an option with rules of its own, or as one that must have a value.
 * Conflicts with --replay are checked after the loop, so the order of the arguments does not
 * matter. headless_end_ms() later derives the end of a headless run from the parsed times.
 */
#include "hosts/common/options.h"

#include <algorithm>
#include <string_view>

#include "hosts/common/adapter_names.h"
#include "hosts/common/decimal.h"
#include "hosts/common/excerpt.h"
#include "hosts/common/limits.h"
#include "hosts/common/option_help.h"
#include "hosts/common/players.h"

namespace hosts {

namespace {

// A whole decimal number of at most 15 digits, or nullopt.
std::optional<uint64_t> number(std::string_view s) {
    // Fifteen digits stay far below the limits of both uint64_t and int64_t, so the conversion to
    // a signed time for --clock loses nothing.
    return hosts::parse_decimal(s, 15);
}

// A machine time of at most max_machine_ms, or nullopt.
std::optional<uint64_t> machine_ms(std::string_view s) {
    const std::optional<uint64_t> ms = number(s);
    return ms && *ms <= max_machine_ms ? ms : std::nullopt;
}

}  // namespace

const char* usage_text() {
    // Static, so the text is built once and the returned pointer stays valid after the call.
    static const std::string text = usage_from_table(MIRABOO_VERSION);
    return text.c_str();
}

const char* version_text() {
    // The pieces are joined at compile time, so MIRABOO_VERSION has to be a string literal.
    return "miraboo " MIRABOO_VERSION "\n";
}

ParseResult parse_options(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of the result with the error set. The options parsed before the fault are
    // still in it, so a caller has to look at error before using them.
    auto fail = [&r](std::string message) {
        r.error = std::move(message);
        return r;
    };

    const std::string latest =
        ", a whole number up to " + std::to_string(max_machine_ms) + " (about 115 days)";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg, value;
        bool has_value = false;
        // Only the first '=' splits, so a value may contain more: "--keys=key:1e=61" gives the
        // value "key:1e=61".
        if (size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            has_value = true;
        }
        const std::string shown(name);
        if (!is_option_name(name)) return fail("unknown option " + excerpt(arg));

        // Switches take no value.
        bool* flag = nullptr;
        if (name == "--headless") flag = &o.headless;
        if (name == "--joystick") flag = &o.joystick;
        if (name == "--mute") flag = &o.mute;
        if (name == "--fullscreen") flag = &o.fullscreen;
        if (name == "--help") flag = &o.help;
        if (name == "--version") flag = &o.version;
        if (name == "--user-data") flag = &o.user_data;
        if (name == "--no-record") flag = &o.no_record;
        if (name == "--lock") flag = &o.lock;
        // A switch given twice just stays set, but any '=' is refused, even with nothing after it.
        if (flag) {
            if (has_value) return fail("option " + shown + " takes no value");
            *flag = true;
            continue;
        }

        // Valid with and without a value, so it is handled before the check that demands one. The
        // last one given wins: a bare --report after --report=FILE clears the file name again.
        if (name == "--report") {
            if (has_value && value.empty()) return fail("option --report=FILE needs a file name");
            o.report = true;
            o.report_file = std::string(value);
            continue;
        }
        if (name == "--player" || name == "--add-player" || name == "--remove-player") {
            if (!has_value) return fail("option " + shown + " needs a value: " + shown + "=NAME");
            // All three names pass the same check here, before any of them is stored.
            const std::string fault = player_name_fault(value);
            if (!fault.empty()) return fail(bad_player_name_message(name, value, fault));
            (name == "--player"       ? o.player
             : name == "--add-player" ? o.add_player
                                      : o.remove_player) = std::string(value);
            continue;
        }

        // The rest take a value.
        if (!has_value) return fail("option " + shown + " needs a value: " + shown + "=...");

        if (name == "--machine") {
            std::optional<pc::Adapter> a = hosts::adapter_named(value);
            if (!a)
                return fail("bad --machine value " + excerpt(value) +
                            " (expected ega, cga, mcga, tandy, hercules or none)");
            o.adapter = *a;
        } else if (name == "--keys") {
            std::string error;
            if (!hosts::parse_key_script(value, &o.keys, &error)) return fail(error);
        } else if (name == "--until") {
            std::optional<uint64_t> ms = machine_ms(value);
            if (!ms)
                return fail("bad --until value " + excerpt(value) + " (expected milliseconds" +
                            latest + ")");
            o.until_ms = *ms;
        } else if (name == "--shot") {
            size_t colon = value.find(':');
            std::optional<uint64_t> ms;
            if (colon != std::string_view::npos) ms = machine_ms(value.substr(0, colon));
            // Without a colon ms is empty, so the test stops before it does arithmetic on npos.
            // Only the first colon splits: "2000:a:b.png" is a shot at 2000 ms to "a:b.png".
            if (!ms || colon + 1 >= value.size())
                return fail("bad --shot value " + excerpt(value) + " (expected MS:FILE, MS" +
                            latest + ")");
            o.shots.push_back({*ms, std::string(value.substr(colon + 1))});
        } else if (name == "--clock") {
            std::optional<uint64_t> s = number(value);
            if (!s)
                return fail("bad --clock value " + excerpt(value) +
                            " (expected seconds since 1970, a whole number)");
            o.clock_s = static_cast<int64_t>(*s);
        } else if (name == "--sound-log") {
            if (value.empty()) return fail("option --sound-log needs a file name");
            o.sound_log = std::string(value);
        } else if (name == "--record" || name == "--replay") {
            if (value.empty()) return fail("option " + shown + " needs a file name");
            (name == "--record" ? o.record : o.replay) = std::string(value);
        } else if (name == "--scale") {
            std::optional<uint64_t> n = number(value);
            if (!n || *n < 1 || *n > 16)
                return fail("bad --scale value " + excerpt(value) +
                            " (expected a whole number from 1 to 16)");
            o.scale = static_cast<int>(*n);
        }
    }
    // Looks through the arguments again instead of the parsed options, because an explicit
    // --machine=ega would look the same there as the default.
    if (!o.replay.empty()) {
        // The replay file sets the machine and its inputs.
        for (const char* given :
             {"--machine", "--clock", "--joystick", "--keys", "--record", "--lock"})
            for (int i = 1; i < argc; ++i) {
                std::string_view arg = argv[i];
                // A match needs the bare name or the name followed by '=', which covers both the
                // --joystick switch and the options with values.
                if (arg == given || arg.starts_with(std::string(given) + "="))
                    return fail(std::string("option ") + given +
                                " cannot go with --replay, whose file sets it");
            }
    }
    return r;
}

// --until wins even when keys or shots come later. Otherwise the latest time counts: with a tail
// of 10000 ms, a last key at 2500 gives 12500, and a shot at 15000 moves the end to 15000, as
// shots get no tail. With neither keys nor shots the run lasts just the tail.
uint64_t headless_end_ms(const Options& o) {
    if (o.until_ms) return *o.until_ms;
    uint64_t end = default_run_tail_ms;
    for (const hosts::Input& k : o.keys) end = std::max(end, k.at_ms + default_run_tail_ms);
    for (const Shot& s : o.shots) end = std::max(end, s.at_ms);
    return end;
}

}  // namespace hosts
