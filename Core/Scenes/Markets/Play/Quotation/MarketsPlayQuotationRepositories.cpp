/*
 * Turns the quotation market's services into result streams and builds its item from the decoded
 * record. The purchase and the release send the same kind of body, player and value pairs, and
 * differ in the value chosen, the verb and whether the answer is kept. The item constructor at the
 * end reads the fields shared between market kinds first, then the quotation's own.
 */
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// The base receives two functions instead of ready services, so a service is built from the
// division and market passed at each invocation.
DefaultMarketsPlayQuotationRepository::DefaultMarketsPlayQuotationRepository()
    : DefaultMarketsPlayKindTopPlayersRepository(
          [](const std::string& division, const std::string& marketId) {
              return marketsPlayItemRequest<MarketsPlayQuotationItem>(MarketsPlayQuotationItemService(division, marketId));
          },
          [](const std::string& division, const std::string& marketId) {
              return marketsPlayRequest(MarketsPlayQuotationFreeAgentsService(division, marketId));
          }) {}

rx::Observable<fnd::Result<MarketsPlayQuotationItem>> DefaultMarketsPlayQuotationPurchaseCartRepository::purchase(
    const std::vector<MarketsPlayGenericFreeAgent>& players, const std::string& division, const std::string& marketId) const {
    MarketsPlayQuotationPurchaseService::Body body;
    // An empty selection is not filtered out here: it produces a service with an empty body.
    body.reserve(players.size());
    // The price is the quotation held in the passed record, not one looked up now: player 7 held
    // at 12 goes out as {7, 12}.
    for (const auto& player : players) body.push_back({player.id, player.currentQuotation});
    // The verb is an argument because the release uses the same service template under another
    // path, with put.
    MarketsPlayQuotationPurchaseService service(division, marketId, std::move(body), http::HTTPMethod::post);
    return marketsPlayRequestAs<MarketsPlayQuotationItem>(service);
}

rx::Observable<fnd::VoidResult> MarketsPlayQuotationReleasePlayersRepository::releasePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::string& division, const std::string& marketId) const {
    MarketsPlayQuotationReleasePlayersService::Body body;
    body.reserve(players.size());
    // Here the value is what the team gets back, `releaseValue`, where the purchase sends the
    // current quotation.
    for (const auto& player : players) body.push_back({player.playerModel.id, player.releaseValue});
    MarketsPlayQuotationReleasePlayersService service(division, marketId, std::move(body), http::HTTPMethod::put);
    return marketsPlayDone(marketsPlayRequest(service));
}

MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository::MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository(
    std::shared_ptr<MarketsPlayQuotationAvailablePurchasesService> service)
    : service(std::move(service)) {}

rx::Observable<fnd::Result<std::int64_t>> MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository::getPurchases(
    std::int64_t teamId) {
    // The request is made from this shared service, so the team has to be written before the next
    // line; other holders of the service see the change too.
    service->teamId = teamId;
    return marketsPlayRequest(*service);
}

MarketsPlayQuotationMovementsNetworkRepository::MarketsPlayQuotationMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayKindMovementsService> service)
    : MarketsPlayKindMovementsRepository(std::move(service), [](const std::string& division, const std::string& marketId,
                                                                const std::string& movementId) {
          return confirmedDeletion(marketsPlayRequest(MarketsPlayQuotationDeleteMovementService(division, marketId, movementId)));
      }) {}

namespace {

// The team's remaining purchases the server writes for "no limit".
constexpr std::int64_t marketsQuotationUnlimitedPurchases = 10000;

} // namespace

MarketsPlayQuotationItem::MarketsPlayQuotationItem(const MarketsPlayQuotationItemDTO& dto, fnd::Date now) {
    // Points into `dto`, and is null when the record has no "mkt"; every use of it below has to
    // allow for that.
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::playerQuotation, now);
    pauseDuringMatchDay = market && market->brks && market->brks->abrkDp;
    remainingCredits = dto.budg.value_or(0);
    // A missing count and the 10000 marker both mean unlimited. Any other number is a real limit:
    // 0 gives limited(0), 9999 gives limited(9999).
    remainingOpertions = !dto.prchs || *dto.prchs == marketsQuotationUnlimitedPurchases
                             ? RemainingOperations::unlimited()
                             : RemainingOperations::limited(*dto.prchs);
    // Incomplete entries are kept with zeros, so {"id": 7} alone becomes {7, 0}.
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) topPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    // Both recovery rules go through the same factory, which gets an empty optional when there is
    // no market.
    releasedPlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(market ? market->frees : std::nullopt);
    unavailablePlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(market ? market->frews : std::nullopt);
    allowRepurchaseAfterRelease = market && market->paftw.value_or(false);
    // This is the market's rule, not the team's remaining count read above. Without it
    // `purchasesType` is not assigned here.
    if (market && market->prchs) {
        std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>> teams;
        // Per-team entries are passed on with their optionals intact, leaving incomplete ones to
        // the function below.
        if (market->cprtm)
            for (const auto& team : *market->cprtm) teams.emplace_back(team.tid, team.mprch);
        purchasesType = marketsCreateQuotationPurchasesType(market->prchs->code, market->prchs->value, teams);
    }
}

} // namespace drovo
