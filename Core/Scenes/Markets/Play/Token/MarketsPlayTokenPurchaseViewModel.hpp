/*
 * Declares the model behind the token market's purchase list. A screen sends refresh requests and
 * tapped rows into two publish relays and reads the drivers for rows, empty view, spinner, filter
 * visibility and purchase state. The market item comes in through a behavior relay, which holds a
 * current value, so it can be read at once as well as observed.
 */
#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPurchaseCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Declared ahead because this header names them only as template arguments; code that uses their
// members has to include their own headers.
class MarketsLeagueRepository;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlayTokenRepository;
class MarketsUserRepository;
struct MarketsPlayTokenRoute;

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
    // A publish relay replays nothing, so a tap sent before anyone subscribes is lost.
    rx::PublishRelay<MarketsPlayTokenPurchaseCellViewModel> selectedCell;

    // Outputs.
    rx::Driver<bool> areFiltersHidden;
    rx::Driver<std::vector<MarketsPlayTokenPurchaseCellViewModel>> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    rx::Driver<bool> showActivityIndicator;
    rx::Driver<MarketsPlayTokenPurchaseState> state;

    const rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay;
    // The const covers the pointer only: it cannot be reseated while the model lives, but the
    // object behind it can still change and may be shared with other holders.
    const std::shared_ptr<MarketsPlayTokenRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    // Touched only on the list's serial queue once the model is built.
    const std::shared_ptr<MarketsPlayFreeAgentsFilter> filter;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;

private:
    // Declared last and therefore destroyed first: subscriptions kept here end before the relays,
    // drivers and dependencies above are released.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
