// A realistic league: about 600 players with statistics, 10 teams, 3
// competitions with a 38-matchday calendar each. Measures decoding and
// storing it, and reading the players back sorted, next to two floors: a bare
// parse of the same bytes that touches every value, and a plain insert of the
// rows the store writes.
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <sqlite3.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/HeapRetention.hpp"

using namespace drovo;

namespace {

// The heap is kept as the program keeps it from its start.
[[maybe_unused]] const bool heapRetained = (fnd::retainFreedHeap(), true);

constexpr int kPlayers = 600, kTeams = 10, kCompetitions = 3, kDays = 38;

std::string players() {
    const char* roles[] = {"P", "D", "C", "A"};
    std::string s = "[";
    for (int i = 1; i <= kPlayers; ++i) {
        if (i > 1) s += ',';
        auto n = std::to_string(i);
        s +=
            R"({"id":)" + n + R"(,"n":"Player )" + n + R"(","n_c":"Full )" + n + R"(","id_s":)" + std::to_string(i % 20) +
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
        for (const char* key :
             {"p", "g", "q", "v", "f", "b", "m", "amm", "esp", "gols", "golf", "rigp", "rigs", "rigf", "ass", "assi"})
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
        s += (t > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(t) + R"(,"idu":1,"n":"Team )" + std::to_string(t) +
             R"(","nu":"u","l":"","m":"m","ms":"","cal":")" + roster +
             R"(","cs":"","c":true,"st":"","cr":10,"d":"","all":[{"id":)" + std::to_string(t) +
             R"(,"t":0,"nl":true,"n":"Coach"}]})";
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

// Each run gets an empty data folder; the one before it is removed, and the last
// one at exit, so repeated runs leave nothing behind in the temporary folder.
struct BenchFolders {
    std::filesystem::path current;
    int run = 0;
    ~BenchFolders() {
        std::error_code ignored;
        if (!current.empty()) std::filesystem::remove_all(current, ignored);
    }
};

void useFreshFolder() {
    static BenchFolders folders;
    auto dir = std::filesystem::temp_directory_path() /
               ("league_bench_" + std::to_string(getpid()) + "_" + std::to_string(folders.run++));
    std::filesystem::create_directories(dir);
    fnd::FileManager::defaultManager().setDataFolder(dir);
    std::error_code ignored;
    if (!folders.current.empty()) std::filesystem::remove_all(folders.current, ignored);
    folders.current = dir;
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

// Floor of BM_DecodeLeague: simdjson reads the same texts and every value is visited.
std::size_t touchEveryValue(simdjson::dom::element e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
    case T::ARRAY: {
        std::size_t n = 0;
        simdjson::dom::array items = e.get_array().value_unsafe();
        for (auto item : items) n += touchEveryValue(item);
        return n;
    }
    case T::OBJECT: {
        std::size_t n = 0;
        simdjson::dom::object members = e.get_object().value_unsafe();
        for (auto member : members) n += member.key.size() + touchEveryValue(member.value);
        return n;
    }
    case T::INT64: return static_cast<std::size_t>(e.get_int64().value_unsafe());
    case T::UINT64: return static_cast<std::size_t>(e.get_uint64().value_unsafe());
    case T::DOUBLE: return static_cast<std::size_t>(e.get_double().value_unsafe());
    case T::STRING: return e.get_string().value_unsafe().size();
    case T::BOOL: return e.get_bool().value_unsafe() ? 1 : 0;
    case T::NULL_VALUE: return 0;
    }
    return 0;
}

void BM_BareParseLeague(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        std::size_t n = 0;
        for (const std::string* text : {&league().players, &league().statistics}) {
            simdjson::dom::element root;
            if (parser.parse(text->data(), text->size(), true).get(root) != simdjson::SUCCESS) {
                state.SkipWithError("parse failed");
                return;
            }
            n += touchEveryValue(root);
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_BareParseLeague)->Unit(benchmark::kMillisecond);

// The rows BM_DecodeAndStoreLeague leaves in the file, table by table, as SQLite gives them
// back, with the statements that made the tables and their indexes.
struct StoredRows {
    using Cell = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
    struct Table {
        std::string insert; // every column but the row id, which SQLite assigns as in the store
        std::vector<std::vector<Cell>> rows;
    };
    std::vector<std::string> schema;
    std::vector<Table> tables;
};

const StoredRows& storedRows() {
    static const StoredRows rows = [] {
        StoredRows out;
        useFreshFolder();
        decodeAndStore();
        auto path = fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName;
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        auto each = [&](const std::string& sql, auto&& row) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) row(st);
            sqlite3_finalize(st);
        };
        std::vector<std::string> names;
        each("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY type DESC",
             [&](sqlite3_stmt* st) {
                 out.schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
                 std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                 if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "table" &&
                     name.rfind("_odb_", 0) != 0)
                     names.push_back(name);
             });
        for (const auto& name : names) {
            StoredRows::Table table;
            std::string quoted = "\"" + name + "\"", columns, marks;
            std::vector<int> kept;
            each("SELECT * FROM " + quoted + " ORDER BY rowid", [&](sqlite3_stmt* st) {
                if (kept.empty() && columns.empty())
                    for (int c = 0; c < sqlite3_column_count(st); ++c) {
                        std::string column = sqlite3_column_name(st, c);
                        if (column == "_id") continue;
                        kept.push_back(c);
                        columns += (columns.empty() ? "\"" : ", \"") + column + "\"";
                        marks += marks.empty() ? "?" : ", ?";
                    }
                std::vector<StoredRows::Cell> row;
                for (int c : kept) {
                    switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(st, c))); break;
                    case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, c)); break;
                    case SQLITE_NULL: row.emplace_back(nullptr); break;
                    default: row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)))); break;
                    }
                }
                table.rows.push_back(std::move(row));
            });
            if (table.rows.empty()) continue;
            table.insert = "INSERT INTO " + quoted + " (" + columns + ") VALUES (" + marks + ")";
            out.tables.push_back(std::move(table));
        }
        sqlite3_close(db);
        return out;
    }();
    return rows;
}

