#pragma once
// The markets list repository that reaches its endpoint over the network.
#include <memory>

#include "Core/Scenes/Markets/List/MarketsListService.hpp"

namespace drovo {

class NetworkMarketsListRepository {
public:
    virtual ~NetworkMarketsListRepository() = default;
    virtual std::shared_ptr<MarketsListService> service() const = 0;
};

} // namespace drovo
