/*
 * Holds the per-team entries while they are edited and hands them to the wizard as one value. Two
 * relays keep the directions apart: rows send team actions into `cellActionRelay`, while `commit`
 * reports the result through `actionRelay`. Until a commit, edits stay in `selectedTeams`.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsActionRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

struct MarketsTeam;

struct MarketsCreateQuotationTeamsSelectionListCellViewModel {
    std::string teamName;
    std::string managerName;
    std::string logoURL;
    // Text here but an integer in the action, so an edited value has to be parsed before it is
    // sent.
    std::string numberOfPurchases;
    std::int64_t teamId = 0;
    MarketsCreateQuotationTeamsActionRelay actionRelay;
};

// One row per entry whose team is in the league, sorted by name (stable, code-point order).
class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateQuotationTeamsSelectionListCellViewModel,
                                        std::vector<MarketsCreateQuotationPurchasesCustomTeam>,
                                        MarketsCreateQuotationTeamsActionRelay> {
public:
    // Code-point order puts capitals first: "Zeta" comes before "alfa", as Z is 90 and a is 97.
    // Teams of equal name keep the order of their entries.
    MarketsCreateQuotationTeamsSelectionsListViewModel(std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams,
                                                       std::int64_t defaultNumberOfPurchases,
                                                       MarketsCreateWizardActionRelay actionRelay,
                                                       std::vector<MarketsTeam> allTeams);

    // `setPurchases` of fixed with the default number and the current entries.
    void commit() const;

    MarketsCreateWizardActionRelay actionRelay;
    // Dereferences without a check, so `allTeams_` must not be null; the reference is good only
    // while something still owns the vector.
    const std::vector<MarketsTeam>& allTeams() const { return *allTeams_; }
    MarketsCreateQuotationTeamsActionRelay& cellActionRelay = taps;
    // Can be changed after construction; the next `commit` sends the new value.
    std::int64_t defaultNumberOfPurchases = 0;
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>>& selectedTeams = chosen;

private:
    std::shared_ptr<const std::vector<MarketsTeam>> allTeams_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
