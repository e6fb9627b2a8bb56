/*
 * Plain data for one released player's row in the hub: the player, the two names beside it, the
 * credits text and an optional part under them.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayHiddenReleasesHubPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    // "+" and the credits the release gives back.
    std::string value;
    // Empty unless the row has this part, so a reader must test it before use.
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

} // namespace drovo
