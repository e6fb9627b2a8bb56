#pragma once
// The purchase list, the token market's second tab: while the user's team
// may buy it lists the free agents with their line-up for the matchday
// (loaded at every appearance), else it says why. A tap on a row that may be
// bought asks for the purchase popup. The shared filter engine sorts and
// narrows the list by the filter bar's choices; it is touched only on the
// list's own serial queue (each new list and each batch of choices reach it
// there as copies), and rows reach the main thread as copies. The shared
// filter bar (search, sorting, filters) sits over the list.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayFreeAgentsFilterView;
class MarketsPlayTokenRepository;
struct MarketsPlayTokenRoute;

// The empty view for a purchase state: why the team cannot buy (the cart
// image), no results of an open list (the search image), else hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayTokenPurchaseEmptyViewModel(MarketsPlayTokenPurchaseState state,
                                                                             bool isListEmpty);

class CORE_EXPORT MarketsPlayTokenPurchaseViewModel {
public:
    MarketsPlayTokenPurchaseViewModel(rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                      std::shared_ptr<MarketsPlayTokenRepository> repository,
                                      std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                      std::shared_ptr<MarketsUserRepository> userRepository,
                                      std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                      std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                      ui::StrongRouter<MarketsPlayTokenRoute> router);
    ~MarketsPlayTokenPurchaseViewModel();

    // Inputs.
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<MarketsPlayTokenPurchaseCellViewModel> selectedCell;

    // Outputs.
    rx::Driver<bool> areFiltersHidden;
    rx::Driver<std::vector<MarketsPlayTokenPurchaseCellViewModel>> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    rx::Driver<bool> showActivityIndicator;
    rx::Driver<MarketsPlayTokenPurchaseState> state;

    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
