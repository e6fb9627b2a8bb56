/*
 * Drives the tab listing the envelopes of a market's running round. Each item from itemRelay sets
 * whether the list is active, but loads nothing; a load starts when refreshData fires, and its
 * records pass through the use cases to become the table's sections. The view model's work sits in
 * a shared State, which keeps the last error, the credits and the latest item's condition, and
 * combines them into the empty view. A tap on an envelope runs back through selectedBid to an
 * offer route, and a successful offer returns through createResultRelay, which opens a popup and
 * loads again.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidRoutes.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningListController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// The cost is turned into text for another team's envelope as well; the hidden flag alone keeps it
// off the row. A bid of 25 by another team gives currentBid "25" with the container hidden and the
// add icon visible, while the user's own bid of 25 gives the reverse.
MarketsPlaySealedBidListCellViewModel::MarketsPlaySealedBidListCellViewModel(const MarketsPlaySealedBid& bid, bool isVelandra,
                                                                             std::optional<std::int64_t> limit)
    : sealedBid(bid),
      playerViewModel(bid.player, isVelandra, assetColor("surface2")),
      playerName(bid.player.name),
      teamAbbreviation(bid.player.teamAbbreviation),
      isCurrentBidContainerHidden(!bid.isUserTeam),
      currentBid(std::to_string(bid.cost)),
      isAddOfferIconHidden(bid.isUserTeam),
      underViewModel(marketsPlayKindBidUnderBadge(limit, bid.player.age)) {}

rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> MarketsPlaySealedBidListUseCases::getSealedBids(
    const MarketsPlaySealedBidItem& item) const {
    using Answer = fnd::Result<std::vector<MarketsPlaySealedBidDTO>>;
    const auto round = item.currentRound();
    // The missing round travels as an ordinary failed result, so refresh() ends its indicators and
    // shows the text by the same path as a failed request.
    if (!round) return rx::Observable<Answer>::just(Answer(fnd::Error("Nessun round corrente", 0)));
    return repository->getSealedBids(item.division, item.id, round->id);
}

// Builds what the offer screen starts from: the stored player, the round, the credits and any
// promised release. The player is looked up again by id, as the bid alone doesn't show that it is
// still among the free agents.
std::optional<MarketsPlaySealedBidOffer> MarketsPlaySealedBidListUseCases::offer(const MarketsPlaySealedBid& bid,
                                                                                 const MarketsCreateSealedBidRound& round,
                                                                                 std::int64_t startingCredits) const {
    // Without a league repository the lookup runs as for a league that is not velandra.
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    auto player = playersRepository->freeAgent(bid.player.id, isVelandra);
    if (!player) return std::nullopt;
    MarketsPlaySealedBidOffer offer;
    offer.player = *player;
    offer.round = round;
    // The user's own envelope starts from the amount already bid, for instance 25; for another
    // team's the step is the initial one and that team's cost is not passed on.
    offer.step = bid.isUserTeam ? MarketsPlaySealedBidOfferStep::user(bid.cost) : MarketsPlaySealedBidOfferStep::initial();
    offer.promisedRelease =
        marketsPlaySealedBidPromisedRelease(bid.promiseReleasePlayerId, bid.promiseReleaseValue, *playersRepository);
    offer.startingCredits = startingCredits;
    offer.id = bid.id;
    return offer;
}

// g++ 12 at -O3 takes the comparison of the two optional team numbers for a read of an
// uninitialised value: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Splits the records by team, then turns each group into rows. An empty answer gives no sections,
// which refresh() reads as an empty list; one record is enough to give the user's section, even if
// that section then holds just the info row.
std::vector<MarketsPlaySealedBidListSection> MarketsPlaySealedBidListUseCases::sections(
    const std::vector<MarketsPlaySealedBidDTO>& records, const MarketsPlaySealedBidItem& item) const {
    if (records.empty()) return {};
    const auto team = leagueRepository->userTeam();
    const std::optional<std::int64_t> teamId = team ? std::optional(team->id) : std::nullopt;
    std::vector<MarketsPlaySealedBidDTO> own, others;
    // Two empty optionals compare equal, so a user without a team owns the records without a tid.
    // With teamId 7 and records of tid 7, 3 and none, the first goes to own and the other two to
    // others; with no team, the last one alone goes to own. The records keep their order within
    // each group.
    for (const auto& record : records) (record.tid == teamId ? own : others).push_back(record);
    const bool isVelandra = leagueRepository->leagueType() == LeagueType::velandra;
    const auto limit = leagueRepository->underLimit();
    auto section = [&](MarketsPlaySealedBidListSectionype type, const std::vector<MarketsPlaySealedBidDTO>& group, bool isUser) {
        MarketsPlaySealedBidListSection out{type, {}};
        for (const auto& bid : MarketsPlaySealedBid::list(group, *playersRepository, isUser))
            out.items.push_back({.kind = MarketsPlaySealedBidListCellType::Kind::bid,
                                 .bid = MarketsPlaySealedBidListCellViewModel(bid, isVelandra, limit)});
        // The test is on the converted rows and not on the group, so the info row also appears
        // when records were there but gave no rows.
        if (out.items.empty())
            out.items.push_back({MarketsPlaySealedBidListCellType::Kind::info, std::nullopt, "Nessuna busta da visualizzare"});
        return out;
    };
    std::vector<MarketsPlaySealedBidListSection> out{section(MarketsPlaySealedBidListSectionype::user, own, true)};
    // With showSealedBid false the other teams' records are dropped here, although they were
    // loaded. If the answer held nothing else, the result is still one section with an info row,
    // not an empty list.
    if (item.showSealedBid) out.push_back(section(MarketsPlaySealedBidListSectionype::all, others, false));
    return out;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// An error goes before everything else: once it is set, the state, the emptiness and the division
// no longer matter. Passing no error is therefore what lets the other texts through.
MarketsPlayEmptyViewModel marketsPlaySealedBidListEmptyViewModel(const std::optional<fnd::Error>& error,
                                                                 MarketsPlaySealedBidState state, bool isEmpty,
                                                                 bool otherDivision) {
    if (error) return {marketsErrorMessage(*error), "markets_placeholder_error", false};
    return marketsPlayKindBidEmpty(state, {"Nessuna tornata in corso", "markets_placeholder_envelope", false}, otherDivision,
                                   localizedString("markets_play.empty.closed_generic"), isEmpty,
                                   {"Nessuna busta da visualizzare", "markets_placeholder_envelope", false});
}

// Lives in a shared_ptr so that subscriptions and routes can hold it weakly and drop out once the
// view model is gone. Input arrives through the relays, output leaves through the replay subjects,
// and the plain fields carry what must last from one event to the next.
struct MarketsPlaySealedBidListViewModel::State : MarketsPlayRequests<State> {
    // A plain pointer back to the view model that owns this state; it must be set before the first
    // subscription, as itemChanged() reads through it.
    MarketsPlaySealedBidListViewModel* owner = nullptr;
    MarketsPlaySealedBidRouter router;

    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<MarketsPlaySealedBid> selectedBid;
    MarketsPlaySealedBidOfferResultRelay createResultRelay;

    // The outputs replay one value because itemChanged() already emits while the view model is
    // being built, before a controller can have subscribed. Without the replay the first deadline
    // and visibility would be lost.
    rx::ReplaySubject<std::vector<MarketsPlaySealedBidListSection>> dataSource =
        rx::ReplaySubject<std::vector<MarketsPlaySealedBidListSection>>::create(1);
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> isRoundEndDateContainerHidden = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> isRefreshing = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> isRefreshControlEnabled = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<std::string> roundEndDate = rx::ReplaySubject<std::string>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);

    MarketsPlaySealedBidState lastState = MarketsPlaySealedBidState::running;
    bool otherDivision = false;
    // Gate for loading: true while the round is running and the item is in the user's division. It
    // is recomputed for each item, and refresh() does nothing while it is false.
    bool active = false;
    // Kept until a load succeeds; a new item does not clear it, so its text can come back with the
    // next publishEmpty().
    std::optional<fnd::Error> lastError;
    bool isEmpty = false;
    // Starts from the item's remaining credits, then follows the roster's available credits when a
    // load brings them. The next item overwrites it again.
    std::int64_t credits = 0;
    // Two separate slots, so that the roster's request and the list's do not replace each other.
    rx::SerialDisposable rosterRequest, listRequest;
    rx::DisposeBag disposeBag;

    // The requests are not in disposeBag, so they are ended here by hand.
    ~State() {
        rosterRequest.dispose();
        listRequest.dispose();
    }

    // Reads the four fields as they stand, so a caller has to update them before calling.
    void publishEmpty() {
        emptyViewModel.onNext(marketsPlaySealedBidListEmptyViewModel(lastError, lastState, isEmpty, otherDivision));
    }

    // Takes over the item's credits and state, then tells the view what follows from them. The
    // fields come first because both active and the empty view are derived from them. No request
    // starts here.
    void itemChanged(const MarketsPlaySealedBidItem& item) {
        credits = item.remainingCredits;
        lastState = item.sealedBidState();
        otherDivision = owner->useCases->userRepository->isOtherDivision(item);
        // A running round in another division gives false: the deadline is hidden, pull to refresh
        // is off and refresh() returns at once. The same round in the user's own division gives
        // true.
        active = lastState == MarketsPlaySealedBidState::running && !otherDivision;
        isRoundEndDateContainerHidden.onNext(!active);
        isRefreshControlEnabled.onNext(active);
        const auto round = item.currentRound();
        roundEndDate.onNext(
            round ? dateString(round->endDate, dateFormatPattern(DateFormat::slashedDayMonthTime), fnd::TimeZone::current())
                  : "-");
        // Another division keeps the view hidden and the table empty: nothing to explain there while running.
        if (otherDivision && lastState == MarketsPlaySealedBidState::running) return emptyViewModel.onNext({});
        publishEmpty();
    }

    // Sends the roster and list requests side by side; neither waits for the other. While inactive
    // it returns before touching any indicator.
    void refresh() {
        if (!active) return;
        showActivityIndicator.onNext(true);
        // One snapshot of the item decides which round is asked for, even if the relay changes
        // while the request is under way.
        const auto item = owner->itemRelay.value();
        request(rosterRequest, marketsPlayKindBidRosterInfo(*owner->useCases->rosterRepository),
                [](State& self, const std::optional<MarketsPlayRosterInfo>& info) {
                    // Without roster info the earlier credits stay. Nothing is published, since
                    // the credits are read when an envelope is opened.
                    if (info) self.credits = info->availableCredits;
                });
        request(listRequest, owner->useCases->getSealedBids(item),
                [](State& self, const fnd::Result<std::vector<MarketsPlaySealedBidDTO>>& result) {
                    // Both indicators end before the result is examined, so a failure stops them
                    // as well.
                    self.isRefreshing.onNext(false);
                    self.showActivityIndicator.onNext(false);
                    if (!result) {
                        // The rows of the last good load stay.
                        self.lastError = result.error();
                        return self.publishEmpty();
                    }
                    // The error has to go before publishEmpty(), or its text would still win over
                    // the loaded rows.
                    self.lastError.reset();
                    // The relay is read again here, so whether the other teams' section appears
                    // follows the item as it is when the answer arrives, not as it was when asked.
                    auto sections = self.owner->useCases->sections(result.value(), self.owner->itemRelay.value());
                    // Must be read before the sections are moved into dataSource on the next line.
                    self.isEmpty = sections.empty();
                    self.dataSource.onNext(std::move(sections));
                    self.publishEmpty();
                });
    }

    // Turns a tapped envelope into an offer route. The round is taken at the moment of the tap, so
    // if it has ended since the load, or the player is not found, the tap has no effect.
    void open(const MarketsPlaySealedBid& bid) {
        const auto round = owner->itemRelay.value().currentRound();
        if (!round) return;
        auto offer = owner->useCases->offer(bid, *round, credits);
        if (!offer) return;
        // The offer is copied into the closure because the local one is gone once this method
        // returns. The route also carries createResultRelay, by which the outcome comes back to
        // created().
        marketsPlayRouteOnMain(weak_from_this(), [value = *offer](State& self) {
            return MarketsPlaySealedBidRoute::offer(value, self.createResultRelay);
        });
    }

    // A failed offer changes nothing in this list: no popup and no reload.
    void created(const fnd::Result<MarketsPlaySealedBidOfferSent>& result) {
        if (!result) return;
        marketsPlayRouteOnMain(weak_from_this(),
                               [value = result.value()](State&) { return MarketsPlaySealedBidRoute::offerPopup(value); });
        // Goes through the relay, so the reload is the same as one asked for by the view and is
        // still skipped when the list is not active.
        refreshData.accept(rx::Void{});
    }
};

MarketsPlaySealedBidListViewModel::MarketsPlaySealedBidListViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> relay,
                                                                     MarketsPlaySealedBidRouter router,
                                                                     std::shared_ptr<MarketsPlaySealedBidListUseCases> cases)
    : itemRelay(std::move(relay)), useCases(std::move(cases)), state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.owner = this;
    s.router = std::move(router);
    // A behavior relay hands over its present value on subscription, so itemChanged() runs right
    // here, inside the constructor. The owner, the router and the members above must be in place
    // by now.
    itemRelay.asObservable()
        .subscribe(s.whileAlive([](State& self, const MarketsPlaySealedBidItem& item) { self.itemChanged(item); }))
        .disposed(s.disposeBag);
    s.refreshData.subscribe(s.whileAlive([](State& self, rx::Void) { self.refresh(); })).disposed(s.disposeBag);
    s.selectedBid.subscribe(s.whileAlive([](State& self, const MarketsPlaySealedBid& bid) { self.open(bid); }))
        .disposed(s.disposeBag);
    s.createResultRelay
        .subscribe(
            s.whileAlive([](State& self, const fnd::Result<MarketsPlaySealedBidOfferSent>& result) { self.created(result); }))
        .disposed(s.disposeBag);
}

MarketsPlaySealedBidListViewModel::~MarketsPlaySealedBidListViewModel() = default;

using SealedListVM = MarketsPlaySealedBidListViewModel;
rx::PublishRelay<rx::Void>& SealedListVM::refreshData() const { return state_->refreshData; }
rx::PublishRelay<MarketsPlaySealedBid>& SealedListVM::selectedBid() const { return state_->selectedBid; }
const MarketsPlaySealedBidOfferResultRelay& SealedListVM::createResultRelay() const { return state_->createResultRelay; }
// Callers get observables and not the subjects, so values can be emitted by State alone.
rx::Observable<std::vector<MarketsPlaySealedBidListSection>> SealedListVM::dataSource() const {
    return state_->dataSource.asObservable();
}
rx::Observable<MarketsPlayEmptyViewModel> SealedListVM::emptyViewModel() const { return state_->emptyViewModel.asObservable(); }
rx::Observable<bool> SealedListVM::isRoundEndDateContainerHidden() const {
    return state_->isRoundEndDateContainerHidden.asObservable();
}
rx::Observable<bool> SealedListVM::isRefreshing() const { return state_->isRefreshing.asObservable(); }
rx::Observable<bool> SealedListVM::isRefreshControlEnabled() const { return state_->isRefreshControlEnabled.asObservable(); }
rx::Observable<std::string> SealedListVM::roundEndDate() const { return state_->roundEndDate.asObservable(); }
rx::Observable<bool> SealedListVM::showActivityIndicator() const { return state_->showActivityIndicator.asObservable(); }

// ---- row

using SealedListSource = ui::TableViewSectionedReloadDataSource<MarketsPlaySealedBidListSection>;

// An envelope in its cell, an info row in the info cell.
struct MarketsPlaySealedBidListController::Rows : SealedListSource {
    Rows()
        : SealedListSource([](SealedListSource&, ui::TableView& table, ui::IndexPath path,
                              const MarketsPlaySealedBidListCellType& row) -> std::shared_ptr<ui::TableViewCell> {
              // The kind by itself is not enough: the optional must hold a model before it is
              // dereferenced, otherwise the row falls through to the info cell.
              if (row.kind == MarketsPlaySealedBidListCellType::Kind::bid && row.bid) {
                  return marketsPlayConfiguredRow<MarketsPlaySealedBidListCell>(table, path, *row.bid);
              }
              return marketsPlayConfiguredRow<MarketsPlayTableInfoCell>(table, path, MarketsPlayTableInfoCellViewModel(row.info));
          }) {}
};

MarketsPlaySealedBidListCell::MarketsPlaySealedBidListCell() {
    auto& content = *contentView();
    // Creates the shared player views, so it has to run before playerNameLabel and the others are
    // used below.
    makePlayer(typeName, false);
    playerNameLabel->numberOfLines = 0;
    currentBidContainer = marketsPlayOutlet<ui::View>(content, typeName, "currentBidContainer");
    currentBidContainer->layer().cornerRadius = 8;
    currentBidContainer->setBackgroundColor(assetColor("primaryContainer"));
    currentBidLabel = marketsPlayOutlet<LabelLarge>(*currentBidContainer, typeName, "currentBidLabel");
    currentBidLabel->textColor = assetColor("onPrimaryContainer");
    currentBidLabel->textAlignment = ui::TextAlignment::center;
    layout::pin(currentBidLabel, *currentBidContainer, {4, 8, 4, 8});
    addOfferIcon = marketsPlayOutlet<ui::ImageView>(content, typeName, "addOfferIcon");
    addOfferIcon->image = ui::Image::named("markets_play_add_offer_icon");
    layout::fixSize(*addOfferIcon, 24, 24);
    // The amount and the add icon both belong to the row's end; configure() shows one of them,
    // since their hidden flags are opposites.
    markets_layout::placeRow(content, playerView, 64, {playerNameLabel, teamAbbreviationLabel, underView},
                             {currentBidContainer, addOfferIcon});
}

MarketsPlaySealedBidListCell::~MarketsPlaySealedBidListCell() = default;

void MarketsPlaySealedBidListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // The table reuses cells, so a slow photo of the former player could otherwise arrive after
    // the cell shows another one.
    playerView->playerImageView->cancelFetch();
}

// Sets both hidden flags and the text on each call, as a reused cell still carries those of its
// previous row.
void MarketsPlaySealedBidListCell::configure(const MarketsPlaySealedBidListCellViewModel& model) {
    showPlayer(model.playerViewModel, model.playerName, model.teamAbbreviation, model.underViewModel);
    currentBidContainer->setHidden(model.isCurrentBidContainerHidden);
    currentBidLabel->setText(model.currentBid);
    addOfferIcon->setHidden(model.isAddOfferIconHidden);
}

// ---- screen

MarketsPlaySealedBidListController::MarketsPlaySealedBidListController(std::shared_ptr<MarketsPlaySealedBidListViewModel> model)
    : MarketsPlayKindRunningListController(
          typeName, [refresh = model->refreshData()] { refresh.accept(rx::Void{}); }, ui::Notifications::willEnterForeground),
      viewModel(std::move(model)),
      rows_(std::make_shared<Rows>()) {}

MarketsPlaySealedBidListController::~MarketsPlaySealedBidListController() = default;

void MarketsPlaySealedBidListController::loadView() {
    loadRunningList([this](ui::View& root) { layout::pinToSafeArea(tableView, root); });
    // The header's height is its frame's; the round's line follows the table's width.
    tableViewHeader = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 48});
    tableViewHeader->accessibilityIdentifier = std::string(typeName) + ".tableViewHeader";
    endRoundDateContainer = marketsPlayOutlet<ui::View>(*tableViewHeader, typeName, "endRoundDateContainer");
    endRoundDateContainer->layer().cornerRadius = 8;
    endRoundDateDescriptionLabel = marketsPlayOutlet<ui::Label>(*endRoundDateContainer, typeName, "endRoundDateDescriptionLabel");
    endRoundDateLabel = marketsPlayOutlet<ui::Label>(*endRoundDateContainer, typeName, "endRoundDateLabel");
    endRoundDateLabel->textAlignment = ui::TextAlignment::right;
    // The date at its text's width, the title taking the rest of the line.
    endRoundDateLabel->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::horizontal);
    for (const auto& label : {endRoundDateDescriptionLabel, endRoundDateLabel}) label->textColor = assetColor("onSurface");
    layout::pin(layout::row(8, {endRoundDateDescriptionLabel, endRoundDateLabel}), *endRoundDateContainer, {6, 8, 6, 8});
    // The 48 points of the header less 8 above and below leave 32 for the container; the row's own
    // 6 and 6 leave 20 for the labels. A change to one of these numbers has to be matched in the
    // others.
    layout::pin(endRoundDateContainer, *tableViewHeader, {8, 16, 8, 16});
}

void MarketsPlaySealedBidListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    endRoundDateDescriptionLabel->setText("Scadenza tornata");
    // The cell class must be known to the table under this name before the first envelope row is
    // asked for.
    tableView->registerClass<MarketsPlaySealedBidListCell>(MarketsPlaySealedBidListCell::typeName);
    tableView->setTableHeaderView(tableViewHeader);
    // shared_from_this() needs the controller to be held by a shared_ptr already, so this call
    // cannot move into the constructor.
    prepareRunningList(rows_, std::static_pointer_cast<MarketsPlaySealedBidListController>(shared_from_this()));
}

// Before the first load there are no sections, so each index is out of range and gets no header.
// The cast to int keeps the comparison signed.
std::shared_ptr<ui::View> MarketsPlaySealedBidListController::viewForHeader(ui::TableView& table, int section) {
    const auto& sections = rows_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return nullptr;
    return runningListHeader(table, sections[static_cast<std::size_t>(section)].model == MarketsPlaySealedBidListSectionype::user
                                        ? "Le tue buste"
                                        : "Tutte le buste");
}

// The row is deselected whatever it holds; an info row has no bid and so goes no further.
void MarketsPlaySealedBidListController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    table.deselectRow(path, true);
    const auto row = rows_->model(path);
    if (row && row->bid) viewModel->selectedBid().accept(row->bid->sealedBid);
}

void MarketsPlaySealedBidListController::bindOutputs() {
    // The subscriptions sit in the controller's own disposeBag, so a strong pointer in the closure
    // would form a cycle and keep the controller alive.
    std::weak_ptr<MarketsPlaySealedBidListController> weak =
        std::static_pointer_cast<MarketsPlaySealedBidListController>(shared_from_this());
    // The latest sections are replayed on binding, so a load that ended earlier still fills the
    // table.
    ui::bindSections(viewModel->dataSource(), tableView, rows_).disposed(disposeBag);
    viewModel->roundEndDate()
        .subscribe([weak](const std::string& text) {
            if (auto self = weak.lock()) self->endRoundDateLabel->setText(text);
        })
        .disposed(disposeBag);
    viewModel->isRoundEndDateContainerHidden().bind(ui::reactive::hiddenBinder(endRoundDateContainer)).disposed(disposeBag);
    marketsPlayBindRunningList(viewModel->isRefreshControlEnabled(), viewModel->isRefreshing(), viewModel->emptyViewModel(),
                               viewModel->showActivityIndicator(), tableView, refreshControl, emptyView, disposeBag);
}

} // namespace drovo
