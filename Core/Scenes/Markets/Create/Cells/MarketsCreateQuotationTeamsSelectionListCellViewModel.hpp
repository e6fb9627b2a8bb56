/*
 * Carries what one row of the chosen teams shows: the purchases as text, the default as a number,
 * and the relay for its actions.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotation.hpp"

namespace drovo {

struct MarketsCreateQuotationTeamsSelectionListCellViewModel {
    std::string teamName;
    std::string managerName;
    std::string logoURL;
    std::string numberOfPurchases;
    std::int64_t defaultNumberOfPurchases = 0;
    std::int64_t teamId = 0;
    MarketsCreateQuotationTeamsActionRelay actionRelay;
};

} // namespace drovo
