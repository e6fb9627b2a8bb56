#pragma once
// One group of the roster-complete grid and one of its dots: the group's
// role (none for the single Velandra group), the filled count and the
// required count (none when the league requires none).
#include <optional>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteCellViewModel.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct RosterCompleteSectionModel {
    std::optional<PlayerRole> role;
    int playersNumber = 0;
    std::optional<int> maxPlayers;
    bool operator==(const RosterCompleteSectionModel&) const = default;
};

using RosterCompleteSection = ui::SectionModel<RosterCompleteSectionModel, RosterCompleteCellViewModel>;

} // namespace drovo
