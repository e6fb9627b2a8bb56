/*
 * Connects a kind's list service to the shared paging repository, which gets two ways to fetch:
 * one for the list's pages, one for a single team's or player's first page. Cancelling a movement
 * goes to the hook the kind supplied.
 */
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsRepository.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayKindMovementsRepository::MarketsPlayKindMovementsRepository(std::shared_ptr<MarketsPlayKindMovementsService> service,
                                                                       Cancel cancel,
                                                                       std::optional<MarketsPlayMovementsListType> pages,
                                                                       std::string dateKey)
    : MarketsPlayPagedMovementsRepository(
          [service](const std::optional<std::string>& lastId) {
              // The one service object is reused for every list page: its cursor is overwritten
              // just before the request is made, so it keeps the last one asked for.
              service->lastId = lastId;
              return marketsPlayMovementsPage(*service);
          },
          {.subjectPage =
               [service, type = pages.value_or(service->listType)](const std::string& division, const std::string& marketId,
                                                                   bool isTeam, std::int64_t id) {
                   // A fresh service for each request, so the list's cursor stays untouched; the
                   // missing cursor asks for the first page. Without a `pages` type, the list's
                   // own type is used, as read at construction.
                   return marketsPlayMovementsPage(MarketsPlayKindPageMovementsService(
                       service->paths, isTeam ? "team/" : "player/", marketId, division, id, type, std::nullopt));
               },
           .dateKey = std::move(dateKey)}),
      cancel_(std::move(cancel)) {}

MarketsPlayKindMovementsRepository::~MarketsPlayKindMovementsRepository() = default;

rx::Observable<fnd::VoidResult> MarketsPlayKindMovementsRepository::deleteMovement(const std::string& division,
                                                                                   const std::string& marketId,
                                                                                   const std::string& movementId) {
    // The hook must be set: calling an empty `std::function` throws.
    return cancel_(division, marketId, movementId);
}

} // namespace drovo
