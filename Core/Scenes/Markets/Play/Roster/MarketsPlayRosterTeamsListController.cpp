#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterTeamsListController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterTeamsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterTeamsListViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterTeamsList.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/FloatingButton.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> teamsOutlet(ui::View& holder, const std::string& owner, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = owner + "." + outlet;
    holder.addSubview(view);
    return view;
}

} // namespace

// ---- row

MarketsPlayRosterTeamsListCell::MarketsPlayRosterTeamsListCell()
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    setFrame({0, 0, 390, 72});
    auto& content = *contentView();
    logoImageView = teamsOutlet<pictoran::DownloadableImageView>(content, typeName, "logoImageView", {16, 12, 48, 48});
    teamNameLabel = teamsOutlet<ui::Label>(content, typeName, "teamNameLabel", {76, 14, 180, 22});
    managerNameLabel = teamsOutlet<ui::Label>(content, typeName, "managerNameLabel", {76, 38, 180, 20});
    rosterStateContainer = teamsOutlet<ui::View>(content, typeName, "rosterStateContainer", {264, 22, 110, 28});
    rosterStateContainer->layer().cornerRadius = 8;
    rosterStateLabel = teamsOutlet<ui::Label>(*rosterStateContainer, typeName, "rosterStateLabel", {6, 4, 98, 20});
}

MarketsPlayRosterTeamsListCell::~MarketsPlayRosterTeamsListCell() = default;

void MarketsPlayRosterTeamsListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    logoImageView->prepareForReuse();
}

void MarketsPlayRosterTeamsListCell::configure(const MarketsPlayRosterTeamsListCellViewModel& model) {
    logoImageView->fetchImage(model.logoImageURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
    rosterStateContainer->setBackgroundColor(model.rosterStateContainerBackgroundColor);
    rosterStateLabel->setText(model.rosterStateText);
    rosterStateLabel->textColor = model.rosterStateTextColor;
}

// ---- screen

struct MarketsPlayRosterTeamsListController::State
    : PickedRowsDataSource<MarketsPlayRosterTeamsListCell, MarketsPlayRosterTeamsListCellViewModel,
                           &MarketsPlayRosterTeamsListCellViewModel::teamId> {};

MarketsPlayRosterTeamsListController::MarketsPlayRosterTeamsListController(
    std::shared_ptr<MarketsPlayRosterTeamsListViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {
    divisionButton = std::make_shared<ui::MenuButton>(ui::Rect{0, -5, 60, 32});
    divisionButton->accessibilityIdentifier = std::string(typeName) + ".divisionButton";
}

MarketsPlayRosterTeamsListController::~MarketsPlayRosterTeamsListController() = default;

void MarketsPlayRosterTeamsListController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 760}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    tableView->rowHeight = 72;
    root->addSubview(tableView);
    emptyView = teamsOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView", {0, 40, 390, 400});
    importRosterButton = std::make_shared<FloatingButton>(ui::fromNib, ui::Rect{180, 690, 194, 50});
    importRosterButton->accessibilityIdentifier = std::string(typeName) + ".importRosterButton";
    root->addSubview(importRosterButton);
    setView(root);
}

void MarketsPlayRosterTeamsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    importRosterButton->setScrollView(tableView);
    if (auto label = importRosterButton->label.lock()) label->setText(localizedString("markrets_play.roster_market.import"));
    view()->layoutIfNeeded();
    importRosterButton->maxWidth = importRosterButton->fittingWidth();
    tableView->registerClass<MarketsPlayRosterTeamsListCell>(MarketsPlayRosterTeamsListCell::typeName);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
}

void MarketsPlayRosterTeamsListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    setUpDivisionSelector(animated);
    viewModel->refreshData().accept(rx::Void{});
}

void MarketsPlayRosterTeamsListController::setUpDivisionSelector(bool animated) {
    (void)animated;
    if (!viewModel->showDivisionSelector()) return;
    divisionButton->setBackgroundColor(assetColor("primaryContainer"));
    divisionButton->setTitleColor(assetColor("primary"));
    divisionButton->titleLabel()->font = ui::Font::system(14, ui::FontWeight::medium);
    divisionButton->layer().cornerRadius = 16;
    divisionButton->showsMenuAsPrimaryAction = true;
    ui::Menu menu;
    auto division = viewModel->selectedDivision();
    for (const auto& code : viewModel->divisions()) {
        ui::MenuAction action;
        action.title = localizedString("division.selector", {code});
        action.handler = [division, code]() mutable { division.accept(code); };
        menu.children.push_back(std::move(action));
    }
    divisionButton->menu = std::move(menu);
    auto item = std::make_shared<ui::BarButtonItem>(std::static_pointer_cast<ui::View>(divisionButton));
    if (auto tabs = tabBarController()) tabs->navigationItem().setRightBarButtonItem(item);
    navigationItem().setRightBarButtonItem(item);
}

void MarketsPlayRosterTeamsListController::bindOutputs() {
    disposeBag.insert(viewModel->dataSource().subscribe(marketsPlayLaidOutRows(state_, tableView)));
    disposeBag.insert(viewModel->emptyViewModel().subscribe(marketsPlayEmptyConfigurer(emptyView)));
    if (viewModel->showDivisionSelector()) {
        std::weak_ptr<ui::MenuButton> weakButton = divisionButton;
        disposeBag.insert(viewModel->selectedDivision().asObservable().subscribe([weakButton](const std::string& code) {
            if (auto button = weakButton.lock()) button->setTitle(localizedString("division.selector.abb", {code}));
        }));
    }
}

void MarketsPlayRosterTeamsListController::bindInputs() {
    disposeBag.insert(state_->selected.asObservable().bind(viewModel->selectedTeamId()));
    auto importRoster = viewModel->importRoster();
    disposeBag.insert(ui::reactive::controlEvent(importRosterButton, ui::touchUpInside).subscribe([importRoster](const rx::Void&) mutable {
        importRoster.accept(rx::Void{});
    }));
}

} // namespace drovo
