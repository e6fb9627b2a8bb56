/*
 * Builds the repository behind the roster market's movements lists and answers its calls. The
 * paged list runs through a fetch closure whose raw answers are converted to pages, while team and
 * player pages have their own closures, set only by the factory that takes a division. That
 * factory also shares one division string between the fetch closure and the repository, which is
 * how a later change of division reaches the requests. Calls with nothing behind them answer at
 * once with one common refusal.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMovementsNetworkRepository.hpp"

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

MarketsPlayRosterMovementsNetworkRepository::MarketsPlayRosterMovementsNetworkRepository(Fetch fetch)
    : MarketsPlayPagedMovementsRepository([fetch = std::move(fetch)](const std::optional<std::string>& lastId) {
          // The conversion happens inside the stream, so a failed request reaches the base class
          // as a failed page with the same error.
          return fetch(lastId).map([](const fnd::Result<MarketsPlayRosterMovementsResponse>& result) -> Page {
              if (result.isFailure()) return result.error();
              return result.value().asMovementsResponse();
          });
      }) {}

// Sets up the paged list alone: no team or player closure is filled in, so those two calls are
// refused on this repository.
std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> MarketsPlayRosterMovementsNetworkRepository::make(Fetch fetch) {
    return std::make_shared<MarketsPlayRosterMovementsNetworkRepository>(std::move(fetch));
}

rx::Observable<fnd::Result<MarketsPlayRosterMovementsNetworkRepository::Movements>>
MarketsPlayRosterMovementsNetworkRepository::reload() {
    return loadFirstPage();
}

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Movements> MarketsPlayRosterMovementsNetworkRepository::nextPage() {
    return loadNextPage();
}

namespace {

// The pipeline's one answer as a stream: processed on a utility queue, delivered on main.
template <class Service>
rx::Observable<fnd::Result<MarketsPlayRosterMovementsResponse>> marketsRosterMovementsRequest(Service service) {
    // The list, team and player services all pass through here, so their queues are set in this
    // one place.
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

// The single source of the refusal, so that team, player and delete calls fail with the same text
// and code.
fnd::Error marketsRosterRefusal() { return fnd::Error("Errore Generico", 1001); }

} // namespace

// Creates the repository first and then fills in its remaining members. They are all set before
// the pointer is returned, so no caller sees it half prepared.
std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> MarketsPlayRosterMovementsNetworkRepository::make(
    std::string division, MarketsPlayMovementsListType listType) {
    auto current = std::make_shared<std::string>(std::move(division));
    auto repository = std::make_shared<MarketsPlayRosterMovementsNetworkRepository>(
        [current, listType](const std::optional<std::string>& lastId) {
            // Dereferenced on each page request, so the request uses the division of that moment.
            return marketsRosterMovementsRequest(MarketsPlayRosterMovementsService(*current, listType, lastId));
        });
    // Must be the same string the closure above captured, otherwise `updateDivision` would write
    // where no request looks.
    repository->division_ = current;
    repository->listType_ = listType;
    // Captures nothing, so both closures below can hold their own copy.
    auto asPage = [](const fnd::Result<MarketsPlayRosterMovementsResponse>& result) -> Page {
        if (result.isFailure()) return result.error();
        return result.value().asMovementsResponse();
    };
    // The division code comes with each call, so changing the stored division does not affect team
    // pages; only the list type is fixed here. The closure holds no pointer to the repository,
    // which avoids an ownership cycle.
    repository->teamFetch_ = [listType, asPage](const std::string& code, std::int64_t teamId) {
        return marketsRosterMovementsRequest(MarketsPlayRosterTeamMovementsService(code, teamId, listType)).map(asPage);
    };
    repository->playerFetch_ = [listType, asPage](const std::string& code, std::int64_t playerId) {
        return marketsRosterMovementsRequest(MarketsPlayRosterPlayerMovementsService(code, playerId, listType)).map(asPage);
    };
    return repository;
}

// Changes the text behind the shared pointer, which the fetch closure sees on its next call. No
// request is started here.
void MarketsPlayRosterMovementsNetworkRepository::updateDivision(const std::string& division) { *division_ = division; }

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Page> MarketsPlayRosterMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string&, std::int64_t teamId) {
    // An empty std::function tests false, and calling it would throw, so the refusal is returned
    // as a value instead.
    if (!teamFetch_) return rx::Observable<Page>::just(Page(marketsRosterRefusal()));
    return teamFetch_(division, teamId);
}

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Page>
MarketsPlayRosterMovementsNetworkRepository::playerMovements(const std::string& division, const std::string&,
                                                             std::int64_t playerId) {
    // The same guard as for teams; the two closures are checked separately.
    if (!playerFetch_) return rx::Observable<Page>::just(Page(marketsRosterRefusal()));
    return playerFetch_(division, playerId);
}

rx::Observable<fnd::VoidResult> MarketsPlayRosterMovementsNetworkRepository::deleteMovement(const std::string&,
                                                                                           const std::string&,
                                                                                           const std::string&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::VoidResult(marketsRosterRefusal()));
}

// The identifiers go in unchanged, in the order market, division, auction: "12", "A" and "77" give
// "v1/smartauction/action/open/detail/12/A/77".
std::string smartAuctionOpenDetailPath(const std::string& marketId, const std::string& divisionId,
                                       const std::string& auctionId) {
    return "v1/smartauction/action/open/detail/" + marketId + "/" + divisionId + "/" + auctionId;
}

} // namespace drovo
