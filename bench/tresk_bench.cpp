// Switch engine speed: the Velandra listing with formation change on the worst
// realistic line-up (nine other starters with three roles each), Velandra and
// classic builds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "Tresk/Log.hpp"
#include "Tresk/TreskSwitch.hpp"

using namespace tresk;
using Players = std::vector<SoccerPlayerTresk>;

namespace {

enum Id : std::int32_t { POR = 6, DC = 9, B = 19, DS = 8, DD = 7, C = 12, M = 11, E = 10, A = 15, PC = 16, W = 14, T = 13 };

// 442 with every outfield starter holding three roles.
Players worstLineup() {
    return {{1, {POR}},     {2, {DS, DD, DC}}, {3, {DC, B, DS}}, {4, {DC, B, DD}}, {5, {DD, DS, E}}, {6, {E, W, M}},
            {7, {C, M, T}}, {8, {M, C, E}},    {9, {E, W, T}},   {10, {A, PC, W}}, {11, {A, PC, T}}};
}

Players bench() { return {{20, {E, W}}, {21, {DC, B}}, {22, {M, C}}, {23, {A, PC}}, {24, {T}}, {25, {DS, DD}}, {26, {POR}}}; }

void BM_VelandraListingWithFormationChange(benchmark::State& state) {
    const TreskSwitch engine;
    const Players starters = worstLineup();
    const Players benchPlayers = bench();
    // The same answer as the literal method (the trace mode runs it); its lines are dropped.
    setThreadLogReceiver([](const std::string&) {});
    const auto literal = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", starters, benchPlayers, true, true);
    setThreadLogReceiver({});
    const auto fast = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", starters, benchPlayers, true, false);
    if (!(literal == fast) || !fast.data() || fast.data()->empty()) {
        state.SkipWithError("fast listing differs from the literal method");
        return;
    }
    for (auto _ : state) {
        auto out = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", starters, benchPlayers, true, false);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_VelandraListingWithFormationChange)->Unit(benchmark::kMillisecond);

void BM_VelandraListingLiteral(benchmark::State& state) {
    const TreskSwitch engine;
    const Players starters = worstLineup();
    const Players benchPlayers = bench();
    setThreadLogReceiver([](const std::string&) {});
    for (auto _ : state) {
        auto out = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", starters, benchPlayers, true, true);
        benchmark::DoNotOptimize(out);
    }
    setThreadLogReceiver({});
}
BENCHMARK(BM_VelandraListingLiteral)->Unit(benchmark::kMillisecond)->Iterations(3);

// Realistic line-ups: a 442 side whose players hold one or two roles.
Players realisticLineup() {
    return {{1, {POR}}, {2, {DS}},   {3, {DC}},   {4, {DC, B}},  {5, {DD}}, {6, {E, W}},
            {7, {C}},   {8, {M, C}}, {9, {E, W}}, {10, {A, PC}}, {11, {A}}};
}

void BM_VelandraBuild(benchmark::State& state, int mode) {
    const TreskSwitch engine;
    const Players starters = realisticLineup();
    struct Call {
        std::int32_t from;
        SoccerPlayerTresk to;
        const char* in;
        const char* out;
    };
    // 0: same place; 1: rebuild for the same formation; 2: rebuild for another formation; 3: mix.
    const std::vector<Call> calls[] = {
        {{6, {20, {E}}, "442", "442"}},
        {{6, {20, {W}}, "442", "442"}},
        {{6, {20, {T}}, "442", "4231"}, {8, {20, {M}}, "442", "4411"}},
        {{6, {20, {E}}, "442", "442"},
         {6, {20, {W}}, "442", "442"},
         {6, {20, {T}}, "442", "4231"},
         {8, {20, {M}}, "442", "4411"},
         {1, {26, {POR}}, "442", "433"}},
    };
    const auto& set = calls[mode];
    for (const auto& c : set) {
        if (!engine.buildLineupInVelandraMode(c.from, c.to, starters, c.in, c.out, true, false).data()) {
            state.SkipWithError("build gave no line-up");
            return;
        }
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& c = set[k++ % set.size()];
        auto out = engine.buildLineupInVelandraMode(c.from, c.to, starters, c.in, c.out, true, false);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_VelandraBuild, same_place, 0);
BENCHMARK_CAPTURE(BM_VelandraBuild, rebuild_same_formation, 1);
BENCHMARK_CAPTURE(BM_VelandraBuild, rebuild_formation_change, 2);
BENCHMARK_CAPTURE(BM_VelandraBuild, mix, 3);

void BM_ClassicBuild(benchmark::State& state) {
    const TreskSwitch engine;
    const std::vector<std::int32_t> starters{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const SoccerPlayerTresk to{99, {2}};
    for (auto _ : state) {
        auto out = engine.buildLineupInClassicMode(6, to, starters, "343", "433", true, false);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ClassicBuild);

} // namespace
