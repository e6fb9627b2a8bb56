/*
 * Sends the hidden-releases market's requests and turns its answer into the item the screens use.
 * getItem reads the market, releasePlayers posts a batch, and the movements repository adds this
 * market's deletion request and date key to the shared paging. The item's constructor maps the
 * wire's optional keys, with fallbacks for missing ones.
 */
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

rx::Observable<MarketsPlayHiddenReleasesItem> DefaultMarketsPlayHiddenReleasesRepository::getItem(
    const std::string& division, const std::string& marketId) const {
    return marketsPlayItemRequest<MarketsPlayHiddenReleasesItem>(MarketsPlayHiddenReleasesItemService(division, marketId));
}

rx::Observable<fnd::VoidResult> MarketsPlayHiddenReleasesReleasePlayersRepository::releasePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::string& division, const std::string& marketId) const {
    MarketsPlayHiddenReleasesReleasePlayersService::Body body;
    body.reserve(players.size());
    // Pairs each player's id with its release value; an empty list still makes a request, with an
    // empty body.
    for (const auto& player : players) body.push_back({player.playerModel.id, player.releaseValue});
    MarketsPlayHiddenReleasesReleasePlayersService service(http::HTTPMethod::post, std::move(body), division, marketId);
    return marketsPlayDone(marketsPlayRequest(service));
}

MarketsPlayHiddenReleasesMovementsNetworkRepository::MarketsPlayHiddenReleasesMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayKindMovementsService> service, MarketsPlayMovementsListType pagesListType)
    : MarketsPlayKindMovementsRepository(
          std::move(service),
          [](const std::string& division, const std::string& marketId, const std::string& movementId) {
              // Makes a new service on each call, since the ids are known only when a release is
              // withdrawn.
              return confirmedDeletion(
                  marketsPlayRequest(MarketsPlayHiddenReleasesDeleteMovementService(division, marketId, movementId)));
          },
          pagesListType, "eDate") {}

MarketsPlayHiddenReleasesItem::MarketsPlayHiddenReleasesItem(const MarketsPlayHiddenReleasesItemDTO& dto) {
    const auto now = fnd::Date::now();
    // Null when mkt is missing; the uses of market after the shared read test it first, and the
    // team's keys beside it are still taken.
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::hiddenReleases, now);
    remainingCredits = dto.budg.value_or(0);
    // 0 reads unlimited, also beside a fixed limit: the server's count is shown as sent.
    remainingOpertions =
        dto.rmops && *dto.rmops != 0 ? RemainingOperations::limited(*dto.rmops) : RemainingOperations::unlimited();
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    activeOperations = dto.tpops.value_or(0);
    // A player without id or cost is kept with 0 in its place, so as many entries are added as
    // were sent.
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) releasedPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    releasedPlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market ? market->frees : std::nullopt);
    unavailablePlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market ? market->frews : std::nullopt);
    // A missing lmapr and 0 both mean no limit; 5 gives fixed(5). The tests run left to right, so
    // lmapr is read only when there is a market.
    numberOfReleases = market && market->lmapr && *market->lmapr != 0
                           ? MarketsCreateHiddenReleasesLimitType::fixed(*market->lmapr)
                           : MarketsCreateHiddenReleasesLimitType::free();
}

} // namespace drovo
