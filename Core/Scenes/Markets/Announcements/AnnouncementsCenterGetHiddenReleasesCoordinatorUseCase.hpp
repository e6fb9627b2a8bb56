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

class MarketsPlayHiddenReleasesCoordinator;
struct MarketsPlayHiddenReleasesItem;

class CORE_EXPORT AnnouncementsCenterGetHiddenReleasesCoordinatorUseCase {
public:
    // The market's coordinator over fresh repositories, rooted at the stack, no route taken yet.
    std::shared_ptr<MarketsPlayHiddenReleasesCoordinator> execute(
        const std::shared_ptr<ui::NavigationController>& navigationController, const MarketsPlayHiddenReleasesItem& item) const;
};

} // namespace drovo
