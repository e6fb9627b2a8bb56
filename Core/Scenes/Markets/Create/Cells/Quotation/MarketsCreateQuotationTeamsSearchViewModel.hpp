/*
 * Turns a search over the league's teams into row models that also tell whether a team is already
 * chosen. The chosen entries come in through a behaviour relay, which replays its latest value to
 * a new subscriber, and taps go out as actions carrying the team's id.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsActionRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// Only declared here, so code that builds the vector for the constructor must include the full
// definition.
struct MarketsTeam;

struct MarketsCreateQuotationTeamsSearchListCellViewModel {
    std::int64_t teamId = 0;
    std::string teamName;
    std::string managerName;
    std::string logoURL;
    // A plain value, so a row model does not follow later changes to the entries by itself.
    bool isSelected = false;
    MarketsCreateQuotationTeamsActionRelay actionRelay;
};

// The rows of the latest text and entries, sorted by team name.
class CORE_EXPORT MarketsCreateQuotationTeamsSearchViewModel
    : public MarketsCreateKindWizSearch<MarketsCreateQuotationTeamsSearchListCellViewModel,
                                        std::vector<MarketsCreateQuotationPurchasesCustomTeam>> {
public:
    MarketsCreateQuotationTeamsSearchViewModel(
        rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams,
        std::vector<MarketsTeam> allTeams, MarketsCreateQuotationTeamsActionRelay actionRelay);
};

} // namespace drovo
