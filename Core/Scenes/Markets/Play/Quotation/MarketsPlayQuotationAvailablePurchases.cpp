/*
 * Turns typed text into sorted team rows, and a tapped row into a popup with that team's
 * purchases. The controller feeds the debounced search text and the picked team id into the view
 * model's two relays. The view model filters the league's teams locally, asks the purchases use
 * case for the number, and publishes the empty state, overlay and toasts through channels shared
 * with its base class. Only a successful answer triggers the popup route, and the popup shows
 * values prepared beforehand. In both controllers loadView has to run before the bindings, which
 * use the views it creates.
 */
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesPopupController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// The teams are read from the repository on each call and nothing is cached here, so a changed
// league shows at the next search.
std::vector<MarketsPlayQuotationRulesAvailablePurchasesCellViewModel>
MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase::execute(const std::optional<std::string>& searchText) const {
    std::vector<MarketsPlayQuotationRulesAvailablePurchasesCellViewModel> rows;
    // The query test comes first because the loop dereferences searchText and relies on an absent
    // text having been turned away here. A missing repository gives the same empty list.
    if (!marketsPlayMovementsQuery(searchText) || !repository) return rows;
    // Name and manager are joined in one condition, so a team that matches on both still adds one
    // row: "ros" finds "Rossi FC" managed by "Rosa" once.
    for (const auto& team : repository->teams())
        if (fnd::containsIgnoringCaseAndDiacritics(team.name, *searchText) ||
            fnd::containsIgnoringCaseAndDiacritics(team.managerName, *searchText))
            rows.push_back({team.name, team.managerName, fnd::URL::fromString(team.logoURL), team.id});
    // Plain code-point order of the composed names (capitals first).
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // Both sides are composed first, so an accented letter stored as one code point or as
        // letter plus accent sorts the same. "Zeta" comes before "alfa" because capitals have
        // lower codes. Teams with equal names keep the repository's order, as the sort is stable.
        return fnd::normalizedNFC(a.teamName) < fnd::normalizedNFC(b.teamName);
    });
    return rows;
}

rx::Observable<fnd::Result<std::int64_t>> MarketsPlayQuotationRulesAvailablePurchasesGetPurchasesUseCase::execute(
    std::int64_t teamId) const {
    // The repository must be set: it is used here without the null test that the cells use case
    // makes.
    return repository->getPurchases(teamId);
}

// Wires two independent pipelines, search text to rows and team id to popup. Both live as long as
// disposeBag_, so they end with the view model.
MarketsPlayQuotationRulesAvailablePurchasesViewModel::MarketsPlayQuotationRulesAvailablePurchasesViewModel(
    const MarketsPlayQuotationRulesAvailablePurchasesUseCases& useCases, ui::WeakRouter<MarketsPlayQuotationRoute> router)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<MarketsPlayKindListChannels>()) {
    // The closures below capture these copies, which share their state with the members, instead
    // of this. The subscriptions therefore neither keep the view model alive nor depend on its
    // address.
    auto channels = channels_;
    auto shown = rows_;
    auto cells = useCases.getCellsUseCase;
    // Hidden until the first search text.
    channels->emptyViewModel.onNext(MarketsPlayEmptyViewModel{});
    searchText.asObservable()
        .subscribe([channels, shown, cells](const std::optional<std::string>& text) {
            // The rows are computed before the empty state is chosen, because one branch depends
            // on whether any were found. Without a use case the list is simply empty.
            auto rows = cells ? cells->execute(text) : Rows{};
            // The length test must precede rows.empty(), since a short text also yields no rows.
            // "ab" asks for more characters, "abc" without a match reports no results, and "abc"
            // with a match clears the empty view.
            if (!marketsPlayMovementsQuery(text))
                channels->emptyViewModel.onNext({localizedString("markets_play.rules.search.purchases.minimum_characters"),
                                                 "markets_placeholder_cart", false});
            else if (rows.empty())
                channels->emptyViewModel.onNext(
                    {localizedString("markets.search.no_results"), "markets_placeholder_search", false});
            else channels->emptyViewModel.onNext(MarketsPlayEmptyViewModel{});
            // Moved last, because the branches above still read rows. The new list replaces the
            // old one whole, so a text that is too short also removes earlier results.
            shown.accept(std::move(rows));
        })
        .disposed(disposeBag_);

    auto purchases = useCases.getPurchasesUseCase;
    using Answer = std::pair<std::int64_t, fnd::Result<std::int64_t>>;
    // A failed request arrives as a Result value and not as a stream error, so the subscription
    // survives it and the next tap works as usual.
    selectedTeamId.asObservable()
        .flatMapLatest([channels, purchases](std::int64_t teamId) {
            // Raised at each tap, before the request is made. If team 9 is tapped while team 7 is
            // pending, true is sent twice, 7's answer never reaches the subscriber, and the single
            // false comes with 9's answer.
            channels->showFullScreenActivityIndicator.onNext(true);
            return purchases->execute(teamId).map([teamId](const fnd::Result<std::int64_t>& result) {
                // The answer holds only a number, so the id travels with it: 12 purchases for team
                // 7 become {7, 12}, which is what the popup route needs.
                return Answer{teamId, result};
            });
        })
        .observeOn(rx::MainScheduler::instance())
        .subscribe([channels, router](const Answer& answer) mutable {
            // Lowered before the outcome is examined, so success and failure both clear the
            // overlay ahead of the popup or the toast.
            channels->showFullScreenActivityIndicator.onNext(false);
            if (answer.second.isFailure()) {
                channels->toastMessage.onNext(
                    std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(answer.second.error())});
                // Leaving here keeps value() from being read on a failed result, and no popup
                // opens.
                return;
            }
            router.trigger(MarketsPlayQuotationRoute::availablePurchasesPopup(answer.first, answer.second.value()));
        })
        .disposed(disposeBag_);
}

