#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace fnd {
class DateFormatter;
} // namespace fnd

namespace drovo {

struct CORE_EXPORT MarketsPlaySmartAuctionListCellViewModel {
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
                                             std::optional<std::string> winningTeamName, bool isFavourite, bool isOwnTeam,
                                             const fnd::DateFormatter* endingFormatter = nullptr);
    bool operator==(const MarketsPlaySmartAuctionListCellViewModel&) const = default;
};

// The stored players of a list that rebuilds every second: each found player
// is read from the store once (a stored player does not change while the
// list is open); a player not found is asked again at the next rebuild.
class CORE_EXPORT MarketsPlaySmartAuctionListPlayers : public MarketsPlayRepository {
public:
    explicit MarketsPlaySmartAuctionListPlayers(std::shared_ptr<MarketsPlayRepository> repository)
        : repository_(std::move(repository)) {}
    std::optional<MarketsPlayer> player(std::int64_t id) const override;
    std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t id, bool isVelandra) const override;
    std::vector<std::optional<MarketsPlayer>> players(const std::vector<std::int64_t>& ids) const override;

private:
    std::shared_ptr<MarketsPlayRepository> repository_;
    mutable std::unordered_map<std::int64_t, MarketsPlayer> known_;
};

enum class MarketsPlaySmartAuctionListSectionType { favourites, all };
// "Aste seguite", "Tutte le aste".
CORE_EXPORT std::string title(MarketsPlaySmartAuctionListSectionType type);

// A row: an auction, or the placeholder of a followed section without one.
// Identity: the auction's identifier, "EmptyCell" for the placeholder.
// Equal only when both are auctions with equal auction values: the
// placeholder is redrawn at every update.
struct CORE_EXPORT MarketsPlaySmartAuctionListCellType : TaggedCases<MarketsPlaySmartAuctionListCellType> {
    enum class Kind { auction, empty };
    Kind kind = Kind::empty;
    std::optional<MarketsPlaySmartAuctionListCellViewModel> model;

    static MarketsPlaySmartAuctionListCellType auctionRow(MarketsPlaySmartAuctionListCellViewModel model) {
        return with<Kind::auction, &MarketsPlaySmartAuctionListCellType::model>(std::optional(std::move(model)));
    }
    static MarketsPlaySmartAuctionListCellType empty() { return of(Kind::empty); }
    std::string identity() const { return model ? model->auction.id : "EmptyCell"; }
    bool operator==(const MarketsPlaySmartAuctionListCellType& other) const {
        return model && other.model && model->auction == other.model->auction;
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::auction, &MarketsPlaySmartAuctionListCellType::model>>;
};

using MarketsPlaySmartAuctionListSection =
    ui::AnimatableSectionModel<MarketsPlaySmartAuctionListSectionType, MarketsPlaySmartAuctionListCellType>;

// None without auctions. Otherwise the followed auctions (always, with the
// placeholder when none is left) and the others (only when some are left):
// auctions of stored players only, whose name holds the search text
// ignoring case and diacritics, ordered by end (stable).
CORE_EXPORT std::vector<MarketsPlaySmartAuctionListSection> marketsPlaySmartAuctionListSections(
    const std::vector<MarketsPlaySmartAuction>& auctions, const std::vector<std::string>& favouriteIds,
    const std::string& searchText, const MarketsPlayRepository& players, const MarketsLeagueRepository& league);

// The server time above the list: "dd/MM/yyyy - HH:mm:ss" in the device's zone.
CORE_EXPORT std::string marketsPlaySmartAuctionClockText(fnd::Date date);

// The auctions the user follows, kept on the device per user, league, market
// and division, and what the auctions list works with: its repositories and
// the detail of an auction paired with the user's roster before a raise.
class MarketsPlaySmartAuctionListPersistanceRepository {
public:
    virtual ~MarketsPlaySmartAuctionListPersistanceRepository() = default;
    // Live: the followed auctions' identifiers now, then after every change
    // of the scope's records (unsorted). No store: one empty list.
    virtual rx::Observable<std::vector<std::string>> favouriteAuctionIds(std::int64_t userId, std::int64_t leagueId,
                                                                         const std::string& marketId,
                                                                         const std::string& division) const = 0;
    // Stores the record, replacing one of the same auction and scope; failures are only logged.
    virtual void addFavourite(const MarketsPlaySmartAuction& auction, std::int64_t userId, std::int64_t leagueId,
                              const std::string& marketId, const std::string& division) const = 0;
    // Deletes the scope's record of the auction, when there is one.
    virtual void removeFavourite(const MarketsPlaySmartAuction& auction, std::int64_t userId, std::int64_t leagueId,
                                 const std::string& marketId, const std::string& division) const = 0;
};

// On the calling thread's handle.
class CORE_EXPORT RealmMarketsPlaySmartAuctionListPersistanceRepository
    : public MarketsPlaySmartAuctionListPersistanceRepository {
public:
    rx::Observable<std::vector<std::string>> favouriteAuctionIds(std::int64_t userId, std::int64_t leagueId,
                                                                 const std::string& marketId,
                                                                 const std::string& division) const override;
    void addFavourite(const MarketsPlaySmartAuction& auction, std::int64_t userId, std::int64_t leagueId,
                      const std::string& marketId, const std::string& division) const override;
    void removeFavourite(const MarketsPlaySmartAuction& auction, std::int64_t userId, std::int64_t leagueId,
                         const std::string& marketId, const std::string& division) const override;
};

class CORE_EXPORT MarketsPlaySmartAuctionListUseCases {
public:
    using AuctionDetail = std::pair<MarketsPlaySmartAuctionDetail, std::optional<MarketsPlayRosterInfo>>;

    // The detail and the roster side by side; one value once both answered:
    // the detail's failure, or the detail with the roster (none when it failed).
    rx::Observable<fnd::Result<AuctionDetail>> auctionDetail(const std::string& division, const std::string& marketId,
                                                             const std::string& auctionId) const;

    const std::shared_ptr<MarketsPlaySmartAuctionListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlaySmartAuctionListPersistanceRepository> persistanceRepository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
};

// The running auctions ("In corso"): loads on the refresher's signals while
// the market runs in the user's division (only the latest load counts),
// splits the auctions into the followed ones and the others by the device's
// store, filters them by the searched player, shows the server clock, and
// opens the raise flow of a tapped auction after loading its detail and the
// user's roster. A finished raise toasts and reloads.

} // namespace drovo
