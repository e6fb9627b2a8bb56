/*
 * Runs two steps of the live auction's wizard, the participants and the manager, each with a cell
 * and a list of teams. A cell's tap sends a route that carries its data item, the action relay and
 * the division. In a list, a row's tap sends a team id to the list's model, which changes its
 * selection, and the rows are built from that selection. The wizard's data is told only on
 * confirming, by one action sent with the page item it belongs to. Both lists share the row
 * builder, the row cell and the screen; they differ in how a tap changes the selection.
 */
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"

#include <algorithm>
#include <functional>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// ==== the models

namespace {

// By team name in code-point order; equal names keep the division's order.
std::vector<MarketsCreateWizardTeamsListCellViewModel> liveAuctionRows(const std::vector<MarketsTeam>& teams,
                                                                       const std::function<bool(const MarketsTeam&)>& isSelected,
                                                                       const rx::PublishRelay<std::int64_t>& taps) {
    std::vector<MarketsCreateWizardTeamsListCellViewModel> rows;
    // `isSelected` is asked here, once for each team, so the rows are a snapshot and a changed
    // selection needs new ones. Each row gets the list's `taps` relay, which brings the taps of
    // all rows to one subscription.
    for (const auto& team : teams) rows.push_back({team.id, team.logoURL, team.name, team.managerName, isSelected(team), taps});
    // Capitals sort before small letters, so "Zeta" comes before "alpha"; of two teams named
    // "Lions" the one offered first stays first.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.teamName < b.teamName; });
    return rows;
}

} // namespace

using LiveItem = MarketsCreateLiveAuctionPageItem;

// Decides what the participants' cell shows. Once participants were added, a count outside the
// range is marked at once, whatever `isShowingErrors` says; before that, the frame and the error
// wait for `isShowingErrors`.
MarketsCreateWizardParticipantsCellViewModel MarketsCreateWizardParticipantsCellViewModel::make(
    MarketsCreateParticipantsType dataItem, MarketsCreateWizardRouteRelay routeRelay, MarketsCreateWizardActionRelay actionRelay,
    std::string division, bool isShowingErrors) {
    MarketsCreateWizardParticipantsCellViewModel model;
    if (dataItem.hasParticipants) {
        // Taken before `dataItem` is moved into the model below.
        const auto count = dataItem.identifiers.size();
        model.isCounterHidden = false;
        model.counterValue = static_cast<std::int64_t>(count);
        // With 3 teams `valid` is false, so the frame and the error are shown beside the counter's
        // 3; with 4 or 14 both are hidden; with 15 they are shown again.
        const bool valid = count >= marketsCreateMinParticipants && count <= marketsCreateMaxParticipants;
        model.isBorderHidden = model.isErrorLabelHidden = valid;
    } else {
        // Nothing was added yet, so there is no count to set and the counter's fields keep their
        // defaults.
        model.isBorderHidden = model.isErrorLabelHidden = !isShowingErrors;
    }
    model.routeRelay = std::move(routeRelay);
    model.actionRelay = std::move(actionRelay);
    model.dataItem = std::move(dataItem);
    model.division = std::move(division);
    return model;
}

// ---- participants list

