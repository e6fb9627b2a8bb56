#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardMovements.hpp"

#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayStandardMovementsNetworkRepository::MarketsPlayStandardMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayStandardMovementsService> service)
    : MarketsPlayPagedMovementsRepository([service](const std::optional<std::string>& lastId) {
          service->lastId = lastId;
          return marketsPlayMovementsPage(*service);
      }),
      service(service) {}

MarketsPlayStandardMovementsNetworkRepository::~MarketsPlayStandardMovementsNetworkRepository() = default;

MarketsPlayMovementsListType MarketsPlayStandardMovementsNetworkRepository::listType() const { return service->listType; }

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayStandardMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string& marketId, std::int64_t teamId) {
    return marketsPlayMovementsPage(MarketsPlayStandardTeamMovementsService(marketId, division, teamId, service->listType));
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayStandardMovementsNetworkRepository::playerMovements(
    const std::string& division, const std::string& marketId, std::int64_t playerId) {
    return marketsPlayMovementsPage(MarketsPlayStandardPlayerMovementsService(marketId, division, playerId, service->listType));
}

rx::Observable<fnd::VoidResult> MarketsPlayStandardMovementsNetworkRepository::deleteMovement(const std::string&,
                                                                                              const std::string&,
                                                                                              const std::string&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::Error("You can't delete operations in a standard market", 0));
}

} // namespace drovo
