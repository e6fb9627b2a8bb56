/*
 * Pages a list of movements through one shared service object, and fetches a team's or a player's
 * movements through a separate one built for each call. The base class drives the paging by
 * calling the closure given to it with the last id. Cancelling a movement is delegated to the
 * function supplied at construction.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsRepository.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayKindMovementsRepository::MarketsPlayKindMovementsRepository(std::shared_ptr<MarketsPlayKindMovementsService> service,
                                                                       Cancel cancel,
                                                                       std::optional<MarketsPlayMovementsListType> pages,
                                                                       std::string dateKey)
    : MarketsPlayPagedMovementsRepository([service](const std::optional<std::string>& lastId) {
          // The cursor is written into the shared service before the page is requested from it.
          // The closure captures the constructor's parameter, since the member is not yet
          // initialised while the base is being built.
          service->lastId = lastId;
          return marketsPlayMovementsPage(*service);
      }),
      service(service), pagesListType(pages.value_or(service->listType)), cancel_(std::move(cancel)),
      dateKey_(std::move(dateKey)) {}

MarketsPlayKindMovementsRepository::~MarketsPlayKindMovementsRepository() = default;

MarketsPlayMovementsListType MarketsPlayKindMovementsRepository::listType() const { return service->listType; }

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
MarketsPlayKindMovementsRepository::teamMovements(const std::string& division, const std::string& marketId, std::int64_t teamId) {
    // A service of its own keeps this request from writing the lastId that the main list pages
    // with. It uses pagesListType, which can differ from the type listType() reports.
    return marketsPlayMovementsPage(
        MarketsPlayKindPageMovementsService(service->paths, "team/", marketId, division, teamId, pagesListType, std::nullopt));
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayKindMovementsRepository::playerMovements(
    const std::string& division, const std::string& marketId, std::int64_t playerId) {
    return marketsPlayMovementsPage(MarketsPlayKindPageMovementsService(service->paths, "player/", marketId, division, playerId,
                                                                        pagesListType, std::nullopt));
}

rx::Observable<fnd::VoidResult> MarketsPlayKindMovementsRepository::deleteMovement(const std::string& division,
                                                                                   const std::string& marketId,
                                                                                   const std::string& movementId) {
    // Called without a check, and an empty std::function throws, so the constructor needs a
    // callable one.
    return cancel_(division, marketId, movementId);
}

} // namespace drovo
