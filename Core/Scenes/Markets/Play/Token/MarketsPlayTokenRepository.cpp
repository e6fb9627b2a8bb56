#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"

#include <cmath>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/RLM_DrovoOpzioni_OpzioniCalcolo_Fonte.hpp"
#include "Core/Persistence/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItemService.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// What a stored player's free agent reads of the league (the vote source, the
// budget, the role system, the picture host), read once per answer: per
// player each read opens the store again, most of the cost of 600. The values
// are those of MarketsPlayGenericFreeAgent(realmPlayer, isVelandra), as the
// smart-auction kind reads them.
class MarketsPlayTokenFreeAgentContext {
public:
    explicit MarketsPlayTokenFreeAgentContext(odb::Database& realm)
        : leagueVelandra_(LeagueInfo::shared().leagueType() == LeagueType::velandra),
          pictures_(ConfigurationValues::shared().string(ConfigurationKey::campioncini)) {
        if (auto options = RLM_DrovoOpzioni::current(realm)) {
            if (auto calculation = options->opzioni_calcolo())
                if (auto source = calculation->fonte()) voteSource_ = source->fonte_voti();
            if (auto rosters = options->opzioni_rose()) budget_ = static_cast<double>(rosters->crediti());
        }
    }

    MarketsPlayTokenFreeAgent freeAgent(const RLM_Calciatori& p, const MarketsPlayTokenFreeAgentDTO& record,
                                        bool isVelandra) const {
        MarketsPlayTokenFreeAgent agent;
        agent.id = p.id();
        agent.playerName = p.n();
        agent.imageURL = pictures_ + "/" + p.img() + ".png?" + p.v();
        agent.age = p.e();
        agent.teamId = p.id_s();
        agent.teamName = p.s();
        agent.teamAbbreviation = p.sigla();
        agent.championshipId = p.id_camp();
        agent.classicRoles = classicMarketsRoles(p.roles(leagueVelandra_));
        agent.velandraRoles = velandraMarketsRoles(p.roles(true));
        agent.currentQuotation = isVelandra ? p.ca_ma() : p.ca_f();
        agent.xevQuotation = price(isVelandra ? p.xev_ma() : p.xev_f());
        agent.playedGames = voteSource_ == 3 ? p.pgvI() : voteSource_ == 2 ? p.pgvA() : p.pgv();
        agent.averageMark = voteSource_ == 3 ? p.mvI() : voteSource_ == 2 ? p.mvA() : p.mv();
        agent.averageFantasyMark = voteSource_ == 3 ? p.mfvI() : voteSource_ == 2 ? p.mfvA() : p.mfv();
        agent.availabilityIndex = record.perc.value_or(0);
        agent.isPurchasable = record.stop && !*record.stop;
        agent.state = MarketsPlayTokenFreeAgentState(record.stuts, &record);
        return agent;
    }

private:
    // The stored player's price rule: exact halves toward zero, at least 1.
    std::int64_t price(std::int64_t xev) const {
        const double x = (budget_ / 1000.0) * static_cast<double>(xev);
        const auto rounded = static_cast<std::int64_t>(std::round(std::nextafter(x, 0.0)));
        return rounded > 1 ? rounded : 1;
    }

    bool leagueVelandra_;
    std::string pictures_;
    std::int64_t voteSource_ = 0;
    double budget_ = 1000;
};

} // namespace

std::vector<MarketsPlayTokenFreeAgent> marketsPlayTokenJoinFreeAgents(
    const std::vector<MarketsPlayTokenFreeAgentDTO>& records, LeagueType leagueType) {
    std::vector<MarketsPlayTokenFreeAgent> agents;
    if (records.empty()) return agents;
    // The manager logs a store that cannot be opened.
    auto realm = RealmManager::shared().realm();
    if (!realm) return agents;
    const MarketsPlayTokenFreeAgentContext context(*realm);
    const bool isVelandra = leagueType == LeagueType::velandra;
    agents.reserve(records.size());
    for (const auto& record : records) {
        auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(static_cast<long long>(record.pid.value_or(0))));
        if (!stored) continue;
        agents.push_back(context.freeAgent(*stored, record, isVelandra));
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
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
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
