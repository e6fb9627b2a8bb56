/*
 * Pages through a token market's purchases, turns the records into list rows and cancels single
 * purchases. The repository keeps its purchases, cursor and three request services in one shared
 * State, whose paging helper calls back into the subclass's fetchPage through a weak pointer. The
 * cursor lives in two places, the helper's lastId, which says whether more pages exist, and the
 * list service's lastId, which the request carries; they must stay equal. Rows are built apart
 * from paging, by joining records with stored players and league teams.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"

#include "Core/View/Components/ReadableInk.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Helper/CursorPages.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenServices.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

MarketsPlayTokenMovementsListUseCases::MarketsPlayTokenMovementsListUseCases(
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlayRepository> play, ui::StrongRouter<MarketsPlayTokenRoute> strongRouter)
    : leagueRepository(std::move(league)), userRepository(std::move(user)), playRepository(std::move(play)),
      router(std::move(strongRouter)) {}

// A record becomes a row only if its ids and matchday are present, the matchday can be read, and
// both player and team are found; others are dropped silently. Three records with one unknown
// player give two rows, in the records' order, so row positions must not be used as indexes into
// the records.
std::vector<MarketsPlayTokenMovementsRow> marketsPlayTokenPurchaseRows(
    const std::vector<MarketsPlayTokenPurchaseItemDTO>& records, const MarketsPlayTokenMovementsListUseCases& useCases) {
    std::vector<MarketsPlayTokenMovementsRow> rows;
    if (records.empty()) return rows;
    const bool isAdmin = useCases.userRepository->isAdmin();
    const auto userTeam = useCases.userRepository->teamId();
    for (const auto& record : records) {
        if (!record.pid || !record.mday || !record.tid) continue;
        // The optional is checked rather than defaulted, so a matchday such as "12a" drops the row
        // instead of showing matchday 0.
        const auto matchDay = marketsPlayTokenDecimal(*record.mday);
        if (!matchDay) continue;
        auto player = useCases.playRepository->player(*record.pid);
        if (!player) continue;
        auto team = useCases.leagueRepository->team(*record.tid);
        if (!team) continue;
        // The inner braces follow the purchaser's field order: team, matchday, player. All three
        // are 64-bit integers, so a swap would still compile.
        rows.push_back({std::move(*player),
                        {*record.tid, *matchDay, *record.pid, team->name, isAdmin, userTeam == *record.tid}});
    }
    return rows;
}

// The text colour is computed from the container colour, which works because the struct declares
// the container colour first. Swapping those fields would read a colour not yet initialised. The
// delete button keeps its hidden default here.
MarketsPlayTokenMovementCellViewModel::MarketsPlayTokenMovementCellViewModel(
    const MarketsPlayer& player, bool isVelandra, const MarketsPlayTokenMovementsPurchaser& buyer)
    : purchaser(buyer), playerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05)),
      playerName(player.name), playerTeam(player.teamName),
      purchaserContainerColor(assetColor(buyer.isUser ? "D" : "primaryContainer")),
      // White does not read on the defenders' light green: the ink darkens until it does.
      purchaserTextColor(readableInk(purchaserContainerColor, assetColor(buyer.isUser ? "onPrimary" : "primary"))),
      purchaserText("Acquistato da " + buyer.name), matchDayText("Turno " + std::to_string(buyer.matchDay)) {}

MarketsPlayTokenMovementCellViewModel::MarketsPlayTokenMovementCellViewModel(
    const MarketsPlayer& player, bool isVelandra, const MarketsPlayTokenMovementsPurchaser& buyer,
    const MarketsPlayTokenItem& item, rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> relay)
    : MarketsPlayTokenMovementCellViewModel(player, isVelandra, buyer) {
    // Both conditions are needed: with the item on matchday 12, an administrator gets the button
    // on purchases of matchday 12 but not on those of 11, and other users never get it.
    isDeleteButtonHidden = !(buyer.isAdmin && buyer.matchDay == item.matchDay);
    deleteButtonRelay = std::move(relay);
}

// The purchases on the markets' paging helper; the cursor is the list service's too, which its request carries.
// Built in place: a moved-from temporary's empty cursor callback read as uninitialised to g++ 12 at -O3.
struct MarketsPlayTokenMovementsListNetworkRepository::State
    : CursorPages<MarketsPlayTokenPurchaseItemDTO, std::int64_t> {
    State(const MarketsPlayTokenMovementsService& service, const MarketsPlayTokenMovementsService& teamService,
          const MarketsPlayTokenDeleteMovementService& deleteMovementService)
        : service(service), teamService(teamService), deleteMovementService(deleteMovementService) {}
    // The services are held by value, so the cursors and ids written to them later do not reach
    // the caller's objects.
    MarketsPlayTokenMovementsService service;
    MarketsPlayTokenMovementsService teamService;
    MarketsPlayTokenDeleteMovementService deleteMovementService;
};

// Starts with no purchases and no cursor, so hasMore() is false until a first page brings a
// cursor.
MarketsPlayTokenMovementsListNetworkRepository::MarketsPlayTokenMovementsListNetworkRepository(
    const MarketsPlayTokenMovementsService& service, const MarketsPlayTokenMovementsService& teamService,
    const MarketsPlayTokenDeleteMovementService& deleteMovementService)
    : MarketsPlayTokenMovementsListNetworkRepository(service, teamService, deleteMovementService, Purchases{}) {}

MarketsPlayTokenMovementsListNetworkRepository::MarketsPlayTokenMovementsListNetworkRepository(
    const MarketsPlayTokenMovementsService& service, const MarketsPlayTokenMovementsService& teamService,
    const MarketsPlayTokenDeleteMovementService& deleteMovementService, Purchases items,
    std::optional<std::int64_t> lastId, std::optional<std::int64_t> teamId)
    : state_(std::make_shared<State>(service, teamService, deleteMovementService)) {
    state_->items = std::move(items);
    state_->lastId = lastId;
    // The cursor goes into both places: with 40, hasMore() is true and the next request asks for
    // what follows 40. onCursor is not set yet, so nothing else would copy it.
    state_->service.lastId = lastId;
    // Overwrites whatever team the given service had, also with none.
    state_->service.teamId = teamId;
    // The state owns this callback, so a strong capture would make the state keep itself alive for
    // ever.
    std::weak_ptr<State> weak = state_;
    state_->onCursor = [weak](const std::optional<std::int64_t>& cursor) {
        if (auto state = weak.lock()) state->service.lastId = cursor;
    };
}

MarketsPlayTokenMovementsListNetworkRepository::~MarketsPlayTokenMovementsListNetworkRepository() = default;

const MarketsPlayTokenMovementsListNetworkRepository::Purchases&
MarketsPlayTokenMovementsListNetworkRepository::items() const {
    return state_->items;
}
// Replaces the purchases alone; the cursor and the loading flag stay as they are.
void MarketsPlayTokenMovementsListNetworkRepository::setItems(Purchases items) { state_->items = std::move(items); }
bool MarketsPlayTokenMovementsListNetworkRepository::hasMore() const { return state_->lastId.has_value(); }
bool MarketsPlayTokenMovementsListNetworkRepository::isLoading() const { return state_->isLoading; }
void MarketsPlayTokenMovementsListNetworkRepository::setLoading(bool loading) { state_->isLoading = loading; }
MarketsPlayTokenMovementsService& MarketsPlayTokenMovementsListNetworkRepository::service() { return state_->service; }
MarketsPlayTokenMovementsService& MarketsPlayTokenMovementsListNetworkRepository::teamService() {
    return state_->teamService;
}
MarketsPlayTokenDeleteMovementService& MarketsPlayTokenMovementsListNetworkRepository::deleteMovementService() {
    return state_->deleteMovementService;
}

namespace token_movements_detail {

// The subclass's page after a cursor, as the paging helper reads it; nothing once the repository is gone.
auto pageFetch(std::weak_ptr<MarketsPlayTokenMovementsListNetworkRepository> weak) {
    using Page = CursorPage<MarketsPlayTokenPurchaseItemDTO, std::int64_t>;
    return [weak](const std::optional<std::int64_t>& cursor) {
        using Answer = fnd::Result<Page>;
        auto self = weak.lock();
        // never() neither emits nor completes, so nothing that must run may wait on this stream.
        if (!self) return rx::Observable<Answer>::never();
        // Must come before fetchPage, whose request is made from this service. An absent cursor
        // asks for the first page.
        self->service().lastId = cursor;
        // Reduces the response to what the helper needs, the purchases and the next cursor. A
        // failure travels on as a value, not as a stream error.
        return self->fetchPage().map([](const fnd::Result<MarketsPlayTokenMovementsResponse>& result) -> Answer {
            if (result.isFailure()) return result.error();
            return Page{result.value().tmktp, result.value().lstid};
        });
    };
}

} // namespace token_movements_detail

rx::Observable<fnd::Result<MarketsPlayTokenMovementsListNetworkRepository::Purchases>>
MarketsPlayTokenMovementsListNetworkRepository::loadFirstPage() {
    // weak_from_this needs the repository to be owned by a shared_ptr. Otherwise the pointer is
    // empty and the load never answers.
    return State::loadFirstPage(state_, token_movements_detail::pageFetch(weak_from_this()));
}

rx::Observable<MarketsPlayTokenMovementsListNetworkRepository::Purchases>
MarketsPlayTokenMovementsListNetworkRepository::loadNextPage() {
    return State::loadNextPage(state_, token_movements_detail::pageFetch(weak_from_this()));
}

rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>>
MarketsPlayTokenMovementsListNetworkRepository::loadTeamMovements(std::int64_t teamId) {
    // A service of its own, so looking up a team leaves the main list's team and cursor alone. The
    // id stays set until the next call replaces it.
    state_->teamService.teamId = teamId;
    return state_->teamService.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility),
                                                       dispatch::Queue::main());
}

// The arguments run player, team, matchday, unlike the purchaser's fields, which start with the
// team. The answer is the market's updated item; the loaded purchases are not touched, so the
// deleted one stays in items() until the list is loaded again.
rx::Observable<fnd::Result<MarketsPlayTokenItem>> MarketsPlayTokenMovementsListNetworkRepository::deletePurchase(
    std::int64_t playerId, std::int64_t teamId, std::int64_t matchDay) {
    using Answer = fnd::Result<MarketsPlayTokenItem>;
    auto& service = state_->deleteMovementService;
    // The one deletion service is reused, so all three fields are set on each call and none is
    // left from the previous deletion.
    service.playerId = playerId;
    service.teamId = teamId;
    service.matchDay = matchDay;
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlayTokenItemDTO>& result) -> Answer {
            if (result.isFailure()) return result.error();
            return MarketsPlayTokenItem(result.value());
        });
}

rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>>
DefaultMarketsPlayTokenMovementsListNetworkRepository::fetchPage() {
    // Raised as soon as the method is called, before anyone subscribes to the returned stream.
    setLoading(true);
    return service().requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

} // namespace drovo
