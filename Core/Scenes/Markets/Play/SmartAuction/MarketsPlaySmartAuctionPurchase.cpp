#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"

#include <algorithm>
#include <set>

#include "Core/Manager/TimerManager.hpp"
#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayStoredFreeAgentReader.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

dispatch::QueuePtr marketsPlaySmartAuctionPurchaseQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

std::set<MarketsPlayerRole> marketsPlaySmartAuctionAuctionRoles(const MarketsPlayGenericFreeAgent& agent,
                                                                bool isVelandra) {
    const auto& roles = agent.marketsRoles(isVelandra);
    if (!isVelandra) return {roles.begin(), roles.end()};
    const bool goalkeeper = std::find(roles.begin(), roles.end(), MarketsPlayerRole::Por) != roles.end();
    return {goalkeeper ? MarketsPlayerRole::Por : MarketsPlayerRole::MOV};
}

} // namespace

std::vector<MarketsPlayGenericFreeAgent> NetworkMarketsPlaySmartAuctionPurchaseRepository::storedFreeAgents(
    const std::vector<std::int64_t>& ids, bool isVelandra) {
    std::vector<MarketsPlayGenericFreeAgent> out;
    if (ids.empty()) return out;
    // One handle for the whole answer; a failed opening is logged by the manager.
    auto realm = RealmManager::shared().realm();
    if (!realm) return out;
    const MarketsPlayStoredFreeAgentReader reader(*realm);
    out.reserve(ids.size());
    for (auto id : ids)
        if (auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(static_cast<long long>(id))))
            reader.fill(out.emplace_back(), *stored, isVelandra);
    return out;
}

rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>>
NetworkMarketsPlaySmartAuctionPurchaseRepository::freeAgents(const std::string& division, const std::string& marketId,
                                                             bool isVelandra) const {
    using Answer = fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>;
    MarketsPlaySmartAuctionFreeAgentsService service(division, marketId);
    return service.requestResultObservable(marketsPlaySmartAuctionPurchaseQueue(), dispatch::Queue::main())
        .map([isVelandra](const fnd::Result<std::vector<MarketsPlayerIdentifier>>& result) -> Answer {
            if (result.isFailure()) return result.error();
            std::vector<std::int64_t> ids;
            ids.reserve(result.value().size());
            for (const auto& id : result.value()) ids.push_back(id.value);
            return storedFreeAgents(ids, isVelandra);
        });
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> NetworkMarketsPlaySmartAuctionPurchaseRepository::getRound(
    const std::string& division, const std::string& marketId, MarketsPlayerRole role) const {
    return marketsPlaySmartAuctionRoundRequest(division, marketId, role);
}

MarketsPlaySmartAuctionPurchaseUseCase::MarketsPlaySmartAuctionPurchaseUseCase(
    std::shared_ptr<MarketsPlaySmartAuctionPurchaseRepository> repo, std::shared_ptr<MarketsPlayRosterRepository> roster)
    : repository(std::move(repo)), rosterRepository(std::move(roster)) {}

std::vector<MarketsPlayGenericFreeAgent> MarketsPlaySmartAuctionPurchaseUseCase::auctionableFreeAgents(
    const std::vector<MarketsPlayGenericFreeAgent>& freeAgents, const MarketsPlaySmartAuctionItem& item, bool isVelandra) {
    const auto now = TimerManager::shared().serverNow().value_or(fnd::Date::now());
    std::set<MarketsPlayerRole> allowed;
    for (const auto& round : item.rounds)
        if (round.endDate > now) allowed.insert(round.roles.begin(), round.roles.end());
    std::vector<MarketsPlayGenericFreeAgent> out;
    for (const auto& agent : freeAgents) {
        const auto roles = marketsPlaySmartAuctionAuctionRoles(agent, isVelandra);
        if (std::any_of(roles.begin(), roles.end(), [&](MarketsPlayerRole r) { return allowed.count(r) > 0; }))
            out.push_back(agent);
    }
    return out;
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> MarketsPlaySmartAuctionPurchaseUseCase::getRound(
    const std::string& division, const std::string& marketId, const MarketsPlayGenericFreeAgent& freeAgent,
    bool isVelandra) const {
    return marketsPlaySmartAuctionPlayerRound(
        freeAgent, isVelandra, [&](MarketsPlayerRole role) { return repository->getRound(division, marketId, role); });
}

rx::Observable<std::optional<MarketsPlayRosterInfo>> MarketsPlaySmartAuctionPurchaseUseCase::rosterInfo() const {
    return rosterRepository->getRosterInfo().map([](const fnd::Result<MarketsPlayRosterInfo>& result) {
        return result.isSuccess() ? std::optional(result.value()) : std::nullopt;
    });
}

rx::Observable<fnd::VoidResult> MarketsPlaySmartAuctionReleasePlayersRepository::releasePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::string& division,
    const std::string& marketId) const {
    std::vector<MarketsPlaySmartAuctionReleasePlayerRequestItem> body;
    body.reserve(players.size());
    for (const auto& player : players) body.push_back({player.playerModel.id, player.releaseValue});
    MarketsPlaySmartAuctionReleasePlayersService service(http::HTTPMethod::post, division, marketId, std::move(body));
    return service.requestResultObservable(marketsPlaySmartAuctionPurchaseQueue(), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlaySmartAuctionReleasePlayersDTO>& result) -> fnd::VoidResult {
            if (result.isFailure()) return result.error();
            return fnd::Unit{};
        });
}

} // namespace drovo
