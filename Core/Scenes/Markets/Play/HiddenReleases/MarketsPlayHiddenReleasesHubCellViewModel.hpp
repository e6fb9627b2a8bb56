#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayHiddenReleasesHubCellViewModel {
    std::string marketName;
    MarketsPlaySummaryViewModel summaryViewModel;
    bool isInfoContainerHidden = true;
    // "dd/MM - HH:mm" in the device's zone.
    std::string closeDate;
    std::string activeOperations;
    bool isRemainingOperationContainerHidden = true;
    std::string remainingOperations;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;

    // Unless running and of the user's division: the empty strip and every counter hidden and empty.
    MarketsPlayHiddenReleasesHubCellViewModel(const MarketsPlayHiddenReleasesItem& item, bool isPlayable, bool isVelandra,
                                              rx::PublishRelay<MarketsPlayHubAction> actionRelay);
};

} // namespace drovo
