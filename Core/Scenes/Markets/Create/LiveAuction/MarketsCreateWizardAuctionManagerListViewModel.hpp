/*
 * Keeps which team is to manage the live auction while its list is open, at most one at a time. A
 * row's tap sends the team's id through `taps`; the constructor's subscription turns it into a new
 * `chosen`, from which the rows are built. The wizard learns of the choice when `commitSelection`
 * sends it through `actionRelay`.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListViewModel.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

using MarketsCreateWizardAuctionManagerListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;

class CORE_EXPORT MarketsCreateWizardAuctionManagerListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateWizardAuctionManagerListCellViewModel, std::optional<MarketsTeam>,
                                        rx::PublishRelay<std::int64_t>> {
public:
    MarketsCreateWizardAuctionManagerListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                   std::optional<MarketsTeam> selectedManager, std::vector<MarketsTeam> teams);

    // `addManager` of the chosen team, or `noManager`.
    void commitSelection() const;

    // Second names for the base's members, not further state: a value accepted here is the one the
    // rows are built from.
    rx::BehaviorRelay<std::optional<MarketsTeam>>& selectedManager = chosen;
    rx::PublishRelay<std::int64_t>& selectedManagerID = taps;
    MarketsCreateWizardActionRelay actionRelay;
    // Ends the tap subscription when the model goes.
    rx::DisposeBag disposeBag;
};

} // namespace drovo
