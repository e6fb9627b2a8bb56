#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlaySealedBidMovementDetail;

struct CORE_EXPORT MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel {
    std::string playerName;
    std::string teamName;
    std::string playerImageURL;
    MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel::Role firstRole, secondRole, thirdRole;
    ui::Color containerColor;
    ui::Color contentColor;
    bool isWinningTeamContainerHidden = true;
    std::optional<std::string> winningTeamName;
    std::string winningBid;
    bool isCreditsContainerHidden = true;
    bool isInfoLabelHidden = false;
    std::string infoText;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel(const MarketsPlaySealedBidMovementDetail& detail,
                                                               LeagueType leagueType, std::optional<std::int64_t> underAgeLimit);
};

} // namespace drovo
