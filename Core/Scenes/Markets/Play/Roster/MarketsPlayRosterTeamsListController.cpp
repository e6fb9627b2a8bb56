/*
 * Shows the teams of a division in a table, with a message view over it and a floating import
 * button. The view model's outputs fill the table and the message, while row picks, taps on the
 * message and the import button feed its relays. Each appearance asks for a refresh, which starts
 * the state check and so the flow of new rows. Two free functions set up the division button: one
 * builds its menu, the other keeps its title in step with the selection.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterTeamsList.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/View/Components/TitleMedium.hpp"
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
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// ---- row

MarketsPlayRosterTeamsListCell::MarketsPlayRosterTeamsListCell()
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto& content = *contentView();
    logoImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(content, typeName, "logoImageView");
    teamNameLabel = marketsPlayOutlet<TitleMedium>(content, typeName, "teamNameLabel");
    managerNameLabel = marketsPlayOutlet<LabelMedium>(content, typeName, "managerNameLabel");
    rosterStateContainer = marketsPlayOutlet<ui::View>(content, typeName, "rosterStateContainer");
    rosterStateContainer->layer().cornerRadius = 8;
    // The label is created inside the container and pinned to it, so the coloured badge keeps a
    // fixed margin around its text.
    rosterStateLabel = marketsPlayOutlet<LabelMedium>(*rosterStateContainer, typeName, "rosterStateLabel");
    markets_layout::pin(rosterStateLabel, *rosterStateContainer, {4, 6, 4, 6});
    markets_layout::row(content, {.badge = logoImageView, .badgeSide = 48, .texts = {teamNameLabel, managerNameLabel},
                                  .trailing = {rosterStateContainer}, .cardInsets = {4, 8, 4, 8},
                                  .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayRosterTeamsListCell::~MarketsPlayRosterTeamsListCell() = default;

// Only the logo is reset here. The texts and colours are overwritten by each configure call, but
// the image comes from a fetch and could otherwise still belong to the previous team.
void MarketsPlayRosterTeamsListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    logoImageView->prepareForReuse();
}

// Writes every view of the row without conditions, so a recycled cell keeps no text or colour from
// its last team. A team without a logo passes an empty URL on to the image view.
void MarketsPlayRosterTeamsListCell::configure(const MarketsPlayRosterTeamsListCellViewModel& model) {
    logoImageView->fetchImage(model.logoImageURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
    rosterStateContainer->setBackgroundColor(model.rosterStateContainerBackgroundColor);
    rosterStateLabel->setText(model.rosterStateText);
    // The complete roster's green cannot be read on its own pale green: a darker green of the same hue.
    rosterStateLabel->textColor = readableShade(model.rosterStateTextColor, model.rosterStateContainerBackgroundColor);
}

// ---- screen

struct MarketsPlayRosterTeamsListController::State
    : PickedRowsDataSource<MarketsPlayRosterTeamsListCell, MarketsPlayRosterTeamsListCellViewModel,
                           &MarketsPlayRosterTeamsListCellViewModel::teamId> {};

// The model must not be null, as the later methods use it unchecked. The division button is made
// here rather than in loadView because it belongs to the navigation bar, not to the view tree.
MarketsPlayRosterTeamsListController::MarketsPlayRosterTeamsListController(
    std::shared_ptr<MarketsPlayRosterTeamsListViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {
    divisionButton = std::make_shared<ui::MenuButton>(ui::Rect{0, -5, 60, 32});
    divisionButton->accessibilityIdentifier = std::string(typeName) + ".divisionButton";
}

MarketsPlayRosterTeamsListController::~MarketsPlayRosterTeamsListController() = default;

// The order of insertion sets the stacking: the message view lies over the table and the import
// button over both.
void MarketsPlayRosterTeamsListController::loadView() {
    auto root = markets_layout::screenRoot();
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    tableView->setBackgroundColor(ui::Color::clear());
    markets_layout::selfSizingRows(*tableView, 72);
    root->addSubview(tableView);
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView");
    importRosterButton = std::make_shared<FloatingButton>(ui::fromNib, ui::Rect{});
    importRosterButton->accessibilityIdentifier = std::string(typeName) + ".importRosterButton";
    root->addSubview(importRosterButton);
    // The teams under the bars down to the tab bar; the import button floats at the end above the tab bar.
    namespace e = markets_layout::edges;
    markets_layout::pinToSafeArea(tableView, *root, {}, e::all);
    markets_layout::pinToSafeArea(emptyView, *root, {}, e::all);
    // The button is as large as its pill, which narrows as the list scrolls.
    markets_layout::pinToSafeArea(importRosterButton, *root, {0, 0, 16, 16}, e::bottom | e::trailing);
    // Handed over last, when the views are created and constrained.
    setView(root);
}

// Styles the button and gives it one entry per division. Choosing an entry writes its code to the
// relay, which makes the view model check the market again for that division.
void marketsPlayRosterDivisionMenu(ui::MenuButton& button, const std::vector<std::string>& divisions,
                                   const rx::BehaviorRelay<std::string>& division) {
    button.setBackgroundColor(assetColor("primaryContainer"));
    button.setTitleColor(assetColor("primary"));
    button.titleLabel()->font = ui::Font::system(14, ui::FontWeight::medium);
    // Half of the button's height of 32, which gives fully rounded ends.
    button.layer().cornerRadius = 16;
    button.showsMenuAsPrimaryAction = true;
    ui::Menu menu;
    for (const auto& code : divisions) {
        ui::MenuAction action;
        action.title = localizedString("division.selector", {code});
        // Captured by value because the handler outlives both the loop variable and this call.
        action.handler = [division, code] { division.accept(code); };
        menu.children.push_back(std::move(action));
    }
    // Replaces the whole menu, so repeated calls do not add the divisions twice.
    button.menu = std::move(menu);
}

void marketsPlayRosterBindDivisionTitle(const std::shared_ptr<ui::MenuButton>& button,
                                        const rx::BehaviorRelay<std::string>& division, rx::DisposeBag& bag) {
    // The subscription lives in the bag and must not keep the button alive, so it holds a weak
    // reference and skips the update once the button is gone.
    std::weak_ptr<ui::MenuButton> weakButton = button;
    // The relay sends its current value on subscription, so the title is set at once and not just
    // at the first change.
    division.asObservable()
        .subscribe([weakButton](const std::string& code) {
            if (auto shown = weakButton.lock()) shown->setTitle(localizedString("division.selector.abb", {code}));
        })
        .disposed(bag);
}

void MarketsPlayRosterTeamsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    importRosterButton->setScrollView(tableView);
    if (auto label = importRosterButton->label.lock()) label->setText(localizedString("markrets_play.roster_market.import"));
    // The width is measured on the next line, so the text must already be set and laid out;
    // measured earlier, the maximum would not fit the localized title.
    view()->layoutIfNeeded();
    importRosterButton->maxWidth = importRosterButton->fittingWidth();
    tableView->registerClass<MarketsPlayRosterTeamsListCell>(MarketsPlayRosterTeamsListCell::typeName);
    // One object serves as both data source and delegate, so the rows it holds are the ones that
    // picks are resolved against.
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
}

// Runs on each appearance, so the rows are read again after returning from another screen.
void MarketsPlayRosterTeamsListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    setUpDivisionSelector(animated);
    // The relay does not replay events, so the outputs must be subscribed before this point for
    // the answer to reach the screen.
    viewModel->refreshData().accept(rx::Void{});
}

void MarketsPlayRosterTeamsListController::setUpDivisionSelector(bool animated) {
    (void)animated;
    // With a single division the button never enters the bar, and bindOutputs skips its title
    // under the same condition.
    if (!viewModel->showDivisionSelector()) return;
    marketsPlayRosterDivisionMenu(*divisionButton, viewModel->divisions(), viewModel->selectedDivision());
    auto item = std::make_shared<ui::BarButtonItem>(std::static_pointer_cast<ui::View>(divisionButton));
    // A navigation bar shows the item of the controller on top of its stack. That is the tab bar
    // controller when the tabs were pushed as a whole and this screen otherwise, so both get the
    // button.
    if (auto tabs = tabBarController()) tabs->navigationItem().setRightBarButtonItem(item);
    navigationItem().setRightBarButtonItem(item);
}

void MarketsPlayRosterTeamsListController::bindOutputs() {
    disposeBag.insert(viewModel->dataSource().subscribe(marketsPlayLaidOutRows(state_, tableView)));
    disposeBag.insert(viewModel->emptyViewModel().subscribe(marketsPlayEmptyConfigurer(emptyView)));
    if (viewModel->showDivisionSelector()) marketsPlayRosterBindDivisionTitle(divisionButton, viewModel->selectedDivision(), disposeBag);
}

void MarketsPlayRosterTeamsListController::bindInputs() {
    // A picked row's team id goes straight to the view model, whose subscription opens the
    // operations of that team.
    disposeBag.insert(state_->selected.asObservable().bind(viewModel->selectedTeamId()));
    // A tap on the message of a check that did not answer asks again.
    auto retry = std::make_shared<ui::TapGestureRecognizer>();
    // The recognizer keeps its handler, so a strong reference here would tie the view model's life
    // to the message view.
    std::weak_ptr<MarketsPlayRosterTeamsListViewModel> weakModel = viewModel;
    retry->addTarget([weakModel](ui::GestureRecognizer&) {
        if (auto model = weakModel.lock()) model->refreshData().accept(rx::Void{});
    });
    emptyView->addGestureRecognizer(retry);
    // The handler gets its own copy of the relay instead of the view model, and relies on that
    // copy feeding the same subscribers.
    auto importRoster = viewModel->importRoster();
    disposeBag.insert(ui::reactive::controlEvent(importRosterButton, ui::touchUpInside).subscribe([importRoster](const rx::Void&) mutable {
        importRoster.accept(rx::Void{});
    }));
}

} // namespace drovo
