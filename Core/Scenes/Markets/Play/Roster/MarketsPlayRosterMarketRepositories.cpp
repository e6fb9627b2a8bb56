/*
 * Carries the roster market's calls to its network services and shapes the answers for the
 * screens. A purchase or a release first reduces the selected players to identifiers, pairs them
 * with their values in one shared body builder, and keeps only success or failure of the answer.
 * The movements repository adapts a page request to the shared paged list. Its division sits in a
 * string shared with the request closure, so a change of division reaches the next page request
 * without rebuilding anything. Team and player pages bypass that closure and use the division
 * passed to them.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTopPlayersRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// The service answers with bare identifiers, which the join turns into free agents. The flag is
// captured by value because the closure runs after this call has returned.
rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> MarketsPlayRosterPurchaseNetworkRepository::getFreeAgents(
    const std::string& division, bool isVelandra) const {
    MarketsPlayRosterFreeAgentsService service(division);
    using Ids = std::vector<MarketsPlayerIdentifier>;
    // The look-ups run where the result is delivered: the main queue.
    return marketsPlayRequestAs<std::vector<MarketsPlayGenericFreeAgent>>(
        service, [isVelandra](const Ids& ids) { return marketsPlayKindJoinFreeAgents(ids, isVelandra); });
}

// Walks the identifiers, not the map, so the output follows their order and values of unselected
// players are ignored. With identifiers 5, 8, 9 and values 5 → 10, 8 → none, only {5, 10} comes
// out: 8 has no amount and 9 has no entry.
std::vector<MarketsPlayRosterPurchasePlayerRequest> MarketsPlayRosterCartNetworkRepository::body(
    const std::vector<std::int64_t>& playerIds, const Values& values) {
    std::vector<MarketsPlayRosterPurchasePlayerRequest> out;
    for (auto id : playerIds) {
        auto found = values.find(id);
        // The second test asks whether an amount is present, not whether it is above zero, so a
        // cost of 0 is still sent.
        if (found != values.end() && found->second) out.push_back({id, *found->second});
    }
    return out;
}

// The set has no fixed order, so neither has the body. Players without a value drop out silently
// in `body`; if none has one, the request still goes out with an empty list.
rx::Observable<fnd::VoidResult> MarketsPlayRosterCartNetworkRepository::purchase(
    const std::unordered_set<MarketsPlayGenericFreeAgent>& players, const Values& values, const std::string& division,
    std::int64_t teamId) const {
    std::vector<std::int64_t> ids;
    for (const auto& player : players) ids.push_back(player.id);
    return marketsPlayDone(
        marketsPlayRequest(MarketsPlayRosterPurchaseService(division, teamId, body(ids, values), http::HTTPMethod::post)));
}

rx::Observable<fnd::VoidResult> MarketsPlayRosterCartNetworkRepository::release(
    const std::unordered_set<MarketsPlayReleasablePlayer>& players, const Values& values, const std::string& division,
    std::int64_t teamId) const {
    std::vector<std::int64_t> ids;
    // A releasable player wraps the player model, so the identifier is one level deeper than for a
    // free agent. From here on the path is the purchase's, with its own service and method.
    for (const auto& player : players) ids.push_back(player.playerModel.id);
    return marketsPlayDone(
        marketsPlayRequest(MarketsPlayRosterReleaseService(division, teamId, body(ids, values), http::HTTPMethod::put)));
}

// The optional keeps no error: a caller learns that there is no roster, but not why.
rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> MarketsPlayRosterCartNetworkRepository::getRosterInfo(
    const std::string& division, std::int64_t teamId) const {
    return marketsPlayRequestOrNone<MarketsPlayRosterMarketInfo>(MarketsPlayRosterInfoService(division, teamId));
}

namespace {

// Turns one raw answer into the page type the shared list works with. The failure is handled
// first, so the value is read only from a success, and the error passes through unchanged.
MarketsPlayRosterMovementsNetworkRepository::Page marketsRosterPage(
    const fnd::Result<MarketsPlayRosterMovementsResponse>& result) {
    if (result.isFailure()) return result.error();
    return result.value().asMovementsResponse();
}

} // namespace

// Wraps `fetch` so that the base class receives converted pages. The constructor does not tie
// `division` to `fetch`: a division change reaches the paged list only if the caller passes the
// very string that `fetch` reads, as the second `make` does.
MarketsPlayRosterMovementsNetworkRepository::MarketsPlayRosterMovementsNetworkRepository(Fetch fetch,
                                                                                         std::shared_ptr<std::string> division,
                                                                                         MarketsPlayMovementsListType listType)
    : MarketsPlayPagedMovementsRepository(
          [fetch = std::move(fetch)](const std::optional<std::string>& lastId) { return fetch(lastId).map(marketsRosterPage); }),
      division_(std::move(division)),
      listType_(listType) {}

// The division string created here is unknown to the given fetch, so `updateDivision` does not
// steer its pages. Team and player requests use the plain movements type.
std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> MarketsPlayRosterMovementsNetworkRepository::make(Fetch fetch) {
    return std::make_shared<MarketsPlayRosterMovementsNetworkRepository>(std::move(fetch), std::make_shared<std::string>(),
                                                                         MarketsPlayMovementsListType::movements);
}

std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> MarketsPlayRosterMovementsNetworkRepository::make(
    std::string division, MarketsPlayMovementsListType listType) {
    // One string with two holders: the closure below reads it and the repository writes it.
    auto current = std::make_shared<std::string>(std::move(division));
    return std::make_shared<MarketsPlayRosterMovementsNetworkRepository>(
        [current, listType](const std::optional<std::string>& lastId) {
            // The division is read when a page is asked for, not when the closure is made. Made
            // for "A" and then updated to "B", the next request goes to "B".
            return marketsPlayRequest(MarketsPlayRosterMovementsService(*current, listType, lastId));
        },
        current, listType);
}

// Assigns into the shared string instead of replacing the pointer; a new string would leave the
// fetch closure reading the old one.
void MarketsPlayRosterMovementsNetworkRepository::updateDivision(const std::string& division) { *division_ = division; }

// Uses the division passed in, not the stored one, and passes no cursor, so it asks for a single
// page apart from the paged list. Only the list type comes from the repository.
rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Page> MarketsPlayRosterMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string&, std::int64_t teamId) {
    return marketsPlayMovementsPage(MarketsPlayRosterTeamMovementsService(division, teamId, listType_));
}

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Page> MarketsPlayRosterMovementsNetworkRepository::playerMovements(
    const std::string& division, const std::string&, std::int64_t playerId) {
    return marketsPlayMovementsPage(MarketsPlayRosterPlayerMovementsService(division, playerId, listType_));
}

// Sends no request and ignores its arguments. The failure arrives as an ordinary value of the
// stream, so subscribers meet it in their result handling, not as a stream error.
rx::Observable<fnd::VoidResult> MarketsPlayRosterMovementsNetworkRepository::deleteMovement(const std::string&,
                                                                                            const std::string&,
                                                                                            const std::string&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::VoidResult(fnd::Error("Errore Generico", 1001)));
}

} // namespace drovo
