#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationCartToast.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlayStandardPurchaseCartRepository;

class CORE_EXPORT MarketsPlayStandardPurchaseCartViewModel {
public:
    using Rows = std::vector<MarketsPlayStandardPurchaseCartCellViewModel>;
    MarketsPlayStandardPurchaseCartViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay, bool isVelandra,
                                             rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers,
                                             std::shared_ptr<MarketsPlayStandardPurchaseCartRepository> repository,
                                             std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase);
    ~MarketsPlayStandardPurchaseCartViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayStandardValues> playersValue;
    const rx::PublishRelay<rx::Void> purchaseButtonTapped;

    // Outputs (replaying their latest value).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isButtonEnabled() const;
    // The team's roster as last reloaded; none until then or after a failure.
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<MarketsPlayQuotationCartToast> toastMessage() const;

    const bool isVelandra;
    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsPlayStandardPurchaseCartRepository> repository;
    const rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
