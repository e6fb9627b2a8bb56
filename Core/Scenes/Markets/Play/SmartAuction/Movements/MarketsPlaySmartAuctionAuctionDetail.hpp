#pragma once
// The detail of an ended auction: a header with the auctioned player and the
// best offer, the player the winner promised to release (when stored here),
// and "Riepilogo offerte" with every offer in the server's order (offers of
// teams no longer in the league left out; every winning offer highlighted).
// Computed once from the detail; nothing is requested. The announcements
// inbox opens it through `makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

enum class MarketsPlaySmartAuctionMovementsAuctionDetailSectionType { releasedPlayer, bids };

struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel {
    std::string teamName;
    // "dd/MM/yyyy - HH:mm:ss" in the device's zone.
    std::string date;
    std::string bidValue;
    ui::Color bidContainerColor;
    ui::Color bidContentColor;
    bool isUserTeamIconHidden = true;
    bool isTeamIndicatorHidden = false;

    // One offer of the summary: a winning one on the user's "D" or the
    // others' "primaryContainer", the rest on "surface2".
    static MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel offer(std::string teamName, fnd::Date date,
                                                                               std::int64_t value, bool isWinning, bool isUser);
};

// The player promised for release with a winning bid.
struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    // "+ " and the value.
    std::string releaseValue;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel(const MarketsPlayReleasablePlayer& player,
                                                                             std::optional<std::int64_t> underAgeLimit,
                                                                             bool isVelandra);
    bool operator==(const MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel&) const = default;
};

struct MarketsPlaySmartAuctionMovementsAuctionDetailCellType {
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> releasedPlayer;
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel> bid;
};

struct MarketsPlaySmartAuctionMovementsAuctionDetailSection {
    using ItemType = MarketsPlaySmartAuctionMovementsAuctionDetailCellType;
    MarketsPlaySmartAuctionMovementsAuctionDetailSectionType type =
        MarketsPlaySmartAuctionMovementsAuctionDetailSectionType::bids;
    std::vector<ItemType> items;
};

// A detail's sections, the ended auction's and the closed envelope's: the
// promised player's when there is one, then the offers' (always), a row for
// each offer of a team still in the league in the order given, the user's
// team's (`userTeamId`) marked.
CORE_EXPORT std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection> marketsPlayBidDetailSections(
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> released,
    const std::vector<MarketsPlaySmartAuctionClosedDetailBid>& offers, const MarketsLeagueRepository* league,
    std::optional<std::int64_t> userTeamId);

struct MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData {
    MarketsPlaySmartAuctionDetail auction;
    std::optional<MarketsTeam> team;
    bool isUserTeam = false;
    MarketsPlayer player;
};

struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel {
    std::string playerName;
    std::string teamName;
    std::string playerImageURL;
    using Role = MarketsPlayRoleBadge;
    Role firstRole, secondRole, thirdRole;
    ui::Color containerColor;
    ui::Color contentColor;
    std::optional<std::string> winningTeamName;
    std::string winningBid;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The player's name, club, photo and first three roles of the league's
    // system (a missing first badge stays visible, empty; the others hide).
    void showPlayer(const MarketsPlayer& player, bool isVelandra);
};

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailUseCases {
public:
    // None when the auctioned player is not stored here.
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData> headerData(
        const MarketsPlaySmartAuctionClosedDetail& detail) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
};

} // namespace drovo
