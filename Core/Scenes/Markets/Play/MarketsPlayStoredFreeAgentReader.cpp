/*
 * Builds free agents from stored players. The constructor takes the league's role system, the
 * picture host, the vote source and the budget into members; fill then maps one player at a time
 * from them and calls price for the quotation that scales with the budget.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayStoredFreeAgentReader.hpp"

#include <cmath>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"

namespace drovo {

MarketsPlayStoredFreeAgentReader::MarketsPlayStoredFreeAgentReader(odb::Database& realm)
    : leagueVelandra_(LeagueInfo::shared().leagueType() == LeagueType::velandra),
      pictures_(ConfigurationValues::shared().string(ConfigurationKey::campioncini)) {
    // Any link of this chain may be absent: the vote source then stays 0, which selects the plain
    // marks, and the budget stays 1000, which leaves quotations unscaled.
    if (auto options = RLM_DrovoOpzioni::current(realm)) {
        if (auto calculation = options->opzioni_calcolo())
            if (auto source = calculation->fonte()) voteSource_ = source->fonte_voti();
        if (auto rosters = options->opzioni_rose()) budget_ = static_cast<double>(rosters->crediti());
    }
}

void MarketsPlayStoredFreeAgentReader::fill(MarketsPlayGenericFreeAgent& agent, const RLM_Calciatori& p, bool isVelandra) const {
    agent.id = p.id();
    agent.playerName = p.n();
    agent.imageURL = pictures_ + "/" + p.img() + ".png?" + p.v();
    agent.age = p.e();
    agent.teamId = p.id_s();
    agent.teamName = p.s();
    agent.teamAbbreviation = p.sigla();
    agent.championshipId = p.id_camp();
    // The classic roles follow the league's own system, while isVelandra picks just the two
    // quotations.
    agent.classicRoles = classicMarketsRoles(p.roles(leagueVelandra_));
    agent.velandraRoles = velandraMarketsRoles(p.roles(true));
    agent.currentQuotation = isVelandra ? p.ca_ma() : p.ca_f();
    agent.xevQuotation = price(isVelandra ? p.xev_ma() : p.xev_f());
    agent.playedGames = voteSource_ == 3 ? p.pgvI() : voteSource_ == 2 ? p.pgvA() : p.pgv();
    agent.averageMark = voteSource_ == 3 ? p.mvI() : voteSource_ == 2 ? p.mvA() : p.mv();
    agent.averageFantasyMark = voteSource_ == 3 ? p.mfvI() : voteSource_ == 2 ? p.mfvA() : p.mfv();
}

std::int64_t MarketsPlayStoredFreeAgentReader::price(std::int64_t xev) const {
    const double x = (budget_ / 1000.0) * static_cast<double>(xev);
    // std::round sends halves away from zero, so the value is first moved one step down: budget
    // 500 and xev 5 give 2.5, then 2, while 2.6 still gives 3. Zero ends as 1.
    const auto rounded = static_cast<std::int64_t>(std::round(std::nextafter(x, 0.0)));
    return rounded > 1 ? rounded : 1;
}

} // namespace drovo