MarketsCreateWizardParticipantsListViewModel::MarketsCreateWizardParticipantsListViewModel(
    MarketsCreateWizardActionRelay relay, const std::vector<MarketsTeam>& selectedTeams, std::vector<MarketsTeam> teams)
    : MarketsCreateKindWizChoice(std::set<MarketsTeam>(selectedTeams.begin(), selectedTeams.end()),
                                 [teams](const std::set<MarketsTeam>& chosen, const rx::PublishRelay<std::int64_t>& taps) {
                                     // The builder keeps its own copy of `teams`, because the
                                     // constructor's body moves the argument away. The predicate
                                     // may hold `chosen` by reference, as `liveAuctionRows` has
                                     // finished with it when it returns.
                                     return liveAuctionRows(
                                         teams,
                                         [&chosen](const MarketsTeam& team) {
                                             return std::any_of(chosen.begin(), chosen.end(),
                                                                [&team](const MarketsTeam& t) { return t.id == team.id; });
                                         },
                                         taps);
                                 }),
      actionRelay(std::move(relay)) {
    // The subscription captures the relay and the teams by value instead of `this`. It counts on a
    // copied relay feeding the same stream as the original; otherwise the taps would change a
    // selection that no row shows.
    auto selection = selectedParticipants;
    auto offered = std::move(teams);
    selectedParticipant.asObservable()
        .subscribe([selection, offered](std::int64_t id) {
            auto found = std::find_if(offered.begin(), offered.end(), [id](const MarketsTeam& t) { return t.id == id; });
            // An id that is not among the offered teams leaves the selection as it is. The test
            // comes before the toggle, so a chosen team that is no longer offered cannot be
            // removed by a tap.
            if (found == offered.end()) return;
            // The chosen team is toggled by identifier: a stored copy may differ in other fields.
            auto chosen = selection.value();
            auto same = std::find_if(chosen.begin(), chosen.end(), [id](const MarketsTeam& t) { return t.id == id; });
            if (same != chosen.end()) chosen.erase(same);
            else chosen.insert(*found);
            // The changed copy replaces the whole set in one step: from teams 7 and 9, a tap on 7
            // leaves 9, and a tap on 12 gives 7, 9 and 12. The number of teams is not limited
            // here; `make` judges it for the cell.
            selection.accept(chosen);
        })
        .disposed(disposeBag);
}

// Sends the selection as it stands, an empty one included, as team ids in text form.
void MarketsCreateWizardParticipantsListViewModel::confirmSelection() const {
    std::set<std::string> identifiers;
    // The set orders the ids as text, so "10" comes before "9"; the order tells nothing about the
    // order of the taps.
    for (const auto& team : selectedParticipants.value()) identifiers.insert(std::to_string(team.id));
    actionRelay.accept(
        {MarketWizardCreateDataAction::addParticipants(MarketsCreateParticipantsType::participantsAdded(identifiers)),
         marketsCreatePageItem(LiveItem(LiveItem::Own::participants))});
}

// ---- auction manager

MarketsCreateWizardAuctionManagerCellViewModel::MarketsCreateWizardAuctionManagerCellViewModel(
    MarketsCreateWizardActionRelay actions, MarketsCreateWizardRouteRelay routes, MarketsCreateAuctionManagerType item,
    std::optional<std::string> name, std::string division, bool isShowingErrors)
    : routeRelay(std::move(routes)),
      actionRelay(std::move(actions)),
      dataItem(item),
      division(std::move(division)),
      teamName(std::move(name)) {
    // The message is set whenever no team is chosen, even while `isShowingErrors` keeps it hidden.
    // With a team chosen, the defaults remain: an empty message and a hidden error.
    if (!dataItem.teamId) {
        errorMessage = localizedString("markets.maanger.counter_error");
        isErrorHidden = !isShowingErrors;
    }
}

MarketsCreateWizardAuctionManagerListViewModel::MarketsCreateWizardAuctionManagerListViewModel(
    MarketsCreateWizardActionRelay relay, std::optional<MarketsTeam> chosen, std::vector<MarketsTeam> teams)
    : MarketsCreateKindWizChoice(std::move(chosen),
                                 [teams](const std::optional<MarketsTeam>& manager, const rx::PublishRelay<std::int64_t>& taps) {
                                     // Teams are matched by id alone, so the manager is still
                                     // ticked when the stored copy differs from the offered one in
                                     // its name or logo. With no manager, no row is ticked.
                                     return liveAuctionRows(
                                         teams, [&manager](const MarketsTeam& team) { return manager && manager->id == team.id; },
                                         taps);
                                 }),
      actionRelay(std::move(relay)) {
    // Reached through the alias because `chosen` means the constructor's argument in this body,
    // and that was already moved into the base.
    auto selection = selectedManager;
    auto offered = std::move(teams);
    selectedManagerID.asObservable()
        .subscribe([selection, offered](std::int64_t id) {
            const auto current = selection.value();
            // A second tap on the manager takes the choice back: with team 7 chosen, a tap on 7
            // leaves none, while a tap on 9 replaces 7 by 9. This test comes before the search, so
            // a manager who is not among the offered teams could still be cleared by id.
            if (current && current->id == id) {
                selection.accept(std::nullopt);
                return;
            }
            auto found = std::find_if(offered.begin(), offered.end(), [id](const MarketsTeam& t) { return t.id == id; });
            // Unlike in the participants' list, an id that is not offered clears the choice
            // instead of leaving it.
            selection.accept(found == offered.end() ? std::nullopt : std::optional<MarketsTeam>(*found));
        })
        .disposed(disposeBag);
}

