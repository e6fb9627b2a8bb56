// The sealed-bid market's two joins with the stored players of a real
// database file of 700: an answer of 600 free agents of a round (target: at
// most 30 ms), and 2,000 closed envelopes across 20 rounds grouped and turned
// into their round sections (target: at most 20 ms).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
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

void BM_SealedBidMovementsByRound2000(benchmark::State& state) {
    BenchStoredPlayersFolder folder("sealed_bid_movements_bench");
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // The rows' colours as the application registers them, and the league's eight teams stored.
    drovo::registerUIKitResources();
    drovo::registerShellResources();
    drovo::registerMarketsPlayResources();
    if (!benchStoreTeams(8)) return state.SkipWithError("no database");
    drovo::MarketsPlaySealedBidItem item;
    for (int r = 0; r < 20; ++r)
        item.rounds.push_back({"r" + std::to_string(r),
                               fnd::Date::fromTimeIntervalSince1970(1709251200.0 + r * 86400.0),
                               fnd::Date::fromTimeIntervalSince1970(1709251200.0 + r * 86400.0 + 3600),
                               {}});
    std::vector<drovo::MarketsPlaySealedBidMovementDTO> records(2000);
    for (int i = 0; i < 2000; ++i) {
        auto& record = records[static_cast<std::size_t>(i)];
        record.id = "b" + std::to_string(i);
        record.rndid = "r" + std::to_string(i % 20);
        record.pid = 1 + i % 700;
        record.tid = 1 + i % 8;
        record.cost = i % 90;
        record.status = 1 + i % 2;
        record.eDate = "20240301120000";
    }
    drovo::MarketsPlaySealedBidMovementsListUseCases useCases(std::make_shared<drovo::DefaultMarketsLeagueRepository>(),
                                                              std::make_shared<drovo::DefaultMarketsUserRepository>(),
                                                              std::make_shared<drovo::RealmMarketsPlayRepository>(), nullptr);
    // As the shared paging hands them over: JSON objects, read back at each load.
    const auto pages = drovo::marketsPlayMovementRecordsOf(records);
    for (auto _ : state) {
        const auto groups = useCases.groupedMovements(drovo::marketsPlaySealedBidEnvelopes(pages), item);
        benchmark::DoNotOptimize(drovo::marketsPlaySealedBidRoundSections(groups, drovo::MarketsPlaySealedBidState::running,
                                                                          false, std::nullopt, nullptr));
    }
}

} // namespace

BENCHMARK(BM_SealedBidFreeAgents600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SealedBidMovementsByRound2000)->Unit(benchmark::kMillisecond);
