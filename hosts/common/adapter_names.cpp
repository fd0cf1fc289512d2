/*
 * Translates between display adapters and their names through one table read in both directions,
 * so one entry serves both.
 */
#include "hosts/common/adapter_names.h"

namespace hosts {

namespace {

struct Named {
    const char* name;
    pc::Adapter adapter;
};
constexpr Named names[] = {
    {"ega", pc::Adapter::ega},     {"cga", pc::Adapter::cga},           {"mcga", pc::Adapter::mcga},
    {"tandy", pc::Adapter::tandy}, {"hercules", pc::Adapter::hercules}, {"none", pc::Adapter::none},
};

}  // namespace

const char* adapter_name(pc::Adapter adapter) {
    for (const Named& n : names)
        if (n.adapter == adapter) return n.name;
    return "ega";
}

std::optional<pc::Adapter> adapter_named(std::string_view name) {
    // The match is exact: "EGA" in capitals or an empty name gives nullopt.
    for (const Named& n : names)
        if (name == n.name) return n.adapter;
    return std::nullopt;
}

}  // namespace hosts