// Taking the choice back must reach the wizard too, so an empty choice is sent as `noManager`
// rather than passed over.
void MarketsCreateWizardAuctionManagerListViewModel::commitSelection() const {
    const auto chosen = selectedManager.value();
    actionRelay.accept(
        {MarketWizardCreateDataAction::addManager(chosen ? MarketsCreateAuctionManagerType::managerAdded(chosen->id)
                                                         : MarketsCreateAuctionManagerType::noManager()),
         marketsCreatePageItem(LiveItem(LiveItem::Own::auctionManager))});
}

// ==== the screens

namespace {

// A wizard row of the live auction: its title over its rounded box (at least
// 52 points high) over its error (made here), at the wizard's margins; the
// box's button over the whole box.
std::shared_ptr<LabelSmall> liveAuctionLayOutCell(ui::CollectionViewCell& cell, const std::shared_ptr<ui::Label>& title,
                                                  const std::shared_ptr<ui::View>& box,
                                                  const std::shared_ptr<ui::Button>& button) {
    // Named after the cell's class, so the error labels of the two cells have different
    // identifiers.
    auto error = marketsPlayNamed<LabelSmall>(cell.className() + ".errorLabel", ui::Rect{});
    auto& content = *cell.contentView();
    title->numberOfLines = 0;
    title->textColor = assetColor("onSurface");
    error->numberOfLines = 0;
    error->textColor = assetColor("error");
    box->layer().cornerRadius = 12;
    box->setBackgroundColor(assetColor("surface"));
    // A minimum, not a fixed height: the box can grow when a long text wraps over several lines.
    layout::activate({layout::atLeast(box->heightAnchor(), 52)});
    layout::pin(button, *box);
    // Title, box and error stand in one column with 4 points between them, so the cell's height
    // follows from its contents.
    layout::pin(layout::column(4, {title, box, error}), content, {0, 16, 8, 16});
    return error;
}

// Marks or unmarks a cell's box. It does nothing when the view is gone.
void liveAuctionErrorFrame(const std::weak_ptr<ui::View>& weak, bool hidden) {
    auto view = weak.lock();
    if (!view) return;
    // The border keeps its width of 2 and only its colour changes. Setting the clear colour
    // matters in a reused cell, which would otherwise keep the red frame of the row it showed
    // before.
    view->layer().borderWidth = 2;
    view->layer().borderColor = hidden ? ui::Color::clear() : assetColor("error");
}

} // namespace

// ---- participants cell

