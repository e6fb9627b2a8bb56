// Decoding and encoding a big payload: an envelope holding a list of 600 player records of
// 15 fields, as the players list of a league answers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/HeapRetention.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace json = fnd::json;

namespace {

// The heap is kept as the program keeps it from its start.
[[maybe_unused]] const bool heapRetained = (fnd::retainFreedHeap(), true);

struct Player {
    std::int64_t id = 0;
    std::string name;
    std::string surname;
    std::string role;
    std::int32_t clubId = 0;
    std::string club;
    double quotation = 0;
    double initialQuotation = 0;
    std::int32_t appearances = 0;
    double average = 0;
    double fantaAverage = 0;
    std::int32_t goals = 0;
    bool injured = false;
    std::optional<std::string> note;
    std::vector<std::int32_t> lastGrades;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &Player::id),
                          required("nome", &Player::name),
                          required("cognome", &Player::surname),
                          required("ruolo", &Player::role),
                          required("id_squadra", &Player::clubId),
                          required("squadra", &Player::club),
                          required("quotazione", &Player::quotation),
                          defaulted("quotazione_iniziale", &Player::initialQuotation),
                          required("presenze", &Player::appearances),
                          required("media", &Player::average),
                          required("fantamedia", &Player::fantaAverage),
                          defaulted("gol", &Player::goals),
                          defaulted("infortunato", &Player::injured),
                          optional("nota", &Player::note),
                          defaulted("ultimi_voti", &Player::lastGrades)};
    }
};

struct PlayersResponse {
    std::optional<std::vector<Player>> data;
    bool success = false;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("data", &PlayersResponse::data), defaulted("success", &PlayersResponse::success)};
    }
};

PlayersResponse makePlayers() {
    PlayersResponse r;
    r.success = true;
    r.data.emplace();
    for (int i = 0; i < 600; ++i) {
        Player p;
        p.id = 1000 + i;
        p.name = "Nome" + std::to_string(i);
        p.surname = "Cognome Giocatore " + std::to_string(i);
        p.role = "PDCA"[i % 4] == 'P' ? "P" : std::string(1, "PDCA"[i % 4]);
        p.clubId = i % 20;
        p.club = "Squadra " + std::to_string(i % 20);
        p.quotation = 1 + i % 40;
        p.initialQuotation = 1.5 + i % 30;
        p.appearances = i % 38;
        p.average = 5.5 + (i % 10) * 0.1;
        p.fantaAverage = 6.25 + (i % 7) * 0.15;
        p.goals = i % 12;
        p.injured = i % 17 == 0;
        if (i % 3 == 0) p.note = "in dubbio per la prossima giornata";
        p.lastGrades = {6, 7, 5, 6, 6};
        r.data->push_back(std::move(p));
    }
    return r;
}

const std::string& playersText() {
    static const std::string text = json::encode(makePlayers()).value();
    return text;
}

void BM_DecodePlayers(benchmark::State& state) {
    const std::string& text = playersText();
    for (auto _ : state) {
        auto r = json::decode<PlayersResponse>(text);
        if (r.isFailure() || r.value().data->size() != 600) state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodePlayers)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = playersText();
    for (auto _ : state) {
        auto r = json::parse(text);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_EncodePlayers(benchmark::State& state) {
    const PlayersResponse players = makePlayers();
    for (auto _ : state) {
        auto r = json::encode(players);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_EncodePlayers)->Unit(benchmark::kMillisecond);

} // namespace
