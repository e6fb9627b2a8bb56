// The token free agents: an answer of 600 line-up records joined with the
// stored players of a real database file of 700 (the join runs on the main
// queue when the answer arrives). Target: at most 30 ms for the 600.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "bench/StoredPlayersFolder.hpp"

namespace {

void BM_TokenFreeAgents600(benchmark::State& state) {
    BenchStoredPlayersFolder folder("token_market_bench");
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // 600 records in the server's order, a few of them not stored.
    std::vector<drovo::MarketsPlayTokenFreeAgentDTO> records(600);
    for (int i = 0; i < 600; ++i) {
        auto& record = records[static_cast<std::size_t>(i)];
        record.pid = i % 50 == 0 ? 100000 + i : 700 - i;
        record.stop = i % 7 == 0;
        record.stuts = i % 6;
        record.perc = i % 101;
        record.tmchm = "INT";
        record.tmcaw = "MIL";
        record.home = i % 2 == 0;
    }
    for (auto _ : state) benchmark::DoNotOptimize(drovo::marketsPlayTokenJoinFreeAgents(records, drovo::LeagueType::classic));
}

} // namespace

BENCHMARK(BM_TokenFreeAgents600)->Unit(benchmark::kMillisecond);
