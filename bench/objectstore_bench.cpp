// Object store against the same work done with plain SQLite statements:
// writing 1,000 objects of 36 properties in one transaction, reading them back
// sorted, a filtered query, and opening a handle again on the same thread.
// Both sides do the same observable work: the same property values of every
// object read into values of their own. The filtered query is measured twice:
// reading four properties of each match (plain SQLite selects only those four
// columns) and reading all 36.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Platform/ObjectStore/ObjectStore.hpp"

namespace {

// Two sets of benchmarks run over the same generated rows: one through odb::Database with the Wide
// model, one through Plain with hand-written SQL. Both take their values from the same formulas in
// fill() and Plain::writeAll(), and both keep their database files in the folder named by
// folder(). The read benchmarks first rewrite the table outside the timed loop, then add what they
// read into a total that is passed to DoNotOptimize so the reads are not removed. A change to a
// column, formula, filter or sort on one side needs the same change on the other, or the pairs
// stop being comparable.
constexpr int kObjects = 1000;

// 36 properties: key, 11 texts, 12 integers, 8 reals, 4 flags.
class Wide : public odb::Model<Wide> {
public:
    static constexpr const char* className = "Wide";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text t1{this, "t1"}, t2{this, "t2"}, t3{this, "t3"}, t4{this, "t4"}, t5{this, "t5"}, t6{this, "t6"}, t7{this, "t7"},
        t8{this, "t8"}, t9{this, "t9"}, t10{this, "t10"}, t11{this, "t11"};
    odb::Int i1{this, "i1"}, i2{this, "i2"}, i3{this, "i3"}, i4{this, "i4"}, i5{this, "i5"}, i6{this, "i6"}, i7{this, "i7"},
        i8{this, "i8"}, i9{this, "i9"}, i10{this, "i10"}, i11{this, "i11"}, i12{this, "i12"};
    odb::Double d1{this, "d1"}, d2{this, "d2"}, d3{this, "d3"}, d4{this, "d4"}, d5{this, "d5"}, d6{this, "d6"}, d7{this, "d7"},
        d8{this, "d8"};
    odb::Bool b1{this, "b1"}, b2{this, "b2"}, b3{this, "b3"}, b4{this, "b4"};
};

// One folder per run, removed at exit so repeated runs leave nothing behind.
struct OdbBenchFolder {
    // The process id keeps two runs at the same time out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("odb-bench-" + std::to_string(::getpid()));
    ~OdbBenchFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing, which matters in a destructor, where an escaping exception would end the
        // process.
        std::filesystem::remove_all(dir, ignored);
    }
};

// Names the folder without creating it. The static object is built on the first call and its
// destructor removes the folder at exit.
std::filesystem::path folder() {
    static OdbBenchFolder f;
    return f.dir;
}

// Gives the same path, version and class list on each call, so all store benchmarks open the same
// database.
odb::Configuration config() {
    odb::Configuration c;
    c.path = folder() / "bench.db";
    c.schemaVersion = 1;
    c.classes = {&Wide::schema()};
    return c;
}

// For a fixed k the number differs for each i from 0 to 999, because 7919 shares no factor with
// 1000. A text column therefore holds 1,000 distinct strings in scattered order. Example: i = 1
// gives "value 919 of 0" for k = 0 and "value 648 of 1" for k = 1.
std::string text(int i, int k) { return "value " + std::to_string((i * 7919 + k * 104729) % 1000) + " of " + std::to_string(k); }

// The pointer arrays let the formulas run over properties that are separate members. Array index k
// is zero-based while the names start at 1, so t1 gets text(i, 0) and i3 gets i * 3 % 97. For i =
// 34 that makes i3 = 5, from 102 % 97.
void fill(Wide& w, int i) {
    w.id = i;
    odb::Text* texts[] = {&w.t1, &w.t2, &w.t3, &w.t4, &w.t5, &w.t6, &w.t7, &w.t8, &w.t9, &w.t10, &w.t11};
    for (int k = 0; k < 11; ++k) *texts[k] = text(i, k);
    odb::Int* ints[] = {&w.i1, &w.i2, &w.i3, &w.i4, &w.i5, &w.i6, &w.i7, &w.i8, &w.i9, &w.i10, &w.i11, &w.i12};
    for (int k = 0; k < 12; ++k) *ints[k] = static_cast<std::int64_t>(i * (k + 1) % 97);
    odb::Double* ds[] = {&w.d1, &w.d2, &w.d3, &w.d4, &w.d5, &w.d6, &w.d7, &w.d8};
    for (int k = 0; k < 8; ++k) *ds[k] = i * 0.5 + k;
    // Row 0 has all four flags set; row 30 has the first three, since 30 % 7 is 2.
    w.b1 = i % 2 == 0;
    w.b2 = i % 3 == 0;
    w.b3 = i % 5 == 0;
    w.b4 = i % 7 == 0;
}

