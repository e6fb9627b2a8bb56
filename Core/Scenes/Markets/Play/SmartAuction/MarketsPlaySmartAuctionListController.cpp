#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListController.hpp"

#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListViewModel.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> runningListOutlet(ui::View& parent, const std::string& owner, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->setFrame(frame);
    view->accessibilityIdentifier = owner + "." + name;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlaySmartAuctionListCell::MarketsPlaySmartAuctionListCell() {
    setFrame({0, 0, 390, 88});
    auto& content = *contentView();
    content.setFrame(bounds());
    playerView = runningListOutlet<MarketsPlayPlayerView>(content, typeName, "playerView", {16, 12, 64, 64});
    playerNameLabel = runningListOutlet<ui::Label>(content, typeName, "playerNameLabel", {92, 12, 160, 22});
    teamAbbreviationLabel = runningListOutlet<ui::Label>(content, typeName, "teamAbbreviationLabel", {92, 36, 160, 18});
    endingTimeLabel = runningListOutlet<ui::Label>(content, typeName, "endingTimeLabel", {92, 56, 160, 18});
    underView = runningListOutlet<MarketsPlayUnderView>(content, typeName, "underView", {200, 36, 40, 16});
    winningBidContainer = runningListOutlet<ui::View>(content, typeName, "winningBidContainer", {256, 16, 90, 56});
    winningTeamNameLabel = runningListOutlet<ui::Label>(*winningBidContainer, typeName, "winningTeamNameLabel", {6, 4, 78, 20});
    winningBidLabel = runningListOutlet<ui::Label>(*winningBidContainer, typeName, "winningBidLabel", {6, 28, 78, 22});
    favouriteButton = runningListOutlet<ui::Button>(content, typeName, "favouriteButton", {350, 30, 28, 28});
    placeholderLabel = runningListOutlet<ui::Label>(content, typeName, "placeholderLabel", {16, 30, 358, 28});
    placeholderLabel->setText("Nessuna asta seguita");
    favouriteButton->addAction(ui::ControlEvent::touchUpInside, [this](ui::Control&) {
        if (model_ && onFavouriteTap) onFavouriteTap(model_->auctionId, model_->isFavourite);
    });
}

MarketsPlaySmartAuctionListCell::~MarketsPlaySmartAuctionListCell() = default;

void MarketsPlaySmartAuctionListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
    onFavouriteTap = nullptr;
    model_.reset();
}

void MarketsPlaySmartAuctionListCell::configure(const MarketsPlaySmartAuctionListCellType& row) {
    model_ = row.model;
    const bool placeholder = !row.model;
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             playerView, playerNameLabel, teamAbbreviationLabel, endingTimeLabel, winningBidContainer, favouriteButton})
        view->setHidden(placeholder);
    placeholderLabel->setHidden(!placeholder);
    if (placeholder) {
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
    winningTeamNameLabel->textColor = model.winningBidContentColor;
    winningBidLabel->setText(model.winningBidValue);
    winningBidLabel->textColor = model.winningBidContentColor;
    favouriteButton->setImage(ui::Image::named(model.isFavourite ? "markets_play_star_fill_icon" : "markets_play_star_icon"));
    favouriteButton->setSelected(model.isFavourite);
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

struct MarketsPlaySmartAuctionListController::Rows : ui::TableViewDataSource, ui::TableViewDelegate {
    std::vector<MarketsPlaySmartAuctionListSection> sections;
    std::weak_ptr<MarketsPlaySmartAuctionListViewModel> model;
    int numberOfSections(ui::TableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRows(ui::TableView&, int section) override {
        return section >= 0 && section < static_cast<int>(sections.size())
                   ? static_cast<int>(sections[static_cast<std::size_t>(section)].items.size())
                   : 0;
    }
    const MarketsPlaySmartAuctionListCellType* row(ui::IndexPath path) const {
        if (path.section < 0 || path.section >= static_cast<int>(sections.size())) return nullptr;
        const auto& items = sections[static_cast<std::size_t>(path.section)].items;
        if (path.item < 0 || path.item >= static_cast<int>(items.size())) return nullptr;
        return &items[static_cast<std::size_t>(path.item)];
    }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeue<MarketsPlaySmartAuctionListCell>(MarketsPlaySmartAuctionListCell::typeName, path);
        const auto* item = row(path);
        if (!cell || !item) return cell;
        cell->configure(*item);
        std::weak_ptr<MarketsPlaySmartAuctionListViewModel> weak = model;
        cell->onFavouriteTap = [weak](const std::string& id, bool isFavourite) {
            auto m = weak.lock();
            if (!m) return;
            if (isFavourite) m->removeAuctionFromFavourites().accept(id);
            else m->addAuctionToFavourites().accept(id);
        };
        return cell;
    }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        const auto* item = row(path);
        if (!item || !item->model) return;
        if (auto m = model.lock()) m->selectedAuction().accept(item->model->auctionId);
    }
};

MarketsPlaySmartAuctionListController::MarketsPlaySmartAuctionListController(
    std::shared_ptr<MarketsPlaySmartAuctionListViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), rows_(std::make_shared<Rows>()) {
    rows_->model = viewModel;
}

MarketsPlaySmartAuctionListController::~MarketsPlaySmartAuctionListController() = default;

void MarketsPlaySmartAuctionListController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    clockLabel = runningListOutlet<ui::Label>(*root, typeName, "clockLabel", {16, 8, 358, 20});
    searchField = runningListOutlet<ui::TextField>(*root, typeName, "searchField", {16, 32, 358, 40});
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 80, 390, 764}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    root->addSubview(tableView);
    emptyView = runningListOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView", {0, 196, 390, 300});
    setView(root);
}

void MarketsPlaySmartAuctionListController::viewDidLoad() {
    tableView->registerClass<MarketsPlaySmartAuctionListCell>(MarketsPlaySmartAuctionListCell::typeName);
    tableView->setDataSource(rows_);
    tableView->setDelegate(rows_);
    BaseViewController::viewDidLoad();
}

void MarketsPlaySmartAuctionListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    viewModel->refreshData().accept(rx::Void{});
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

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
    std::weak_ptr<Rows> rows = rows_;
    std::weak_ptr<ui::TableView> table = tableView;
    viewModel->dataSource()
        .drive([rows, table](const std::vector<MarketsPlaySmartAuctionListSection>& sections) {
            auto r = rows.lock();
            auto t = table.lock();
            if (!r || !t) return;
            r->sections = sections;
            t->reloadData();
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlayEmptyView> empty = emptyView;
    viewModel->emptyViewModel()
        .drive([empty](const MarketsPlayEmptyViewModel& model) {
            if (auto view = empty.lock()) view->configure(model);
        })
        .disposed(disposeBag);
    viewModel->showActivityIndicator()
        .drive([](const bool& show) {
            if (show) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    viewModel->toastMessage()
        .drive([](const std::optional<MarketsPlaySmartAuctionListToast>& toast) {
            if (toast) ToastView::show(toast->second, toast->first);
        })
        .disposed(disposeBag);
}

void MarketsPlaySmartAuctionListController::bindInputs() {
    auto search = viewModel->searchedText();
    searchField->addAction(ui::ControlEvent::editingChanged, [search](ui::Control& control) mutable {
        const auto text = static_cast<ui::TextField&>(control).text();
        search.accept(text.empty() ? std::nullopt : std::optional<std::string>(text));
    });
}

} // namespace drovo
