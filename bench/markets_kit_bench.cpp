// The markets kit's player lists over 700 stored players: the league
// repository's `players()` and `freePlayers()` against reading the same
// fields of the same stored players straight from the store (the floor).
// Target: within 2x of the floor.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "bench/StoredPlayersFolder.hpp"

namespace {

// Must run after the data folder is set, as it writes straight to the shared store. Ids 1 to 700
// are stored and the team below holds 1 to 5, so 695 players are on no roster.
void storeMarketsBenchPlayers() {
    for (int id = 1; id <= 700; ++id) drovo::RealmManager::shared().saveObject(benchStoredPlayer(id));
    drovo::RLM_Login::replace(1, "bench", "token", "sb");
    auto realm = drovo::RealmManager::shared().realm();
    auto login = drovo::RLM_Login::current(realm);
    drovo::RealmManager::updateFields(*realm, [&] {
        login->id_lega = 5;
        login->id_squadra = 1;
    });
    auto team = std::make_shared<drovo::RLM_Fantasquadre>();
    // Team 1 in league 5 repeats the login's id_squadra and id_lega, which makes it the logged-in
    // user's own team.
    team->id = 1;
    team->id_lega = 5;
    team->divisione = "A";
    team->calciatori = "1;2;3;4;5";
    drovo::RealmManager::shared().saveObject(team);
    auto rosters = std::make_shared<drovo::RLM_DrovoOpzioni_OpzioniRose>();
    rosters->id_lega = 5;
    auto options = std::make_shared<drovo::RLM_DrovoOpzioni>();
    options->id_lega = 5;
    // The roster options are attached before the save and have no save of their own; they reach
    // the store through their parent.
    options->opzioni_rose = rosters;
    drovo::RealmManager::shared().saveObject(options);
}

// Owns the store for one benchmark run. Google Benchmark may call a function several times to
// settle the iteration count, and each call builds and removes the folder again, outside the timed
// loop.
class MarketsBenchFolder {
public:
    // The process id keeps two simultaneous runs of the program from sharing, and deleting, one
    // folder.
    MarketsBenchFolder() : folder_(std::filesystem::temp_directory_path() / ("markets_kit_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        ok_ = fnd::FileManager::defaultManager().setDataFolder(folder_).isSuccess();
        // When the folder is refused nothing is written, so the records can't land in a folder
        // that was set earlier.
        if (ok_) storeMarketsBenchPlayers();
    }
    ~MarketsBenchFolder() { std::filesystem::remove_all(folder_); }
    bool ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

void BM_MarketsPlayers(benchmark::State& state) {
    MarketsBenchFolder folder;
    // SkipWithError only marks the run as failed; the return is what keeps the loop from being
    // reached.
    if (!folder.ok()) return state.SkipWithError("no data folder");
    drovo::DefaultMarketsLeagueRepository league;
    // The returned list is a temporary, so freeing it is timed along with building it.
    for (auto _ : state) benchmark::DoNotOptimize(league.players());
}

void BM_MarketsFreePlayers(benchmark::State& state) {
    MarketsBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // Declared after the folder, so the repository is destroyed before the files are removed.
    drovo::DefaultMarketsLeagueRepository league;
    for (auto _ : state) benchmark::DoNotOptimize(league.freePlayers());
}

// The floor: the same query and the same fields, read into nothing.
void BM_MarketsPlayersFloor(benchmark::State& state) {
    MarketsBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    for (auto _ : state) {
        // Starts at zero in each iteration. The sum has no meaning; it only gives the field reads
        // a result that depends on them.
        std::size_t touched = 0;
        // Roles and price are read with both flag values, so the floor pays for both variants of
        // each player.
        for (const auto& p : drovo::RLM_Calciatori::activePlayers(false)) {
            touched += static_cast<std::size_t>(p->id()) + p->n().size() + static_cast<std::size_t>(p->e()) +
                       static_cast<std::size_t>(p->id_s()) + p->s().size() + p->sigla().size() + p->roles(false).size() +
                       p->roles(true).size() + static_cast<std::size_t>(p->ca_f()) + static_cast<std::size_t>(p->ca_ma()) +
                       static_cast<std::size_t>(p->price(false)) + static_cast<std::size_t>(p->price(true)) +
                       p->imageURL().size();
        }
        // Without this use of the sum the compiler could drop the reads and the floor would look
        // too cheap.
        benchmark::DoNotOptimize(touched);
    }
}

} // namespace

// All three report in milliseconds, so a list's time can be divided by the floor's directly.
BENCHMARK(BM_MarketsPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarketsFreePlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarketsPlayersFloor)->Unit(benchmark::kMillisecond);