// Reads every property into values of its own, as a view model copying a record would.
std::size_t readAll(const Wide& w) {
    std::size_t total = static_cast<std::size_t>(w.id());
    const odb::Text* texts[] = {&w.t1, &w.t2, &w.t3, &w.t4, &w.t5, &w.t6, &w.t7, &w.t8, &w.t9, &w.t10, &w.t11};
    for (auto* t : texts) total += t->get().size();
    const odb::Int* ints[] = {&w.i1, &w.i2, &w.i3, &w.i4, &w.i5, &w.i6, &w.i7, &w.i8, &w.i9, &w.i10, &w.i11, &w.i12};
    for (auto* i : ints) total += static_cast<std::size_t>(i->get());
    const odb::Double* ds[] = {&w.d1, &w.d2, &w.d3, &w.d4, &w.d5, &w.d6, &w.d7, &w.d8};
    // Each real is truncated on its own before it is added, as readAllColumns does, so the totals
    // of both sides agree: 1.5 counts as 1.
    for (auto* d : ds) total += static_cast<std::size_t>(d->get());
    total += w.b1() + w.b2() + w.b3() + w.b4();
    return total;
}

// Removal and the 1,000 inserts share one write block. The old objects have to go first, because
// the loop uses the primary keys 0 to 999 again on each call.
void writeAll(odb::Database& db) {
    (void)db.write([&] {
        (void)db.removeAll<Wide>();
        for (int i = 0; i < kObjects; ++i) {
            auto w = std::make_shared<Wide>();
            // Filled before it is added, so the object enters the store with its final values.
            fill(*w, i);
            (void)db.add(w);
        }
    });
}

void BM_Store_Write(benchmark::State& state) {
    // Opened outside the loop, so the iterations measure writing alone.
    auto db = odb::Database::open(config()).value();
    for (auto _ : state) writeAll(db);
}

void BM_Store_ReadSorted(benchmark::State& state) {
    auto db = odb::Database::open(config()).value();
    writeAll(db);
    for (auto _ : state) {
        // The SQL twin orders by t1 ASC, id DESC. As t1 has no duplicates, the id key never has to
        // break a tie.
        auto sorted = db.objects<Wide>().sorted({{"t1", true}, {"id", false}}).value();
        std::size_t total = 0;
        for (auto w : sorted) total += readAll(*w);
        benchmark::DoNotOptimize(total);
    }
}

void BM_Store_Filtered(benchmark::State& state) {
    auto db = odb::Database::open(config()).value();
    writeAll(db);
    for (auto _ : state) {
        // Matches 207 of the 1,000 rows: i must be even and i * 3 % 97 below 40. Row 34 passes
        // with i3 = 5; row 33 has i3 = 2 but is odd. The query is built again in each iteration,
        // as part of the measured work.
        auto r = db.objects<Wide>().filter("i3 < %@ AND b1 = true", {40}).value();
        std::size_t total = 0;
        for (auto w : r)
            total += static_cast<std::size_t>(w->id() + w->i3()) + w->t1().size() + static_cast<std::size_t>(w->d1());
        benchmark::DoNotOptimize(total);
    }
}

void BM_Store_FilteredAll(benchmark::State& state) {
    auto db = odb::Database::open(config()).value();
    writeAll(db);
    for (auto _ : state) {
        // Same filter and same 207 matches as BM_Store_Filtered, so the difference between the two
        // is the cost of reading the remaining properties.
        auto r = db.objects<Wide>().filter("i3 < %@ AND b1 = true", {40}).value();
        std::size_t total = 0;
        for (auto w : r) total += readAll(*w);
        benchmark::DoNotOptimize(total);
    }
}

