#pragma once
// The quotation market's cells' models: the purchases rule (free or fixed,
// with per-team numbers), the players' availability, and the two screens of
// per-team purchases (the list of customised teams and the team search).
// The list works on a copy of the per-team entries and commits it to the
// wizard as one `setPurchases` every time its screen disappears.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsTeam;

// The page item both quotation cells send with.
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateQuotationPurchasesItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateQuotationPlayersAvailabilityItem();

struct MarketsCreateQuotationTeamsSelectionAction {
    enum class Kind { addTeam, removeTeam, modifyTeamPurchases };
    Kind kind = Kind::addTeam;
    std::int64_t teamId = 0;
    std::int64_t numberOfPurchases = 0;

    static MarketsCreateQuotationTeamsSelectionAction addTeam(std::int64_t id) { return {Kind::addTeam, id, 0}; }
    static MarketsCreateQuotationTeamsSelectionAction removeTeam(std::int64_t id) { return {Kind::removeTeam, id, 0}; }
    static MarketsCreateQuotationTeamsSelectionAction modifyTeamPurchases(std::int64_t id, std::int64_t n) {
        return {Kind::modifyTeamPurchases, id, n};
    }
    bool operator==(const MarketsCreateQuotationTeamsSelectionAction&) const = default;
};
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
