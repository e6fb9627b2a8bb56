#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// The administrator's actions on one market of the list. The item type
// (`createItemType` of the market's kind) picks the record the answer is
// read as. Every result arrives once, on the main queue; no error event.
using MarketsCreateItemResult = fnd::Result<std::shared_ptr<MarketsCreateItem>>;

} // namespace drovo
