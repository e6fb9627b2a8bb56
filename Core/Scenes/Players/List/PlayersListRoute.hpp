#pragma once
// The routes of the players list: a player's card, a popup, and the two lists.
#include <cstdint>
#include <memory>

namespace drovo {

class PopupViewModel;

struct PlayersListRoute {
    enum class Kind { playerDetail, popup, all, released };
    Kind kind = Kind::all;
    std::int64_t playerId = 0;
    std::shared_ptr<PopupViewModel> popupViewModel;

    static PlayersListRoute playerDetail(std::int64_t id) { return {Kind::playerDetail, id, nullptr}; }
    static PlayersListRoute popup(std::shared_ptr<PopupViewModel> model) { return {Kind::popup, 0, std::move(model)}; }
    static PlayersListRoute all() { return {Kind::all, 0, nullptr}; }
    static PlayersListRoute released() { return {Kind::released, 0, nullptr}; }
};

} // namespace drovo
