/*
 * Builds the release picker's row and screen and wires the screen to its view model. The row sets
 * a player's badge, name, club and release value in a rounded card and is recoloured for each
 * model it shows. The screen creates its views in loadView, attaches the table and search bar to
 * one shared state object in viewDidLoad, and asks for fresh data whenever it is about to appear.
 * From there bindOutputs turns the view model's drivers into view updates, while bindInputs sends
 * button taps, search text and tapped rows back to it.
 */
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/PrimaryLargeButton.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// ---- row

MarketsPlayReleasePlayersCell::MarketsPlayReleasePlayersCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto& content = *contentView();
    containerView = marketsPlayOutlet<ui::View>(content, typeName, "containerView");
    containerView->layer().cornerRadius = 12;
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(*containerView, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(*containerView, typeName, "playerNameLabel");
    teamAbbreviationLabel = marketsPlayOutlet<LabelMedium>(*containerView, typeName, "teamAbbreviationLabel");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*containerView, typeName, "underView", {0, 0, 36, 20});
    releaseValueContainer = marketsPlayOutlet<ui::View>(*containerView, typeName, "releaseValueContainer");
    releaseValueLabel = marketsPlayOutlet<TitleMedium>(*releaseValueContainer, typeName, "releaseValueLabel");
    creditsIcon = marketsPlayOutlet<ui::ImageView>(*releaseValueContainer, typeName, "creditsIcon");
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    markets_layout::valueBox(*releaseValueContainer, *releaseValueLabel, *creditsIcon);
    // The under badge goes beside the last text, the club label. The card insets leave 4 points
    // above and below each card, so two neighbouring cards stand 8 points apart.
    markets_layout::row(content, {.badge = playerView, .badgeSide = 56,
                                  .texts = {playerNameLabel, teamAbbreviationLabel},
                                  .trailing = {releaseValueContainer}, .besideLastText = underView,
                                  .card = containerView, .cardInsets = {4, 16, 4, 16},
                                  .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayReleasePlayersCell::~MarketsPlayReleasePlayersCell() = default;

// A recycled cell still holds the previous player's picture, so the image view is reset together
// with the base cell. The check covers a badge that has no image view.
void MarketsPlayReleasePlayersCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
}

// Writes each text, colour and hidden flag on every call, whether the row is ticked or not,
// because a reused cell arrives with the look of the row it showed before.
void MarketsPlayReleasePlayersCell::configure(const MarketsPlayReleasePlayerCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    releaseValueLabel->setText(model.releaseValue);
    const MarketsPlayReleaseRowColors colors(model.state == MarketsPlayReleasePlayerCellState::selected);
    // The border keeps its width of 1 in both states. An unticked row gets a clear border colour,
    // so ticking changes colours and not the card's geometry.
    containerView->layer().borderWidth = 1;
    containerView->layer().borderColor = colors.border;
    containerView->setBackgroundColor(colors.background);
    releaseValueContainer->setBackgroundColor(colors.valueBackground);
    releaseValueLabel->textColor = colors.valueText;
    // Only an image in template mode takes the tint set on the next line, which gives the icon the
    // same colour as the value beside it.
    if (creditsIcon->image) creditsIcon->image = creditsIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    creditsIcon->setTintColor(colors.valueText);
    // Hiding comes first and covers the row without an under model. The badge is then left with
    // its old content, which nobody sees.
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

// ---- screen

struct MarketsPlayReleasePlayersController::State
    : PickedRowsDataSource<MarketsPlayReleasePlayersCell, MarketsPlayReleasePlayerCellViewModel,
                           &MarketsPlayReleasePlayerCellViewModel::playerId>,
      ui::SearchBarDelegate {
    // The search key just closes the keyboard. Filtering needs no submit, since bindInputs already
    // forwards the text as it changes.
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override { bar.resignFirstResponder(); }
};

// The state is created with the controller, before any view exists, because viewDidLoad hands it
// to the table and to the search bar.
MarketsPlayReleasePlayersController::MarketsPlayReleasePlayersController(
    std::shared_ptr<MarketsPlayReleasePlayersViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayReleasePlayersController::~MarketsPlayReleasePlayersController() = default;

// Creates the whole view tree in code. Each outlet must exist before picker lays them out
// together, and the root becomes the controller's view only once it is complete.
void MarketsPlayReleasePlayersController::loadView() {
    auto root = markets_layout::screenRoot();
    searchContainer = marketsPlayOutlet<ui::View>(*root, typeName, "searchContainer");
    searchBar = marketsPlayOutlet<ui::SearchBar>(*searchContainer, typeName, "searchBar");
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    tableView->setBackgroundColor(ui::Color::clear());
    markets_layout::selfSizingRows(*tableView, 80);
    root->addSubview(tableView);
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView");
    releaseButtonContainer = marketsPlayOutlet<ui::View>(*root, typeName, "releaseButtonContainer");
    releaseButton = std::make_shared<PrimaryLargeButton>(ui::fromNib, ui::Rect{});
    releaseButton->accessibilityIdentifier = std::string(typeName) + ".releaseButton";
    releaseButton->setTitle("Svincola");
    releaseButtonContainer->addSubview(releaseButton);
    markets_layout::picker(*root, {searchContainer, searchBar, tableView, emptyView, releaseButtonContainer, releaseButton, 56});
    setView(root);
}

void MarketsPlayReleasePlayersController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    tableView->registerClass<MarketsPlayReleasePlayersCell>(MarketsPlayReleasePlayersCell::typeName);
    tableView->contentInset.bottom = 20;
    // One object serves as data source, table delegate and search bar delegate. The controller's
    // state_ keeps it alive for as long as the screen exists.
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    searchBar->delegate = state_;
    MarketsPlaySearchBarCustomizer::customize(*searchBar, "Cerca calciatore");
}

void MarketsPlayReleasePlayersController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    // Restates the inset from viewDidLoad after each layout pass, so a change made to it in
    // between does not last.
    tableView->contentInset.bottom = 20;
}

void MarketsPlayReleasePlayersController::viewWillAppear(bool animated) {
    // Runs on each appearance, not just the first, so coming back to the screen reloads the
    // roster.
    viewModel->refreshData().accept(rx::Void{});
    // Only phones hide the navigation bar here; on other idioms it stays as it was.
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseXIBController::viewWillAppear(animated);
}

// Empty until the view model has received its first market item, because the name depends on the
// market's type.
std::optional<std::string> MarketsPlayReleasePlayersController::screenName() const {
    return viewModel->analyticsIdentifier();
}

void MarketsPlayReleasePlayersController::bindOutputs() {
    // The closure holds the container weakly, so the subscription does not keep the view alive.
    std::weak_ptr<ui::View> weakSearch = searchContainer;
    disposeBag.insert(viewModel->isSearchBarHidden().drive([weakSearch](const bool& hidden) {
        if (auto search = weakSearch.lock()) search->setHidden(hidden);
    }));
    // The button's own style fades it while disabled; fading its container too made its title unreadable.
    disposeBag.insert(viewModel->isButtonEnabled().drive(ui::reactive::enabledBinder(releaseButton)));
    disposeBag.insert(viewModel->dataSource().drive(marketsPlayLaidOutRows(state_, tableView)));
    disposeBag.insert(viewModel->emptyViewModel().drive(marketsPlayEmptyConfigurer(emptyView)));
    marketsPlayShowMovementFeedback(viewModel->showActivityIndicator().asObservable(), viewModel->toastMessage().asObservable(),
                                    disposeBag);
}

void MarketsPlayReleasePlayersController::bindInputs() {
    // The cast gives the tap helper the base button type; it is the same button object.
    disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(releaseButton)).bind(viewModel->buttonTapped()));
    disposeBag.insert(ui::reactive::text(searchBar).bind(viewModel->searchedText()));
    // The data source is keyed by playerId, so a tapped row arrives here as an id and the view
    // model decides whether that ticks or unticks it.
    disposeBag.insert(state_->selected.asObservable().bind(viewModel->selectedPlayerId()));
}

} // namespace drovo