// Floor of the store's part of BM_DecodeAndStoreLeague: the same rows into a fresh file
// with the same tables and indexes, one prepared statement per table, one transaction.
void BM_PlainInsertLeague(benchmark::State& state) {
    const StoredRows& stored = storedRows();
    std::size_t rows = 0;
    for (const auto& t : stored.tables) rows += t.rows.size();
    for (auto _ : state) {
        state.PauseTiming();
        useFreshFolder();
        auto path = fnd::FileManager::defaultManager().documentsDirectory() / "plain.sqlite";
        std::filesystem::create_directories(path.parent_path());
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& sql : stored.schema) sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& table : stored.tables) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, table.insert.c_str(), -1, &st, nullptr);
            for (const auto& row : table.rows) {
                for (std::size_t c = 0; c < row.size(); ++c) {
                    int i = static_cast<int>(c + 1);
                    if (auto* n = std::get_if<std::int64_t>(&row[c])) sqlite3_bind_int64(st, i, *n);
                    else if (auto* d = std::get_if<double>(&row[c])) sqlite3_bind_double(st, i, *d);
                    else if (auto* t = std::get_if<std::string>(&row[c]))
                        sqlite3_bind_text(st, i, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
                    else sqlite3_bind_null(st, i);
                }
                if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("insert failed");
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit failed");
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PlainInsertLeague)->Unit(benchmark::kMillisecond)->Iterations(5);

// The fresh file is opened (its tables and indexes made) before the clock runs, as
// the floor makes its tables untimed: a launch opens the file once, then stores
// every download into it. BM_OpenFreshLeagueFile times that opening alone.
void BM_DecodeAndStoreLeague(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        useFreshFolder();
        if (!RealmManager::shared().realm()) state.SkipWithError("open failed");
        state.ResumeTiming();
        decodeAndStore();
    }
}
BENCHMARK(BM_DecodeAndStoreLeague)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenFreshLeagueFile(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        useFreshFolder();
        state.ResumeTiming();
        if (!RealmManager::shared().realm()) state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenFreshLeagueFile)->Unit(benchmark::kMillisecond)->Iterations(5);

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
