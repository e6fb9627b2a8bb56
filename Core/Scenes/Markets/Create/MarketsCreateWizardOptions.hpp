/*
 * Gathers the wizard's option headers behind one include and adds a single small type of its own.
 * What comes through ranges from pieces shared between kinds, such as selections, sliders, text
 * validation and cell states, to options that belong to one kind, such as quotation purchases or
 * token exclusion. Files that include this header may use those types without naming their
 * headers, so removing an include here can stop them compiling. Apart from the struct at the end,
 * the declarations live in the included headers, and changes to an option belong there.
 */
#pragma once
// The options a creation wizard edits, as plain values: selectable options
// with their wire codes (release recovery, starting bid), the administrator's
// choice, the promise-of-release variants, the market colours, the market
// name field, menu entries, sliders, and the kinds' own options (limits,
// participants, manager, mode, purchases, players availability, token
// exclusion). Texts are looked up in the localisation table at every call.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateAuctionManagerType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateAuctionModeType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCodedRecoverySet.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateKeyText.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLimitType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateMaxTradesNumberType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateParticipantsType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationMarketType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationPlayersAvailabilityType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationPurchasesCustomTeam.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationPurchasesType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationReleaseRecovery.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenExcludedData.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenExcludedType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesReleaseRecovery.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardBoolSelectionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardBoolSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellAvailability.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellContainerViewModel.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellErrorDisplay.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellState.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardColor.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardContextualItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardForwardButtonState.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardIntStructure.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPromiseFreeAgency.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardReleaseRecovery.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardSelectionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardSelectionItemType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardSliderItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardSliderItemType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardSliderStructure.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardSliderStructureType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardStartingBid.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardState.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardTextStructure.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardTextValidator.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Pairs a maximum-trades choice with its number. As a plain aggregate it is built with braces in
// field order, the type first and then the limit, so swapping the fields would break such code. It
// declares no equality operator, so two values are compared field by field by the caller.
struct MarketsCreateTradesMaxNumberStructure {
    // Has no initialiser here, so its starting value rests on the type's own default; giving it
    // explicitly avoids depending on that.
    MarketsCreateMaxTradesNumberType type;
    // An absent limit isn't the same as zero: `{type}` carries no number, while `{type, 0}`
    // carries a limit of 0. Test for a value before reading it. The struct doesn't tie the limit
    // to the type, so code that builds one has to keep the two in step.
    std::optional<std::int64_t> limit;
};

} // namespace drovo