// The count of the teams chosen and the way to the list at the box's end,
// in the box's button.
MarketsCreateWizardParticipantsCell::MarketsCreateWizardParticipantsCell(ui::Rect frame)
    : MarketsCreateWizardTeamChoiceCell(frame) {
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    auto title = marketsPlayNamed<TitleMedium>(id + "participantsTitle", ui::Rect{});
    auto container = marketsPlayNamed<ui::View>(id + "containerView", ui::Rect{});
    auto button = marketsPlayNamed<ui::Button>(id + "participantButton", ui::Rect{});
    auto counter = marketsPlayNamed<ui::View>(id + "participantCounterContainer", ui::Rect{});
    counter->layer().cornerRadius = 8;
    counter->setBackgroundColor(assetColor("primary"));
    auto count = marketsPlayNamed<LabelLarge>(id + "counterLabel", ui::Rect{});
    count->textAlignment = ui::TextAlignment::center;
    count->textColor = assetColor("onPrimary");
    layout::pin(count, *counter, {4, 8, 4, 8});
    auto chevron = std::make_shared<ui::ImageView>(ui::Rect{});
    chevron->image = ui::Image::systemNamed("chevron.right");
    chevron->setTintColor(assetColor("primary"));
    layout::fixSize(*chevron, 16, 24);
    auto end = layout::row(12, {counter, chevron});
    end->alignment = ui::StackView::Alignment::center;
    // Only the trailing edge is pinned, 16 points in, so the counter and the chevron keep their
    // own widths instead of stretching over the button.
    layout::pin(end, *button, {0, 0, 0, 16}, layout::edges::trailing);
    // At least 40 points, so that the counter's box does not shrink around a single digit; more
    // digits may widen it.
    layout::activate({layout::edgesTo(*end, *button, {}, layout::edges::centerY), layout::atLeast(counter->widthAnchor(), 40)});
    auto error = liveAuctionLayOutCell(*this, title, container, button);
    participantsTitle = title;
    counterLabel = count;
    participantCounterContainer = counter;
    participantButton = button;
    containerView = container;
    errorLabel = error;
    // Has to follow the assignments above: it finds the title and the error label through those
    // weak fields, which are empty until then.
    setupTexts();
}

void MarketsCreateWizardParticipantsCell::setupTexts() {
    marketsCreateLocalizedTexts({{participantsTitle, "markets_wizard.live_auction.participant.title"},
                                 {errorLabel, "markets.participant.counter_error"}});
}

// Sets the counter, the frame, the error and the tap anew for each model, so that a reused cell
// keeps nothing of the row it showed before.
void MarketsCreateWizardParticipantsCell::configure(const MarketsCreateWizardParticipantsCellViewModel& model) {
    viewModel = model;
    // Configured again without a reuse, the button answers once, for this model.
    disposeBag = rx::DisposeBag();
    // Without a value the text is cleared, not left at the former count.
    if (auto counter = counterLabel.lock())
        counter->setText(model.counterValue ? std::optional<std::string>(std::to_string(*model.counterValue)) : std::nullopt);
    if (auto counter = participantCounterContainer.lock()) counter->setHidden(model.isCounterHidden);
    liveAuctionErrorFrame(containerView, model.isBorderHidden);
    if (auto error = errorLabel.lock()) error->setHidden(model.isErrorLabelHidden);
    if (auto button = participantButton.lock())
        ui::reactive::tap(button)
            .subscribe([model](const rx::Void&) {
                // The lambda holds its own copy of the model, so the route carries the values of
                // the latest `configure`. The action relay goes along so that the list's model can
                // send its choice back by it.
                model.routeRelay.accept(
                    MarketsCreateWizardRoute::participantsSelection(model.dataItem, model.actionRelay, model.division));
            })
            .disposed(disposeBag);
}

// ---- manager cell

// The chosen manager's team (or the invitation to choose one) in the box.
MarketsCreateWizardAuctionManagerCell::MarketsCreateWizardAuctionManagerCell(ui::Rect frame)
    : MarketsCreateWizardTeamChoiceCell(frame) {
    // While this constructor runs, `className()` gives this class's own name, also when called
    // inside `liveAuctionLayOutCell`; the title's identifier is thus
    // "MarketsCreateWizardAuctionManagerCell.cellTitle".
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    auto title = marketsPlayNamed<TitleMedium>(id + "cellTitle", ui::Rect{});
    title->setText(localizedString("markets_wizard.live_auction.manager.title"));
    auto container = marketsPlayNamed<ui::View>(id + "containerView", ui::Rect{});
    auto choice = marketsPlayNamed<LabelLarge>(id + "selectManagerLabel", ui::Rect{});
    choice->numberOfLines = 0;
    choice->textColor = assetColor("onSurface");
    auto button = marketsPlayNamed<ui::Button>(id + "auctionManagerButton", ui::Rect{});
    // The label is pinned to the button on all sides, so a team name that wraps makes the button,
    // and with it the box, higher.
    layout::pin(choice, *button, {12, 16, 12, 16});
    auto error = liveAuctionLayOutCell(*this, title, container, button);
    cellTitle = title;
    selectManagerLabel = choice;
    auctionManagerButton = button;
    containerView = container;
    errorLabel = error;
}

