/*
 * Drives one list of a market's operations: it turns taps, refreshes, searches and page requests
 * into repository calls, and the answers into rows, toasts and routed detail pages. A private
 * state object, shared with the base class as its channels, holds the relays, the current market
 * and a source of request functions. Constructors first build the state and bind its inputs, then
 * install the source, which has to be in place before the first refresh. Answers are paired with
 * teams and players into row models whose constructors decide colours, texts and the delete
 * button. A row's delete tap travels back through a relay to a confirmation popup, then to the
 * deletion request.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsPaging.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

using ListType = MarketsPlayMovementsListType;
using SectionType = MarketsPlayMovementsListSectionType;
using Sections = MarketsPlayMovementsListViewModel::Sections;
using Cell = MarketsPlayMovementsListCellType;

// A destination left to its default body ends here: the call is logged and dropped, no page opens,
// and the caller gets no sign of it.
void MarketsPlayMovementsRouter::logUnrouted() {
    Logger::log("**** Called extension default function MarketsPlayMovementsRouter");
}
void MarketsPlayMovementsRouter::popup(const std::shared_ptr<PopupViewModel>&) { logUnrouted(); }
void MarketsPlayMovementsRouter::teamDetail(const MarketsPlayMovementsResponse&, const MarketsTeam&, ListType) { logUnrouted(); }
void MarketsPlayMovementsRouter::playerDetail(const MarketsPlayMovementsResponse&, const MarketsPlayer&, ListType) {
    logUnrouted();
}
void MarketsPlayMovementsRouter::auctionDetail(const MarketsPlaySmartAuctionClosedDetail&) { logUnrouted(); }
void MarketsPlayMovementsRouter::movementDetail(const MarketsPlaySealedBidMovementDetail&) { logUnrouted(); }

namespace {

// A list other than `movements` takes the free-agency name. The result stays optional because a
// market kind may have no analytics name.
std::optional<std::string> movementsAnalyticsName(MarketsType kind, ListType list) {
    return analyticsName(kind, list == ListType::movements ? MarketsScreen::movementsClosed : MarketsScreen::movementsFreeAgency);
}

} // namespace

// Passes itself to the paging base as a template argument, so the base can reach the request,
// search and text methods below without virtual calls. It lives behind a shared pointer, and the
// callbacks stored inside it hold it weakly, otherwise it would keep itself alive.
struct MarketsPlayMovementsListViewModel::State
    : MarketsPlayKindMovementsPaging<MarketsPlayMovementsListViewModel::State, Sections> {
    // Its functions are empty until `setSource` runs, and calling an empty std::function throws.
    // Handlers read it through the state at the moment of the event, so they see whichever source
    // was installed last.
    MarketsPlayMovementsListSource source;
    MarketsPlayMovementsListUseCases useCases;
    LeagueType leagueType;
    ListType listType;

    // The market, from the item.
    std::string division;
    // Together with `division` this addresses the team, player, detail and deletion requests,
    // which read both when they are sent. Both are empty strings until the first item arrives.
    std::string marketId;
    MarketsPlayGenericState marketState = MarketsPlayGenericState::running;
    // Empty until the first item. Meanwhile the empty list uses the shared text, rows are built as
    // for a standard market, and there is no analytics name.
    std::optional<MarketsType> kind;

    // Held by shared pointer because rows keep it too: a row that outlives this state still has a
    // valid relay to send into.
    std::shared_ptr<rx::PublishRelay<std::string>> deleteMovementRelay = std::make_shared<rx::PublishRelay<std::string>>();
    rx::PublishRelay<rx::Void> loadNext;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<std::optional<std::string>> searchText;
    rx::PublishRelay<std::string> selectedMovementId;
    rx::PublishRelay<std::int64_t> selectedPlayerId;
    rx::PublishRelay<std::int64_t> selectedTeamId;

    // Replays one value, so a view subscribing late learns the current answer. Before the first
    // item there is no value at all, which is different from false.
    rx::ReplaySubject<bool> allowsDetail = rx::ReplaySubject<bool>::create(1);

    // Carries the movement's id from the delete tap to the confirmed request, since the popup's
    // answer brings no id of its own. A later tap overwrites it.
    std::optional<std::string> pendingDelete;
    // Optional because it is built from the shared pointer to this state, which does not exist
    // until the state itself has been constructed.
    std::optional<MarketsPlayKindDeletion> deletion;

    // A serial disposable disposes what it held when it is given something new. Separate slots let
    // a team, a player and a movement request each replace only one of its own sort.
    rx::SerialDisposable teamRequest, playerRequest, detailRequest;
    rx::DisposeBag disposeBag;

    // Ends detail requests still in flight when the state goes away; they sit in their own slots
    // and not in `disposeBag`.
    ~State() {
        for (auto* d : {&teamRequest, &playerRequest, &detailRequest}) d->dispose();
    }

    void toast(ToastView::ToastType type, std::string text) { toastMessage.onNext(std::pair{type, std::move(text)}); }
    // The wording comes from the source, so a kind with its own requests can word its own errors.
    // A failed list page uses `failureText` instead.
    void fail(const fnd::Error& error) { toast(ToastView::ToastType::marketsError, source.errorText(error)); }

    // The shared records with their teams and players, one section of rows.
    Sections pairedSections(const std::vector<MarketsPlayMovementDTO>& records, const std::string& dateKey) const {
        // The pairing works on the operations as the JSON objects they arrived as, so each
        // record's raw value is collected and not its decoded fields.
        std::vector<fnd::Value> values;
        values.reserve(records.size());
        for (const auto& record : records) values.push_back(record.json);
        const auto pairs = marketsMovementsWithWinners(values, dateKey, *useCases.playRepository, *useCases.leagueRepository,
                                                       *useCases.userRepository);
        Sections content;
        // No pairs gives no section at all, not a section without rows, so an empty result can be
        // recognised by the section list alone.
        if (!pairs.empty()) {
            MarketsPlayMovementsListSectionModel section{SectionType::movements, {}, {}, {}, {}};
            // Read once for the whole batch, so rows built together judge the under-age badge by
            // the same limit.
            const auto limit = useCases.leagueRepository->underLimit();
            for (const auto& [movement, winner] : pairs) {
                // The constructor decides whether a delete tap can go anywhere: the shorter one
                // leaves the button hidden with a relay of the row's own, the longer one hands
                // over this state's relay. `marketState` is passed by value, so a row keeps the
                // state known when it was built, even if a newer item arrives later.
                std::shared_ptr<const MarketsPlayMovementCellViewModel> model;
                // The roster market's log is never cancelled and always shows its time.
                if (kind && marketsKind(*kind).movements.log)
                    model = std::make_shared<MarketsPlayMovementCellViewModel>(movement, winner, listType, limit);
                else
                    model = std::make_shared<MarketsPlayMovementCellViewModel>(movement, winner, listType, deleteMovementRelay,
                                                                               marketState, kind.value_or(MarketsType::standard),
                                                                               limit);
                section.items.push_back(Cell::with<Cell::Kind::movement, &Cell::movement>(std::move(model)));
            }
            content.push_back(std::move(section));
        }
        return content;
    }

    // These small methods are what the paging base works with. Forwarding them to `source` keeps
    // paging the same whether rows come from the shared records or from a kind's own requests.
    auto firstPageRequest() const { return source.loadFirstPage(); }
    auto nextPageRequest() const { return source.loadNextPage(); }
    bool hasNextPage() const { return source.hasNextPage(); }
    bool isLoading() const { return source.isLoading(); }
    // The 3 here is only text: `foundSections` does not check the query's length, so this number
    // has to agree with the threshold applied before it is called.
    std::string searchHint() const {
        return "Cerca un calciatore o una squadra digitando almeno 3 caratteri per visualizzare i movimenti";
    }
    std::string failureText(const fnd::Error& error) const { return marketsPlayMovementsFailureText(error); }

    // The roster market names its two lists; the other kinds share one text.
    std::string noMovementsText() const {
        if (kind && marketsKind(*kind).movements.log)
            return listType == ListType::movements ? "Nessun acquisto da visualizzare" : "Nessun svincolo da visualizzare";
        return localizedString("markets_play.empty.movements");
    }

    // The league's teams and players whose names hold the query.
    Sections foundSections(const std::string& query) const {
        // Searches the league data already held by the repository, not the loaded movements, so a
        // team or player without any operation can be found too. Teams are limited to the current
        // division, players are not.
        Sections sections;
        MarketsPlayMovementsListSectionModel teams{SectionType::teams, {}, {}, {}, {}};
        for (auto& team : marketsPlayFoundTeams(useCases.leagueRepository->teams(division), query)) {
            teams.items.push_back(Cell::with<Cell::Kind::team, &Cell::team>(std::optional(std::move(team))));
        }
        MarketsPlayMovementsListSectionModel players{SectionType::players, {}, {}, {}, {}};
        const auto limit = useCases.leagueRepository->underLimit();
        for (const auto& player : useCases.leagueRepository->players()) {
            // Tested before anything is built, so that view models and badges are made only for
            // matching players and not for the whole league on each search.
            if (!marketsPlayNameMatches(player.name, query)) continue;
            MarketsPlayPlayersSearchCellViewModel row;
            row.playerId = player.id;
            row.playerViewModel = std::make_shared<MarketsPlayPlayerViewModel>(player, leagueType == LeagueType::velandra,
                                                                               assetColor("onSurface").withAlpha(0.05));
            row.playerName = player.name;
            // Despite the field's name, the row carries the club's full name unless the source
            // asks for the abbreviation.
            row.teamAbbreviation = source.searchShowsClubAbbreviation ? player.teamAbbreviation : player.teamName;
            row.underViewModel = marketsPlayKindBidUnderBadge(limit, player.age);
            players.items.push_back(Cell::with<Cell::Kind::player, &Cell::player>(std::optional(std::move(row))));
        }
        // Teams come before players and an empty group is left out, so a query without matches
        // returns no sections.
        if (!teams.items.empty()) sections.push_back(std::move(teams));
        if (!players.items.empty()) sections.push_back(std::move(players));
        return sections;
    }

    // A team's (`isTeam`) or a player's first page, then its page; one no longer known here opens nothing.
    void openSubject(bool isTeam, std::int64_t id) {
        // Shown before the request starts, so that even an answer delivered at once finds it on
        // and can turn it off.
        showFullScreenActivityIndicator.onNext(true);
        request(isTeam ? teamRequest : playerRequest, source.subjectMovements(division, marketId, isTeam, id),
                [isTeam, id](State& self, const fnd::Result<MarketsPlayMovementsResponse>& result) {
                    // Cleared before looking at the result, so that success, failure and an
                    // unknown subject all leave the screen usable.
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (result.isFailure()) return self.fail(result.error());
                    auto& router = *self.useCases.router;
                    if (!isTeam) {
                        // The subject is looked up when the answer arrives, not when the row is
                        // tapped. If it is missing the response is dropped without a toast.
                        // Players come from the play repository, teams from the league repository.
                        if (auto player = self.useCases.playRepository->player(id))
                            router.playerDetail(result.value(), *player, self.listType);
                    } else if (auto team = self.useCases.leagueRepository->team(id)) {
                        router.teamDetail(result.value(), *team, self.listType);
                    }
                });
    }

    void openMovement(const std::string& movementId) {
        auto sent = source.openMovement(division, marketId, movementId);
        // Leaves before the indicator is turned on. With no request there would be no answer to
        // turn it off again.
        if (!sent) return;
        showFullScreenActivityIndicator.onNext(true);
        request(detailRequest, *sent, [](State& self, const fnd::Result<std::function<void()>>& result) {
            self.showFullScreenActivityIndicator.onNext(false);
            if (result.isFailure()) return self.fail(result.error());
            // A success may carry an empty step, and calling an empty std::function throws, hence
            // the test. The step runs after the indicator is off, so the new page does not open
            // beneath it.
            if (result.value()) result.value()();
        });
    }
};

MarketsPlayMovementsListViewModel::MarketsPlayMovementsListViewModel(
    rx::Observable<Item> item, std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository,
    MarketsPlayMovementsListUseCases useCases, LeagueType leagueType, MarketsPlayMovementsListType listType)
    : MarketsPlayMovementsListViewModel(std::move(item), std::move(useCases), leagueType, listType) {
    // The source is stored inside the state, so a strong pointer captured by its functions would
    // form a cycle and the state would never be freed. The repository is captured strongly and
    // lives as long as the source does.
    std::weak_ptr<State> weak = state_;
    MarketsPlayMovementsListSource source;
    // Shared by the first and the following pages, so both build rows by the same rule. An answer
    // arriving after the state is gone becomes an empty list.
    auto sectionsOf = [weak, repository](const std::vector<MarketsPlayMovementDTO>& records) {
        auto self = weak.lock();
        return self ? self->pairedSections(records, repository->dateKey()) : Sections{};
    };
    source.loadFirstPage = [repository, sectionsOf] {
        return marketsPlayAnswerAs<Sections>(repository->loadFirstPage(), sectionsOf);
    };
    source.loadNextPage = [repository, sectionsOf] { return repository->loadNextPage().map(sectionsOf); };
    source.hasNextPage = [repository] { return repository->hasMore(); };
    source.isLoading = [repository] { return repository->isLoading(); };
    source.subjectMovements = [repository](const std::string& division, const std::string& marketId, bool isTeam,
                                           std::int64_t id) {
        return isTeam ? repository->teamMovements(division, marketId, id) : repository->playerMovements(division, marketId, id);
    };
    source.deleteMovement = [repository](const std::string& division, const std::string& marketId, const std::string& id) {
        return repository->deleteMovement(division, marketId, id);
    };
    source.openMovement = [weak, repository](
                              const std::string& division, const std::string& marketId,
                              const std::string& id) -> std::optional<rx::Observable<fnd::Result<std::function<void()>>>> {
        auto self = weak.lock();
        // Only the closed operations have a detail page here. For released players nothing is
        // returned, so a tap sends no request and shows no indicator.
        if (!self || self->listType != ListType::movements) return std::nullopt;
        return marketsPlayAnswerAs<std::function<void()>>(repository->auctionDetail(division, marketId, id),
                                                          [weak](const MarketsPlaySmartAuctionClosedDetail& detail) {
                                                              // The answer is turned into a step to run later, not
                                                              // into navigation on the spot. It keeps its own copy
                                                              // of the detail and locks the state again when run,
                                                              // so nothing opens if the list has gone in the
                                                              // meantime.
                                                              return std::function<void()>([weak, detail] {
                                                                  if (auto self = weak.lock())
                                                                      self->useCases.router->auctionDetail(detail);
                                                              });
                                                          });
    };
    source.errorText = marketsErrorMessage;
    source.deletionErrorText = marketsPlayDeletionErrorText;
    // Installed last, after the delegated constructor has bound the inputs. That order works
    // because binding only stores handlers, and the item's handler does not touch the source.
    setSource(std::move(source));
}

void MarketsPlayMovementsListViewModel::setSource(MarketsPlayMovementsListSource source) { state_->source = std::move(source); }

// Creates the state once, gives it to the base as its channels, then casts that pointer back, so
// both classes share one object. The static cast holds because the base has just received a
// `State`, and the base is initialised before `state_`.
MarketsPlayMovementsListViewModel::MarketsPlayMovementsListViewModel(rx::Observable<Item> item,
                                                                     MarketsPlayMovementsListUseCases useCases,
                                                                     LeagueType leagueType, MarketsPlayMovementsListType listType)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<State>()), state_(std::static_pointer_cast<State>(channels_)) {
    auto& s = *state_;
    // Filled in before any subscription, since `item` may deliver its value during subscribe. The
    // popup callback below also copies the router from here, so a router assigned later would not
    // reach it.
    s.useCases = std::move(useCases);
    s.leagueType = leagueType;
    s.listType = listType;
    std::weak_ptr<State> weak = state_;

    item.subscribe(s.whileAlive([](State& self, const Item& current) {
            // A null item is ignored and the previous market's values stay in force.
            if (!current) return;
            self.division = current->division;
            self.marketId = current->id;
            self.marketState = current->state();
            self.kind = current->type;
            // Sent last, so that a subscriber reacting to it and asking for the analytics name
            // already finds the new kind.
            self.allowsDetail.onNext(marketsKind(current->type).movements.details);
        }))
        .disposed(s.disposeBag);
    // Publish relays keep no past values, so the inputs are bound inside the constructor, before a
    // view can reach them and send something that would be lost.
    s.bindPaging(s.refreshData, s.loadNext, s.searchText, s.disposeBag);
    // The policy's callbacks hold the state weakly because `deletion` is itself a member of the
    // state. The last one feeds `refreshData`, so the reload takes the same path as a refresh
    // asked by the view.
    s.deletion.emplace(
        state_,
        MarketsPlayKindDeletionPolicy{
            false, "Sei sicuro di voler eliminare questa asta?",
            "Se nell\u2019asta era inclusa una promessa di svincolo il calciatore svincolato non tornerà in rosa.",
            [router = s.useCases.router](const std::shared_ptr<PopupViewModel>& popup) { router->popup(popup); },
            [weak]() -> std::optional<rx::Observable<std::optional<fnd::Error>>> {
                auto self = weak.lock();
                // Without a remembered id no request is made.
                if (!self || !self->pendingDelete) return std::nullopt;
                return marketsPlayFailureOf(self->source.deleteMovement(self->division, self->marketId, *self->pendingDelete));
            },
            [weak](const fnd::Error& error) {
                auto self = weak.lock();
                // The toast text can still be produced when the state is gone, by falling back to
                // the shared wording.
                return self ? self->source.deletionErrorText(error) : marketsPlayDeletionErrorText(error);
            },
            [reload = s.refreshData] { reload.accept(rx::Void{}); }});
    s.deleteMovementRelay
        ->subscribe(s.whileAlive([](State& self, const std::string& id) {
            // Must be stored before asking: the confirmed request reads the id from here, and the
            // other order could send none or the previous one.
            self.pendingDelete = id;
            self.deletion->ask();
        }))
        .disposed(s.disposeBag);
    // The flag tells teams from players, whose ids are both plain integers, so swapping it here
    // and in the next subscription would still compile.
    s.selectedTeamId.subscribe(s.whileAlive([](State& self, std::int64_t id) { self.openSubject(true, id); }))
        .disposed(s.disposeBag);
    s.selectedPlayerId.subscribe(s.whileAlive([](State& self, std::int64_t id) { self.openSubject(false, id); }))
        .disposed(s.disposeBag);
    s.selectedMovementId.subscribe(s.whileAlive([](State& self, const std::string& id) { self.openMovement(id); }))
        .disposed(s.disposeBag);
}

MarketsPlayMovementsListViewModel::~MarketsPlayMovementsListViewModel() = default;

using MovementsListVM = MarketsPlayMovementsListViewModel;
// This and the following accessors expose the state's own relays, not copies, so what a view sends
// reaches the handlers bound in the constructor. A reference must not be kept beyond the state's
// life; the delete relay is returned as a shared pointer because rows hold on to it.
const std::shared_ptr<rx::PublishRelay<std::string>>& MovementsListVM::deleteMovementRelay() const {
    return state_->deleteMovementRelay;
}
rx::BehaviorRelay<bool>& MovementsListVM::isSearchBarActive() const { return state_->isSearchBarActive; }
rx::PublishRelay<rx::Void>& MovementsListVM::loadNext() const { return state_->loadNext; }
rx::PublishRelay<rx::Void>& MovementsListVM::refreshData() const { return state_->refreshData; }
rx::PublishRelay<std::optional<std::string>>& MovementsListVM::searchText() const { return state_->searchText; }
rx::PublishRelay<std::string>& MovementsListVM::selectedMovementId() const { return state_->selectedMovementId; }
rx::PublishRelay<std::int64_t>& MovementsListVM::selectedPlayerId() const { return state_->selectedPlayerId; }
rx::PublishRelay<std::int64_t>& MovementsListVM::selectedTeamId() const { return state_->selectedTeamId; }
rx::Observable<bool> MovementsListVM::allowsDetail() const { return state_->allowsDetail.asObservable(); }
// Reads the kind at the moment of the call, so a call made too early returns none and is not
// updated later.
std::optional<std::string> MovementsListVM::analyticsIdentifier() const {
    if (!state_->kind) return std::nullopt;
    return movementsAnalyticsName(*state_->kind, state_->listType);
}
rx::Observable<Sections> MovementsListVM::dataSource() const { return state_->dataSource.asObservable(); }

// Reuses the winner's box for a cancellation: the mark takes the place of the team name and the
// credits disappear. It does not touch `isWinningTeamNameHidden`, so a constructor that hid the
// name has to show it again.
void MarketsPlayMovementCellViewModel::setCancelled(std::string mark) {
    winningBidContainerColor = assetColor("surface2");
    winningBidContentColor = assetColor("onSurface");
    winningTeamName = std::move(mark);
    winningBidValue.clear();
    isWinningBidHidden = true;
    isCreditsiconHidden = true;
}

// Expects the credits already formatted, sign included, and like `setCancelled` leaves the
// visibility of the team name to the constructor.
void MarketsPlayMovementCellViewModel::setWinning(bool isUser, std::string teamName, std::string credits) {
    winningBidContainerColor = assetColor(isUser ? "D" : "primaryContainer");
    winningBidContentColor = assetColor(isUser ? "onPrimary" : "primary");
    winningTeamName = std::move(teamName);
    winningBidValue = std::move(credits);
    isWinningBidHidden = false;
    isCreditsiconHidden = false;
}

// The delegated constructor runs first and sets a row that shows its time and cannot be deleted;
// the body then overrides those fields.
MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement,
                                                                   const MarketsPlayMovementWinner& winner,
                                                                   MarketsPlayMovementsListType listType, DeleteRelay deleteRelay,
                                                                   MarketsPlayGenericState state, MarketsType marketType,
                                                                   std::optional<std::int64_t> underAgeLimit)
    : MarketsPlayMovementCellViewModel(movement, winner, listType, underAgeLimit) {
    isEndingTimeHidden = movement.isDeleted;
    // Every condition must hold for the button to appear. For an administrator on the movements
    // list of a running market whose kind allows it, a live operation shows the button; once
    // `isDeleted` is true the button and the closing time are both hidden.
    isDeleteButtonHidden =
        !(winner.isAdmin && listType == MarketsPlayMovementsListType::movements && state != MarketsPlayGenericState::closed &&
          !movement.isDeleted && marketsKind(marketType).movements.adminCancels);
    // Replaces the relay made by the delegated constructor, which has no subscriber from this
    // list.
    deleteButtonRelay = std::move(deleteRelay);
}

// The closing time is written in the device's time zone: 18:30 UTC on 5 March reads "05/03 -
// 19:30" on a device in Rome. The row gets a relay of its own so that the pointer is never null,
// while the delete button stays hidden by its default.
MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement,
                                                                   const MarketsPlayMovementWinner& winner,
                                                                   MarketsPlayMovementsListType listType,
                                                                   std::optional<std::int64_t> underAgeLimit)
    : movementId(movement.id),
      playerViewModel(winner.player, winner.leagueType == LeagueType::velandra, assetColor("surface2")),
      playerName(winner.player.name),
      teamAbbreviation(winner.player.teamName),
      isEndingTimeHidden(false),
      endingTimeText(dateString(movement.endingDate, "dd/MM - HH:mm", fnd::TimeZone::current())),
      deleteButtonRelay(std::make_shared<rx::PublishRelay<std::string>>()),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, winner.player.age)) {
    if (movement.isDeleted) {
        setCancelled("Annullata dall'admin");
    } else {
        const bool released = listType == MarketsPlayMovementsListType::releasedPlayers;
        // Credits return to the team on a release, so a bid of 12 reads "+12" among released
        // players and "12" among closed operations.
        setWinning(winner.isUser, winner.teamName, (released ? "+" : "") + std::to_string(movement.winningBid));
    }
}

MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(const MarketsPlaySealedBidMovement& sealedBidMovement,
                                                                   bool isVelandra, DeleteRelay deleteRelay,
                                                                   MarketsPlaySealedBidState state,
                                                                   std::optional<std::int64_t> underAgeLimit)
    : movementId(sealedBidMovement.id),
      playerViewModel(sealedBidMovement.player, isVelandra, assetColor("surface2")),
      playerName(sealedBidMovement.player.name),
      teamAbbreviation(sealedBidMovement.player.teamName),
      deleteButtonRelay(std::move(deleteRelay)),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, sealedBidMovement.player.age)) {
    using Status = MarketsPlaySealedBidMovement::Status;
    const auto status = sealedBidMovement.status;
    // The order matters: a failed or unassigned round that is also flagged as deleted still reads
    // "Non assegnata". For the others, either the status or the flag is enough to mark a
    // cancellation.
    if (status == Status::unassaigned || status == Status::error) setCancelled("Non assegnata");
    else if (status == Status::deleted || sealedBidMovement.isDeleted) setCancelled("Annullata dall'admin");
    else setWinning(sealedBidMovement.isUserTeam, sealedBidMovement.teamName, std::to_string(sealedBidMovement.winningBid));
    // Besides the administrator and the open market, the status must be exactly `assigned`, so a
    // round that ended without a winner offers nothing to cancel. The flag is checked too, because
    // an assigned movement can carry it.
    isDeleteButtonHidden = !(sealedBidMovement.isAdmin && state != MarketsPlaySealedBidState::closed &&
                             !sealedBidMovement.isDeleted && status == Status::assigned);
}

MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement,
                                                                   const MarketsPlayer& player, bool isVelandra,
                                                                   DeleteRelay deleteRelay, MarketsPlayGenericState state,
                                                                   std::optional<std::int64_t> underAgeLimit)
    : movementId(movement.id),
      playerViewModel(player, isVelandra, assetColor("surface2")),
      playerName(player.name),
      teamAbbreviation(player.teamName),
      isWinningTeamNameHidden(true),
      deleteButtonRelay(std::move(deleteRelay)),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, player.age)) {
    // The team name starts hidden in this constructor. A live release of 8 credits therefore shows
    // just "+8", in the colours used for teams other than the user's.
    if (movement.isDeleted) {
        // The administrator's cancellation is the one text the row shows in its box.
        setCancelled("Annullata dall'admin");
        // `setCancelled` writes its mark into the team name, which was hidden above; without this
        // line the box would be empty.
        isWinningTeamNameHidden = false;
    } else {
        // Pending releases show no team, whoever made them.
        setWinning(false, "", "+" + std::to_string(movement.winningBid));
    }
    // No administrator check here: a closed market or a cancelled release hides the button, and
    // nothing else does.
    isDeleteButtonHidden = state == MarketsPlayGenericState::closed || movement.isDeleted;
}

} // namespace drovo
