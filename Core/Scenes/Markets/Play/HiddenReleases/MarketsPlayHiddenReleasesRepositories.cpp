#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"

namespace drovo {

rx::Observable<MarketsPlayHiddenReleasesItem> DefaultMarketsPlayHiddenReleasesRepository::getItem(
    const std::string& division, const std::string& marketId) const {
    return marketsPlayItemRequest<MarketsPlayHiddenReleasesItem>(MarketsPlayHiddenReleasesItemService(division, marketId));
}

rx::Observable<fnd::VoidResult> MarketsPlayHiddenReleasesReleasePlayersRepository::releasePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::string& division,
    const std::string& marketId) const {
    MarketsPlayHiddenReleasesReleasePlayersService::Body body;
    body.reserve(players.size());
    for (const auto& player : players) body.push_back({player.playerModel.id, player.releaseValue});
    MarketsPlayHiddenReleasesReleasePlayersService service(http::HTTPMethod::post, std::move(body), division, marketId);
    return marketsPlayDone(marketsPlayRequest(service));
}

MarketsPlayHiddenReleasesMovementsNetworkRepository::MarketsPlayHiddenReleasesMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayHiddenReleasesMovementsService> service, MarketsPlayMovementsListType listType)
    : MarketsPlayPagedMovementsRepository([service](const std::optional<std::string>& lastId) {
          service->lastId = lastId;
          return marketsPlayMovementsPage(*service);
      }),
      service(service), listType(listType) {}

MarketsPlayHiddenReleasesMovementsNetworkRepository::~MarketsPlayHiddenReleasesMovementsNetworkRepository() = default;

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayHiddenReleasesMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string& marketId, std::int64_t teamId) {
    return marketsPlayMovementsPage(MarketsPlayHiddenReleasesTeamMovementsService(marketId, division, teamId, listType));
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
MarketsPlayHiddenReleasesMovementsNetworkRepository::playerMovements(const std::string& division,
                                                                     const std::string& marketId, std::int64_t playerId) {
    return marketsPlayMovementsPage(
        MarketsPlayHiddenReleasesPlayerMovementsService(marketId, division, playerId, listType));
}

rx::Observable<fnd::VoidResult> MarketsPlayHiddenReleasesMovementsNetworkRepository::deleteMovement(
    const std::string& division, const std::string& marketId, const std::string& movementId) {
    return confirmedDeletion(
        marketsPlayRequest(MarketsPlayHiddenReleasesDeleteMovementService(division, marketId, movementId)));
}

} // namespace drovo
