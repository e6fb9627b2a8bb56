#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSelectionAction.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

struct MarketsTeam;

using MarketsCreateQuotationTeamsActionRelay = rx::PublishRelay<MarketsCreateQuotationTeamsSelectionAction>;

// The entries after an action: a team already listed is not added again (a
// quick double tap writes one entry); removing drops every entry of the team;
// a new number moves the entry to the end; an unknown team changes nothing.
CORE_EXPORT std::vector<MarketsCreateQuotationPurchasesCustomTeam> marketsCreateReduceCustomTeams(
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams, const MarketsCreateQuotationTeamsSelectionAction& action,
    std::int64_t defaultNumberOfPurchases);

// No or empty text: every team; under three characters: none; else the
// teams whose name or manager's name, lower-cased, holds the lower-cased text.
CORE_EXPORT std::vector<MarketsTeam> marketsCreateMatchingTeams(const std::vector<MarketsTeam>& teams,
                                                                const std::optional<std::string>& text);

} // namespace drovo
