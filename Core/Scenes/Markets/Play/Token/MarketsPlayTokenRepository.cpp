#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"


#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayStoredFreeAgentReader.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenServices.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"

namespace drovo {

std::vector<MarketsPlayTokenFreeAgent> marketsPlayTokenJoinFreeAgents(
    const std::vector<MarketsPlayTokenFreeAgentDTO>& records, LeagueType leagueType) {
    std::vector<MarketsPlayTokenFreeAgent> agents;
    if (records.empty()) return agents;
    // The manager logs a store that cannot be opened.
    auto realm = RealmManager::shared().realm();
    if (!realm) return agents;
    const MarketsPlayStoredFreeAgentReader reader(*realm);
    const bool isVelandra = leagueType == LeagueType::velandra;
    agents.reserve(records.size());
    for (const auto& record : records) {
        auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(static_cast<long long>(record.pid.value_or(0))));
        if (!stored) continue;
        MarketsPlayTokenFreeAgent& agent = agents.emplace_back();
        reader.fill(agent, *stored, isVelandra);
        agent.availabilityIndex = record.perc.value_or(0);
        agent.isPurchasable = record.stop && !*record.stop;
        agent.state = MarketsPlayTokenFreeAgentState(record.stuts, &record);
    }
    return agents;
}

std::optional<MarketsPlayer> NetworkMarketsPlayTokenRepository::player(std::int64_t id) const {
    return RealmMarketsPlayRepository::player(id);
}

std::optional<MarketsPlayGenericFreeAgent> NetworkMarketsPlayTokenRepository::freeAgent(std::int64_t id,
                                                                                       bool isVelandra) const {
    return RealmMarketsPlayRepository::freeAgent(id, isVelandra);
}

rx::Observable<MarketsPlayTokenItem> NetworkMarketsPlayTokenRepository::getItem(const std::string& division,
                                                                                const std::string& marketId) const {
    MarketsPlayTokenItemService service(division, marketId);
    return service.requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const MarketsPlayTokenItemDTO& dto) { return MarketsPlayTokenItem(dto); });
}

rx::Observable<fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>> NetworkMarketsPlayTokenRepository::getFreeAgents(
    const std::string& division, const std::string& marketId, LeagueType leagueType) const {
    using Answer = fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>;
    MarketsPlayTokenFreeAgentsService service(division, marketId);
    return marketsPlayRequest(service)
        .map([leagueType](const fnd::Result<std::vector<MarketsPlayTokenFreeAgentDTO>>& result) -> Answer {
            if (result.isFailure()) return result.error();
            return marketsPlayTokenJoinFreeAgents(result.value(), leagueType);
        });
}

const MarketsPlayTokenMovementsResponse& MarketsPlayTokenMovementsResponse::sample() {
    static const MarketsPlayTokenMovementsResponse value = [] {
        MarketsPlayTokenMovementsResponse response;
        MarketsPlayTokenPurchaseItemDTO purchase;
        purchase.tid = LeagueInfo::shared().teamIdentifier();
        purchase.mday = "8";
        purchase.mid = "";
        purchase.pid = 5839;
        purchase.spnt = 5;
        response.tmktp.assign(20, purchase);
        response.lstid = 0;
        return response;
    }();
    return value;
}

} // namespace drovo
