/*
 * Shows the running auctions as a searchable table, with a clock above it and a swipe to follow or
 * unfollow. The controller builds the views and connects them to the view model: outputs drive the
 * sections, clock, empty view and toasts, while user actions go back as values accepted by its
 * inputs. A nested `Rows` object serves the table as data source and delegate and the search bar
 * as delegate, so row lookups and displayed sections come from the same data. The views must exist
 * before the bindings run, because these capture them.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRunningList.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListViewModel.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {


// Both faces of the cell are built here, the auction's views and the placeholder line, stacked in
// the same content view; `configure` later decides which one is visible.
MarketsPlaySmartAuctionListCell::MarketsPlaySmartAuctionListCell() {
    namespace layout = markets_layout;
    auto& content = *contentView();
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<ui::Label>(content, typeName, "playerNameLabel");
    playerNameLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    teamAbbreviationLabel = marketsPlayOutlet<ui::Label>(content, typeName, "teamAbbreviationLabel");
    endingTimeLabel = marketsPlayOutlet<ui::Label>(content, typeName, "endingTimeLabel");
    for (const auto& label : {playerNameLabel, teamAbbreviationLabel, endingTimeLabel}) {
        label->textColor = assetColor("onSurface");
        label->numberOfLines = 0;
    }
    teamAbbreviationLabel->font = endingTimeLabel->font = ui::Font::system(13);
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, typeName, "underView");
    winningBidContainer = marketsPlayOutlet<ui::View>(content, typeName, "winningBidContainer");
    winningTeamNameLabel = marketsPlayOutlet<ui::Label>(*winningBidContainer, typeName, "winningTeamNameLabel");
    winningTeamNameLabel->font = ui::Font::system(11);
    winningBidLabel = marketsPlayOutlet<ui::Label>(*winningBidContainer, typeName, "winningBidLabel");
    winningBidLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    // Team name and bid share one centred column in the coloured box. When `configure` hides the
    // team name, the bid is left as that column's only visible label.
    winningTeamNameLabel->textAlignment = winningBidLabel->textAlignment = ui::TextAlignment::center;
    auto bid = layout::column(2, {winningTeamNameLabel, winningBidLabel});
    layout::pin(bid, *winningBidContainer, {6, 8, 6, 8});
    winningBidContainer->layer().cornerRadius = 8;
    layout::fixSize(*winningBidContainer, 96, -1);
    favouriteButton = marketsPlayOutlet<ui::Button>(content, typeName, "favouriteButton");
    placeholderLabel = marketsPlayOutlet<ui::Label>(content, typeName, "placeholderLabel");
    placeholderLabel->setText("Nessuna asta seguita");
    placeholderLabel->textColor = assetColor("onSurface");
    layout::pin(placeholderLabel, content, {16, 16, 16, 16});
    // Hidden from the start, so a new cell does not show the placeholder over the auction's views
    // before it is configured.
    placeholderLabel->setHidden(true);
    layout::row(content, playerView, 64, {playerNameLabel, teamAbbreviationLabel, underView, endingTimeLabel},
                {winningBidContainer});
    // Following is the row's swipe; the star stays out of sight.
    favouriteButton->setHidden(true);
}

MarketsPlaySmartAuctionListCell::~MarketsPlaySmartAuctionListCell() = default;

// Drops what belonged to the previous auction, the tap handler and the model included, so a
// recycled cell cannot act for a row it no longer shows.
void MarketsPlaySmartAuctionListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
    onFavouriteTap = nullptr;
    model_.reset();
}

// A row without a model is the placeholder. That path returns early and leaves the old texts in
// their labels, which is harmless only because those views have just been hidden; a view added to
// the cell must join the loop below too.
void MarketsPlaySmartAuctionListCell::configure(const MarketsPlaySmartAuctionListCellType& row) {
    model_ = row.model;
    const bool placeholder = !row.model;
    // The list's type is spelled out because the pointers have different view types and would not
    // deduce to a common one.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             playerView, playerNameLabel, teamAbbreviationLabel, endingTimeLabel, winningBidContainer})
        view->setHidden(placeholder);
    placeholderLabel->setHidden(!placeholder);
    if (placeholder) {
        // Handled apart from the loop, because for a real auction the badge's visibility depends
        // on the model and not just on the row being an auction.
        underView->setHidden(true);
        return;
    }
    const auto& model = *row.model;
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    endingTimeLabel->setText(model.endingTimeText);
    winningBidContainer->setBackgroundColor(model.winningBidContainerColor);
    winningTeamNameLabel->setHidden(model.isWinningTeamNameHidden);
    winningTeamNameLabel->setText(model.winningTeamName);
    // White on the leader's green cannot be read: dark letters there.
    const auto ink = readableInk(model.winningBidContainerColor, model.winningBidContentColor);
    winningTeamNameLabel->textColor = ink;
    winningBidLabel->setText(model.winningBidValue);
    winningBidLabel->textColor = ink;
    // The badge is configured only when the model has one; otherwise hiding it is enough, and its
    // earlier content stays unseen.
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

namespace {

// The swipe's image redrawn to fit a 30-point box, keeping its proportions.
ui::ImagePtr runningListSwipeImage(const std::string& name) {
    auto image = ui::Image::named(name);
    // A missing image gives null, which leaves the swipe action without a picture.
    if (!image) return nullptr;
    const auto size = image->size();
    // An image without a real width or height is returned as it is, since the factor below divides
    // by these values.
    if (size.width <= 0 || size.height <= 0) return image;
    const double box = 30;
    // Scales by width if the resulting height still fits, else by height. A 60 by 40 image would
    // be 20 high at full width, so the factor is 0.5 and the result 30 by 20; a 20 by 40 one would
    // be 60 high, so the factor is 0.75 and the result 15 by 30. Images smaller than the box are
    // enlarged the same way.
    const double factor = size.height * box / size.width <= box ? box / size.width : box / size.height;
    return std::make_shared<ui::Image>(image->name(), ui::Size{size.width * factor, size.height * factor}, image->scale());
}

} // namespace

namespace markets_play_smart_auction_list_controller {

using Source = ui::TableViewSectionedReloadDataSource<MarketsPlaySmartAuctionListSection>;

// An auction in its cell; the followed section's placeholder row in the info cell.
std::shared_ptr<ui::TableViewCell> runningListCell(ui::TableView& table, ui::IndexPath path,
                                                   const MarketsPlaySmartAuctionListCellType& item) {
    // The two kinds of row use different cell classes, each dequeued under its own type name, so
    // the check on the model has to come before any dequeue.
    if (!item.model) {
        auto info = table.dequeue<MarketsPlayTableInfoCell>(MarketsPlayTableInfoCell::typeName, path);
        if (info) info->configure(MarketsPlayTableInfoCellViewModel(localizedString("markets.smart_auction.list.no_favourities")));
        return info;
    }
    auto cell = table.dequeue<MarketsPlaySmartAuctionListCell>(MarketsPlaySmartAuctionListCell::typeName, path);
    if (cell) cell->configure(item);
    return cell;
}

} // namespace markets_play_smart_auction_list_controller

// One object fills four roles. It inherits the sections from the data source, so the delegate
// methods can turn an index path into an item without asking the controller.
struct MarketsPlaySmartAuctionListController::Rows : markets_play_smart_auction_list_controller::Source,
                                                     ui::TableViewDelegate,
                                                     ui::TableViewSwipeActionsDelegate,
                                                     ui::SearchBarDelegate {
    using Source = markets_play_smart_auction_list_controller::Source;
    // Weak, so the table's helper does not keep the view model alive; each use locks it first and
    // does nothing once it is gone.
    std::weak_ptr<MarketsPlaySmartAuctionListViewModel> model;
    // Set in `bindInputs` and empty until then, which is why the destructor tests it.
    fnd::NotificationCenter::ObserverToken becameActive;

    Rows()
        : Source([](Source&, ui::TableView& table, ui::IndexPath path, const MarketsPlaySmartAuctionListCellType& item) {
              return markets_play_smart_auction_list_controller::runningListCell(table, path, item);
          }) {
        // Every row offers its swipe (the delegate says which one, or none).
        canEditRowAtIndexPath = [](Source&, ui::IndexPath) { return true; };
    }
    // The notification centre outlives this screen, so the observer has to be removed here or its
    // closure would go on asking for reloads.
    ~Rows() override {
        if (becameActive) fnd::NotificationCenter::defaultCenter().removeObserver(becameActive);
    }
    // Returns null for a path outside the current sections, so a late tap or swipe ends quietly.
    // The pointer refers into the source's own storage: use it at once and do not keep it across a
    // reload.
    const MarketsPlaySmartAuctionListCellType* row(ui::IndexPath path) const { return contains(path) ? &(*this)[path] : nullptr; }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        // The section is checked before the cast to an unsigned index, since a negative number
        // would become a huge one.
        if (section < 0 || section >= static_cast<int>(sections_.size())) return nullptr;
        auto header = std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(
            table.dequeueReusableHeaderFooterView(MarketsPlayGenericTableViewHeader::typeName));
        if (header) header->label->setText(drovo::title(sections_[static_cast<std::size_t>(section)].model));
        return header;
    }
    std::optional<double> heightForHeader(ui::TableView&, int) override { return ui::TableView::automaticDimension; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 1; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        // Deselection comes before the checks, so the placeholder row loses its highlight too
        // although tapping it does nothing else.
        table.deselectRow(path, true);
        const auto* item = row(path);
        if (!item || !item->model) return;
        if (auto m = model.lock()) m->selectedAuction().accept(item->model->auctionId);
    }
    // Follow or stop following: one action, by the row's current state.
    std::optional<ui::SwipeActionsConfiguration> trailingSwipeActionsConfiguration(ui::TableView&, ui::IndexPath path) override {
        const auto* item = row(path);
        if (!item || !item->model) return std::nullopt;
        // State and identifier are copied because the action runs later, when a reload may have
        // replaced the item. The action therefore does what its image promised when the swipe
        // opened, even if the row's state has changed since.
        const bool followed = item->model->isFavourite;
        const std::string auctionId = item->model->auctionId;
        std::weak_ptr<MarketsPlaySmartAuctionListViewModel> weak = model;
        auto action = std::make_shared<ui::ContextualAction>(
            ui::ContextualActionStyle::normal, std::string(),
            [weak, followed, auctionId](ui::ContextualAction&, ui::View&, ui::ContextualAction::Completion done) {
                if (auto m = weak.lock()) {
                    if (followed) m->removeAuctionFromFavourites().accept(auctionId);
                    else m->addAuctionToFavourites().accept(auctionId);
                }
                // Reported even when the view model is gone, so that the swipe is always completed
                // and the row can close.
                done(true);
            });
        action->image = runningListSwipeImage(followed ? "markets_play_smart_auction_favourite_remove"
                                                       : "markets_play_smart_auction_favourite_add");
        action->backgroundColor = assetColor("secondary");
        return ui::SwipeActionsConfiguration{{action}};
    }
    void searchBarTextDidBeginEditing(ui::SearchBar& bar) override { bar.setShowsCancelButton(true, true); }
    // Cancelling clears the text, closes the keyboard and takes the button away again. The search
    // button below only closes the keyboard and leaves the typed text in place.
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override {
        bar.setText(std::string());
        bar.resignFirstResponder();
        bar.setShowsCancelButton(false, true);
    }
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override { bar.resignFirstResponder(); }
};

MarketsPlaySmartAuctionListController::MarketsPlaySmartAuctionListController(
    std::shared_ptr<MarketsPlaySmartAuctionListViewModel> model)
    : BaseViewController(ClassName(typeName)), refreshControl(std::make_shared<ui::RefreshControl>()),
      viewModel(std::move(model)), rows_(std::make_shared<Rows>()) {
    // Uses the member, because the constructor's parameter has already been moved from.
    rows_->model = viewModel;
}

MarketsPlaySmartAuctionListController::~MarketsPlaySmartAuctionListController() = default;

// Creates every outlet the later steps use, so `viewDidLoad` and the bindings can rely on them.
// The search field is the search bar's own and not a separate view.
void MarketsPlaySmartAuctionListController::loadView() {
    namespace layout = markets_layout;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    searchBar = marketsPlayOutlet<ui::SearchBar>(*root, typeName, "searchBar");
    searchField = searchBar->searchTextField();
    clockLabel = marketsPlayOutlet<ui::Label>(*root, typeName, "clockLabel");
    clockLabel->textColor = assetColor("onSurface");
    tableView = marketsPlayRunningListTable(typeName);
    layout::fixSize(*searchBar, -1, 44);
    auto top = layout::column(4, {layout::boxed(searchBar, {0, 16, 0, 16}), layout::boxed(clockLabel, {0, 16, 0, 16}),
                                       tableView});
    layout::pinToSafeArea(top, *root, {8, 0, 0, 0});
    // The empty view is made after the table has been placed, since the helper needs both the root
    // and the table.
    emptyView = marketsPlayRunningListEmptyView(*root, *tableView, typeName);
    setView(root);
}

void MarketsPlaySmartAuctionListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    clockLabel->font = ui::Font::system(14, ui::FontWeight::medium);
    marketsPlayRunningListPrepare(*tableView);
    // Registered before the data source is set, because `runningListCell` dequeues by this name
    // and the table may ask for rows from then on.
    tableView->registerClass<MarketsPlaySmartAuctionListCell>(MarketsPlaySmartAuctionListCell::typeName);
    tableView->setDataSource(rows_);
    tableView->setDelegate(rows_);
    refreshControl->setTintColor(assetColor("onSurface"));
    searchBar->delegate = rows_;
    MarketsPlaySearchBarCustomizer::customize(*searchBar, "Cerca calciatore");
    // Typed names go to the search as entered, without correction or an automatic capital.
    searchField->autocorrection = false;
    searchField->autocapitalizationType = ui::TextAutocapitalization::none;
    searchField->returnKeyType = ui::ReturnKeyType::done;
}

void MarketsPlaySmartAuctionListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Asked on each appearance and not just the first, so returning from another screen also
    // brings the list up to date.
    viewModel->refreshData().accept(rx::Void{});
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlaySmartAuctionListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Recomputed at each layout pass because the safe area can change, for example on rotation.
    // With a bottom safe area of 34 the inset is 64, so the last row can scroll clear of the edge.
    tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 30;
}

// The clock closures hold their label weakly and the subscriptions end with `disposeBag`, so no
// binding keeps the label alive.
void MarketsPlaySmartAuctionListController::bindOutputs() {
    std::weak_ptr<ui::Label> clock = clockLabel;
    viewModel->clock()
        .drive([clock](const std::string& text) {
            if (auto label = clock.lock()) label->setText(text);
        })
        .disposed(disposeBag);
    viewModel->isClockHidden()
        .drive([clock](const bool& hidden) {
            if (auto label = clock.lock()) label->setHidden(hidden);
        })
        .disposed(disposeBag);
    // `rows_` is also the table's delegate, so after each update taps, swipes and headers read the
    // sections that were just bound.
    ui::bindSections(viewModel->dataSource().asObservable(), tableView, rows_).disposed(disposeBag);
    marketsPlayBindRunningList(viewModel->isRefreshControlEnabled().asObservable(), viewModel->isRefreshing().asObservable(),
                               viewModel->emptyViewModel().asObservable(), viewModel->showActivityIndicator().asObservable(),
                               tableView, refreshControl, emptyView, disposeBag);
    // Weak, so a pending toast does not keep the screen's view alive.
    std::weak_ptr<ui::View> host = view();
    viewModel->toastMessage()
        .drive([host](const std::optional<MarketsPlaySmartAuctionListToast>& toast) {
            // An empty value shows nothing. In the pair, the first part chooses the style and the
            // second is the text.
            if (toast) ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), host.lock());
        })
        .disposed(disposeBag);
}

// Pull to refresh and the return to the application feed the same input that `viewWillAppear`
// uses. The closures hold copies of the relays and not the controller, so they do not extend its
// life. Call this once per controller: there is a single slot for the observer's token.
void MarketsPlaySmartAuctionListController::bindInputs() {
    auto refresh = viewModel->refreshData();
    ui::reactive::controlEvent(refreshControl, ui::ControlEvent::valueChanged)
        .subscribe([refresh](const rx::Void&) mutable { refresh.accept(rx::Void{}); })
        .disposed(disposeBag);
    // Coming back to the application reloads, as an appearance does.
    rows_->becameActive = fnd::NotificationCenter::defaultCenter().addObserver(
        ui::Notifications::didBecomeActive, nullptr, [refresh](const fnd::Notification&) mutable { refresh.accept(rx::Void{}); });
    auto search = viewModel->searchedText();
    // Waits for a pause of 200 milliseconds before searching: three letters typed 100 milliseconds
    // apart cause one search, 200 milliseconds after the last. The main scheduler delivers the
    // text on the main thread.
    ui::reactive::text(searchBar)
        .debounce(std::chrono::milliseconds(200), rx::MainScheduler::asyncInstance())
        .subscribe([search](const std::optional<std::string>& text) mutable { search.accept(text); })
        .disposed(disposeBag);
}

} // namespace drovo