MarketsPlayQuotationRulesAvailablePurchasesViewModel::~MarketsPlayQuotationRulesAvailablePurchasesViewModel() = default;

MarketsPlayQuotationRulesAvailablePurchasesCell::MarketsPlayQuotationRulesAvailablePurchasesCell() {
    auto& content = *contentView();
    // Prefixes the name of each view with the cell's type, as in
    // "MarketsPlayQuotationRulesAvailablePurchasesCell.teamLogo".
    const std::string p = std::string(typeName) + ".";
    teamLogo = marketsPlayNamed<pictoran::DownloadableImageView>(p + "teamLogo");
    teamNameLabel = marketsPlayNamed<ui::Label>(p + "teamNameLabel");
    teamNameLabel->font = ui::Font::system(16, ui::FontWeight::semibold);
    coachNameLabel = marketsPlayNamed<ui::Label>(p + "coachNameLabel");
    coachNameLabel->font = ui::Font::system(13);
    for (const auto& label : {teamNameLabel, coachNameLabel}) label->textColor = assetColor("onSurface");
    content.addSubview(teamLogo);
    // The last list is empty because the row has no number to show: the purchases are only
    // requested after a tap.
    markets_layout::placeRow(content, teamLogo, 40, {teamNameLabel, coachNameLabel}, {});
}

void MarketsPlayQuotationRulesAvailablePurchasesCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // configure leaves the image alone for a team without a logo URL, so this reset is what must
    // clear the previous team's logo from a recycled cell. The labels need no reset, as configure
    // overwrites both.
    teamLogo->prepareForReuse();
}

