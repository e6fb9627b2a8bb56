#pragma once
// The auctions the user follows, kept on the device per user, league, market
// and division, and what the auctions list works with: its repositories and
// the detail of an auction paired with the user's roster before a raise.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionListNetworkRepository;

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

    MarketsPlaySmartAuctionListUseCases(std::shared_ptr<MarketsPlaySmartAuctionListNetworkRepository> networkRepository,
                                        std::shared_ptr<MarketsPlaySmartAuctionListPersistanceRepository> persistanceRepository,
                                        std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                        std::shared_ptr<MarketsUserRepository> userRepository,
                                        std::shared_ptr<MarketsPlayRepository> playersRepository,
                                        std::shared_ptr<MarketsPlayRosterRepository> rosterRepository);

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

} // namespace drovo