// Shows the model and ties the button to it. A new dispose bag ends the former subscription,
// without which one tap would send a route for each earlier `configure` as well.
void MarketsCreateWizardAuctionManagerCell::configure(const MarketsCreateWizardAuctionManagerCellViewModel& model) {
    viewModel = model;
    // Configured again without a reuse, the button answers once, for this model.
    disposeBag = rx::DisposeBag();
    if (auto button = auctionManagerButton.lock())
        ui::reactive::tap(button)
            .subscribe([model](const rx::Void&) {
                model.routeRelay.accept(
                    MarketsCreateWizardRoute::managerSelection(model.dataItem, model.actionRelay, model.division));
            })
            .disposed(disposeBag);
    // The name alone decides the text; `dataItem` is not asked here, so a model with a team id but
    // no name still shows the invitation.
    if (auto label = selectManagerLabel.lock())
        label->setText(model.teamName ? *model.teamName : localizedString("markets_wizard.live_auction.manager.button_title"));
    marketsCreateShowLine(errorLabel, model.isErrorHidden, model.errorMessage);
    // The same flag drives the error's line and the frame, so the two appear and go together.
    liveAuctionErrorFrame(containerView, model.isErrorHidden);
}

// ---- team rows

// The team's logo, its name over its coach's, the box that tells a chosen team; a tap anywhere on the row.
MarketsCreateWizardTeamsListCell::MarketsCreateWizardTeamsListCell(std::string typeName)
    : MarketsCreateKindWizRowCell({.typeName = std::move(typeName), .detail = "coachNameLabel", .check = "checkBoxButton"}) {}

void MarketsCreateWizardTeamsListCell::configure(const MarketsCreateWizardTeamsListCellViewModel& model) {
    // A tap does not tick the box itself: it only sends the team's id, and the tick follows when
    // the model's new rows configure the cell again. The closure holds the relay and the id, not
    // the cell, so it stays right when the cell is reused.
    show({.picture = model.teamImage,
          .title = model.teamName,
          .detail = model.coachName,
          .isSelected = model.isSelected,
          .tapped = [taps = model.checkButtonTapped, id = model.id] { taps.accept(id); }});
}

// ---- team lists

// The teams, each in the list's own cell.
class MarketsCreateWizardTeamsListController::Link final
    : public markets_create_lists::RowsSource<MarketsCreateWizardTeamsListCellViewModel, MarketsCreateWizardTeamsListCell> {
public:
    using RowsSource::RowsSource;
};

// `std::type_identity` is there to let the compiler deduce `Cell`, since a constructor's template
// arguments cannot be written out. The settings are filled by position, so their order must stay.
// The class is registered under the same `Cell::typeName` that `Link` dequeues by, and `Cell` must
// derive from `MarketsCreateWizardTeamsListCell`, or the source's cast yields no cell. The
// closures share ownership of the model; the last one reads `tableView` only when it is called,
// and gives `bindRows` no placeholder, so no empty state is switched.
template <class Cell, class Model>
MarketsCreateWizardTeamsListController::MarketsCreateWizardTeamsListController(ClassName name, std::type_identity<Cell>,
                                                                               std::shared_ptr<Model> model,
                                                                               void (Model::*commit)() const)
    : MarketsCreateKindListController(
          std::move(name),
          {markets_create_lists::registering<Cell>(Cell::typeName),
           "",
           "",
           true,
           "",
           std::nullopt,
           [model, commit] { (model.get()->*commit)(); },
           "",
           {},
           [this, model] { return markets_create_lists::bindRows(model->data(), rowsSource<Link>(), tableView); }},
          std::make_shared<Link>(Cell::typeName)) {
    // The closures above use the model without a test, so a null one ends the program here, at
    // construction, and not at a later tap.
    if (!model) std::abort();
}

