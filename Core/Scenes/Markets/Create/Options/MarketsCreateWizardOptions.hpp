/*
 * Gathers the wizard's option headers behind one include and adds a small pair for the limit on
 * trades. A selection option answers with its code, texts and input type through a shared
 * interface; a selection item holds a pointer to one together with the entered number, and items
 * compare by code and number, not by pointer. Sliders follow a similar pattern but hand back
 * formatting functions instead of finished texts. The matching source file includes this header
 * for its option types, so a header dropped from the list can stop that source from compiling.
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

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKeyText.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateQuotationPurchasesCustomTeam.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTokenExcludedData.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTokenExcludedType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateAuctionManagerType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateAuctionModeType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateCodedRecoverySet.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateLimitType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateMaxTradesNumberType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateParticipantsType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateQuotationMarketType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateQuotationPlayersAvailabilityType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateQuotationPurchasesType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateQuotationReleaseRecovery.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateTradesReleaseRecovery.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardBoolSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardCellAvailability.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardCellContainerViewModel.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardCellErrorDisplay.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardCellState.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardColor.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardForwardButtonState.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardIntStructure.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardPromiseFreeAgency.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardReleaseRecovery.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSliderStructure.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSliderStructureType.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardStartingBid.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardState.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardTextStructure.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardTextValidator.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardBoolSelectionItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardContextualItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSelectionItemType.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSliderItem.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSliderItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Keeps the kind of limit apart from its number, so a kind that needs no number can leave the
// limit empty.
struct MarketsCreateTradesMaxNumberStructure {
    // No default is given here, so set the type whenever the struct is created.
    MarketsCreateMaxTradesNumberType type;
    // Empty means that no number is set, which is not the same as a limit of 0.
    std::optional<std::int64_t> limit;
};

} // namespace drovo
