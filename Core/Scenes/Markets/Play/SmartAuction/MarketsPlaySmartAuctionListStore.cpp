/*
 * Keeps the followed auctions in the local database and joins the two fetches behind an auction's
 * detail. Followed records are scoped by user, league, market and division: adding, removing and
 * observing use the same four values, so an auction followed in one market is not listed in
 * another. Adding and removing return nothing; the change reaches readers through the query
 * observed by favouriteAuctionIds. Without a database, reading gives an empty list and writing
 * does nothing.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListStore.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Persistence/MarketsPlaySmartAuctionObject.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// The placeholders are filled by position, so their order must match the vector built by
// marketsPlaySmartAuctionScope.
constexpr const char* marketsPlaySmartAuctionScopeFilter =
    "userId = %@ AND leagueId = %@ AND marketId = %@ AND division = %@";

std::vector<odb::PropertyValue> marketsPlaySmartAuctionScope(std::int64_t userId, std::int64_t leagueId,
                                                             const std::string& marketId, const std::string& division) {
    return {odb::PropertyValue(static_cast<long long>(userId)), odb::PropertyValue(static_cast<long long>(leagueId)),
            odb::PropertyValue(marketId), odb::PropertyValue(division)};
}

} // namespace

// Maps the collection's change stream, so the full list of identifiers is emitted anew when the
// stored set changes. When the database is not available or the query fails, it emits one empty
// list and completes, so later additions do not reach that subscriber.
rx::Observable<std::vector<std::string>> RealmMarketsPlaySmartAuctionListPersistanceRepository::favouriteAuctionIds(
    std::int64_t userId, std::int64_t leagueId, const std::string& marketId, const std::string& division) const {
    using Ids = std::vector<std::string>;
    auto realm = RealmManager::shared().realm();
    if (!realm) return rx::Observable<Ids>::just(Ids{});
    auto scoped = realm->objects<MarketsPlaySmartAuctionObject>().filter(
        marketsPlaySmartAuctionScopeFilter, marketsPlaySmartAuctionScope(userId, leagueId, marketId, division));
    if (scoped.isFailure()) {
        RealmManager::logError(scoped.error());
        return rx::Observable<Ids>::just(Ids{});
    }
    return odb::RxChanges::collection(scoped.value()).map([](const odb::TypedResults<MarketsPlaySmartAuctionObject>& all) {
        Ids ids;
        ids.reserve(all.size());
        for (const auto& record : all) ids.push_back(record->auctionId());
        return ids;
    });
}

void RealmMarketsPlaySmartAuctionListPersistanceRepository::addFavourite(const MarketsPlaySmartAuction& auction,
                                                                         std::int64_t userId, std::int64_t leagueId,
                                                                         const std::string& marketId,
                                                                         const std::string& division) const {
    // The record is filled completely before the transaction; the closure holds the shared pointer
    // and so keeps it alive while it is saved.
    auto record = std::make_shared<MarketsPlaySmartAuctionObject>();
    record->auctionId = auction.id;
    record->playerId = auction.playerId;
    record->teamId = auction.teamId;
    record->endingDate = auction.endingDate;
    record->userId = userId;
    record->leagueId = leagueId;
    record->marketId = marketId;
    record->division = division;
    // The key takes in the auction and the whole scope, so the same auction followed by another
    // user or in another league is a record of its own.
    record->id = MarketsPlaySmartAuctionObject::key(auction.id, userId, leagueId, marketId, division);
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    RealmManager::writeTransaction(*realm, [record](odb::Database& db) { return RealmManager::save(db, record); });
}

void RealmMarketsPlaySmartAuctionListPersistanceRepository::removeFavourite(const MarketsPlaySmartAuction& auction,
                                                                            std::int64_t userId, std::int64_t leagueId,
                                                                            const std::string& marketId,
                                                                            const std::string& division) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto arguments = marketsPlaySmartAuctionScope(userId, leagueId, marketId, division);
    // The auction condition stands first in the joined filter, so its argument must go in front of
    // the four scope values.
    arguments.insert(arguments.begin(), odb::PropertyValue(auction.id));
    auto found = realm->objects<MarketsPlaySmartAuctionObject>().filter(
        std::string("auctionId = %@ AND ") + marketsPlaySmartAuctionScopeFilter, std::move(arguments));
    if (found.isFailure()) {
        RealmManager::logError(found.error());
        return;
    }
    // Removing an auction that is not followed finds no record and changes nothing.
    if (auto record = found.value().first()) RealmManager::shared().deleteObject(record, realm);
}

MarketsPlaySmartAuctionListUseCases::MarketsPlaySmartAuctionListUseCases(
    std::shared_ptr<MarketsPlaySmartAuctionListNetworkRepository> network,
    std::shared_ptr<MarketsPlaySmartAuctionListPersistanceRepository> persistance,
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlayRepository> players, std::shared_ptr<MarketsPlayRosterRepository> roster)
    : networkRepository(std::move(network)), persistanceRepository(std::move(persistance)),
      leagueRepository(std::move(league)), userRepository(std::move(user)), playersRepository(std::move(players)),
      rosterRepository(std::move(roster)) {}

// Only the auction decides success: its error is passed on, while a failed roster fetch still
// gives a detail, with no roster info in it.
rx::Observable<fnd::Result<MarketsPlaySmartAuctionListUseCases::AuctionDetail>> MarketsPlaySmartAuctionListUseCases::auctionDetail(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    using Answer = fnd::Result<AuctionDetail>;
    // take(1) ends each source after its first result, so zip yields at most one answer, once both
    // have arrived.
    auto detail = networkRepository->auctionDetail(division, marketId, auctionId).take(1);
    auto roster = rosterRepository->getRosterInfo().take(1);
    return rx::zip(detail, roster).map(
        [](const std::tuple<fnd::Result<MarketsPlaySmartAuctionDetail>, fnd::Result<MarketsPlayRosterInfo>>& both) -> Answer {
            const auto& [auction, info] = both;
            if (auction.isFailure()) return auction.error();
            std::optional<MarketsPlayRosterInfo> rosterInfo;
            if (info.isSuccess()) rosterInfo = info.value();
            return AuctionDetail{auction.value(), rosterInfo};
        });
}

} // namespace drovo
