// Decoding a full live matchday file (10 matches, 500 players with events
// and clips) through the live service, next to a bare JSON parse of the same
// bytes in the same run; then the same file with every "r" missing, each
// player taking his role from 600 stored players in a temporary data folder.
// Targets: at most 2× the bare parse with roles, at most 3× without.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Shared/Live/LiveService.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "support/LiveFileJson.hpp"
#include "support/TempDir.hpp"

namespace {

std::string matchdayFile(bool withRoles) {
    std::string matches, players;
    for (int m = 0; m < 10; ++m) {
        drovo::test::LiveMatchJson match;
        match.home = 2 * m + 1;
        match.away = 2 * m + 2;
        match.status = 2;
        if (m) matches += ",";
        matches += match.json();
    }
    for (int p = 0; p < 500; ++p) {
        const std::string extra = std::string(withRoles ? ",\"r\":\"C\"" : "") + ",\"n\":\"Giocatore " + std::to_string(p) +
                                  "\",\"cl\":[\"0\",\"x7\"],\"cl_t\":[\"1\",\"1\"]";
        auto json = drovo::test::livePlayerJson(1000 + p, p % 20 + 1, extra);
        // Three events each: a yellow card, an assist and another yellow card.
        json.replace(json.find("\"min\":[]"), 8, "\"min\":[12,30,75]");
        json.replace(json.find("\"bm\":[]"), 7, "\"bm\":[1,22,1]");
        if (p) players += ",";
        players += json;
    }
    return drovo::test::liveFileJson(players, matches);
}

struct StoredPlayers {
    StoredPlayers() {
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        for (int p = 0; p < 600; ++p) {
            auto player = std::make_shared<drovo::RLM_Calciatori>();
            player->id = 1000 + p;
            player->n = "Giocatore " + std::to_string(p);
            player->r_f = "C;W";
            drovo::RealmManager::shared().saveObject(player);
        }
    }
    drovo::test::TempDir folder;
};

void decode(benchmark::State& state, bool withRoles) {
    static StoredPlayers stored;
    const std::string text = matchdayFile(withRoles);
    drovo::LiveService service;
    auto first = service.decodeResponse(text);
    if (!first.isSuccess() || !first.value().data || first.value().data->players.size() != 500) {
        state.SkipWithError("the matchday file does not decode");
        return;
    }
    for (auto _ : state) {
        auto decoded = service.decodeResponse(text);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_LiveDecodeWithRoles(benchmark::State& state) { decode(state, true); }
BENCHMARK(BM_LiveDecodeWithRoles)->Unit(benchmark::kMicrosecond);

void BM_LiveDecodeStoredRoles(benchmark::State& state) { decode(state, false); }
BENCHMARK(BM_LiveDecodeStoredRoles)->Unit(benchmark::kMicrosecond);

void BM_LiveParseOnly(benchmark::State& state) {
    const std::string text = matchdayFile(true);
    for (auto _ : state) {
        auto parsed = fnd::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LiveParseOnly)->Unit(benchmark::kMicrosecond);

} // namespace
