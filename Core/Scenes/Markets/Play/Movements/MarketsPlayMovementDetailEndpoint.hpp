/*
 * Holds the data of one paged movement request and sends it, leaving the concrete path to
 * `Derived`. A repository sees it only as a `MarketsPlayMovementDetailService`: it moves the
 * cursor with `setLastId`, then calls `requestPage`, which fetches the page and converts it to the
 * shared response. The cursor is therefore state that must be updated before the next request goes
 * out.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailService.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Color.hpp"

namespace dispatch {
// Only pointers to the queue are passed here, so a declaration is enough; repeating the alias for
// the same type is legal.
class Queue;
using QueuePtr = std::shared_ptr<Queue>;
} // namespace dispatch

namespace drovo {

// `Derived` gives `path()`, built from the fields below.
template <class Derived>
class MarketsPlayMovementDetailEndpoint : public MarketsService<Derived, MarketsPlayMovementsPageDTO>,
                                          public MarketsPlayMovementDetailService {
public:
    // Without a `lastId`, a repository over this endpoint reports no further page until a first
    // page brings a key.
    MarketsPlayMovementDetailEndpoint(std::string marketId, std::string division, std::int64_t ownerId,
                                      MarketsPlayMovementsListType listType, std::optional<std::string> lastId = std::nullopt)
        : marketId(std::move(marketId)),
          division(std::move(division)),
          ownerId(ownerId),
          listType(listType),
          cursor(std::move(lastId)) {}
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    const std::optional<std::string>& lastId() const override { return cursor; }
    void setLastId(std::optional<std::string> value) override { cursor = std::move(value); }
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     MarketsPlayMovementDetailService::Completion completion) const override {
        this->request(queue, completionQueue, [completion](fnd::Result<MarketsPlayMovementsPageDTO> page) {
            // Returning here keeps the completion to one call, with either the error or the
            // converted page.
            if (page.isFailure()) return completion(page.error());
            completion(page.value().asMovementsResponse());
        });
    }
    using MarketsService<Derived, MarketsPlayMovementsPageDTO>::request;

    std::string marketId;
    std::string division;
    std::int64_t ownerId;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> cursor;
};

} // namespace drovo
