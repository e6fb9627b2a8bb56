/*
 * Shows one team's purchases as a paged table under a team header. The view model turns the page
 * it is given into rows at once and hands its base the callbacks that fetch further pages. The
 * controller lays out the views, binds rows, empty view and spinner to the model, and sends an
 * event into loadNext when the table reaches its bottom. It also shows the navigation bar while
 * the screen is up and restores a bar it found hidden on a tablet.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"

#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// One team's purchases: never deletable.
MarketsPlayKindSearchPolicy::BuildRows tokenTeamRows(std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases,
                                                     bool isVelandra, std::vector<MarketsPlayTokenPurchaseItemDTO> records) {
    // Everything is captured by value: the builder may run after the caller's records are gone,
    // and the shared pointer keeps the use cases alive until then.
    return [useCases, isVelandra, records] {
        MarketsPlayKindSearchPolicy::Rows rows;
        for (const auto& row : marketsPlayTokenPurchaseRows(records, *useCases))
            rows.push_back(std::make_shared<const MarketsPlayTokenMovementCellViewModel>(row.player, isVelandra, row.purchaser));
        return rows;
    };
}

} // namespace

// The base receives the paging callbacks, the empty list's message and the first rows. The builder
// for the response's purchases is called on the spot, so those rows exist from construction
// without a request.
MarketsPlayTokenTeamMovementsListViewModel::MarketsPlayTokenTeamMovementsListViewModel(
    const MarketsPlayTokenMovementsResponse& response, const MarketsTeam& team,
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> cases, bool isVelandra)
    : MarketsPlayKindTeamPageViewModel(
          {[repository] { return repository->hasMore(); }, [repository] { return repository->isLoading(); },
           [repository, cases, isVelandra] {
               // Each loaded page is mapped to a row builder, not to finished rows, which leaves
               // it to the base to decide when the rows are built.
               return repository->loadNextPage().map([cases, isVelandra](const std::vector<MarketsPlayTokenPurchaseItemDTO>& all) {
                   return tokenTeamRows(cases, isVelandra, all);
               });
           },
           "Nessun movimento disponibile"},
          tokenTeamRows(cases, isVelandra, response.tmktp)()),
      tableHeaderViewModel{team.logoURL, team.name, team.managerName} {}

// The rows are shared cell models.
struct MarketsPlayTokenTeamMovementsListController::State
    : RowsDataSource<MarketsPlayTokenMovementCell, std::shared_ptr<const void>>,
      ui::TableViewDelegate {
    State()
        : RowsDataSource([](MarketsPlayTokenMovementCell& cell, const std::shared_ptr<const void>& row) {
              // The row's type is erased to void, so this cast is right only while tokenTeamRows
              // fills the list with MarketsPlayTokenMovementCellViewModel; changing one side means
              // changing the other.
              cell.configure(*static_cast<const MarketsPlayTokenMovementCellViewModel*>(row.get()));
          }) {}
};

MarketsPlayTokenTeamMovementsListController::MarketsPlayTokenTeamMovementsListController(
    std::shared_ptr<MarketsPlayTokenTeamMovementsListViewModel> model)
    : BaseViewController(ClassName(typeName)),
      tableView(std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain)),
      emptyView(std::make_shared<MarketsPlayEmptyView>()),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      tableViewHeader(std::make_shared<MarketsPlayTokenTeamMovementsListHeader>()), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {
    const std::string p = std::string(typeName) + ".";
    tableView->accessibilityIdentifier = p + "tableView";
    emptyView->accessibilityIdentifier = p + "emptyView";
    activityIndicator->accessibilityIdentifier = p + "activityIndicator";
}

MarketsPlayTokenTeamMovementsListController::~MarketsPlayTokenTeamMovementsListController() = default;

void MarketsPlayTokenTeamMovementsListController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface2"));
    markets_layout::pinToSafeArea(tableView, *root);
    markets_layout::emptyStateOver(emptyView, *root, *tableView);
    setView(root);
}

void MarketsPlayTokenTeamMovementsListController::viewDidLoad() {
    // Registered before the data source is attached, because a cell can be dequeued only under an
    // identifier the table already knows.
    tableView->registerClass<MarketsPlayTokenMovementCell>(MarketsPlayTokenMovementCell::typeName);
    tableView->setBackgroundColor(ui::Color::clear());
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->rowHeight = 96;
    tableView->contentInset.bottom = 40;
    // A single State object serves as both data source and delegate, and state_ holds it for as
    // long as the controller lives.
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    activityIndicator->hidesWhenStopped = true;
    // With hidesWhenStopped already set, stopping keeps the spinner out of sight until the binding
    // in bindOutputs starts it.
    activityIndicator->stopAnimating();
    tableView->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
    tableView->setTableHeaderView(tableViewHeader);
    // Comes last so that whatever the base does here finds the table, its footer and its header in
    // place.
    BaseViewController::viewDidLoad();
}

void MarketsPlayTokenTeamMovementsListController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    // A table header takes its height from its frame, not from its constraints. The fitted height
    // is therefore measured and written on each layout pass, which also picks up changed text;
    // origin and width stay as they were.
    if (auto header = tableView->tableHeaderView()) {
        auto frame = header->frame();
        frame.size.height = header->systemLayoutSizeFitting(ui::layoutFittingCompressedSize).height;
        header->setFrame(frame);
    }
}

void MarketsPlayTokenTeamMovementsListController::viewWillAppear(bool animated) {
    // The bar's back button is the only way back from this pushed screen, on a
    // tablet too, where the token market's tabs show no bar.
    if (auto navigation = navigationController()) {
        const bool phone = marketsPlayIsPhone();
        // Must be read before the next line shows the bar, or the earlier state is lost. On a
        // phone it is false, so leaving the screen does not hide the bar there.
        hidesBarAgain_ = !phone && navigation->isNavigationBarHidden();
        navigation->setNavigationBarHidden(false, false);
        // A tablet's markets bar is see-through and draws no back arrow of its own.
        if (!phone && navigationItem().leftBarButtonItems.empty()) {
            // The controller's navigation item holds the button and the button holds this closure,
            // so a strong capture would form a cycle and keep the controller alive. The weak
            // pointer is locked at the tap instead.
            std::weak_ptr<ui::ViewController> weak = weak_from_this();
            auto back = std::make_shared<ui::BarButtonItem>(
                ui::Image::named("markets_nav_bar_back_icon"), ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
                    if (auto self = weak.lock())
                        if (auto stack = self->navigationController()) stack->popViewController(true);
                });
            back->tintColor = assetColor("onBackground");
            back->accessibilityIdentifier = std::string(typeName) + ".backButton";
            navigationItem().hidesBackButton = true;
            // From here on the left items are no longer empty, so a later appearance skips this
            // block and keeps the same button.
            navigationItem().setLeftBarButtonItem(back);
        }
    }
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayTokenTeamMovementsListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (hidesBarAgain_)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    // Cleared so that another disappearance does not hide the bar a second time; viewWillAppear
    // works the value out again.
    hidesBarAgain_ = false;
}

void MarketsPlayTokenTeamMovementsListController::bindOutputs() {
    // The header's content is fixed when the model is built, so it is set once here, unlike the
    // rows, empty view and spinner, which follow streams.
    tableViewHeader->configure(viewModel->tableHeaderViewModel);
    marketsPlayBindCartRows(viewModel->rows(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
}

void MarketsPlayTokenTeamMovementsListController::bindInputs() {
    // Capturing the relay instead of the controller keeps the subscription, which sits in the
    // controller's dispose bag, from holding its own owner alive.
    auto next = viewModel->loadNext;
    ui::reachedBottom(tableView).subscribe([next](const rx::Void&) mutable { next.accept(rx::Void{}); }).disposed(disposeBag);
}

} // namespace drovo
