// A realistic league: about 600 players with statistics, 10 teams, 3
// competitions with a 38-matchday calendar each. Measures decoding and
// storing it, and reading the players back sorted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Platform/Foundation/FileManager.hpp"

using namespace drovo;

namespace {

constexpr int kPlayers = 600, kTeams = 10, kCompetitions = 3, kDays = 38;

std::string players() {
    const char* roles[] = {"P", "D", "C", "A"};
    std::string s = "[";
    for (int i = 1; i <= kPlayers; ++i) {
        if (i > 1) s += ',';
        auto n = std::to_string(i);
        s += R"({"id":)" + n + R"(,"n":"Player )" + n + R"(","n_c":"Full )" + n + R"(","id_s":)" + std::to_string(i % 20) +
             R"(,"s":"Club","sigla":"CLU","camp":"ITA","id_camp":1,"r_f":")" + roles[i % 4] +
             R"(","r_ma":"Dc","ci_f":1,"ci_ma":1,"ca_f":)" + std::to_string(i % 40) + R"(,"ca_ma":)" + std::to_string(i % 30) +
             R"(,"ced":)" + std::to_string(i % 50 == 0) + R"(,"g_c":0,"img":")" + n +
             R"(","d_n":"1995-01-01T00:00:00","naz":"ITA","alt":"180","peso":"75","magl":"9","pie":"destro","mv":6.1,"mvA":6.0,"mvI":6.2,"mfv":6.5,"mfvA":6.4,"mfvI":6.6,"e":29,"v":"1","xev_f":)" +
             std::to_string(i % 60) + R"(,"xev_ma":10,"pgv":20,"pgvA":20,"pgvI":20})";
    }
    return s + "]";
}

std::string statistics() {
    std::string list = "[";
    for (int d = 1; d <= kDays; ++d) list += (d > 1 ? "," : "") + std::to_string(d);
    list += "]";
    std::string s = "[";
    for (int i = 1; i <= kPlayers; ++i) {
        if (i > 1) s += ',';
        s += R"({"id":)" + std::to_string(i);
        for (const char* key : {"p", "g", "q", "v", "f", "b", "m", "amm", "esp", "gols", "golf", "rigp", "rigs", "rigf", "ass", "assi"})
            s += std::string(",\"") + key + "\":" + list;
        s += "}";
    }
    return s + "]";
}

std::string teams() {
    std::string s = "[";
    for (int t = 1; t <= kTeams; ++t) {
        std::string roster;
        for (int p = 0; p < 25; ++p) roster += (p ? ";" : "") + std::to_string((t - 1) * 25 + p + 1);
        s += (t > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(t) + R"(,"idu":1,"n":"Team )" +
             std::to_string(t) + R"(","nu":"u","l":"","m":"m","ms":"","cal":")" + roster +
             R"(","cs":"","c":true,"st":"","cr":10,"d":"","all":[{"id":)" + std::to_string(t) + R"(,"t":0,"nl":true,"n":"Coach"}]})";
    }
    return s + "]";
}

std::string detail(int competition) {
    std::string days;
    for (int d = 1; d <= kDays; ++d) {
        std::string matches;
        for (int m = 0; m < kTeams / 2; ++m)
            matches += (m ? "," : "") + std::string(R"({"id":)") + std::to_string(d * 10 + m) + R"(,"idc":)" +
                       std::to_string(competition) + R"(,"ida":)" + std::to_string(m + 1) + R"(,"idb":)" +
                       std::to_string(kTeams - m) +
                       R"(,"ra":false,"rb":false,"res":"2-1","se":"1","gr":"","pa":72.5,"pb":66,"resr":"","pca":3,"pcb":0})";
        days += (d > 1 ? "," : "") + std::string(R"({"id":"c)") + std::to_string(competition) + "d" + std::to_string(d) +
                R"(","gl":)" + std::to_string(d) + R"(,"ga":)" + std::to_string(d) + R"(,"cal":true,"inc":[)" + matches + "]}";
    }
    return R"({"id":)" + std::to_string(competition) +
           R"(,"idl":12,"n":"C","el":false,"t":1,"g":0,"ngr":0,"gi":1,"gf":38,"v":"","oc":"","opt":"","vnp":[],"p":10,"po":0,"fca":false,"pt":0,"tp":0,"fc":0,"fcf":0,"fcd":false,"ir":false,"cale":{"id":)" +
           std::to_string(competition) + R"(,"cinc":[)" + days + R"(]},"ng":38,"tc":1,"gh":false,"mingh":0,"maxgh":0})";
}

struct League {
    std::string players = ::players(), statistics = ::statistics(), teams = ::teams();
    std::string details[kCompetitions] = {detail(1), detail(2), detail(3)};
};
const League& league() {
    static const League l;
    return l;
}

void useFreshFolder() {
    static int run = 0;
    auto dir = std::filesystem::temp_directory_path() / ("league_bench_" + std::to_string(getpid()) + "_" + std::to_string(run++));
    std::filesystem::create_directories(dir);
    fnd::FileManager::defaultManager().setDataFolder(dir);
}

void decodeAndStore() {
    auto realm = RealmManager::shared().realm();
    auto p = decodeRecords<RLM_Calciatori>(std::string_view(league().players));
    auto s = decodeRecords<RLM_CalciatoriStatisticheClassic>(std::string_view(league().statistics));
    auto t = RLM_Fantasquadre::decodeList(parseJson(league().teams).value(), 12);
    RealmManager::writeTransaction(*realm, [&](odb::Database& db) {
        auto r = RealmManager::saveAll(db, p.value());
        if (r.isSuccess()) r = RealmManager::saveAll(db, s.value());
        if (r.isSuccess()) r = RealmManager::saveAll(db, t.value());
        for (const auto& text : league().details) {
            if (r.isFailure()) break;
            r = RealmManager::save(db, decodeRecord<RLM_CompetizioniDettaglio>(std::string_view(text)).value());
        }
        return r;
    });
}

void BM_DecodeLeague(benchmark::State& state) {
    for (auto _ : state) {
        auto p = decodeRecords<RLM_Calciatori>(std::string_view(league().players));
        auto s = decodeRecords<RLM_CalciatoriStatisticheClassic>(std::string_view(league().statistics));
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_DecodeLeague)->Unit(benchmark::kMillisecond);

void BM_DecodeAndStoreLeague(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        useFreshFolder();
        state.ResumeTiming();
        decodeAndStore();
    }
}
BENCHMARK(BM_DecodeAndStoreLeague)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadPlayersSorted(benchmark::State& state) {
    useFreshFolder();
    decodeAndStore();
    auto realm = RealmManager::shared().realm();
    for (auto _ : state) {
        auto players = RLM_Calciatori::activePlayers(false, realm);
        for (const auto& p : players) benchmark::DoNotOptimize(p->n());
        if (players.size() < 500) state.SkipWithError("players missing");
    }
}
BENCHMARK(BM_ReadPlayersSorted)->Unit(benchmark::kMillisecond);

} // namespace
