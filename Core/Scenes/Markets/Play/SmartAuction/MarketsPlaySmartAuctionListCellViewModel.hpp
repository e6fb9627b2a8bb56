#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace fnd {
class DateFormatter;
} // namespace fnd

namespace drovo {

class MarketsLeagueRepository;

struct CORE_EXPORT MarketsPlaySmartAuctionListCellViewModel {
    std::string auctionId;
    MarketsPlaySmartAuction auction;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The player's club name.
    std::string teamAbbreviation;
    // "dd/MM - HH:mm" in the device's zone.
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    bool isWinningTeamNameHidden = true;
    std::string winningTeamName;
    std::string winningBidValue;
    ui::Color winningBidContentColor;
    bool isFavourite = false;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The own team's best bid on "D" with "onPrimary", another's on
    // "primaryContainer" with "primary". A list passes one formatter of the
    // ending time for all its rows.
    MarketsPlaySmartAuctionListCellViewModel(const MarketsPlaySmartAuction& auction, const MarketsPlayer& player,
                                             std::optional<std::int64_t> underAgeLimit, bool isVelandra,
                                             std::optional<std::string> winningTeamName, bool isFavourite,
                                             bool isOwnTeam, const fnd::DateFormatter* endingFormatter = nullptr);
    // Asks the league for the leading team, the user's team, the under limit and the role system.
    static MarketsPlaySmartAuctionListCellViewModel make(const MarketsPlaySmartAuction& auction,
                                                         const MarketsPlayer& player,
                                                         const MarketsLeagueRepository& leagueRepository,
                                                         bool isFavourite);
    bool operator==(const MarketsPlaySmartAuctionListCellViewModel&) const = default;
};

} // namespace drovo
