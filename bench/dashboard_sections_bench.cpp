// One dashboard list built from a real database file: a league of three
// competitions, ten teams and a 38-matchday calendar, the user's team in the
// middle of the season, as every rebuild of the home tab does it.
// Target: under 8 ms per list in a Release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardSections.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace {

// Stores a league and a logged-in user, then times the building of the dashboard's list from them.
// The ids tie the data together: league 12, competition 1 and team 1 appear in the stored objects,
// in the login and in the context the benchmark passes to the builder. The data folder is set
// first, then the league is stored, the session restored and the current day set, all before the
// timed loop. The session and timer managers are shared objects, so their state is set for the
// whole process.
void storeDashboardBenchLeague() {
    for (int team = 1; team <= 10; ++team) {
        auto stored = std::make_shared<drovo::RLM_Fantasquadre>();
        stored->id = team;
        stored->id_lega = 12;
        stored->nome = "Team " + std::to_string(team);
        auto coach = std::make_shared<drovo::RLM_Fantasquadre_All>();
        coach->pk = std::to_string(team) + "_coach";
        // Team 1's coach gets id 3, the one the login below is stored with, which makes it the
        // user's team. The others get 200 to 1000, so none of them collides with it.
        coach->id = team == 1 ? 3 : team * 100;
        coach->nota_legale = true;
        stored->all.append(coach);
        drovo::RealmManager::shared().saveObject(stored);
    }
    auto league = std::make_shared<drovo::RLM_Lega>();
    league->id = 12;
    for (int competition = 1; competition <= 3; ++competition) {
        auto detail = std::make_shared<drovo::RLM_CompetizioniDettaglio>();
        detail->id = competition;
        detail->id_lega = 12;
        detail->tipo = drovo::toRaw(drovo::CompetitionType::calendar);
        detail->giornata_inizio = 1;
        detail->giornata_fine = 38;
        auto calendar = std::make_shared<drovo::RLM_Calendario>();
        calendar->id = competition;
        for (int day = 1; day <= 38; ++day) {
            auto stored = std::make_shared<drovo::RLM_Calendario_Incontri>();
            stored->id = std::to_string(competition) + "_" + std::to_string(day);
            stored->giornata_lega = day;
            stored->giornata_serie_a = day;
            // The last calculated day is 19, in step with the current day of 20 set at the end;
            // change the two together.
            stored->calcolata = day < 20;
            for (int match = 0; match < 5; ++match) {
                auto m = std::make_shared<drovo::RLM_Calendario_Incontri_Incontri>();
                // The day's id already carries the competition, so keys such as 2_7_4 stay
                // distinct over all 570 matches of the three competitions.
                m->pk = stored->id() + "_" + std::to_string(match);
                m->id_competizione = competition;
                // Ten consecutive offsets modulo 10 give each team one match a day, so the user's
                // team always has one. On day 20, match 0 is team 1 against team 2.
                m->id_squadra_a = 1 + (match * 2 + day) % 10;
                m->id_squadra_b = 1 + (match * 2 + day + 1) % 10;
                m->risultato = "2-1";
                m->segno = "1";
                stored->incontri.append(m);
            }
            calendar->calendario_incontri.append(stored);
        }
        detail->calendario = calendar;
        drovo::RealmManager::shared().saveObject(detail);
        // A second, shorter record of the same competition, hung on the league while the detail is
        // saved on its own. Id, type and day range must agree between the two.
        auto summary = std::make_shared<drovo::RLM_Competizioni>();
        summary->id = competition;
        summary->id_lega = 12;
        summary->tipo = detail->tipo();
        summary->giornata_inizio = 1;
        summary->giornata_fine = 38;
        league->competizioni.append(summary);
    }
    // Saved after the loop, once all three summaries are attached.
    drovo::RealmManager::shared().saveObject(league);
    drovo::RLM_Login::replace(3, "u", "t", "s");
    auto realm = drovo::RealmManager::shared().realm();
    // The login has to exist before this step, which looks up the current one and fills in its
    // league, competition and team.
    drovo::RealmManager::updateFields(*realm, [&] {
        auto login = drovo::RLM_Login::current(realm);
        login->id_lega = 12;
        login->id_competizione = 1;
        login->id_squadra = 1;
    });
    // Comes after the login's ids are written, so that the session is restored from a complete
    // login.
    drovo::UserSessionManager::shared().restoreSession();
    drovo::TimerManager::shared().setCurrentDay(20);
}

void BM_DashboardSections(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / ("dashboard_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    if (!fnd::FileManager::defaultManager().setDataFolder(folder)) {
        state.SkipWithError("no data folder");
        std::filesystem::remove_all(folder);
        return;
    }
    storeDashboardBenchLeague();
    {
        // Everything the builder takes is made once here and reused, so an iteration covers only
        // the list itself. The ids repeat those stored in the login.
        drovo::LeagueSessionInfo context{1, drovo::CompetitionType::calendar, 12, drovo::LeagueType::classic, 1};
        drovo::DashboardRelays relays;
        drovo::SectionSponsorGetSponsorItemUseCase sponsors;
        std::vector<drovo::DashboardNewsCellViewModel> news(6);
        // Emits a single default value to each subscriber and completes, so no live updates arrive
        // during the timing.
        auto live = rx::Observable<drovo::LiveInfo>::just(drovo::LiveInfo{});
        for (auto _ : state)
            benchmark::DoNotOptimize(
                drovo::makeDashboardSections(context, news, relays, live, sponsors, ui::UserInterfaceIdiom::pad));
    }
    // The context, relays and other inputs went out of scope with the block above, before the
    // database folder is deleted.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DashboardSections)->Unit(benchmark::kMillisecond);

} // namespace
