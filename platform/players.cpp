/*
 * Keeps the host's names and callback until the program reports a choice.
 */
#include "platform/players.h"

#include <utility>

namespace platform {

namespace {
std::vector<std::string> offered;
std::function<void(size_t)> on_chosen;
}  // namespace

void offer_players(std::vector<std::string> names, std::function<void(size_t index)> chosen) {
    offered = std::move(names);
    on_chosen = std::move(chosen);
}

const std::vector<std::string>& players_offered() {
    return offered;
}

void choose_player(size_t index) {
    // Calling an empty std::function would throw, so it is tested too.
    if (index < offered.size() && on_chosen) on_chosen(index);
}

}  // namespace platform
