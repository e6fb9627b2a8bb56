// The smart-auction free agents: an answer of 600 player identifiers turned
// into free agents against a real database file of 700 stored players (the
// look-ups run on the main queue when the answer arrives). Target: at most
// 30 ms for the 600.
// The running auctions: the sections of 300 auctions, 60 of them followed,
// with a search text, and their difference from the previous sections, over
// the same database file (the list can rebuild every second). Target: at
// most 5 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/SectionDiff.hpp"
#include "bench/StoredPlayersFolder.hpp"

namespace {

void BM_SmartAuctionFreeAgents600(benchmark::State& state) {
    BenchStoredPlayersFolder folder("smart_auction_bench");
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // 600 identifiers in the server's order, a few of them not stored.
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 600; ++i) ids.push_back(i % 50 == 0 ? 100000 + i : 700 - i);
    for (auto _ : state)
        benchmark::DoNotOptimize(drovo::NetworkMarketsPlaySmartAuctionPurchaseRepository::storedFreeAgents(ids, false));
}

void BM_SmartAuctionRunningSections300(benchmark::State& state) {
    BenchStoredPlayersFolder folder("smart_auction_bench");
    if (!folder.ok()) return state.SkipWithError("no data folder");
    drovo::registerUIKitResources();
    drovo::registerShellResources();
    std::vector<drovo::MarketsPlaySmartAuction> auctions;
    std::vector<std::string> followed;
    for (int i = 1; i <= 300; ++i) {
        drovo::MarketsPlaySmartAuction auction;
        auction.id = "a" + std::to_string(i);
        auction.playerId = i;
        auction.teamId = i % 8;
        auction.winningBid = i;
        auction.endingDate = fnd::Date::fromTimeIntervalSince1970(1709283900 + (i * 37) % 3600);
        auctions.push_back(auction);
        if (i % 5 == 0) followed.push_back(auction.id);
    }
    drovo::MarketsPlaySmartAuctionListPlayers players(std::make_shared<drovo::RealmMarketsPlayRepository>());
    drovo::DefaultMarketsLeagueRepository league;
    auto previous = drovo::marketsPlaySmartAuctionListSections(auctions, followed, "", players, league);
    for (auto _ : state) {
        auto next = drovo::marketsPlaySmartAuctionListSections(auctions, followed, "player 1", players, league);
        benchmark::DoNotOptimize(ui::differencesBetween(previous, next));
    }
}

} // namespace

BENCHMARK(BM_SmartAuctionFreeAgents600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartAuctionRunningSections300)->Unit(benchmark::kMillisecond);
