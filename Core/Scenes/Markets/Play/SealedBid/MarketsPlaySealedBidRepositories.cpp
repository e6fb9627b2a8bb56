/*
 * Sends the sealed-bid market's requests: each method builds a service from its arguments and
 * passes it to the shared request helpers, which return an observable. Free agents are joined with
 * the player database on the way, while existing offers and envelope lists go on as plain records.
 * Sending, deleting and releasing share one last step that turns the server's boolean into success
 * or failure.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayStoredFreeAgentReader.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

fnd::Error marketsPlaySealedBidRefused() { return fnd::Error(localizedString("general.error"), 0); }

// The refusal carries its localized text as its domain, so that text can be shown as it is. Code
// and domain must both match: an error with code 0 but another domain still goes through
// marketsErrorMessage().
std::string marketsPlaySealedBidErrorText(const fnd::Error& error) {
    const auto refused = marketsPlaySealedBidRefused();
    if (error.code() == refused.code() && error.domain() == refused.domain()) return error.domain();
    return marketsErrorMessage(error);
}

// The stream's values are plain items and not Results, so a subscriber cannot read a failure from
// the value as it can with the other requests here.
rx::Observable<MarketsPlaySealedBidItem> NetworkMarketsPlaySealedBidRepository::getItem(const std::string& division,
                                                                                        const std::string& marketId) const {
    return marketsPlayItemRequest<MarketsPlaySealedBidItem>(MarketsPlaySealedBidItemService(division, marketId));
}

// Joins pairs of player id and "already in a bid" with the stored players. The output keeps the
// order of the records but can be shorter, so its positions must not be matched against them.
std::vector<MarketsPlaySealedBidFreeAgent> NetworkMarketsPlaySealedBidPurchaseRepository::storedFreeAgents(
    const std::vector<std::pair<std::int64_t, bool>>& records, bool isVelandra) {
    std::vector<MarketsPlaySealedBidFreeAgent> out;
    if (records.empty()) return out;
    // One handle for the whole answer; a failed opening is logged by the manager.
    auto realm = RealmManager::shared().realm();
    // Without the database the caller gets an empty list and not a failure, the same as for a
    // round with no free agents.
    if (!realm) return out;
    const MarketsPlayStoredFreeAgentReader reader(*realm);
    out.reserve(records.size());
    for (const auto& [id, inBid] : records) {
        auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(static_cast<long long>(id)));
        if (!stored) continue;
        // Added only once the player is found, so a missing one leaves no blank entry behind.
        auto& agent = out.emplace_back();
        reader.fill(agent, *stored, isVelandra);
        // These three lines must follow fill(), so that they replace whatever it wrote there. The
        // agent has no availability index, counts as purchasable, and takes its bid flag from the
        // server's record.
        agent.availabilityIndex.reset();
        agent.isPurchasable = true;
        agent.isAlreadyInBid = inBid;
    }
    return out;
}

rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>>
NetworkMarketsPlaySealedBidPurchaseRepository::getFreeAgents(const std::string& division, const std::string& marketId,
                                                             const std::string& roundId, bool isVelandra) const {
    MarketsPlaySealedBidFreeAgentsService service(division, marketId, roundId);
    // isVelandra is captured by value because the answer arrives after this method has returned.
    return marketsPlayRequestAs<std::vector<MarketsPlaySealedBidFreeAgent>>(
        service, [isVelandra](const std::vector<MarketsPlaySealedBidFreeAgentsDTO>& agents) {
            std::vector<std::pair<std::int64_t, bool>> records;
            records.reserve(agents.size());
            // A record without an id cannot be matched to a player and is dropped; a missing flag
            // means not in a bid. Records 12 with true, one without id, and 30 without flag give
            // (12, true) and (30, false).
            for (const auto& record : agents)
                if (record.id) records.emplace_back(*record.id, record.ibid.value_or(false));
            return storedFreeAgents(records, isVelandra);
        });
}

rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> NetworkMarketsPlaySealedBidPurchaseRepository::getExistingOffer(
    const std::string& division, const std::string& marketId, std::int64_t playerId, fnd::Date endDate) const {
    // This service takes the market before the division, unlike the others here. Both are strings,
    // so the compiler would accept a swap. The end date goes out in UTC, which keeps the request
    // independent of the device's zone.
    MarketsPlaySealedBidExistingOfferService service(marketId, division, playerId,
                                                     toUTCString(endDate, DateFormat::compactMinutes));
    return marketsPlayRequest(service);
}

// confirmedDeletion() serves new and changed offers too, despite its name: it checks the boolean
// answer, whatever the action was.
rx::Observable<fnd::VoidResult> DefaultMarketsPlaySealedBidOfferRepository::sendOffer(
    const std::string& division, const std::string& marketId, const MarketsPlaySealedBidOfferRequest& request) const {
    MarketsPlaySealedBidOfferService service(http::HTTPMethod::post, division, marketId, request);
    // Only `true` is a success.
    return MarketsPlayPagedMovementsRepository::confirmedDeletion(marketsPlayRequest(service));
}

// An empty bidId is answered with the refusal error and no request is sent, so callers can handle
// it like a `false` from the server.
rx::Observable<fnd::VoidResult> DefaultMarketsPlaySealedBidOfferRepository::deleteOffer(const std::string& division,
                                                                                        const std::string& marketId,
                                                                                        const std::string& bidId) const {
    // Without an identifier the path would name the endpoint of every envelope.
    if (bidId.empty()) return rx::Observable<fnd::VoidResult>::just(fnd::VoidResult(marketsPlaySealedBidRefused()));
    MarketsPlaySealedBidDeleteOfferService service(division, marketId, bidId);
    return MarketsPlayPagedMovementsRepository::confirmedDeletion(marketsPlayRequest(service));
}

// The records come back without their players; MarketsPlaySealedBid::list() can turn them into
// envelopes.
rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> DefaultMarketsPlaySealedBidListNetworkRepository::getSealedBids(
    const std::string& division, const std::string& marketId, const std::string& roundId) const {
    MarketsPlaySealedBidListService service(division, marketId, roundId);
    return marketsPlayRequest(service);
}

// The body has one entry per player, in the given order, with only his id and release value; his
// cost is not sent. An empty list is not stopped here, so callers decide whether there is anything
// to release.
rx::Observable<fnd::VoidResult> MarketsPlaySealedBidReleasePlayersRepository::releasePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::string& division, const std::string& marketId) const {
    std::vector<MarketsPlaySealedBidPlayerRequestItem> body;
    body.reserve(players.size());
    for (const auto& player : players) body.push_back({player.playerModel.id, player.releaseValue});
    MarketsPlaySealedBidReleasePlayersService service(http::HTTPMethod::post, std::move(body), division, marketId);
    return MarketsPlayPagedMovementsRepository::confirmedDeletion(marketsPlayRequest(service));
}

} // namespace drovo
