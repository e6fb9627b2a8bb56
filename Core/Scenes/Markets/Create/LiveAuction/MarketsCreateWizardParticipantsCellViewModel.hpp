/*
 * Holds what the wizard's participants cell displays, plus the route and action relays it is
 * given, as one plain value that `make` builds from the current choice.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardParticipantsCellViewModel {
    // The three hiding flags start true, so a value whose fields were left alone shows no counter,
    // no border and no error.
    bool isCounterHidden = true;
    // Optional so that "no count" stays distinct from a count of zero.
    std::optional<std::int64_t> counterValue;
    bool isBorderHidden = true;
    bool isErrorLabelHidden = true;
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateParticipantsType dataItem;
    std::string division;

    // No choice: the error once the page shows errors; a choice: its count,
    // with the error outside 4 to 14 whatever the page shows.
    static MarketsCreateWizardParticipantsCellViewModel make(MarketsCreateParticipantsType dataItem,
                                                             MarketsCreateWizardRouteRelay routeRelay,
                                                             MarketsCreateWizardActionRelay actionRelay, std::string division,
                                                             bool isShowingErrors);
};

} // namespace drovo
