// The players list over 700 stored players. One keystroke: filter and sort
// the loaded list and build its rows (target: under 8 ms). The all list with
// its owners (2 divisions of 10 teams) against reading the players alone
// (target: at most 3x).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/ChampionshipRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/OptionsRealmRepository.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterPlayersUseCase.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace {

// Each benchmark builds its own PlayersListBenchFolder, which points the data folder at a
// temporary directory and fills it with a league through storePlayersListBenchLeague(). The use
// cases and repositories then read that data through the app's shared managers, so the folder
// object has to exist before them and stay alive until the loop ends. If the folder cannot be set,
// nothing is stored and the benchmark is skipped. The filling happens before the timed loop and
// does not count.
const char* const playersListBenchRoles[] = {"P", "D", "C", "A"};

// Stores players, login, teams, league and options, all tied together by league id 5. The records
// must agree on that id, so change it in all of them or in none.
void storePlayersListBenchLeague() {
    for (int id = 1; id <= 700; ++id) {
        auto player = std::make_shared<drovo::RLM_Calciatori>();
        player->id = id;
        player->n = "Giocatore " + std::to_string(id);
        player->n_c = player->n();
        // The remainder picks the letter: player 1 gets D, player 4 gets P.
        player->r_f = playersListBenchRoles[id % 4];
        player->r_ma = "Dc;B";
        // The small moduli make values repeat: id % 40 has 40 results over 700 players, so each is
        // shared by 17 or 18 of them and a sort on it meets many ties.
        player->ca_f = id % 40;
        player->ca_ma = id % 37;
        player->xev_f = id % 50;
        player->xev_ma = id % 45;
        // Ids not divisible by 3, 467 of the 700, get the accented text; the other 233 get Club.
        player->s = id % 3 ? "Città" : "Club";
        player->id_s = id % 20;
        drovo::RealmManager::shared().saveObject(player);
    }
    // The login must exist before it can be fetched and updated below. Its id_squadra of 1 refers
    // to the first team stored in the loop that follows.
    drovo::RLM_Login::replace(1, "bench", "token", "sb");
    auto realm = drovo::RealmManager::shared().realm();
    auto login = drovo::RLM_Login::current(realm);
    drovo::RealmManager::updateFields(*realm, [&] {
        login->id_lega = 5;
        login->id_squadra = 1;
    });
    // 2 divisions of 10 teams, 25 players each.
    for (int team = 1; team <= 20; ++team) {
        auto stored = std::make_shared<drovo::RLM_Fantasquadre>();
        stored->id = team;
        stored->id_lega = 5;
        stored->nome = "Squadra " + std::to_string(team);
        stored->divisione = team <= 10 ? "A" : "B";
        std::string roster;
        // Team 1 gets players 1 to 25 and team 10 gets 226 to 250; team 11 starts again at 1.
        // Players 1 to 250 thus have two owners, one in each division, and 251 to 700 have none.
        const int first = ((team - 1) % 10) * 25 + 1;
        // Joins the ids with semicolons and no trailing one, as in "1;2;3" up to 25.
        for (int id = first; id < first + 25; ++id) roster += (roster.empty() ? "" : ";") + std::to_string(id);
        stored->calciatori = roster;
        drovo::RealmManager::shared().saveObject(stored);
    }
    auto league = std::make_shared<drovo::RLM_Lega>();
    league->id = 5;
    league->nome = "Lega";
    league->tipo = 1;
    drovo::RealmManager::shared().saveObject(league);
    auto rosters = std::make_shared<drovo::RLM_DrovoOpzioni_OpzioniRose>();
    rosters->id_lega = 5;
    auto options = std::make_shared<drovo::RLM_DrovoOpzioni>();
    options->id_lega = 5;
    // The roster options are attached to the options object, and saving that one object is the
    // sole save call for both.
    options->opzioni_rose = rosters;
    drovo::RealmManager::shared().saveObject(options);
    // Called last, when the login, teams, league and options it may need are all stored.
    drovo::LeagueInfo::shared().load();
}

// Owns the temporary directory for one benchmark call. The destructor deletes it, so the next call
// in this process can use the same path and starts from an empty folder.
class PlayersListBenchFolder {
public:
    PlayersListBenchFolder()
        : folder_(std::filesystem::temp_directory_path() / ("players_list_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        ok_ = fnd::FileManager::defaultManager().setDataFolder(folder_).isSuccess();
        // Storing waits for a successful setDataFolder; otherwise the records would go to whatever
        // folder was set before.
        if (ok_) storePlayersListBenchLeague();
    }
    ~PlayersListBenchFolder() { std::filesystem::remove_all(folder_); }
    bool ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

// Builds a loader with fresh repositories. Callers need a live PlayersListBenchFolder before they
// execute it.
drovo::PlayersListGetPlayersUseCase playersListBenchLoader() {
    return drovo::PlayersListGetPlayersUseCase(
        std::make_shared<drovo::PlayersListRelamRepository>(), std::make_shared<drovo::OptionsRealmRepository>(),
        std::make_shared<drovo::LeagueRealmRepository>(), std::make_shared<drovo::PlayerRealmRepository>());
}

void BM_PlayersListKeystroke(benchmark::State& state) {
    PlayersListBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // Loaded once and const, so each iteration filters the same full list, as one keystroke would,
    // and reading the players is not timed.
    const auto loaded = playersListBenchLoader().execute(drovo::PlayersListType::all);
    const drovo::PlayersListFilterPlayersUseCase filter(std::make_shared<drovo::LeagueRealmRepository>());
    const drovo::PlayersListGetCellViewModelsUseCase rows(std::make_shared<drovo::LeagueRealmRepository>(),
                                                          std::make_shared<drovo::OptionsRealmRepository>(),
                                                          std::make_shared<drovo::ChampionshipRealmRepository>());
    drovo::PlayersListFilterModel model;
    model.sorting = drovo::PlayersListSortingCriteria::quotation;
    // Written without the capital and accent of the stored "Città", so it matches that text only
    // through a comparison that ignores both.
    model.searchText = "citta";
    for (auto _ : state) {
        auto shown = filter.execute(loaded.allPlayers, loaded.releasedPlayers, model, drovo::PlayersListType::all);
        benchmark::DoNotOptimize(rows.execute(shown, model, drovo::PlayersListType::all));
    }
}

void BM_PlayersListAllWithOwners(benchmark::State& state) {
    PlayersListBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    const auto loader = playersListBenchLoader();
    // Here the load itself is inside the loop, so each iteration pays for players and owners
    // together.
    for (auto _ : state) benchmark::DoNotOptimize(loader.execute(drovo::PlayersListType::all));
}

// The floor: the same players without their owners.
void BM_PlayersListPlayersAlone(benchmark::State& state) {
    PlayersListBenchFolder folder;
    if (!folder.ok()) return state.SkipWithError("no data folder");
    // Reads the same 700 stored players as the owners benchmark, which makes the two times a
    // direct ratio.
    const drovo::PlayerRealmRepository players;
    for (auto _ : state) benchmark::DoNotOptimize(players.getPlayers());
}

} // namespace

// The framework may call a benchmark function several times to settle on an iteration count, and
// each call fills a new folder. A run therefore takes longer than the reported times suggest.
BENCHMARK(BM_PlayersListKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayersListAllWithOwners)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayersListPlayersAlone)->Unit(benchmark::kMillisecond);
