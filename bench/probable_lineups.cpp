// The probable line-ups of a ten-match matchday (600 stored players, 20 stored
// clubs). The searchable players of the whole feed, built when the feed
// arrives (target: within one 16 ms frame), and the eight sections of one
// match, built on every selection (target: under 4 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsSections.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace {

// Fills a temporary database with players and clubs, builds an in-memory feed that refers to them,
// and times two functions over that feed. Each benchmark first creates a ProbableBenchFolder,
// which sets the data folder and then stores the rows, and builds the feed once before its timed
// loop. Stored ids and feed ids come from the same two constants, so the players and clubs named
// in the feed have stored rows. The folder object has to outlive the loop, because its destructor
// deletes the files.
constexpr int probableBenchMatches = 10;
constexpr int probableBenchPlayersPerSide = 30; // 11 starters and 19 on the bench

void storeProbableBenchData() {
    for (int id = 1; id <= probableBenchMatches * 2 * probableBenchPlayersPerSide; ++id) {
        auto player = std::make_shared<drovo::RLM_Calciatori>();
        player->id = id;
        player->n = "Giocatore " + std::to_string(id);
        player->n_c = player->n();
        player->r_f = id % 11 == 1 ? "P" : "C";
        player->r_ma = "M";
        // Integer division gives each club 30 consecutive ids: 1 to 30 fall in club 1, 31 gives 30
        // / 30 + 1 = 2, and 600 gives 20. probableBenchTeam computes the inverse, so the two
        // formulas must change together.
        player->id_s = (id - 1) / probableBenchPlayersPerSide + 1;
        drovo::RealmManager::shared().saveObject(player);
    }
    for (int club = 1; club <= probableBenchMatches * 2; ++club) {
        auto stored = std::make_shared<drovo::RLM_Squadre>();
        stored->id_s = club;
        stored->s = "Club " + std::to_string(club);
        stored->sigla = "C" + std::to_string(club);
        stored->camp = "ITA";
        drovo::RealmManager::shared().saveObject(stored);
    }
}

drovo::ProbableLineupsTeam probableBenchTeam(int club) {
    drovo::ProbableLineupsTeam team;
    team.id = club;
    team.comment = "<p>Commento della squadra " + std::to_string(club) + "</p>";
    team.formation = "433";
    const int first = (club - 1) * probableBenchPlayersPerSide + 1;
    for (int i = 0; i < probableBenchPlayersPerSide; ++i) {
        // The second value cycles through 40 to 99: i = 8 gives 40 + 56 = 96, and i = 9 wraps to
        // 40 + 63 % 60 = 43. The first 11 ids become starters and the other 19 go to the bench.
        const drovo::ProbableLineupsPlayer player{first + i, 40 + (i * 7) % 60};
        (i < 11 ? team.starters : team.benchPlayers).push_back(player);
    }
    // Each doubt sets one starter (offset 3 or 5) against bench players, with shares that add up
    // to 100.
    team.doubts.push_back({{{first + 3, 60}, {first + 20, 40}}, "<p>Ballottaggio</p>"});
    team.doubts.push_back({{{first + 5, 50}, {first + 21, 30}, {first + 22, 20}}, "<p>Tre per un posto</p>"});
    team.banned.push_back({first + 25, "Squalificato"});
    team.warned.push_back({first + 26, "Diffidato"});
    team.inDoubt.push_back({first + 27, "In dubbio"});
    team.unavailable.push_back({first + 28, "Infortunato"});
    // Offset 29 is the club's last id (571 + 29 = 600 for club 20). With fewer than 30 players per
    // side these offsets would reach into the next club's ids.
    team.unavailable.push_back({first + 29, "Infortunato"});
    return team;
}

std::vector<drovo::ProbableLineups> probableBenchFeed() {
    std::vector<drovo::ProbableLineups> feed;
    for (int match = 1; match <= probableBenchMatches; ++match) {
        drovo::ProbableLineups lineups;
        lineups.id = match;
        lineups.matchDay = 12;
        lineups.matchDate = 1700000000000 + match * 3600000;
        lineups.lastUpdated = 1700000000000;
        lineups.referee = "Arbitro";
        // Match 1 pairs clubs 1 and 2, match 10 pairs 19 and 20, so each club plays exactly once.
        lineups.homeTeam = probableBenchTeam(match * 2 - 1);
        lineups.awayTeam = probableBenchTeam(match * 2);
        lineups.news = drovo::ProbableLineupsNews{1700000000000, "<p>Ultime</p>"};
        feed.push_back(std::move(lineups));
    }
    return feed;
}

class ProbableBenchFolder {
public:
    ProbableBenchFolder()
        : folder_(std::filesystem::temp_directory_path() / ("probable_lineups_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        // The data folder has to be set before anything is stored, and a failure here leaves the
        // database unfilled. Callers must check ok() before they measure.
        ok_ = fnd::FileManager::defaultManager().setDataFolder(folder_).isSuccess();
        drovo::registerShellResources(); // the colours and texts of the rows
        if (ok_) storeProbableBenchData();
    }
    // Also runs when the set-up failed, so an early return from a benchmark still removes the
    // folder.
    ~ProbableBenchFolder() { std::filesystem::remove_all(folder_); }
    bool ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

void BM_ProbableLineupsSearchablePlayers(benchmark::State& state) {
    ProbableBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    const auto feed = probableBenchFeed();
    const drovo::ProbableLineupsRelays relays;
    // Only this loop is timed; creating the folder, storing the rows and building the feed stay
    // outside the measurement.
    for (auto _ : state) benchmark::DoNotOptimize(drovo::probableLineupsSearchablePlayers(feed, relays));
}

void BM_ProbableLineupsOneMatchSections(benchmark::State& state) {
    ProbableBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    const auto feed = probableBenchFeed();
    const drovo::ProbableLineupsRelays relays;
    for (auto _ : state) benchmark::DoNotOptimize(drovo::probableLineupsSections(feed, 5, relays));
}

} // namespace

BENCHMARK(BM_ProbableLineupsSearchablePlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProbableLineupsOneMatchSections)->Unit(benchmark::kMillisecond);