void BM_Store_Reopen(benchmark::State& state) {
    // Stays open for the whole loop, so each open inside it meets a database that this thread
    // already has open.
    auto first = odb::Database::open(config()).value();
    for (auto _ : state) {
        auto db = odb::Database::open(config());
        benchmark::DoNotOptimize(db.isSuccess());
    }
}

// ---- the same work with plain SQLite statements -----------------------------

struct Plain {
    sqlite3* db = nullptr;
    Plain() {
        // folder() does not create the directory, and SQLite creates a missing database file but
        // not a missing directory.
        std::filesystem::create_directories(folder());
        sqlite3_open((folder() / "plain.db").c_str(), &db);
        // With WAL and synchronous=FULL, SQLite syncs the log at each commit, so the cost of a
        // durable commit is part of the write figure. The synchronous setting belongs to the
        // connection and has to be given on each open.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        // The file outlives a single Plain object, so a later one finds the table already there
        // and IF NOT EXISTS leaves it alone.
        std::string sql = "CREATE TABLE IF NOT EXISTS Wide (_id INTEGER PRIMARY KEY AUTOINCREMENT, id INTEGER NOT NULL UNIQUE";
        for (int k = 1; k <= 11; ++k) sql += ", t" + std::to_string(k) + " TEXT NOT NULL";
        for (int k = 1; k <= 12; ++k) sql += ", i" + std::to_string(k) + " INTEGER NOT NULL";
        for (int k = 1; k <= 8; ++k) sql += ", d" + std::to_string(k) + " REAL NOT NULL";
        for (int k = 1; k <= 4; ++k) sql += ", b" + std::to_string(k) + " INTEGER NOT NULL";
        sqlite3_exec(db, (sql + ")").c_str(), nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so users
    // of db must finalize theirs before the Plain goes out of scope.
    ~Plain() { sqlite3_close(db); }
    void writeAll() {
        // BEGIN IMMEDIATE takes the write lock at once. The delete belongs to the same transaction
        // and makes room for the ids 0 to 999, which the UNIQUE constraint would otherwise reject
        // on a second call.
        sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM Wide", nullptr, nullptr, nullptr);
        std::string sql = "INSERT INTO Wide (id";
        // Starts with the mark for id; the loops add one mark per column name, giving 36 of each.
        std::string marks = "?";
        for (int k = 1; k <= 11; ++k) sql += ", t" + std::to_string(k), marks += ",?";
        for (int k = 1; k <= 12; ++k) sql += ", i" + std::to_string(k), marks += ",?";
        for (int k = 1; k <= 8; ++k) sql += ", d" + std::to_string(k), marks += ",?";
        for (int k = 1; k <= 4; ++k) sql += ", b" + std::to_string(k), marks += ",?";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, (sql + ") VALUES (" + marks + ")").c_str(), -1, &st, nullptr);
        for (int i = 0; i < kObjects; ++i) {
            // SQLite numbers parameters from 1. The binds must follow the column list: id is 1,
            // texts 2 to 12, integers 13 to 24, reals 25 to 32 and flags 33 to 36.
            int n = 1;
            sqlite3_bind_int64(st, n++, i);
            for (int k = 0; k < 11; ++k) {
                auto t = text(i, k);
                // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because t is
                // destroyed at the end of this turn, before the statement is stepped.
                sqlite3_bind_text(st, n++, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            }
            for (int k = 0; k < 12; ++k) sqlite3_bind_int64(st, n++, i * (k + 1) % 97);
            for (int k = 0; k < 8; ++k) sqlite3_bind_double(st, n++, i * 0.5 + k);
            sqlite3_bind_int(st, n++, i % 2 == 0);
            sqlite3_bind_int(st, n++, i % 3 == 0);
            sqlite3_bind_int(st, n++, i % 5 == 0);
            sqlite3_bind_int(st, n++, i % 7 == 0);
            sqlite3_step(st);
            // A statement has to be reset before its parameters can be bound again for the next
            // row.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// The order fixes the indexes used in readAllColumns: _id is 0, id 1, texts from 2, integers from
// 13, reals from 25 and flags from 33.
std::string allColumns() {
    std::string sql = "_id, id";
    for (int k = 1; k <= 11; ++k) sql += ", t" + std::to_string(k);
    for (int k = 1; k <= 12; ++k) sql += ", i" + std::to_string(k);
    for (int k = 1; k <= 8; ++k) sql += ", d" + std::to_string(k);
    for (int k = 1; k <= 4; ++k) sql += ", b" + std::to_string(k);
    return sql;
}

// Every column of the current row into values of their own (the counterpart of readAll).
std::size_t readAllColumns(sqlite3_stmt* st) {
    // Column 0 is _id, which the model does not declare, so counting starts at 1 to match readAll.
    std::size_t total = static_cast<std::size_t>(sqlite3_column_int64(st, 1));
    for (int k = 0; k < 11; ++k) {
        std::string t(reinterpret_cast<const char*>(sqlite3_column_text(st, 2 + k)),
                      static_cast<std::size_t>(sqlite3_column_bytes(st, 2 + k)));
        total += t.size();
    }
    for (int k = 0; k < 12; ++k) total += static_cast<std::size_t>(sqlite3_column_int64(st, 13 + k));
    for (int k = 0; k < 8; ++k) total += static_cast<std::size_t>(sqlite3_column_double(st, 25 + k));
    for (int k = 0; k < 4; ++k) total += sqlite3_column_int64(st, 33 + k) != 0;
    return total;
}

void BM_Plain_Write(benchmark::State& state) {
    Plain p;
    for (auto _ : state) p.writeAll();
}

void BM_Plain_ReadSorted(benchmark::State& state) {
    Plain p;
    p.writeAll();
    sqlite3_stmt* st = nullptr;
    // Prepared once; the iterations run the compiled statement again and do not pay for parsing.
    // The final _id key never decides, because id is unique.
    sqlite3_prepare_v2(p.db, ("SELECT " + allColumns() + " FROM Wide ORDER BY t1 ASC, id DESC, _id").c_str(), -1, &st, nullptr);
    for (auto _ : state) {
        std::size_t total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) total += readAllColumns(st);
        // Rewinds the statement so the next iteration reads from the first row again.
        sqlite3_reset(st);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(st);
}

void BM_Plain_Filtered(benchmark::State& state) {
    Plain p;
    p.writeAll();
    sqlite3_stmt* st = nullptr;
    // Column indexes follow this select list and not the table: id 0, i3 1, t1 2, d1 3.
    // AUTOINCREMENT keys keep growing, so ordering by _id gives insertion order.
    sqlite3_prepare_v2(p.db, "SELECT id, i3, t1, d1 FROM Wide WHERE i3 < ? AND b1 = 1 ORDER BY _id", -1, &st, nullptr);
    for (auto _ : state) {
        // Bound inside the loop, as the store side also passes its argument in each iteration.
        // This needs the reset at the end of the previous one.
        sqlite3_bind_int64(st, 1, 40);
        std::size_t total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string t1(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                           static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
            total += static_cast<std::size_t>(sqlite3_column_int64(st, 0) + sqlite3_column_int64(st, 1)) + t1.size() +
                     static_cast<std::size_t>(sqlite3_column_double(st, 3));
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(st);
}

void BM_Plain_FilteredAll(benchmark::State& state) {
    Plain p;
    p.writeAll();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(p.db, ("SELECT " + allColumns() + " FROM Wide WHERE i3 < ? AND b1 = 1 ORDER BY _id").c_str(), -1, &st,
                       nullptr);
    for (auto _ : state) {
        sqlite3_bind_int64(st, 1, 40);
        std::size_t total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) total += readAllColumns(st);
        sqlite3_reset(st);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(st);
}

void BM_Plain_Reopen(benchmark::State& state) {
    // Creates the file that the loop opens without the CREATE flag. Keeping this connection open
    // also means the close in the loop is never the last one, which would make SQLite checkpoint
    // and remove the log.
    Plain keep;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder() / "plain.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite reads the file lazily, so an open alone would do little; this query forces it to
        // read the schema.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

} // namespace

// Store and plain versions are registered in pairs with the same unit, so their results appear on
// neighbouring rows.
BENCHMARK(BM_Store_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_ReadSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_ReadSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Store_Filtered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_Filtered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Store_FilteredAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_FilteredAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Store_Reopen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_Reopen)->Unit(benchmark::kMicrosecond);
