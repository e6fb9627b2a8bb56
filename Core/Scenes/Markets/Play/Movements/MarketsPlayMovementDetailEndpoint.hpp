#pragma once
// What the cursor-paged movement endpoints share: the cursor query (an empty
// "lastId=" on the first page, a percent-encoded value after), and one team's
// or player's page of a list, which the kinds give a path. Included by .cpp
// files only.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsPageDTO.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

inline std::string marketsCursorQuery(const std::optional<std::string>& lastId) {
    return "?lastId=" + (lastId ? marketsPathSegment(*lastId) : std::string());
}

// One page of a cursor-paged list, processed on a utility queue and answered on main.
template <class Service>
rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> marketsPlayMovementsPage(const Service& service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlayMovementsPageDTO>& page) -> fnd::Result<MarketsPlayMovementsResponse> {
            if (page.isFailure()) return page.error();
            return page.value().asMovementsResponse();
        });
}

// `Derived` gives `path()`, built from the fields below.
template <class Derived>
class MarketsPlayMovementDetailEndpoint : public MarketsService<Derived, MarketsPlayMovementsPageDTO>,
                                          public MarketsPlayMovementDetailService {
public:
    MarketsPlayMovementDetailEndpoint(std::string marketId, std::string division, std::int64_t ownerId,
                                      MarketsPlayMovementsListType listType, std::optional<std::string> lastId = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), ownerId(ownerId), listType(listType),
          cursor(std::move(lastId)) {}
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    const std::optional<std::string>& lastId() const override { return cursor; }
    void setLastId(std::optional<std::string> value) override { cursor = std::move(value); }
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     MarketsPlayMovementDetailService::Completion completion) const override {
        this->request(queue, completionQueue, [completion](fnd::Result<MarketsPlayMovementsPageDTO> page) {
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
