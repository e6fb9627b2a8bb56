#pragma once
// One row of a movement's detail: a team's player or a player's team.
#include <optional>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailTeamCellViewModel.hpp"

namespace drovo {

struct MarketsPlayMovementDetailSectionCellType : TaggedCases<MarketsPlayMovementDetailSectionCellType> {
    enum class Kind { team, player };
    Kind kind = Kind::team;
    // The case's model; none in the other case's member.
    std::optional<MarketsPlayMovementDetailTeamCellViewModel> teamModel;
    std::optional<MarketsPlayMovementDetailPlayerCellViewModel> playerModel;

    static MarketsPlayMovementDetailSectionCellType team(MarketsPlayMovementDetailTeamCellViewModel model) {
        return with<Kind::team, &MarketsPlayMovementDetailSectionCellType::teamModel>(std::optional(std::move(model)));
    }
    static MarketsPlayMovementDetailSectionCellType player(MarketsPlayMovementDetailPlayerCellViewModel model) {
        return with<Kind::player, &MarketsPlayMovementDetailSectionCellType::playerModel>(std::optional(std::move(model)));
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::team, &MarketsPlayMovementDetailSectionCellType::teamModel>,
                                 TaggedCase<Kind::player, &MarketsPlayMovementDetailSectionCellType::playerModel>>;
};

} // namespace drovo
