// The smart-auction movements: the rows of a list rebuilt from 1,000 loaded
// records (the market's records as the shared list reads them, each paired
// with its stored player and its fantasy team, then one row model each)
// against a real database file of 700 players and 8 teams. The list does
// this at every page. Target: at most 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "bench/StoredPlayersFolder.hpp"

namespace {

void BM_SmartAuctionMovementRows1000(benchmark::State& state) {
    BenchStoredPlayersFolder folder("smart_auction_movements_bench");
    if (!folder.ok()) return state.SkipWithError("no data folder");
    drovo::registerUIKitResources();
    drovo::registerShellResources();
    if (!benchStoreTeams(8)) return state.SkipWithError("no database");
    std::vector<drovo::MarketsPlaySmartAuctionClosedDTO> records;
    for (int i = 0; i < 1000; ++i) {
        drovo::MarketsPlaySmartAuctionClosedDTO record;
        record.id = "a" + std::to_string(i);
        record.pid = 1 + i % 700;
        record.tid = 1 + i % 8;
        record.cost = i % 90;
        record.eDate = "20240301090500";
        record.del = i % 25 == 0;
        records.push_back(record);
    }
    drovo::RealmMarketsPlayRepository players;
    drovo::DefaultMarketsLeagueRepository league;
    drovo::DefaultMarketsUserRepository user;
    auto deleteRelay = std::make_shared<rx::PublishRelay<std::string>>();
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<fnd::Value> values;
        for (auto& record : drovo::marketsPlayMovementRecordsOf(records)) values.push_back(std::move(record.json));
        std::vector<drovo::MarketsPlayMovementCellViewModel> built;
        // As the list does: the league's under-age limit once per rebuild.
        const auto limit = league.underLimit();
        for (const auto& [movement, winner] : drovo::marketsMovementsWithWinners(values, "eDate", players, league, user))
            built.emplace_back(movement, winner, drovo::MarketsPlayMovementsListType::movements, deleteRelay,
                               drovo::MarketsPlayGenericState::running, drovo::MarketsType::smartAuction, limit);
        rows = built.size();
        benchmark::DoNotOptimize(built);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The records alone, turned into the JSON objects the shared list reads.
void BM_SmartAuctionMovementRecords1000(benchmark::State& state) {
    std::vector<drovo::MarketsPlaySmartAuctionClosedDTO> records(1000);
    for (int i = 0; i < 1000; ++i) {
        records[static_cast<std::size_t>(i)].id = "a" + std::to_string(i);
        records[static_cast<std::size_t>(i)].pid = i;
        records[static_cast<std::size_t>(i)].eDate = "20240301090500";
    }
    for (auto _ : state) benchmark::DoNotOptimize(drovo::marketsPlayMovementRecordsOf(records));
}

} // namespace

BENCHMARK(BM_SmartAuctionMovementRecords1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartAuctionMovementRows1000)->Unit(benchmark::kMillisecond);
