// What the command line fuzz target asks of parse_options, for the ordinary
// tests as well: any bytes, split into arguments at NUL bytes, either are
// refused with a short message or parse as options within their limits, and
// an argument list written from those options parses as the same options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz/key_script_entry.h"
#include "hosts/common/adapter_names.h"
#include "hosts/common/limits.h"
#include "hosts/common/options.h"

namespace fuzz_entries {

// Every field of the options, to compare two. It stops compiling when Options
// gains a field, so that the round trip is made to look at that one too.
inline auto option_fields(const hosts::Options& o) {
    const auto& [adapter, headless, keys, until_ms, shots, clock_s, sound_log, record, replay,
                 joystick, mute, fullscreen, scale, help, version, user_data, no_record, report,
                 report_file, player, add_player, remove_player] = o;
    return std::tie(adapter, headless, keys, until_ms, shots, clock_s, sound_log, record, replay,
                    joystick, mute, fullscreen, scale, help, version, user_data, no_record, report,
                    report_file, player, add_player, remove_player);
}

// The arguments in the bytes: each ends at a NUL byte or at the end (where
// an empty one is none).
inline std::vector<std::string> arguments_of(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start < text.size();) {
        const size_t nul = text.find('\0', start);
        const size_t end = nul == std::string::npos ? text.size() : nul;
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// parse_options over the arguments, with a program name before them.
inline hosts::ParseResult parse_arguments(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"miraboo"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return hosts::parse_options(static_cast<int>(args.size() + 1), argv.data());
}

// Arguments that give the options: each that differs from its default.
inline std::vector<std::string> arguments_for(const hosts::Options& o) {
    const hosts::Options none;
    std::vector<std::string> args;
    if (o.adapter != none.adapter)
        args.push_back(std::string("--machine=") + hosts::adapter_name(o.adapter));
    if (!o.keys.empty()) args.push_back("--keys=" + script_of(o.keys));
    if (o.until_ms) args.push_back("--until=" + std::to_string(*o.until_ms));
    for (const hosts::Shot& s : o.shots)
        args.push_back("--shot=" + std::to_string(s.at_ms) + ":" + s.path);
    if (o.clock_s) args.push_back("--clock=" + std::to_string(*o.clock_s));
    if (!o.sound_log.empty()) args.push_back("--sound-log=" + o.sound_log);
    if (!o.record.empty()) args.push_back("--record=" + o.record);
    if (!o.replay.empty()) args.push_back("--replay=" + o.replay);
    if (o.scale != none.scale) args.push_back("--scale=" + std::to_string(o.scale));
    if (o.report) args.push_back("--report" + (o.report_file.empty() ? "" : "=" + o.report_file));
    if (!o.player.empty()) args.push_back("--player=" + o.player);
    if (!o.add_player.empty()) args.push_back("--add-player=" + o.add_player);
    if (!o.remove_player.empty()) args.push_back("--remove-player=" + o.remove_player);
    const std::pair<bool, const char*> switches[] = {
        {o.headless, "--headless"},     {o.joystick, "--joystick"},  {o.mute, "--mute"},
        {o.fullscreen, "--fullscreen"}, {o.help, "--help"},          {o.version, "--version"},
        {o.user_data, "--user-data"},   {o.no_record, "--no-record"}};
    for (const auto& [on, name] : switches)
        if (on) args.push_back(name);
    return args;
}

// Empty when the bytes hold (above), else what went wrong.
inline std::string options_round_trip(const uint8_t* data, size_t size) {
    const hosts::ParseResult given = parse_arguments(arguments_of(data, size));
    if (!given.ok())
        return short_message(given.error) ? "" : "refused with a bad message: " + given.error;
    const hosts::Options& o = given.options;
    bool in_time = !o.until_ms || *o.until_ms <= hosts::max_machine_ms;
    for (const hosts::Shot& s : o.shots) in_time = in_time && s.at_ms <= hosts::max_machine_ms;
    for (const hosts::Input& k : o.keys) in_time = in_time && k.at_ms <= hosts::max_machine_ms;
    if (!in_time) return "a time after the latest";
    if (o.scale < 0 || o.scale > 16) return "scale " + std::to_string(o.scale);
    const std::vector<std::string> written = arguments_for(o);
    std::string shown;
    for (const std::string& a : written) shown += " '" + a + "'";
    const hosts::ParseResult again = parse_arguments(written);
    if (!again.ok()) return "the arguments written back," + shown + ", are refused: " + again.error;
    if (option_fields(again.options) != option_fields(o))
        return "the arguments written back," + shown + ", give other options";
    return "";
}

}  // namespace fuzz_entries
