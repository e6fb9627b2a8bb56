#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayTradesCoordinator;
struct MarketsPlayTradesItem;

class CORE_EXPORT AnnouncementsCenterGetTradesCoordinatorUseCase {
public:
    // The market's coordinator over new repositories, rooted at the stack, no route taken yet.
    std::shared_ptr<MarketsPlayTradesCoordinator> execute(const std::shared_ptr<ui::NavigationController>& navigationController,
                                                          const MarketsPlayTradesItem& item) const;
};

} // namespace drovo