void MarketsPlayQuotationRulesAvailablePurchasesCell::configure(
    const MarketsPlayQuotationRulesAvailablePurchasesCellViewModel& model) {
    if (model.logoURL) teamLogo->fetchImage(*model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    coachNameLabel->setText(model.coachName);
}

// The member pointer picks the field that a tapped row reports. That makes state_->selected a
// stream of team ids, which can be bound straight to the view model's selectedTeamId.
struct MarketsPlayQuotationRulesAvailablePurchasesController::State
    : PickedRowsDataSource<MarketsPlayQuotationRulesAvailablePurchasesCell,
                           MarketsPlayQuotationRulesAvailablePurchasesViewModel::Rows::value_type,
                           &MarketsPlayQuotationRulesAvailablePurchasesViewModel::Rows::value_type::teamId> {};

MarketsPlayQuotationRulesAvailablePurchasesController::MarketsPlayQuotationRulesAvailablePurchasesController(
    std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayQuotationRulesAvailablePurchasesController::~MarketsPlayQuotationRulesAvailablePurchasesController() = default;

void MarketsPlayQuotationRulesAvailablePurchasesController::loadView() {
    auto root = markets_layout::screenRoot();
    const std::string p = std::string(typeName) + ".";
    searchBarContainer = marketsPlayNamed<ui::View>(p + "searchBarContainer");
    searchBar = marketsPlayNamed<ui::SearchBar>(p + "searchBar");
    // Named of its own, so the console can type a search into it.
    searchBar->searchTextField()->accessibilityIdentifier = p + "searchTextField";
    layout::pin(searchBar, *searchBarContainer);
    // Only the height is fixed; the width comes from the column that holds the container.
    layout::fixSize(*searchBarContainer, -1, 44);
    tableView = marketsPlayNamed<ui::TableView>(p + "tableView", ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(assetColor("background"));
    // Row heights follow from each cell's constraints; the estimate of 64 stands in until a row
    // has been measured.
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->estimatedRowHeight = 64;
    // One object is both data source and delegate, so a tapped index is looked up in the same rows
    // that are on display.
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    layout::pinToSafeArea(layout::column(0, {searchBarContainer, tableView}), *root);
    emptyView = marketsPlayNamed<MarketsPlayEmptyView>(p + "emptyView");
    // Called once the table is inside root, because the empty view is placed in relation to both.
    markets_layout::emptyStateOver(emptyView, *root, *tableView);
    setView(root);
}

void MarketsPlayQuotationRulesAvailablePurchasesController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Registered under the same typeName that the cell returns as its class name; the two must
    // stay equal.
    tableView->registerClass<MarketsPlayQuotationRulesAvailablePurchasesCell>(
        MarketsPlayQuotationRulesAvailablePurchasesCell::typeName);
    // shared_from_this needs a controller already owned by a shared_ptr, so this cannot move to
    // the constructor. Without the delegate the cancel and search keys would not reach the methods
    // below.
    searchBar->delegate = std::dynamic_pointer_cast<ui::SearchBarDelegate>(shared_from_this());
    MarketsPlaySearchBarCustomizer::customize(*searchBar, localizedString("searchMarket.searchBar.team_title"));
    navigationItem().title = localizedString("markets_play.rules.available_purchases.title");
}

void MarketsPlayQuotationRulesAvailablePurchasesController::bindOutputs() {
    // The rows are replayed on subscription, so binding after the view model was built still
    // delivers the current list, at first an empty one.
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayShowMovementFeedback(viewModel->showFullScreenActivityIndicator(), viewModel->toastMessage(), disposeBag);
}

void MarketsPlayQuotationRulesAvailablePurchasesController::bindInputs() {
    state_->selected.asObservable().bind(viewModel->selectedTeamId).disposed(disposeBag);
    auto search = viewModel->searchText;
    // Waits for 200 ms without a change before searching. Typing "r", "ro", "ros" at 100 ms
    // intervals runs one search, for "ros". The closure holds only the relay, not the controller.
    ui::reactive::text(searchBar)
        .debounce(std::chrono::milliseconds(200), rx::MainScheduler::asyncInstance())
        .subscribe([search](const std::optional<std::string>& text) { search.accept(text); })
        .disposed(disposeBag);
}

void MarketsPlayQuotationRulesAvailablePurchasesController::viewWillAppear(bool animated) {
    // The bar belongs to the navigation controller and keeps the state the previous screen left,
    // so it is shown again at each appearance. Without a navigation controller nothing is done.
    if (marketsPlayIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayQuotationRulesAvailablePurchasesController::searchBarTextDidBeginEditing(ui::SearchBar& bar) {
    bar.setShowsCancelButton(true, true);
}

// Clearing takes the same debounced path as typing, so the rows disappear and the minimum-length
// message returns about 200 ms later.
void MarketsPlayQuotationRulesAvailablePurchasesController::searchBarCancelButtonClicked(ui::SearchBar& bar) {
    // Through the bar's text stream: after the search key nothing is editing, so setting the text would tell nobody.
    bar.clearOnCancel();
    bar.resignFirstResponder();
    bar.setShowsCancelButton(false, true);
}

void MarketsPlayQuotationRulesAvailablePurchasesController::searchBarSearchButtonClicked(ui::SearchBar& bar) {
    // Only ends editing, since the text stream already runs the search. The text, the results and
    // the cancel button stay, so the search can still be cleared.
    bar.resignFirstResponder();
}

// Resolves the team into plain text up front, so the popup controller needs no league. The dash
// stands for a missing team only: a known team with an empty manager name keeps it empty. The
// count is shown either way, so an unknown team with 3 purchases gives "-", "-", no logo and "3".
MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel::make(
    const MarketsLeagueRepository& league, std::int64_t teamId, std::int64_t purchases) {
    const auto team = league.team(teamId);
    return {team ? team->name : "-", team ? team->managerName : "-", team ? fnd::URL::fromString(team->logoURL) : std::nullopt,
            std::to_string(purchases)};
}

MarketsPlayQuotationRulesAvailablePurchasesPopupController::MarketsPlayQuotationRulesAvailablePurchasesPopupController(
    MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    // Keeps the presenting screen visible underneath, which the translucent background set in
    // loadView depends on. It has to be set before the popup is presented, hence in the
    // constructor.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

void MarketsPlayQuotationRulesAvailablePurchasesPopupController::loadView() {
    // A card centred on the dimmed screen.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::black().withAlpha(0.4));
    const std::string p = std::string(typeName) + ".";
    auto label = [&](const char* name, double size, ui::FontWeight weight) {
        auto view = marketsPlayNamed<ui::Label>(p + name);
        view->font = ui::Font::system(size, weight);
        view->textColor = assetColor("onSurface");
        view->textAlignment = ui::TextAlignment::center;
        // Zero means no line limit, so a long team or manager name wraps inside the card instead
        // of being cut.
        view->numberOfLines = 0;
        return view;
    };
    teamLogo = marketsPlayNamed<pictoran::DownloadableImageView>(p + "teamLogo");
    layout::fixSize(*teamLogo, 64, 64);
    teamNameLabel = label("teamNameLabel", 18, ui::FontWeight::semibold);
    coachNameLabel = label("coachNameLabel", 14, ui::FontWeight::regular);
    // The number reads with its caption above it.
    auto purchasesCaption = label("purchasesCaptionLabel", 14, ui::FontWeight::regular);
    // The caption never changes, so it is filled here and needs no member, while the other labels
    // wait for bindOutputs.
    purchasesCaption->setText(localizedString("markets_play.rules.available_purchases.title"));
    purchasesLabel = label("purchasesLabel", 22, ui::FontWeight::semibold);
    closeButton = marketsPlayNamed<ui::Button>(p + "closeButton");
    closeButton->setTitle("Chiudi");
    closeButton->setTitleColor(assetColor("primary"));
    // The controller owns the button and the button owns this action, so a strong pointer would
    // form a cycle and the popup would never be freed.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    closeButton->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    });
    layout::fixSize(*closeButton, -1, 44);
    auto column = layout::column(8, {teamLogo, teamNameLabel, coachNameLabel, purchasesCaption, purchasesLabel, closeButton});
    // Centring lets each view keep its own width, so the logo stays 64 wide instead of being
    // stretched across the card.
    column->alignment = ui::StackView::Alignment::center;
    // The card prefers a width of 360, but that wish has less than required priority and yields to
    // the 32 margin. Centred on a screen 320 wide with no side insets, it shrinks to 320 - 2 * 32
    // = 256.
    auto card = layout::boxed(column, {24, 24, 16, 24});
    card->setBackgroundColor(assetColor("surface"));
    card->layer().cornerRadius = 16;
    ::drovo::layout::adopt(card, *root);
    ::drovo::layout::activate({
        ::drovo::layout::centersOn(*card, *root),
        layout::atLeast(card->leadingAnchor(), root->safeAreaLeadingAnchor(), 32),
        layout::atMost(card->widthAnchor(), 360),
        ::drovo::layout::widthOf(*card, 360, ui::LayoutPriority::defaultHigh),
    });
    setView(root);
}

// The model is a fixed value, so each view is filled once and there is nothing to subscribe to.
// Without a logo URL no image is fetched.
void MarketsPlayQuotationRulesAvailablePurchasesPopupController::bindOutputs() {
    if (viewModel.logoURL) teamLogo->fetchImage(*viewModel.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(viewModel.teamName);
    coachNameLabel->setText(viewModel.coachName);
    purchasesLabel->setText(viewModel.purchases);
}

} // namespace drovo
