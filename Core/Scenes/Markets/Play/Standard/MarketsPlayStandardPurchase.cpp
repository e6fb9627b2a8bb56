#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchase.hpp"

#include <algorithm>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButtonViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayFreeAgentsPurchaseKit.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

bool marketsStandardPurchaseIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

} // namespace

MarketsPlayStandardSelection marketsPlayStandardToggle(MarketsPlayStandardSelection selection,
                                                      const MarketsPlayGenericFreeAgent& player) {
    const auto removed = std::erase_if(selection, [&](const MarketsPlayGenericFreeAgent& chosen) { return chosen.id == player.id; });
    if (removed == 0) selection.insert(player);
    return selection;
}

struct MarketsPlayStandardPurchaseViewModel::Outputs : MarketsPlayMarketPurchaseOutputs {};

MarketsPlayStandardPurchaseViewModel::MarketsPlayStandardPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsPlayStandardRepository> standard,
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> freeAgentsFilter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel,
    ui::StrongRouter<MarketsPlayStandardRoute> router)
    : selectedPlayers(MarketsPlayStandardSelection{}), filter(std::move(freeAgentsFilter)),
      filterViewModel(std::move(freeAgentsFilterViewModel)), itemRelay(std::move(relay)), leagueRepository(std::move(league)),
      repository(std::move(standard)), userRepository(std::move(user)), outputs_(std::make_shared<Outputs>()) {
    marketsPlayBindMarketPurchase(*this, outputs_, disposeBag_, &marketsPlayStandardToggle,
                                  [router](const rx::BehaviorRelay<MarketsPlayStandardSelection>& selection) mutable {
                                      router.trigger(MarketsPlayStandardRoute::cart(selection));
                                  });
}

MarketsPlayStandardPurchaseViewModel::~MarketsPlayStandardPurchaseViewModel() = default;

rx::Observable<bool> MarketsPlayStandardPurchaseViewModel::areFiltersHidden() const {
    return outputs_->areFiltersHidden.asObservable();
}
rx::Observable<std::int64_t> MarketsPlayStandardPurchaseViewModel::cartCount() const {
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayStandardSelection& s) { return static_cast<std::int64_t>(s.size()); })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayStandardPurchaseViewModel::Rows> MarketsPlayStandardPurchaseViewModel::dataSource() const {
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayStandardPurchaseViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayStandardPurchaseViewModel::showActivityIndicator() const {
    return rx::Observable<bool>::just(false);
}
rx::Observable<MarketsPlayGenericState> MarketsPlayStandardPurchaseViewModel::state() const {
    return outputs_->state.asObservable();
}

struct MarketsPlayStandardPurchaseController::State : MarketsPlayFreeAgentsPurchaseTable {};

MarketsPlayStandardPurchaseController::MarketsPlayStandardPurchaseController(
    std::shared_ptr<MarketsPlayStandardPurchaseViewModel> model)
    : BaseViewController(ClassName(typeName)),
      cartButton(std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{})), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {
    cartButton->accessibilityIdentifier = std::string(typeName) + ".cartButton";
}

MarketsPlayStandardPurchaseController::~MarketsPlayStandardPurchaseController() = default;

void MarketsPlayStandardPurchaseController::loadView() {
    setView(marketsPlayFreeAgentsPurchaseRoot(typeName, state_, cartButton, filterView, tableView, emptyView));
}

void MarketsPlayStandardPurchaseController::bindOutputs() {
    auto cart = viewModel->cartCount().map([](std::int64_t count) { return MarketsPlayFreeAgentsShoppingCartButtonViewModel(count); });
    marketsPlayBindFreeAgentsPurchase({viewModel->filterViewModel, viewModel->dataSource(), cart, viewModel->emptyViewModel(),
                                       viewModel->showActivityIndicator(), viewModel->areFiltersHidden()},
                                      disposeBag, state_, filterView, tableView, emptyView, cartButton);
}

void MarketsPlayStandardPurchaseController::bindInputs() {
    marketsPlayBindFreeAgentsPurchaseInputs(disposeBag, state_, viewModel->selectedPlayer, *cartButton,
                                            viewModel->cartButtonTapped);
}

void MarketsPlayStandardPurchaseController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (marketsStandardPurchaseIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayStandardPurchaseController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (tableView) tableView->contentInset.bottom = view()->safeAreaInsets().bottom + 30;
}

} // namespace drovo
