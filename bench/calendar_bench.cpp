// The calendar of a season (38 days of 10 matches, 20 teams) built from a
// real database file, as the calendar tab rebuilds it on every change.
// Target: at most 100 ms per build in a Release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSections.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace {

// Times the building of calendar sections from one stored competition. The benchmark points the
// shared file manager at a randomly named temporary folder before anything is saved, so the season
// goes to a database of its own. It then stores 20 teams and the competition, and reads that
// competition back by id. Only the section building is repeated inside the timed loop; storing and
// lookup happen once before it. The folder is removed on the early exit as well as at the end.
void storeCalendarBenchSeason() {
    for (int team = 1; team <= 20; ++team) {
        auto stored = std::make_shared<drovo::RLM_Fantasquadre>();
        stored->id = team;
        stored->nome = "Team " + std::to_string(team);
        stored->logo = "logo" + std::to_string(team) + ".png";
        drovo::RealmManager::shared().saveObject(stored);
    }
    auto detail = std::make_shared<drovo::RLM_CompetizioniDettaglio>();
    detail->id = 1;
    detail->tipo = drovo::toRaw(drovo::CompetitionType::calendar);
    detail->numero_giornate = 38;
    auto calendar = std::make_shared<drovo::RLM_Calendario>();
    calendar->id = 1;
    for (int day = 1; day <= 38; ++day) {
        auto stored = std::make_shared<drovo::RLM_Calendario_Incontri>();
        stored->id = "1_" + std::to_string(day);
        stored->giornata_lega = day;
        stored->giornata_serie_a = day;
        // Days 1 to 19 count as calculated and 20 to 38 do not, so the builder meets both kinds.
        stored->calcolata = day < 20;
        for (int match = 0; match < 10; ++match) {
            auto m = std::make_shared<drovo::RLM_Calendario_Incontri_Incontri>();
            m->pk = std::to_string(day) + "_" + std::to_string(match);
            // The ten pairs use twenty consecutive offsets modulo 20, so each team plays exactly
            // once a day. On day 1, match 0 is 2 against 3 and match 9 is 20 against 1. The
            // leading 1 keeps ids within the stored 1 to 20.
            m->id_squadra_a = 1 + (match * 2 + day) % 20;
            m->id_squadra_b = 1 + (match * 2 + day + 1) % 20;
            m->punti_a = 60 + match * 1.5;
            m->punti_b = 70 - match;
            m->risultato = "2-1";
            stored->incontri.append(m);
        }
        calendar->calendario_incontri.append(stored);
    }
    detail->calendario = calendar;
    drovo::RealmManager::shared().saveObject(detail);
}

void BM_CalendarSeasonSections(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / ("calendar_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    if (!fnd::FileManager::defaultManager().setDataFolder(folder)) {
        state.SkipWithError("no data folder");
        std::filesystem::remove_all(folder);
        return;
    }
    storeCalendarBenchSeason();
    {
        auto realm = drovo::RealmManager::shared().realm();
        // The key is the id given to the detail when it was stored; a null result skips the
        // timing.
        auto detail = realm ? realm->object<drovo::RLM_CompetizioniDettaglio>(odb::PropertyValue(std::int64_t(1))) : nullptr;
        if (!detail) {
            state.SkipWithError("competition not stored");
        } else {
            for (auto _ : state) benchmark::DoNotOptimize(drovo::makeCalendarSections(*detail));
        }
    }
    // The inner scope has closed by now, releasing the realm and the detail before their folder
    // goes.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CalendarSeasonSections)->Unit(benchmark::kMillisecond);

} // namespace
