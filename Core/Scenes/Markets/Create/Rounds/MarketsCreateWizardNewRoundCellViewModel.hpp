#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// ---- the forms

// A smart-auction round: its end and its roles.
class CORE_EXPORT MarketsCreateWizardNewRoundCellViewModel {
public:
    MarketsCreateWizardNewRoundCellViewModel(std::vector<MarketsCreateSmartAuctionRound> rounds,
                                             const MarketsCreateSmartAuctionRoundStructure& structure,
                                             MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardRouteRelay routeRelay,
                                             bool isVelandra);

    rx::PublishRelay<rx::Void> createRelay;
    rx::PublishRelay<std::shared_ptr<ui::View>> tapOnRolesRelay;
    rx::BehaviorRelay<std::vector<MarketsCreateSmartAuctionRound>> roundsRelay;
    // Every available role at first; shared with the role selector.
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> rolesRelay;
    // The latest end of the rounds (the market's start without one) plus the
    // time-out and 15 minutes: proposed and earliest end of the next round.
    rx::Observable<fnd::Date> nextRoundDefaultDate() const;
    // A role chosen and fewer than 24 rounds.
    rx::Observable<bool> isCreateButtonEnabled() const;
    std::string formattedMarketsStartDate;
    rx::PublishRelay<fnd::Date> selectedDate;
    std::int64_t timeout = 0;
    rx::DisposeBag disposeBag;

private:
    fnd::Date marketStartDate_;
    fnd::Date candidateDate_;
};

} // namespace drovo
