/*
 * Carries what one row of the team search shows, with the selected flag and the relay for the
 * row's actions.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotation.hpp"

namespace drovo {

struct MarketsCreateQuotationTeamsSearchListCellViewModel {
    std::int64_t teamId = 0;
    std::string teamName;
    std::string managerName;
    std::string logoURL;
    bool isSelected = false;
    MarketsCreateQuotationTeamsActionRelay actionRelay;
};

} // namespace drovo
