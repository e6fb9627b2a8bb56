/*
 * Connects the standard market's screens to its network services and turns the received item
 * record into the model. Purchases and releases share one body builder, which takes the selection
 * and the typed values and keeps only players that have an amount. Both report just success or
 * failure, so a caller that wants the new roster must request it. Deleting an operation is refused
 * locally, and fields missing from an item get defaults.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"

#include <set>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindAmountCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// One element per player id with a value typed, in the selection's order.
template <class Selection, class Id>
std::vector<MarketsPlayKindPlayerValue> marketsStandardBody(const Selection& players, const MarketsPlayStandardValues& values,
                                                            Id id) {
    std::vector<MarketsPlayKindPlayerValue> out;
    std::set<std::int64_t> sent;
    for (const auto& player : players) {
        const auto value = marketsRosterValue(values, id(player));
        // The value is tested first, so a player without one is never marked as sent. With the
        // selection 7, 9, 7 and the values 7: 12 and 9: none, the body holds a single element, 7
        // with 12.
        if (value && sent.insert(id(player)).second) out.push_back({id(player), *value});
    }
    return out;
}

} // namespace

// Gives the base two factories, one for the item and one for the free agents. Each call builds a
// new service from the ids it receives, so the repository itself is tied to no market.
DefaultMarketsPlayStandardRepository::DefaultMarketsPlayStandardRepository()
    : DefaultMarketsPlayKindTopPlayersRepository(
          [](const std::string& division, const std::string& marketId) {
              return marketsPlayItemRequest<MarketsPlayStandardItem>(MarketsPlayStandardItemService(division, marketId));
          },
          [](const std::string& division, const std::string& marketId) {
              return marketsPlayRequest(MarketsPlayStandardFreeAgentsService(division, marketId));
          }) {}

rx::Observable<fnd::VoidResult> DefaultMarketsPlayStandardPurchaseCartRepository::purchase(
    const MarketsPlayStandardSelection& players, const MarketsPlayStandardValues& values, const std::string& division,
    const std::string& marketId) const {
    auto body = marketsStandardBody(players, values, [](const MarketsPlayGenericFreeAgent& player) { return player.id; });
    return marketsPlayDone(
        marketsPlayRequest(MarketsPlayStandardPurchaseService(division, marketId, std::move(body), http::HTTPMethod::post)));
}

rx::Observable<std::optional<MarketsPlayRosterInfo>> DefaultMarketsPlayStandardPurchaseCartRepository::rosterInfo(
    const std::string& division, const std::string& marketId) const {
    return marketsPlayRequestOrNone<MarketsPlayRosterInfo>(MarketsPlayStandardRosterInfoService(division, marketId));
}

// The result is optional so that a missing roster arrives as an ordinary value; the release cart
// skips it and keeps the last good roster.
rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> MarketsPlayStandardReleaseNetworkRepository::rosterInfo(
    const std::string& division, const std::string& marketId) const {
    return marketsPlayRequestOrNone<MarketsPlayRosterMarketInfo>(MarketsPlayStandardRosterMarketInfoService(division, marketId));
}

// Sends the release as one PUT, where a purchase is a POST. This service takes the method and body
// before the ids, the reverse of the purchase service.
rx::Observable<fnd::VoidResult> MarketsPlayStandardReleaseNetworkRepository::releasePlayers(
    const MarketsPlayStandardReleaseSelection& players, const MarketsPlayStandardValues& values, const std::string& division,
    const std::string& marketId) const {
    auto body = marketsStandardBody(players, values, [](const MarketsPlayReleasablePlayer& p) { return p.playerModel.id; });
    return marketsPlayDone(
        marketsPlayRequest(MarketsPlayStandardReleasePlayersService(http::HTTPMethod::put, std::move(body), division, marketId)));
}

// Deletion gets a handler that answers with an error at once and ignores its three arguments, so
// no request leaves the device. The service passed in is used for the rest.
MarketsPlayStandardMovementsNetworkRepository::MarketsPlayStandardMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayKindMovementsService> service)
    : MarketsPlayKindMovementsRepository(std::move(service), [](const std::string&, const std::string&, const std::string&) {
          return rx::Observable<fnd::VoidResult>::just(fnd::Error("You can't delete operations in a standard market", 0));
      }) {}

MarketsPlayStandardItem::MarketsPlayStandardItem(const MarketsPlayStandardItemDTO& dto, fnd::Date now) {
    // Null when the record has no market object; the shared reader is called in that case too.
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::standard, now);
    // A missing budget becomes 0, so the model cannot tell it from a team with no credits left.
    remainingCredits = dto.budg.value_or(0);
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) topPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    // The roster options come from keys that lie beside the market object in the record, so they
    // are read even when the market itself is absent.
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
}

} // namespace drovo
