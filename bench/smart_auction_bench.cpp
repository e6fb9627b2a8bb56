// The smart-auction free agents: an answer of 600 player identifiers turned
// into free agents against a real database file of 700 stored players (the
// look-ups run on the main queue when the answer arrives). Target: at most
// 30 ms for the 600.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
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

} // namespace

BENCHMARK(BM_SmartAuctionFreeAgents600)->Unit(benchmark::kMillisecond);
