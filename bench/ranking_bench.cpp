// The standings of a season (20 teams, 38 calculated matchdays of 10 matches)
// from a real database file: recomputed over a narrower range (one step of
// the range slider) and from the stored rows. Targets in a Release build:
// at most 20 ms for the recomputed standings, a fifth of that for the stored.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Ranking/RankingStandings.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace {

// Stores one competition twice over, as a calendar of 38 matchdays and as ready-made standing
// rows, and times the function that works from each form. withRankingBenchSeason prepares a new
// data folder, calls this function to fill it, looks the competition up again and passes it to the
// benchmark's lambda, which holds the timed loop. The data folder must be set before the store,
// and the database handles must be released before the folder is deleted.
void storeRankingBenchSeason() {
    for (int team = 1; team <= 20; ++team) {
        auto stored = std::make_shared<drovo::RLM_Fantasquadre>();
        stored->id = team;
        stored->nome = "Team " + std::to_string(team);
        drovo::RealmManager::shared().saveObject(stored);
    }
    auto detail = std::make_shared<drovo::RLM_CompetizioniDettaglio>();
    // The detail and the competition below both use id 1, and no reference is set between the two
    // objects; the matches carry the same number in id_competizione.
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
        stored->calcolata = true;
        for (int match = 0; match < 10; ++match) {
            auto m = std::make_shared<drovo::RLM_Calendario_Incontri_Incontri>();
            m->pk = std::to_string(day) + "_" + std::to_string(match);
            m->id_competizione = 1;
            // The ten matches of a day cover 20 consecutive numbers modulo 20, so every team plays
            // once a day. On day 1, match 0 is team 2 against 3, and match 9 is 1 + 19 = 20
            // against 1 + 20 % 20 = 1.
            m->id_squadra_a = 1 + (match * 2 + day) % 20;
            m->id_squadra_b = 1 + (match * 2 + day + 1) % 20;
            m->punti_a = 60 + match * 1.5;
            m->punti_b = 70 - match;
            // Side a takes the three points in every match. A team is on side a on every other
            // day, 19 of the 38, which makes 57 points over the whole season.
            m->punti_cla_a = 3;
            m->punti_cla_b = 0;
            m->risultato = "2-1";
            m->segno = "1";
            stored->incontri.append(m);
        }
        calendar->calendario_incontri.append(stored);
    }
    detail->calendario = calendar;
    // Days and matches have no save call of their own; they are reached through the detail's
    // calendar, so the whole tree is assembled before this call.
    drovo::RealmManager::shared().saveObject(detail);

    auto competition = std::make_shared<drovo::RLM_Competizioni>();
    competition->id = 1;
    competition->tipo = drovo::toRaw(drovo::CompetitionType::calendar);
    competition->nome = "Campionato";
    for (int team = 1; team <= 20; ++team) {
        auto row = std::make_shared<drovo::RLM_Competizioni_Squadre>();
        row->id = team;
        row->pos = team;
        // These totals are set directly (99 down to 80 points) and not summed from the calendar,
        // so the two benchmarks do not produce the same table.
        row->p = 100 - team;
        row->s_p = 2500.5 - team;
        row->g = 38;
        competition->squadre.append(row);
    }
    drovo::RealmManager::shared().saveObject(competition);
}

// Runs `body` with the stored competition of a fresh data folder.
template <class Body>
void withRankingBenchSeason(benchmark::State& state, Body body) {
    // The random suffix keeps runs from sharing a folder, since each call stores the season
    // afresh.
    auto folder = std::filesystem::temp_directory_path() / ("ranking_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    if (!fnd::FileManager::defaultManager().setDataFolder(folder)) {
        state.SkipWithError("no data folder");
        std::filesystem::remove_all(folder);
        return;
    }
    storeRankingBenchSeason();
    {
        auto realm = drovo::RealmManager::shared().realm();
        // A realm that did not open and a missing row both end as a null competition, which skips
        // the benchmark without calling the body. The enclosing block ends the lifetime of both
        // handles before the folder is removed, so the body must not keep the reference.
        auto competition = realm ? realm->object<drovo::RLM_Competizioni>(odb::PropertyValue(std::int64_t(1))) : nullptr;
        if (!competition) state.SkipWithError("competition not stored");
        else body(*competition);
    }
    std::filesystem::remove_all(folder);
}

void BM_RankingRecomputedOneSliderStep(benchmark::State& state) {
    // Declared outside the lambda that captures it by reference, so it lives through the whole
    // measurement.
    rx::BehaviorRelay<drovo::RankingSortModel> sort{drovo::RankingSortModel{}};
    withRankingBenchSeason(state, [&](const drovo::RLM_Competizioni& competition) {
        // Matchdays 1 to 37 leave out the last calculated day, so the range differs from the full
        // season the stored rows stand for.
        for (auto _ : state) benchmark::DoNotOptimize(drovo::computedStandingSections(competition, 1, 37, sort));
    });
}
BENCHMARK(BM_RankingRecomputedOneSliderStep)->Unit(benchmark::kMillisecond);

void BM_RankingStored(benchmark::State& state) {
    rx::BehaviorRelay<drovo::RankingSortModel> sort{drovo::RankingSortModel{}};
    withRankingBenchSeason(state, [&](const drovo::RLM_Competizioni& competition) {
        for (auto _ : state) benchmark::DoNotOptimize(drovo::storedStandingSections(competition, sort));
    });
}
BENCHMARK(BM_RankingStored)->Unit(benchmark::kMillisecond);

} // namespace
