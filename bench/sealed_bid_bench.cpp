// The sealed-bid free agents: an answer of 600 records of a round joined with
// the stored players of a real database file of 700 (the join runs on the
// main queue when the answer arrives). Target: at most 30 ms for the 600.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "bench/StoredPlayersFolder.hpp"

namespace {

void BM_SealedBidFreeAgents600(benchmark::State& state) {
    BenchStoredPlayersFolder folder("sealed_bid_bench");
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // 600 records in the server's order, a few of them not stored, some with an envelope.
    std::vector<std::pair<std::int64_t, bool>> records;
    records.reserve(600);
    for (int i = 0; i < 600; ++i) records.emplace_back(i % 50 == 0 ? 100000 + i : 700 - i, i % 9 == 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(drovo::NetworkMarketsPlaySealedBidPurchaseRepository::storedFreeAgents(records, false));
}

} // namespace

BENCHMARK(BM_SealedBidFreeAgents600)->Unit(benchmark::kMillisecond);
