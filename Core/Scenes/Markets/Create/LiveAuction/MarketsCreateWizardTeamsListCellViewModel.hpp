/*
 * Carries one team row's display data and the relay for its check box; the participants and
 * manager lists share it through the two aliases, so a change to a field reaches both.
 */
#pragma once
// A row of either list.
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketsCreateWizardTeamsListCellViewModel {
    std::int64_t id = 0;
    std::string teamImage;
    std::string teamName;
    std::string coachName;
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> checkButtonTapped;
};

using MarketsCreateWizardParticipantsListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;
using MarketsCreateWizardAuctionManagerListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;

} // namespace drovo
