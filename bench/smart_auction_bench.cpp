// The smart-auction free agents: an answer of 600 player identifiers turned
// into free agents against a real database file of 700 stored players (the
// look-ups run on the main queue when the answer arrives). Target: at most
// 30 ms for the 600.
// The running auctions: the sections of 300 auctions, 60 of them followed,
// with a search text, and their difference from the previous sections, over
// the same database file (the list can rebuild every second). Target: at
// most 5 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/View/Components/UIKitResources.hpp"
#include "Core/ViewControllers/ShellResources.hpp"
#include "Platform/UI/SectionDiff.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace {

const char* const smartAuctionBenchRoles[] = {"P", "D", "C", "A"};

class SmartAuctionBenchFolder {
public:
    SmartAuctionBenchFolder()
        : folder_(std::filesystem::temp_directory_path() / ("smart_auction_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        ok_ = fnd::FileManager::defaultManager().setDataFolder(folder_).isSuccess();
        if (!ok_) return;
        std::vector<std::shared_ptr<drovo::RLM_Calciatori>> players;
        for (int id = 1; id <= 700; ++id) {
            auto player = std::make_shared<drovo::RLM_Calciatori>();
            player->id = id;
            player->n = "Player " + std::to_string(id);
            player->r_f = smartAuctionBenchRoles[id % 4];
            player->r_ma = "Dc;B";
            player->ca_f = id % 40;
            player->ca_ma = id % 37;
            player->s = "Club";
            player->sigla = "CLB";
            players.push_back(player);
        }
        auto realm = drovo::RealmManager::shared().realm();
        ok_ = realm.has_value();
        if (ok_)
            drovo::RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return drovo::RealmManager::saveAll(db, players); });
    }
    ~SmartAuctionBenchFolder() { std::filesystem::remove_all(folder_); }
    bool ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

void BM_SmartAuctionFreeAgents600(benchmark::State& state) {
    SmartAuctionBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // 600 identifiers in the server's order, a few of them not stored.
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 600; ++i) ids.push_back(i % 50 == 0 ? 100000 + i : 700 - i);
    for (auto _ : state)
        benchmark::DoNotOptimize(drovo::NetworkMarketsPlaySmartAuctionPurchaseRepository::storedFreeAgents(ids, false));
}

void BM_SmartAuctionRunningSections300(benchmark::State& state) {
    SmartAuctionBenchFolder folder;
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
