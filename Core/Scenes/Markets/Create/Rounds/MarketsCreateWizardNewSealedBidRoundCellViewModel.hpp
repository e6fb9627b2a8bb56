#pragma once
#include <memory>
#include <optional>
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

// A sealed-bid round: its start, its end and its roles.
class CORE_EXPORT MarketsCreateWizardNewSealedBidRoundCellViewModel {
public:
    MarketsCreateWizardNewSealedBidRoundCellViewModel(std::vector<MarketsCreateSealedBidRound> rounds,
                                                      const MarketsCreateSealedBidRoundStructure& structure,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateWizardRouteRelay routeRelay, bool isVelandra);

    rx::PublishRelay<rx::Void> createRelay;
    rx::PublishRelay<std::shared_ptr<ui::View>> tapOnRolesView;
    rx::BehaviorRelay<std::vector<MarketsCreateSealedBidRound>> roundsRelay;
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> rolesRelay;
    // The latest end of the rounds (the market's start without one) plus 15
    // minutes: the proposed start, and the end picker's minimum.
    rx::Observable<fnd::Date> startRoundDefaultDate() const;
    // A role chosen, an end chosen, start before end, fewer than 24 rounds.
    rx::Observable<bool> isCreateButtonEnabled() const;
    std::string formattedMarketsStartDate;
    rx::PublishRelay<fnd::Date> selectedStartDate;
    rx::BehaviorRelay<std::optional<fnd::Date>> selectedEndDate{std::nullopt};
    rx::Observable<bool> isPlaceHolderHidden() const;
    // Nearly transparent (still touchable) until an end is chosen.
    rx::Observable<double> datePickerAlpha() const;
    // Two hours after the proposed start.
    rx::Observable<fnd::Date> endDefaultDate() const;
    rx::DisposeBag disposeBag;

private:
    fnd::Date proposedStart_;
    rx::BehaviorRelay<fnd::Date> candidateStart_;
};

} // namespace drovo
