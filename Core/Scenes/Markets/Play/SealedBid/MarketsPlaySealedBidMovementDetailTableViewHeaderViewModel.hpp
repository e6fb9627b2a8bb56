#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlaySealedBidMovementDetail;

// The ended auction's header, with the envelope's own lines: who won and for
// how much, or why nobody did.
struct CORE_EXPORT MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel
    : MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel {
    bool isWinningTeamContainerHidden = true;
    bool isCreditsContainerHidden = true;
    bool isInfoLabelHidden = false;
    std::string infoText;

    MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel(const MarketsPlaySealedBidMovementDetail& detail,
                                                               LeagueType leagueType, std::optional<std::int64_t> underAgeLimit);
};

} // namespace drovo
