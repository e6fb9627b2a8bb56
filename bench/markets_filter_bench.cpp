// The free-agents filter engine over 700 free agents: one batch of the filter
// bar (restrictions, sorting, search) applied and the searched list read,
// against a plain stable sort of a copy of the same records by the same key
// (the floor). Target: within 3x of the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"

namespace {

std::vector<drovo::MarketsPlayGenericFreeAgent> marketsFilterBenchAgents() {
    const drovo::PlayerRole roles[] = {drovo::PlayerRole::P, drovo::PlayerRole::D, drovo::PlayerRole::C, drovo::PlayerRole::A};
    std::vector<drovo::MarketsPlayGenericFreeAgent> agents;
    for (int id = 1; id <= 700; ++id) {
        drovo::MarketsPlayGenericFreeAgent agent;
        agent.id = id;
        agent.playerName = "Giocatore " + std::to_string((id * 7919) % 1000);
        agent.imageURL = "https://img.example/p" + std::to_string(id) + ".png";
        agent.teamName = "Club " + std::to_string(id % 20);
        agent.teamAbbreviation = "C" + std::to_string(id % 20);
        agent.teamId = id % 20;
        agent.championshipId = 1;
        agent.age = 18 + id % 18;
        agent.classicRoles = drovo::classicMarketsRoles({roles[id % 4]});
        agent.velandraRoles = drovo::velandraMarketsRoles({roles[id % 4]});
        agent.xevQuotation = id % 50;
        agent.currentQuotation = id % 40;
        agent.playedGames = id % 38;
        agent.averageFantasyMark = 5 + (id % 30) / 10.0;
        agents.push_back(std::move(agent));
    }
    return agents;
}

using Action = drovo::MarketsPlayFreeAgentsFilterAction;

void BM_MarketsFilterBatch(benchmark::State& state) {
    drovo::MarketsPlayFreeAgentsFilter filter(drovo::LeagueType::classic, drovo::MarketsPlayFreeAgentsSortingCriteria::xevp);
    filter.update(marketsFilterBenchAgents());
    // Wide restrictions, so nearly every record is sorted and copied.
    const std::vector<Action> batch = {Action::sort(drovo::MarketsPlayFreeAgentsSortingCriteria::xevp), Action::age(40),
                                       Action::range({0, 1000}), Action::search("giocatore")};
    for (auto _ : state) {
        filter.apply(batch);
        auto rows = filter.searchedPlayers();
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_MarketsFilterBatch);

void BM_MarketsFilterFloor(benchmark::State& state) {
    const auto agents = marketsFilterBenchAgents();
    for (auto _ : state) {
        auto rows = agents;
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.xevQuotation > b.xevQuotation; });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_MarketsFilterFloor);

} // namespace
