/*
 * Turns the closed envelopes of a sealed-bid market into table sections and drives the screen that
 * lists them. Records go from the network repository through the use cases' grouping into round
 * sections, which publish() sends to the table unless a search has matches to show instead. Taps
 * and search text travel the other way: the controller writes them to relays, and the view model's
 * State answers with a request, a local search or a router call. State keeps the groups, both
 * section lists and the pending deletion between these steps. The first load waits until the
 * screen appears.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsList.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/DateFormat.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRequests.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// Pads numbers below ten to two digits: 7 gives "Tornata 07", 12 gives "Tornata 12". The title is
// never empty, which matters because the controller recognises a round's section by its non-empty
// title.
std::string MarketsPlaySealedBidMovementsSections::roundTitle(std::size_t number) {
    auto digits = std::to_string(number);
    if (number < 10) digits = "0" + digits;
    return "Tornata " + digits;
}

// Builds one section per round, the latest start first. The rounds arrive by value, so sorting
// them leaves the caller's order alone.
std::vector<MarketsPlayMovementsListSection> MarketsPlaySealedBidMovementsSections::roundSections(
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Movement>>> rounds,
    const MovementCellBuilder& buildMovement) {
    // Replaces the order the rounds came in with one by start date. Being stable, it keeps rounds
    // with equal starts in their incoming order, so they don't swap places between two reloads of
    // the same records.
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const auto& a, const auto& b) { return a.first.startDate > b.first.startDate; });
    // Zone and pattern are fetched once and shared by every round, so all dates of one build are
    // formatted alike.
    const auto zone = fnd::TimeZone::current();
    const std::string pattern = dateFormatPattern(DateFormat::dayMonthTime);
    std::vector<MarketsPlayMovementsListSection> sections;
    // Titles count down from the number of rounds passed in, so the earliest round is always 1.
    // Three rounds get 03, 02 and 01 from top to bottom. The number comes from the position in
    // this list, not from a field of the round.
    std::size_t number = rounds.size();
    for (const auto& [round, movements] : rounds) {
        MarketsPlayMovementsListSection section;
        section.title = roundTitle(number--);
        section.startDate = dateString(round.startDate, pattern, zone);
        section.endDate = dateString(round.endDate, pattern, zone);
        for (const auto& movement : movements) {
            MarketsPlayMovementsListCellType cell;
            cell.kind = MarketsPlayMovementsListCellType::Kind::movement;
            // Without a builder the row still exists but carries no movement; the table then shows
            // its cell unconfigured and a tap on it does nothing.
            if (buildMovement) cell.movement = buildMovement(movement);
            section.items.push_back(std::move(cell));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

// Puts the teams found by a search in one untitled section. The missing title is what tells the
// controller to use the generic header instead of a round's.
std::vector<MarketsPlayMovementsListSection>
MarketsPlaySealedBidMovementsSections::teamSearchSections(const std::vector<MarketsTeam>& teams) {
    // No teams means no section at all, so a search that finds only players shows no team header
    // over an empty block.
    if (teams.empty()) return {};
    MarketsPlayMovementsListSection section;
    for (const auto& team : teams) {
        MarketsPlayMovementsListCellType cell;
        cell.kind = MarketsPlayMovementsListCellType::Kind::team;
        cell.team = MarketsPlayTeamsSearchCellViewModel{team.id, team.logoURL, team.name, team.managerName};
        section.items.push_back(std::move(cell));
    }
    return {std::move(section)};
}

// Does for players what teamSearchSections does for teams: one untitled section, or none when
// nothing was found. The builder is called during this function only, so it may capture the
// caller's locals.
std::vector<MarketsPlayMovementsListSection> MarketsPlaySealedBidMovementsSections::playerSearchSections(
    const std::vector<MarketsPlayer>& players, std::optional<std::int64_t> underAgeLimit,
    const PlayerViewModelBuilder& buildPlayerViewModel) {
    if (players.empty()) return {};
    // The tint is the same for every row, so it is resolved once before the loop.
    const auto background = assetColor("onSurface").withAlpha(0.05);
    MarketsPlayMovementsListSection section;
    for (const auto& player : players) {
        MarketsPlayPlayersSearchCellViewModel row;
        row.playerId = player.id;
        row.playerName = player.name;
        row.teamAbbreviation = player.teamAbbreviation;
        if (buildPlayerViewModel) row.playerViewModel = buildPlayerViewModel(player, background);
        // The limit is inclusive: with a limit of 21 a player aged 21 gets the badge and one aged
        // 22 does not. Without a limit no row gets it.
        if (underAgeLimit && player.age <= *underAgeLimit) row.underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, false);
        MarketsPlayMovementsListCellType cell;
        cell.kind = MarketsPlayMovementsListCellType::Kind::player;
        cell.player = std::move(row);
        section.items.push_back(std::move(cell));
    }
    return {std::move(section)};
}

// Builds the question asked before an envelope is deleted. It knows nothing of the envelope:
// confirming only fires the relay, and the identifier waits in State::pendingDelete.
std::shared_ptr<PopupViewModel>
MarketsPlaySealedBidMovementsSections::deleteConfirmation(const rx::PublishRelay<rx::Void>& confirmed) {
    // The confirm action captures the relay by value, because the popup outlives this call.
    // Cancelling has no action, so nothing has to be undone.
    PopupDoubleActionConfiguration configuration{
        PopupStyle::standard(),
        ui::AttributedString("Sei sicuro di voler eliminare questa asta?"),
        ui::AttributedString("Se nell’asta era inclusa una promessa di svincolo il calciatore svincolato non tornerà in rosa."),
        localizedString("popup.button_confirm"),
        localizedString("popup.button_cancel"),
        [confirmed] { confirmed.accept(rx::Void{}); },
        nullptr};
    return std::make_shared<PopupViewModel>(configuration);
}

// ---- the list

std::vector<MarketsPlayMovementsListSection> marketsPlaySealedBidRoundSections(
    const std::vector<MarketsPlaySealedBidRoundGroup>& groups, MarketsPlaySealedBidState state, bool isVelandra,
    std::optional<std::int64_t> underAgeLimit, const std::shared_ptr<rx::PublishRelay<std::string>>& deleteRelay) {
    using Movement = MarketsPlaySealedBidMovementsSections::Movement;
    // Each movement is copied into a shared pointer, the form roundSections expects, while the
    // round and the order of its movements pass through unchanged.
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Movement>>> rounds;
    rounds.reserve(groups.size());
    for (const auto& [round, movements] : groups) {
        std::vector<Movement> shared;
        for (const auto& movement : movements) shared.push_back(std::make_shared<const MarketsPlaySealedBidMovement>(movement));
        rounds.emplace_back(round, std::move(shared));
    }
    // The lambda captures by reference, which holds because roundSections runs it before returning
    // and doesn't store it. All the cells get the same delete relay, so a deletion asked from any
    // row arrives at one subscriber.
    return MarketsPlaySealedBidMovementsSections::roundSections(
        std::move(rounds), [&](const Movement& movement) -> std::shared_ptr<const MarketsPlayMovementCellViewModel> {
            return std::make_shared<const MarketsPlayMovementCellViewModel>(*movement, isVelandra, deleteRelay, state,
                                                                            underAgeLimit);
        });
}

// Working state of the list, also passed to the base class as its output channels. The relay
// handlers hold it weakly, and the answers to requests receive it as `self`, so they capture only
// plain values such as an identifier.
struct MarketsPlaySealedBidMovementsListViewModel::State : MarketsPlayKindListChannels, MarketsPlayRequests<State> {
    // Back pointer that owns nothing; the view model's constructor sets it before the first
    // subscription, since nearly every method here reads through it.
    MarketsPlaySealedBidMovementsListViewModel* owner = nullptr;
    std::shared_ptr<MarketsLeagueRepository> league;
    bool isVelandra = false;

    // Fired by the popup's confirm button and carries no value, so remove() takes the identifier
    // from pendingDelete.
    rx::PublishRelay<rx::Void> confirmed;

    // Replays the last sections to a late subscriber, so a table bound after a load still gets its
    // rows.
    rx::ReplaySubject<std::vector<MarketsPlayMovementsListSection>> dataSource =
        rx::ReplaySubject<std::vector<MarketsPlayMovementsListSection>>::create(1);

    // Source of the movement sections and also the place where a tapped identifier is looked up,
    // so it must be replaced together with movementSections.
    std::vector<MarketsPlaySealedBidRoundGroup> groups;
    std::vector<MarketsPlayMovementsListSection> movementSections;
    // Empty unless an active search has matches; publish() relies on this to choose between the
    // two lists.
    std::vector<MarketsPlayMovementsListSection> searchSections;
    std::optional<std::string> text;
    // Envelope the open popup asks about. A later request for deletion overwrites it.
    std::optional<std::string> pendingDelete;
    bool isDeleting = false;
    // Has no value until a first page has been grouped, which keeps the "no movements" text off
    // the screen while the list is still unknown.
    std::optional<bool> listIsEmpty;
    // One slot per kind of request. Opening a team and opening a player share subjectRequest
    // because both end in a subject's detail, and only the latest of them should open.
    rx::SerialDisposable reloadRequest, pageRequest, deleteRequest, subjectRequest, detailRequest;
    rx::DisposeBag disposeBag;

    // Ends the requests still running, so that no answer is delivered to a State that is going
    // away.
    ~State() {
        for (auto* d : {&reloadRequest, &pageRequest, &deleteRequest, &subjectRequest, &detailRequest}) d->dispose();
    }

    // Common end of failed deletions, openings and details: a toast, with the list left as it is.
    // A failed first page goes to the empty view instead.
    void fail(const fnd::Error& error) {
        toastMessage.onNext(std::pair{ToastView::ToastType::marketsError, marketsPlaySealedBidErrorText(error)});
    }

    // Expects the whole list, not just the newest page, because groups and sections are rebuilt
    // from nothing. A page can add movements to a round already shown, so appending sections would
    // list that round twice.
    void regroup(const std::vector<MarketsPlaySealedBidMovementDTO>& records) {
        // One copy of the item serves both the grouping and the state given to the cells, so the
        // two can't disagree.
        const auto item = owner->item.value();
        groups = owner->useCases->groupedMovements(records, item);
        movementSections = marketsPlaySealedBidRoundSections(groups, item.sealedBidState(), isVelandra, league->underLimit(),
                                                             owner->deleteMovementRelay);
        listIsEmpty = movementSections.empty();
        // Goes through publish() rather than straight to the table, so a page that arrives during
        // a search doesn't replace the matches on screen.
        publish();
    }

    // Sends the rows first and then the matching empty-view model. A search without matches falls
    // back to the movement sections, while the empty view's text is still chosen by the search.
    void publish() {
        dataSource.onNext(searchSections.empty() ? movementSections : searchSections);
        if (owner->isSearchBarActive.value()) {
            emptyViewModel.onNext(marketsPlayMovementsSearchEmpty(
                marketsPlayMovementsQuery(text).has_value(), !searchSections.empty(),
                "Cerca un calciatore o una squadra digitando almeno 3 caratteri per visualizzare i movimenti",
                localizedString("markets_play.empty.movements")));
        } else if (listIsEmpty) {
            // Both outcomes are sent, the second with blank texts, because a message left from an
            // earlier empty list or failure would otherwise stay.
            if (*listIsEmpty) emptyViewModel.onNext({localizedString("markets_play.empty.movements"), "markets_placeholder_cart", false});
            else emptyViewModel.onNext({"", "", true});
        }
    }

    // Asks for the first page and regroups the list from it. Its slot is separate from that of the
    // next page, so an answer to one doesn't depend on the other's subscription.
    void reload() {
        showActivityIndicator.onNext(true);
        request(reloadRequest, owner->networkRepository->loadFirstPage(),
                [](State& self, const fnd::Result<std::vector<MarketsPlaySealedBidMovementDTO>>& result) {
                    self.showActivityIndicator.onNext(false);
                    if (!result) {
                        // The failure is written to the empty view with the server's code, or a
                        // dash when there is none: "Errore generico -". Groups and sections aren't
                        // touched on this path.
                        const auto code = NetworkError::serverCode(result.error());
                        return self.emptyViewModel.onNext(
                            {"Errore generico " + code.value_or("-"), "markets_placeholder_error", false});
                    }
                    self.regroup(result.value());
                });
    }

    // Runs when the table nears its end, which can happen many times in one scroll. It asks for a
    // page only when there is a cursor to continue from and the repository isn't already loading.
    void next() {
        const auto& repository = *owner->networkRepository;
        if (!repository.lastId()) return;
        showActivityIndicator.onNext(true);
        if (repository.isLoading()) return;
        request(pageRequest, owner->networkRepository->loadNextPage(),
                [](State& self, const std::vector<MarketsPlaySealedBidMovementDTO>& records) {
                    self.showActivityIndicator.onNext(false);
                    // The answer holds the earlier records too, as regroup() needs. After a
                    // failure it is the unchanged list, so the same sections are built again and
                    // no error branch is needed.
                    self.regroup(records);
                });
    }

    // Searches what the league repository already holds and sends no request. It runs when the
    // text changes and when the search bar opens or closes.
    void search() {
        // Cleared before the checks, so closing the search or shortening the text below a valid
        // query brings the movements back.
        searchSections.clear();
        const auto query = marketsPlayMovementsQuery(text);
        if (owner->isSearchBarActive.value() && query) {
            std::vector<MarketsTeam> teams;
            // Teams are limited to the item's division, while players are taken from the whole
            // league.
            for (const auto& team : league->teams(owner->item.value().division))
                if (marketsPlayNameMatches(team.name, *query)) teams.push_back(team);
            std::vector<MarketsPlayer> players;
            for (const auto& player : league->players())
                if (marketsPlayNameMatches(player.name, *query)) players.push_back(player);
            // Copied to a local so that the builder below captures a plain bool and not this
            // State.
            const bool velandra = isVelandra;
            // Teams go in before players, which gives at most two sections in that order.
            for (auto& section : MarketsPlaySealedBidMovementsSections::teamSearchSections(teams)) searchSections.push_back(std::move(section));
            for (auto& section : MarketsPlaySealedBidMovementsSections::playerSearchSections(
                     players, league->underLimit(), [velandra](const MarketsPlayer& player, ui::Color background) {
                         return std::make_shared<const MarketsPlayPlayerViewModel>(player, velandra, background);
                     }))
                searchSections.push_back(std::move(section));
        }
        publish();
    }

    // Remembers the envelope before showing the popup, since the confirmation that comes back
    // doesn't name it. Without a router no question is shown and nothing is deleted.
    void askDeletion(const std::string& id) {
        pendingDelete = id;
        if (owner->useCases->router)
            owner->useCases->router->popup(MarketsPlaySealedBidMovementsSections::deleteConfirmation(confirmed));
    }

    void remove() {
        // The first confirmation wins while its cancel runs: one DELETE.
        if (isDeleting || !pendingDelete) return;
        isDeleting = true;
        showFullScreenActivityIndicator.onNext(true);
        const auto item = owner->item.value();
        // The identifier is passed now, so a later askDeletion() changes what the next
        // confirmation deletes, not this request.
        request(deleteRequest, owner->networkRepository->deleteMovement(item.division, item.id, *pendingDelete),
                [](State& self, const fnd::VoidResult& result) {
                    // Lowered before the result is examined: a failed deletion must leave the way
                    // open for another attempt.
                    self.isDeleting = false;
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (!result) return self.fail(result.error());
                    self.toastMessage.onNext(std::pair{ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
                    // The row isn't removed locally. Firing the refresh relay loads the first page
                    // again, and the list follows the server's answer.
                    self.owner->refreshData.accept(rx::Void{});
                });
    }

    // Fetches the team's movements first and opens the detail only with a successful answer, so
    // the next screen starts with its rows. The full-screen indicator is lowered on both outcomes.
    void openTeam(std::int64_t teamId) {
        showFullScreenActivityIndicator.onNext(true);
        const auto item = owner->item.value();
        request(subjectRequest, owner->networkRepository->teamMovements(item.division, item.id, teamId),
                [teamId](State& self, const fnd::Result<MarketsPlayMovementsResponse>& result) {
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (!result) return self.fail(result.error());
                    // The team is looked up when the answer arrives. If the league doesn't know
                    // it, or there is no router, the tap ends here without a message.
                    auto team = self.league->team(teamId);
                    if (team && self.owner->useCases->router)
                        self.owner->useCases->router->teamDetail(result.value(), *team, MarketsPlayMovementsListType::movements);
                });
    }

    // Same path as openTeam(), except that the player comes from the players' repository. It uses
    // the same request slot, so tapping a team and then a player leaves the player's request in
    // charge.
    void openPlayer(std::int64_t playerId) {
        showFullScreenActivityIndicator.onNext(true);
        const auto item = owner->item.value();
        request(subjectRequest, owner->networkRepository->playerMovements(item.division, item.id, playerId),
                [playerId](State& self, const fnd::Result<MarketsPlayMovementsResponse>& result) {
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (!result) return self.fail(result.error());
                    auto player = self.owner->useCases->playersRepository->player(playerId);
                    if (player && self.owner->useCases->router)
                        self.owner->useCases->router->playerDetail(result.value(), *player,
                                                                   MarketsPlayMovementsListType::movements);
                });
    }

    // Identifies the envelope to the server by market, division, player and end date, not by the
    // movement's own identifier.
    void openDetail(const MarketsPlaySealedBidMovement& movement) {
        showFullScreenActivityIndicator.onNext(true);
        const auto item = owner->item.value();
        // The end date is sent as UTC text, unlike the section headers, which use the device's
        // time zone. The two can therefore show different hours for the same moment.
        MarketsPlaySealedBidMovementDetailService service(item.id, item.division, movement.player.id,
                                                          toUTCString(movement.endDate, DateFormat::compactSeconds));
        // The work runs on a utility queue and answers on the main one, where the rest of this
        // state is read and changed.
        request(detailRequest,
                service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main()),
                [](State& self, const fnd::Result<MarketsPlaySealedBidMovementDetailDTO>& result) {
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (!result) return self.fail(result.error());
                    // The item is read again here, so the envelope's round is sought among the
                    // rounds the item has when the answer comes. No match means no detail opens.
                    auto detail = self.owner->useCases->movementDetail(result.value(), self.owner->item.value());
                    if (detail && self.owner->useCases->router) self.owner->useCases->router->movementDetail(*detail);
                });
    }
};

// Creates State as the base class's channels and then keeps a typed pointer to the same object, so
// the outputs the base exposes are the ones State writes to. All inputs are wired here; no request
// starts until a relay fires.
MarketsPlaySealedBidMovementsListViewModel::MarketsPlaySealedBidMovementsListViewModel(
    rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
    std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> repository, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> cases, bool isVelandra)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<State>()), item(std::move(itemRelay)),
      networkRepository(std::move(repository)), useCases(std::move(cases)), state_(std::static_pointer_cast<State>(channels_)) {
    auto& s = *state_;
    // Must come before the subscriptions: a relay that replays its value would run a handler at
    // once, and the handlers read through owner.
    s.owner = this;
    s.league = std::move(league);
    s.isVelandra = isVelandra;
    // The subscriptions live in State's own dispose bag, so a strong capture would make State keep
    // itself alive. Once State is gone, a late value is dropped.
    std::weak_ptr<State> weak = state_;
    auto with = [weak](auto action) {
        return [weak, action](const auto& value) {
            if (auto self = weak.lock()) action(*self, value);
        };
    };
    refreshData.subscribe(with([](State& self, rx::Void) { self.reload(); })).disposed(s.disposeBag);
    loadNext.subscribe(with([](State& self, rx::Void) { self.next(); })).disposed(s.disposeBag);
    searchText.subscribe(with([](State& self, const std::optional<std::string>& text) {
        // Stored first because search() takes its query from this field, and so does publish()
        // later, when a new page arrives.
        self.text = text;
        self.search();
    })).disposed(s.disposeBag);
    // The relay replays its current value on subscribing; skipping it avoids a search, and an
    // empty list sent to the table, before anything has loaded.
    isSearchBarActive.asObservable().skip(1).subscribe(with([](State& self, bool) { self.search(); })).disposed(s.disposeBag);
    // This is the relay handed to every movement cell in regroup(), so the delete buttons end
    // here.
    deleteMovementRelay->subscribe(with([](State& self, const std::string& id) { self.askDeletion(id); })).disposed(s.disposeBag);
    s.confirmed.subscribe(with([](State& self, rx::Void) { self.remove(); })).disposed(s.disposeBag);
    selectedTeamId.subscribe(with([](State& self, std::int64_t id) { self.openTeam(id); })).disposed(s.disposeBag);
    selectedPlayerId.subscribe(with([](State& self, std::int64_t id) { self.openPlayer(id); })).disposed(s.disposeBag);
    // Turns the row's identifier into the full movement through the current groups. An identifier
    // no longer in them, for instance after a reload, is ignored.
    selectedMovementId.subscribe(with([](State& self, const std::string& id) {
        if (auto movement = MarketsPlaySealedBidMovementsListUseCases::movement(id, self.groups))
            self.owner->selectedMovement.accept(*movement);
    })).disposed(s.disposeBag);
    // Kept apart from the identifier step, so a movement accepted directly on this relay opens its
    // detail the same way.
    selectedMovement.subscribe(with([](State& self, const MarketsPlaySealedBidMovement& movement) { self.openDetail(movement); }))
        .disposed(s.disposeBag);
}

MarketsPlaySealedBidMovementsListViewModel::~MarketsPlaySealedBidMovementsListViewModel() = default;

rx::Observable<std::vector<MarketsPlayMovementsListSection>> MarketsPlaySealedBidMovementsListViewModel::dataSource() const {
    return state_->dataSource.asObservable();
}

// ---- header

MarketsPlaySealedBidMovementsListSectionHeader::MarketsPlaySealedBidMovementsListSectionHeader() {
    namespace layout = markets_layout;
    // Gives each label its identifier, font and colour and adds it to the view, so the five differ
    // only in name, size and weight.
    auto add = [this](const std::string& name, double size, ui::FontWeight weight) {
        auto label = std::make_shared<ui::Label>();
        label->accessibilityIdentifier = std::string(typeName) + "." + name;
        label->font = ui::Font::system(size, weight);
        label->textColor = assetColor("onSurface");
        addSubview(label);
        return label;
    };
    roundLabel = add("roundLabel", 17, ui::FontWeight::semibold);
    startRoundDescriptionLabel = add("startRoundDescriptionLabel", 13, ui::FontWeight::regular);
    startRoundDateLabel = add("startRoundDateLabel", 13, ui::FontWeight::medium);
    endRoundDescriptionLabel = add("endRoundDescriptionLabel", 13, ui::FontWeight::regular);
    endRoundDateLabel = add("endRoundDateLabel", 13, ui::FontWeight::medium);
    startRoundDescriptionLabel->setText("Iniziata");
    endRoundDescriptionLabel->setText("Finita");
    auto dates = layout::row(4, {startRoundDescriptionLabel, startRoundDateLabel, endRoundDescriptionLabel,
                                          endRoundDateLabel});
    // Widens only the gap after the start date to 16, the others staying at 4, so the line reads
    // as two pairs of caption and date.
    dates->setCustomSpacing(16, startRoundDateLabel);
    layout::pin(layout::column(4, {roundLabel, layout::atLeadingEdge(dates)}), *contentView(), {4, 16, 4, 16});
}

// Sets only the texts that differ between rounds, because the header is reused; the two captions
// are fixed when it is built. The dates arrive already formatted by roundSections.
void MarketsPlaySealedBidMovementsListSectionHeader::configure(const MarketsPlayMovementsListSection& section) {
    roundLabel->setText(section.title);
    startRoundDateLabel->setText(section.startDate);
    endRoundDateLabel->setText(section.endDate);
}

// ---- screen

using SealedMovementsSource = ui::TableViewSectionedReloadDataSource<MarketsPlayMovementsListSection>;

// A team or a player found by the search in its search cell, else a movement in its cell.
struct MarketsPlaySealedBidMovementsListController::Rows : SealedMovementsSource {
    // Picks the cell by kind and also checks that the matching payload is there, since the row
    // type keeps the three payloads as separate optional fields.
    Rows()
        : SealedMovementsSource([](SealedMovementsSource&, ui::TableView& table, ui::IndexPath path,
                                   const MarketsPlayMovementsListCellType& row) -> std::shared_ptr<ui::TableViewCell> {
              using Kind = MarketsPlayMovementsListCellType::Kind;
              if (row.kind == Kind::team && row.team) {
                  auto cell = table.dequeue<MarketsPlayTeamsSearchCell>(MarketsPlayTeamsSearchCell::typeName, path);
                  if (cell) cell->configure(*row.team);
                  return cell;
              }
              if (row.kind == Kind::player && row.player) {
                  auto cell = table.dequeue<MarketsPlayPlayersSearchCell>(MarketsPlayPlayersSearchCell::typeName, path);
                  if (cell) cell->configure(*row.player);
                  return cell;
              }
              // Everything that isn't a complete team or player row lands here. A movement cell is
              // returned even without its view model, only not configured.
              auto cell = table.dequeue<MarketsPlayMovementCell>(MarketsPlayMovementCell::typeName, path);
              if (cell && row.movement) cell->configure(*row.movement);
              return cell;
          }) {}
};

MarketsPlaySealedBidMovementsListController::MarketsPlaySealedBidMovementsListController(
    std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> model)
    : BaseViewController(ClassName(typeName)),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      viewModel(std::move(model)), rows_(std::make_shared<Rows>()) {
    activityIndicator->accessibilityIdentifier = std::string(typeName) + ".activityIndicator";
}

MarketsPlaySealedBidMovementsListController::~MarketsPlaySealedBidMovementsListController() = default;

void MarketsPlaySealedBidMovementsListController::loadView() {
    auto root = marketsPlaySearchListRoot(*this, typeName);
    root->setBackgroundColor(assetColor("background"));
    tableView->setBackgroundColor(assetColor("background"));
    setView(root);
}

// Registers every cell and header class before the table gets its data source, because dequeuing
// by identifier needs the class to be known.
void MarketsPlaySealedBidMovementsListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    tableView->registerClass<MarketsPlayMovementCell>(MarketsPlayMovementCell::typeName);
    tableView->registerClass<MarketsPlayTeamsSearchCell>(MarketsPlayTeamsSearchCell::typeName);
    tableView->registerClass<MarketsPlayPlayersSearchCell>(MarketsPlayPlayersSearchCell::typeName);
    tableView->registerHeaderFooterClass<MarketsPlayGenericTableViewHeader>(MarketsPlayGenericTableViewHeader::typeName);
    tableView->registerHeaderFooterClass<MarketsPlaySealedBidMovementsListSectionHeader>(
        MarketsPlaySealedBidMovementsListSectionHeader::typeName);
    // The table's delegate is set to a shared pointer to this controller, so the controller must
    // already be owned by one when its view loads.
    auto self = std::static_pointer_cast<MarketsPlaySealedBidMovementsListController>(shared_from_this());
    tableView->setDataSource(rows_);
    tableView->setDelegate(self);
    // No inset on top: a round's header sticks at the inset's edge, over the first row the inset leaves under it.
    tableView->contentInset = {0, 0, 40, 0};
    // The movements' rows as high as their texts need.
    markets_layout::selfSizingRows(*tableView, 80);
    activityIndicator->hidesWhenStopped = true;
    tableView->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
    searchBar->delegate = self;
    MarketsPlaySearchBarCustomizer::customize(*searchBar, localizedString("markets_play.search.team_or_players.placeholder"));
    // Names of players and teams are rarely dictionary words, so the keyboard must not correct or
    // capitalise them.
    const auto& field = searchBar->searchTextField();
    field->autocorrection = false;
    field->autocapitalizationType = ui::TextAutocapitalization::none;
    field->returnKeyType = ui::ReturnKeyType::done;
}

// Starts the first load and repeats it on every return to the screen, so the list is fresh after a
// detail is closed.
void MarketsPlaySealedBidMovementsListController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    viewModel->refreshData.accept(rx::Void{});
}

void MarketsPlaySealedBidMovementsListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The search bar is placed by frame and not by constraints, so its width has to follow the
    // container on each layout pass.
    searchBar->setFrame({0, 0, searchBarContainer->bounds().width(), 44});
    searchBar->layoutIfNeeded();
    // Replaces the bottom inset of 40 set at load: with a safe area of 34 it becomes 114, enough
    // to scroll the last row clear of the screen's edge.
    tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 80;
}

// Chooses the header by the section's title: rounds have one, search results don't. An index
// outside the current sections gives no header.
std::shared_ptr<ui::View> MarketsPlaySealedBidMovementsListController::viewForHeader(ui::TableView& table, int section) {
    const auto& sections = rows_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return nullptr;
    const auto& model = sections[static_cast<std::size_t>(section)];
    if (!model.title.empty()) {
        auto header = std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListSectionHeader>(
            table.dequeueReusableHeaderFooterView(MarketsPlaySealedBidMovementsListSectionHeader::typeName));
        if (header) header->configure(model);
        return header;
    }
    auto header = std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(
        table.dequeueReusableHeaderFooterView(MarketsPlayGenericTableViewHeader::typeName));
    // Search sections hold a single kind of row, so the first item is enough to tell teams from
    // players.
    const bool teams = !model.items.empty() && model.items.front().kind == MarketsPlayMovementsListCellType::Kind::team;
    if (header) header->label->setText(teams ? "Squadre" : "Calciatori");
    return header;
}

// Gives a height only to the headers of rounds; search sections and bad indexes return nothing and
// are left to the table's own rule.
std::optional<double> MarketsPlaySealedBidMovementsListController::heightForHeader(ui::TableView& table, int section) {
    const auto& sections = rows_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size()) || sections[static_cast<std::size_t>(section)].title.empty())
        return std::nullopt;
    // The header's own height at the list's width: its title, the dates under it and the margins.
    auto header = std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListSectionHeader>(viewForHeader(table, section));
    if (!header) return std::nullopt;
    // The width is fixed to the table's and the height starts from 0, so the layout yields the
    // smallest height the texts need. A result of 0 is treated as no answer.
    const auto fitted = header->contentView()->systemLayoutSizeFitting({table.bounds().width(), 0});
    return fitted.height > 0 ? std::optional<double>(fitted.height) : std::nullopt;
}

void MarketsPlaySealedBidMovementsListController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    using Kind = MarketsPlayMovementsListCellType::Kind;
    table.deselectRow(path, true);
    // The sections may have been replaced since the row was drawn, so the path is checked before
    // it is used as an index.
    if (!rows_->contains(path)) return;
    const auto& row = (*rows_)[path];
    // Only identifiers go to the view model, which decides what to fetch; the controller never
    // opens a screen itself. A row without its payload matches no branch.
    if (row.kind == Kind::team && row.team) viewModel->selectedTeamId.accept(row.team->teamId);
    else if (row.kind == Kind::player && row.player) viewModel->selectedPlayerId.accept(row.player->playerId);
    else if (row.kind == Kind::movement && row.movement) viewModel->selectedMovementId.accept(row.movement->movementId);
}

void MarketsPlaySealedBidMovementsListController::searchBarTextDidBeginEditing(ui::SearchBar& bar) {
    marketsPlaySearchBegan(bar, viewModel->isSearchBarActive);
}

void MarketsPlaySealedBidMovementsListController::searchBarCancelButtonClicked(ui::SearchBar& bar) {
    marketsPlaySearchCancelled(bar, viewModel->isSearchBarActive);
}

// The return key only closes the keyboard, as the search has already followed the text while it
// was typed.
void MarketsPlaySealedBidMovementsListController::searchBarSearchButtonClicked(ui::SearchBar& bar) { bar.resignFirstResponder(); }

// Connects the view model's outputs to the views. The empty view's subscription holds the
// controller weakly, because it sits in the controller's own dispose bag and would otherwise keep
// it alive.
void MarketsPlaySealedBidMovementsListController::bindOutputs() {
    std::weak_ptr<MarketsPlaySealedBidMovementsListController> weak =
        std::static_pointer_cast<MarketsPlaySealedBidMovementsListController>(shared_from_this());
    ui::bindSections(viewModel->dataSource(), tableView, rows_).disposed(disposeBag);
    viewModel->emptyViewModel()
        .subscribe([weak](const MarketsPlayEmptyViewModel& model) {
            if (auto self = weak.lock()) self->emptyView->configure(model);
        })
        .disposed(disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
    marketsPlayShowMovementFeedback(viewModel->showFullScreenActivityIndicator(), viewModel->toastMessage(), disposeBag);
}

// Sends scrolling and typing to the view model's relays through a weak pointer, so these
// subscriptions don't extend its life.
void MarketsPlaySealedBidMovementsListController::bindInputs() {
    std::weak_ptr<MarketsPlaySealedBidMovementsListViewModel> weakModel = viewModel;
    marketsReachedBottom(tableView)
        .subscribe([weakModel](const rx::Void&) {
            if (auto m = weakModel.lock()) m->loadNext.accept(rx::Void{});
        })
        .disposed(disposeBag);
    // Waits for 200 ms without typing, so four letters typed quickly cause one search and not
    // four. The main scheduler keeps that search on the thread that owns the list's state.
    ui::reactive::text(searchBar)
        .debounce(std::chrono::milliseconds(200), rx::MainScheduler::asyncInstance())
        .subscribe([weakModel](const std::optional<std::string>& text) {
            if (auto m = weakModel.lock()) m->searchText.accept(text);
        })
        .disposed(disposeBag);
}

} // namespace drovo
