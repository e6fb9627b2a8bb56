#pragma once
// What the movement detail shows: its subject (one player or one fantasy
// team), the header above the rows, and one row per movement naming the team
// (a player's detail) or the player (a team's detail). Colours are resolved
// for the light appearance.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The detail of one player (rows are teams) or of one team (rows are players).
using MarketsPlayMovementDetailType = std::variant<MarketsPlayer, MarketsTeam>;

enum class MarketsPlayMovementDetailSectionType { teams, players };

struct CORE_EXPORT MarketsPlayMovementDetailTeamCellViewModel {
    std::string movementId;
    fnd::Date endDate;
    std::string teamName;
    std::string logoURL;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    std::string winningBidValue;
    bool isCreditsiconHidden = false;
    ui::Color winningBidContentColor;

    // "dd/MM - HH:mm" in the device's zone; a cancelled movement reads "Annullata dall'admin".
    MarketsPlayMovementDetailTeamCellViewModel(const MarketsPlayMovement& movement, const MarketsTeam& team, bool isUserTeam);
};

struct CORE_EXPORT MarketsPlayMovementDetailPlayerCellViewModel {
    std::string movementId;
    fnd::Date endDate;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    std::string winningBidValue;
    bool isCreditsiconHidden = false;
    ui::Color winningBidContentColor;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayMovementDetailPlayerCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                                 bool isUserTeam, std::optional<std::int64_t> underLimit);
};

using MarketsPlayMovementDetailSectionCellType =
    std::variant<MarketsPlayMovementDetailTeamCellViewModel, MarketsPlayMovementDetailPlayerCellViewModel>;

struct MarketsPlayMovementDetailSection {
    using ItemType = MarketsPlayMovementDetailSectionCellType;
    MarketsPlayMovementDetailSectionType type = MarketsPlayMovementDetailSectionType::players;
    std::vector<MarketsPlayMovementDetailSectionCellType> items;
};

struct MarketsPlayMovementDetailHeaderViewModel {
    std::string imageURL;
    std::string header;
    std::string subHeader;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

} // namespace drovo
