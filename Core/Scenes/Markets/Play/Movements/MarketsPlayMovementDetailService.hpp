#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Platform/Rx/Observable.hpp"

namespace dispatch {
class Queue;
using QueuePtr = std::shared_ptr<Queue>;
} // namespace dispatch

namespace drovo {

class MarketsPlayMovementDetailService {
public:
    using Completion = std::function<void(fnd::Result<MarketsPlayMovementsResponse>)>;
    virtual ~MarketsPlayMovementDetailService() = default;
    virtual const std::optional<std::string>& lastId() const = 0;
    virtual void setLastId(std::optional<std::string> cursor) = 0;
    // The page after the cursor as it is now; the completion once, on `completionQueue`.
    virtual void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                             Completion completion) const = 0;
};

} // namespace drovo