// Brings in the navigation bar when the screens below hide it. Where the bar is already visible,
// neither its look nor the flag is touched.
void MarketsCreateWizardTeamsListController::viewWillAppear(bool animated) {
    MarketsCreateKindListController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation || !navigation->isNavigationBarHidden()) return;
    // Remembers that this screen is the one that showed the bar, so that `viewWillDisappear` hides
    // it again only in that case.
    barWasHidden_ = true;
    // A bar the screens under it hide (a tablet's markets) is kept see-through
    // for them: this screen draws it as the phone's markets bar, for itself only.
    ui::BarAppearance look;
    look.background = ui::BarAppearance::Background::opaque;
    look.backgroundColor = assetColor("primary");
    look.backgroundImage = ui::Image::named("markets_nav_bar_image");
    look.shadowColor = ui::Color::clear();
    look.titleTextAttributes.foregroundColor = ui::Color::white();
    const auto back = ui::Image::named("markets_nav_bar_back_icon");
    look.setBackIndicatorImage(back, back);
    auto& item = navigationItem();
    // All four states get the same look, so the bar does not change with its height or with the
    // list's scroll position. They are set on this screen's own navigation item, which leaves the
    // other screens' bars as they were.
    item.standardAppearance = item.compactAppearance = item.scrollEdgeAppearance = item.compactScrollEdgeAppearance = look;
    // Shown last, when the look is already set, so the bar does not slide in with its former one.
    navigation->setNavigationBarHidden(false, animated);
}

void MarketsCreateWizardTeamsListController::viewWillDisappear(bool animated) {
    // Restores the hidden bar for the next screen, whether this one is closed or covered by
    // another. A bar that was visible from the start stays.
    if (auto navigation = navigationController(); navigation && barWasHidden_) navigation->setNavigationBarHidden(true, animated);
    // Each appearance decides afresh: when the screen comes back, `viewWillAppear` finds the bar
    // hidden and shows it again.
    barWasHidden_ = false;
    MarketsCreateKindListController::viewWillDisappear(animated);
}

// The base is built first and takes a copy of the pointer; only then is `model` moved into
// `viewModel`. Moving it in the base's arguments would leave `viewModel` null.
MarketsCreateWizardParticipantsListController::MarketsCreateWizardParticipantsListController(
    std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> model)
    : MarketsCreateWizardTeamsListController(ClassName("MarketsCreateWizardParticipantsListController"),
                                             std::type_identity<MarketsCreateWizardParticipantsListCell>{}, model,
                                             &MarketsCreateWizardParticipantsListViewModel::confirmSelection),
      viewModel(std::move(model)) {
    setTitle(localizedString("markets_wizard.live_auction.participant.title"));
}

// Differs from the participants' screen in its cell class, its title and the commit, which sends
// one manager or none. The pointer is again copied to the base before it is moved.
MarketsCreateWizardAuctionManagerListController::MarketsCreateWizardAuctionManagerListController(
    std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> model)
    : MarketsCreateWizardTeamsListController(ClassName("MarketsCreateWizardAuctionManagerListController"),
                                             std::type_identity<MarketsCreateWizardAuctionManagerListCell>{}, model,
                                             &MarketsCreateWizardAuctionManagerListViewModel::commitSelection),
      viewModel(std::move(model)) {
    setTitle(localizedString("markets_wizard.live_auction.auction_manager.title"));
}

} // namespace drovo
