#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardMovements.hpp"

#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

using MarketsStandardPage = fnd::Result<MarketsPlayStandardMovementsResponse>;

template <class Service>
rx::Observable<fnd::Result<typename Service::ResponseModel>> marketsStandardMovementsRequest(const Service& service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

template <class Service>
rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> marketsStandardFirstPage(const Service& service) {
    return marketsStandardMovementsRequest(service).map([](const MarketsStandardPage& page) -> fnd::Result<MarketsPlayMovementsResponse> {
        if (page.isFailure()) return page.error();
        return page.value().asMovementsResponse();
    });
}

} // namespace

MarketsPlayStandardMovementsNetworkRepository::MarketsPlayStandardMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayStandardMovementsService> service)
    : MarketsPlayPagedMovementsRepository([service](const std::optional<std::string>& lastId) {
          service->lastId = lastId;
          return marketsStandardFirstPage(*service);
      }),
      service(service) {}

MarketsPlayStandardMovementsNetworkRepository::~MarketsPlayStandardMovementsNetworkRepository() = default;

MarketsPlayMovementsListType MarketsPlayStandardMovementsNetworkRepository::listType() const { return service->listType; }

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayStandardMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string& marketId, std::int64_t teamId) {
    return marketsStandardFirstPage(MarketsPlayStandardTeamMovementsService(marketId, division, teamId, service->listType));
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayStandardMovementsNetworkRepository::playerMovements(
    const std::string& division, const std::string& marketId, std::int64_t playerId) {
    return marketsStandardFirstPage(MarketsPlayStandardPlayerMovementsService(marketId, division, playerId, service->listType));
}

rx::Observable<fnd::VoidResult> MarketsPlayStandardMovementsNetworkRepository::deleteMovement(const std::string&,
                                                                                              const std::string&,
                                                                                              const std::string&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::Error("You can't delete operations in a standard market", 0));
}

} // namespace drovo
