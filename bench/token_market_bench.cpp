// The token free agents: an answer of 600 line-up records joined with the
// stored players of a real database file of 700 (the join runs on the main
// queue when the answer arrives). Target: at most 30 ms for the 600.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace {

const char* const tokenBenchRoles[] = {"P", "D", "C", "A"};

class TokenBenchFolder {
public:
    TokenBenchFolder()
        : folder_(std::filesystem::temp_directory_path() / ("token_market_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        ok_ = fnd::FileManager::defaultManager().setDataFolder(folder_).isSuccess();
        if (!ok_) return;
        std::vector<std::shared_ptr<drovo::RLM_Calciatori>> players;
        for (int id = 1; id <= 700; ++id) {
            auto player = std::make_shared<drovo::RLM_Calciatori>();
            player->id = id;
            player->n = "Player " + std::to_string(id);
            player->r_f = tokenBenchRoles[id % 4];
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
    ~TokenBenchFolder() { std::filesystem::remove_all(folder_); }
    bool ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

void BM_TokenFreeAgents600(benchmark::State& state) {
    TokenBenchFolder folder;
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
    for (auto _ : state)
        benchmark::DoNotOptimize(drovo::marketsPlayTokenJoinFreeAgents(records, drovo::LeagueType::classic));
}

} // namespace

BENCHMARK(BM_TokenFreeAgents600)->Unit(benchmark::kMillisecond);
