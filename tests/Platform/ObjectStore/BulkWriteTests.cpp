// Adding many objects at once: value lists of every length written several rows per
// statement and read back as they were, replacements by key leaving only the new rows,
// rows written one by one (as the store wrote them before) read and replaced the same.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Fixtures.hpp"

using namespace odbtest;

namespace {

// Brings together three value lists of different element types, a value set and a list of linked
// objects, so one record puts rows into several list tables. The integer key is what lets a later
// add replace a stored record instead of making a second one. Each list lives in a table named
// after class and member, such as BulkScores.counts, so renaming a member here also means changing
// the SQL texts in the tests.
class BulkScores : public odb::Model<BulkScores> {
public:
    static constexpr const char* className = "BulkScores";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::ValueList<std::int64_t> counts{this, "counts"};
    odb::ValueList<double> marks{this, "marks"};
    odb::ValueList<std::string> notes{this, "notes"};
    odb::ValueSet<std::int64_t> days{this, "days"};
    odb::List<Admin> referees{this, "referees"};
};

// One class list serves every test here: BulkScores links to Admin, and single tests store Tag and
// League objects too. The version stays 1 because no test in this group changes a class between
// two openings of its file.
odb::Configuration bulkConfiguration(const std::filesystem::path& file) {
    odb::Configuration c;
    c.path = file;
    c.schemaVersion = 1;
    c.classes = {&Tag::schema(), &Admin::schema(), &League::schema(), &BulkScores::schema()};
    return c;
}

// Derives the values from both seed and position, so a row stored under the wrong owner or in the
// wrong place shows up. Seed 2 gives 2000, 1999, 1996, 1991 and so on. Position 5 adds 2 to the
// power 62, a number with more digits than a double can hold, so a detour through floating point
// would change it.
std::vector<std::int64_t> bulkCounts(std::size_t n, std::int64_t seed) {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(seed * 1000 - static_cast<std::int64_t>(i * i) + (i == 5 ? (1LL << 62) : 0));
    return out;
}
// Mixes doubles that have no short decimal form: position 3 gives 0.1 * 3, and position 1 gives
// the neighbour of 6.0 less 1, a hair above 5. A value that went through rounded text would come
// back different.
std::vector<double> bulkMarks(std::size_t n) {
    std::vector<double> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(i % 3 == 0 ? 0.1 * static_cast<double>(i) : std::nextafter(6.0, 7.0) - static_cast<double>(i));
    return out;
}
// Every fourth note is empty and the others hold single quotes, as in nota 1 'citata'. Pasted
// unescaped into an SQL text, such a quote would end the literal early.
std::vector<std::string> bulkNotes(std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(i % 4 == 0 ? std::string() : "nota " + std::to_string(i) + " 'citata'");
    return out;
}

// Builds an unmanaged record whose three lists all have length n. The id also seeds the counts,
// whereas marks and notes depend on n alone, so it is the counts that tell two records of equal
// length apart. The days repeat 3 and 1 on purpose, to be reduced by the set; referees stay empty
// unless a test fills them.
std::shared_ptr<BulkScores> bulkRecord(std::int64_t id, std::size_t n) {
    auto s = std::make_shared<BulkScores>();
    s->id = id;
    s->counts.set(bulkCounts(n, id));
    s->marks.set(bulkMarks(n));
    s->notes.set(bulkNotes(n));
    s->days.set({3, 1, 3, 2, 1});
    return s;
}

// GoogleTest builds a new fixture for every test, so each one starts in its own folder without a
// database. Tests write through the handle from open() and then look at the file through query(),
// which goes round the store and sees the rows themselves.
class BulkWriteTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir.path() / "bulk.db"; }
    odb::Database open() {
        auto r = odb::Database::open(bulkConfiguration(file()));
        EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.error().localizedDescription() : "");
        return r.value();
    }
    // Runs the SQL on a separate read-only connection, which sees committed data only, so call it
    // after the write has ended. Columns are joined by a bar and NULL becomes a dash; rows follow
    // each other with no separator, so it suits queries with a single result row. If the file
    // can't be opened the result is empty and the caller's comparison fails.
    std::string query(const std::string& sql) {
        sqlite3* db = nullptr;
        std::string out;
        if (sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                db, sql.c_str(),
                [](void* o, int n, char** v, char**) {
                    // The callback has to be a plain function pointer and can't capture, so the
                    // output string arrives through the void pointer.
                    for (int i = 0; i < n; ++i) *static_cast<std::string*>(o) += (i ? "|" : "") + std::string(v[i] ? v[i] : "-");
                    return 0;
                },
                &out, nullptr);
        }
        // SQLite may hand out a connection even when opening fails, so the close stands outside
        // the condition; closing a null one does nothing.
        sqlite3_close(db);
        return out;
    }
    // The rows of a record's list: their count, first and last position.
    std::string listRows(const std::string& list, std::int64_t id) {
        // The owner column holds the record's internal _id and not its key, hence the inner
        // SELECT. Three rows at positions 0 to 2 give 3|0|2. With no rows min and max are NULL,
        // giving 0|-|-, and a missing record gives the same text, so the tests look up the object
        // as well.
        return query("SELECT count(*), min(pos), max(pos) FROM \"BulkScores." + list +
                     "\" WHERE owner = (SELECT _id FROM BulkScores WHERE id = " + std::to_string(id) + ")");
    }
    drovo::test::TempDir dir;
};

} // namespace

TEST_F(BulkWriteTest, ListsOfEveryLengthKeepTheirValuesAndOrder) {
    // Lengths just below, at and just above 32 and 64 show up an error of one where rows are split
    // into groups; 100 leaves a remainder after either size.
    const std::size_t lengths[] = {0, 1, 2, 3, 7, 31, 32, 33, 63, 64, 65, 100};
    std::vector<std::shared_ptr<BulkScores>> records;
    // Keys start at 1, so lengths[i] belongs to key i + 1: key 1 has no rows and key 12 has a
    // hundred. The checks below rebuild the expected values from the same pair.
    for (std::size_t i = 0; i < std::size(lengths); ++i)
        records.push_back(bulkRecord(static_cast<std::int64_t>(i + 1), lengths[i]));
    auto db = open();
    // An ASSERT inside the lambda leaves the lambda and not the test, so the result of the write
    // is asserted separately around it.
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(records)); }));
    // The objects passed in become the managed ones themselves.
    for (const auto& r : records) EXPECT_TRUE(r->isManaged());

    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        SCOPED_TRACE(lengths[i]);
        const auto id = static_cast<std::int64_t>(i + 1);
        auto stored = db.object<BulkScores>(id);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->counts(), bulkCounts(lengths[i], id));
        EXPECT_EQ(stored->marks(), bulkMarks(lengths[i])); // bit for bit
        EXPECT_EQ(stored->notes(), bulkNotes(lengths[i]));
        // The set keeps the first of equal values in their given order: 3, 1, 3, 2, 1 becomes 3,
        // 1, 2.
        EXPECT_EQ(stored->days(), (std::vector<std::int64_t>{3, 1, 2}));
        // Zero needs its own text, since lengths[i] - 1 is unsigned and would wrap round. Length
        // 33 gives 33|0|32.
        const std::string expected = lengths[i] ? std::to_string(lengths[i]) + "|0|" + std::to_string(lengths[i] - 1) : "0|-|-";
        EXPECT_EQ(listRows("counts", id), expected);
    }
}

TEST_F(BulkWriteTest, RowsWrittenOneByOneReadTheSameAndBulkReplacementsLeaveOnlyTheNewRows) {
    // A file whose lists were written a row per statement, as the store did before.
    {
        // Stores the two records with empty lists first, so that the tables and the owner rows
        // exist before the raw inserts below refer to them.
        auto db = open();
        ASSERT_TRUE(db.write([&] {
            ASSERT_TRUE(db.add(std::vector<std::shared_ptr<BulkScores>>{bulkRecord(1, 0), bulkRecord(2, 0)}));
        }));
    }
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // One transaction spans all 160 inserts. The result of BEGIN needs no check of its own:
        // without an open transaction the COMMIT below fails and its assertion reports it.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (int owner : {1, 2}) // the rows of records 1 and 2
            for (int pos = 0; pos < 40; ++pos) {
                // Each value encodes its owner and position: owner 2 at position 39 holds 239,
                // which is read back further down. That check also confirms that the owner numbers
                // used here match the internal ids of the two records.
                std::string sql = "INSERT INTO \"BulkScores.counts\" (owner, pos, value) VALUES (" + std::to_string(owner) +
                                  ", " + std::to_string(pos) + ", " + std::to_string(owner * 100 + pos) + ")";
                ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
                sql = "INSERT INTO \"BulkScores.marks\" (owner, pos, value) VALUES (" + std::to_string(owner) + ", " +
                      std::to_string(pos) + ", " + std::to_string(pos) + ".5)";
                ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            }
        ASSERT_EQ(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    auto db = open();
    auto old = db.object<BulkScores>(2);
    ASSERT_TRUE(old);
    // An ASSERT, because the lines after it index up to position 39.
    ASSERT_EQ(old->counts.size(), 40u);
    EXPECT_EQ(old->counts()[39], 239);
    EXPECT_EQ(old->marks()[3], 3.5);

    // Replaced by key with a shorter, a longer and no list, next to a new record.
    std::vector<std::shared_ptr<BulkScores>> next{bulkRecord(1, 3), bulkRecord(2, 70), bulkRecord(3, 33)};
    // Record 1 now has three counts and no marks, so one of its lists shrinks while the other has
    // to lose all 40 rows.
    next[0]->marks.set({});
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(next)); }));
    // Keys 1 and 2 were replaced and key 3 is new, which makes three records and not five.
    EXPECT_EQ(db.objects<BulkScores>().size(), 3u);
    EXPECT_EQ(db.object<BulkScores>(1)->counts(), bulkCounts(3, 1));
    EXPECT_TRUE(db.object<BulkScores>(1)->marks().empty());
    EXPECT_EQ(db.object<BulkScores>(2)->counts(), bulkCounts(70, 2));
    EXPECT_EQ(db.object<BulkScores>(2)->marks(), bulkMarks(70));
    // If the new rows had merely overwritten positions 0 to 2, the other old ones would still be
    // there and this would read 40|0|39.
    EXPECT_EQ(listRows("counts", 1), "3|0|2");
    EXPECT_EQ(listRows("marks", 1), "0|-|-");
    EXPECT_EQ(listRows("counts", 2), "70|0|69");
    EXPECT_EQ(listRows("marks", 2), "70|0|69");
    EXPECT_EQ(listRows("counts", 3), "33|0|32");
}

TEST_F(BulkWriteTest, ObjectsAreAddedInOrderAndTheFirstFailureStops) {
    auto db = open();
    // Two records sharing one referee: it is stored once, as adding them one by one would.
    auto referee = makeAdmin(7, "Arbitro");
    auto a = bulkRecord(1, 2), b = bulkRecord(2, 2);
    a->referees.set({referee});
    b->referees.set({referee, makeAdmin(8, "Guardalinee")});
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector<std::shared_ptr<BulkScores>>{a, b})); }));
    // Keys 7 and 8: the referee shared by both records counts once.
    EXPECT_EQ(db.objects<Admin>().size(), 2u);
    ASSERT_EQ(db.object<BulkScores>(2)->referees.size(), 2u);
    EXPECT_EQ(db.object<BulkScores>(2)->referees[0]->nome(), "Arbitro");

    // The second object is frozen: the add stops there, and nothing of it is kept.
    auto frozen = db.object<BulkScores>(1)->frozenCopy();
    auto first = bulkRecord(10, 1), third = bulkRecord(12, 1);
    // Starts as a success, so the failure asserted below must have come from addAll.
    fnd::VoidResult result = fnd::Unit{};
    auto written = db.write([&] { result = db.addAll({first, frozen, third}); });
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code(), static_cast<long>(odb::ErrorCode::wrongObject));
    // The lambda returns nothing, yet the write fails with the very error of the add inside it: a
    // failed add makes the whole transaction fail.
    EXPECT_EQ(written.error(), result.error());
    // Record 10 came before the failure and is gone as well, and its object ends up unmanaged,
    // ready to be added again below.
    EXPECT_FALSE(db.object<BulkScores>(10));
    EXPECT_FALSE(db.object<BulkScores>(12));
    EXPECT_FALSE(first->isManaged());
    EXPECT_FALSE(third->isManaged());

    // A key already stored under the "error" policy fails; outside a transaction nothing is written.
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(first)); }));
    // Key 20 is free and comes first, key 10 is taken. The clash on the second must also undo the
    // first.
    EXPECT_TRUE(db.write([&] {
                      result = db.addAll({bulkRecord(20, 1), bulkRecord(10, 1)}, odb::UpdatePolicy::error);
                  }).isFailure());
    EXPECT_TRUE(result.isFailure());
    EXPECT_FALSE(db.object<BulkScores>(20));
    auto outside = db.addAll({bulkRecord(30, 1)});
    ASSERT_TRUE(outside.isFailure());
    EXPECT_EQ(outside.error().code(), static_cast<long>(odb::ErrorCode::notInWriteTransaction));
    EXPECT_FALSE(db.object<BulkScores>(30));
    // A null pointer in the list is an error and isn't skipped.
    EXPECT_TRUE(db.write([&] { result = db.addAll({nullptr}); }).isFailure());
    EXPECT_TRUE(result.isFailure());
    // One object listed twice is written once, even of a class without a key.
    auto twice = std::make_shared<Tag>();
    // Tag has no key to recognise a repeat by, so the store has to notice that both entries are
    // the same object.
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector{twice, twice})); }));
    EXPECT_EQ(db.objects<Tag>().size(), 1u);
}

TEST_F(BulkWriteTest, ListRowsOfManyRecordsShareStatementsAndEachRecordKeepsOnlyItsOwn) {
    // Lengths that make the gathered rows cross every statement size, record by record.
    std::vector<std::shared_ptr<BulkScores>> records;
    std::size_t total = 0;
    for (std::int64_t id = 1; id <= 41; ++id) {
        // 7 and 23 share no factor, so any 23 ids in a row give every length from 0 to 22 once:
        // ids 1, 2, 3 and 4 give 7, 14, 21 and 5, and id 23 gives 0.
        const auto n = static_cast<std::size_t>((id * 7) % 23);
        total += n;
        records.push_back(bulkRecord(id, n));
    }
    // A stored record among them (its lists replaced in place), and a key listed twice: the later one stands.
    auto db = open();
    // Record 20 starts with 50 rows per list and gets 140 % 23 = 2 in the big add, so 48 old rows
    // have to disappear while rows of other records are being written.
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(bulkRecord(20, 50))); }));
    auto again = bulkRecord(7, 3);
    // The first copy of key 7 has three counts as well, so the length can't tell the copies apart;
    // the negative values do.
    again->counts.set({-1, -2, -3});
    records.push_back(again);
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(records)); }));

    for (std::int64_t id = 1; id <= 41; ++id) {
        SCOPED_TRACE(id);
        const auto n = static_cast<std::size_t>((id * 7) % 23);
        auto stored = db.object<BulkScores>(id);
        ASSERT_TRUE(stored);
        if (id == 7) {
            EXPECT_EQ(stored->counts(), (std::vector<std::int64_t>{-1, -2, -3}));
            EXPECT_EQ(listRows("counts", id), "3|0|2");
            // The formula for counts doesn't hold for key 7, whose last copy was given its own
            // values.
            continue;
        }
        EXPECT_EQ(stored->counts(), bulkCounts(n, id));
        EXPECT_EQ(stored->marks(), bulkMarks(n));
        EXPECT_EQ(stored->notes(), bulkNotes(n));
        EXPECT_EQ(listRows("marks", id), n ? std::to_string(n) + "|0|" + std::to_string(n - 1) : "0|-|-");
    }
    const auto seven = static_cast<std::size_t>((7 * 7) % 23);
    // Takes off the rows of the first copy of key 7 and adds the three of the second. Both numbers
    // are 3, so the table must hold exactly the total of 461; keeping both copies would give 464.
    EXPECT_EQ(query("SELECT count(*) FROM \"BulkScores.counts\""), std::to_string(total - seven + 3));
    // No list row may be left whose owner record doesn't exist.
    EXPECT_EQ(query("SELECT count(*) FROM \"BulkScores.counts\" WHERE owner NOT IN (SELECT _id FROM BulkScores)"), "0");
}

TEST_F(BulkWriteTest, ListTablesOfOlderFilesWithRowIdentifiersTakeBulkWritesToo) {
    { auto db = open(); }
    {
        // The list table as files made before held it: rows with their own identifiers.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The new table lacks the WITHOUT ROWID clause, which is what makes SQLite give its rows
        // identifiers. Columns and key have the names the store writes to.
        ASSERT_EQ(sqlite3_exec(raw,
                               "DROP TABLE \"BulkScores.counts\"; CREATE TABLE \"BulkScores.counts\" (owner INTEGER NOT "
                               "NULL, pos INTEGER NOT NULL, value INTEGER, PRIMARY KEY (owner, pos))",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    // SQLite keeps the text of each CREATE TABLE in sqlite_master, so this proves the swap took
    // place. With the marks table still in the other form, the writes below meet both kinds in one
    // transaction.
    EXPECT_EQ(query("SELECT sql LIKE '%WITHOUT ROWID%' FROM sqlite_master WHERE name = 'BulkScores.counts'"), "0");
    EXPECT_EQ(query("SELECT sql LIKE '%WITHOUT ROWID%' FROM sqlite_master WHERE name = 'BulkScores.marks'"), "1");
    auto db = open();
    std::vector<std::shared_ptr<BulkScores>> records{bulkRecord(1, 70), bulkRecord(2, 5)};
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(records)); }));
    // Record 1 shrinks from 70 rows to 4 and record 3 is new, so a replacement and an insert share
    // the older table.
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector{bulkRecord(1, 4), bulkRecord(3, 65)})); }));
    EXPECT_EQ(db.object<BulkScores>(1)->counts(), bulkCounts(4, 1));
    EXPECT_EQ(db.object<BulkScores>(2)->counts(), bulkCounts(5, 2));
    EXPECT_EQ(db.object<BulkScores>(3)->counts(), bulkCounts(65, 3));
    EXPECT_EQ(listRows("counts", 1), "4|0|3");
    // 4 + 5 + 65 = 74; any row left from the earlier 70 would raise it.
    EXPECT_EQ(query("SELECT count(*) FROM \"BulkScores.counts\""), "74");
}

TEST_F(BulkWriteTest, KeysStoredBeforeOrWrittenEarlierInTheSameAddAreReplacedNotAddedTwice) {
    // A record's counts list says which of its copies was written last: its length.
    struct Case {
        // Stored copies get a counts list of length 4 and the added ones use lengths 1 to 3, so an
        // expected 4 means the stored copy was left alone.
        std::vector<std::int64_t> stored;                        // keys in the file before the add
        std::vector<std::pair<std::int64_t, std::size_t>> added; // key, length of counts
        std::vector<std::pair<std::int64_t, std::size_t>> expected;
    };
    // The cases cover a repeat inside one add, a repeat of a key that was stored too, a stored key
    // that comes last, and a stored key the add doesn't mention. In the last one key 5 keeps
    // length 4 and key 6 goes from 4 to 2.
    const Case cases[] = {
        {{}, {{1, 1}, {2, 2}, {1, 3}}, {{1, 3}, {2, 2}}},
        {{5}, {{5, 1}, {6, 2}, {5, 3}}, {{5, 3}, {6, 2}}},
        {{5}, {{6, 1}, {7, 2}, {5, 3}}, {{5, 3}, {6, 1}, {7, 2}}},
        {{5, 6}, {{7, 1}, {6, 2}, {8, 3}}, {{5, 4}, {6, 2}, {7, 1}, {8, 3}}},
    };
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(c);
        // A folder per case, so that keys stored by one case can't turn up in the next.
        drovo::test::TempDir folder;
        auto r = odb::Database::open(bulkConfiguration(folder.path() / "keys.db"));
        ASSERT_TRUE(r.isSuccess());
        auto db = r.value();
        for (auto key : cases[c].stored) ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(bulkRecord(key, 4))); }));
        std::vector<std::shared_ptr<BulkScores>> records;
        for (auto [key, n] : cases[c].added) records.push_back(bulkRecord(key, n));
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(records)); }));
        ASSERT_EQ(db.objects<BulkScores>().size(), cases[c].expected.size());
        for (auto [key, n] : cases[c].expected) {
            auto stored = db.object<BulkScores>(key);
            ASSERT_TRUE(stored) << key;
            EXPECT_EQ(stored->counts(), bulkCounts(n, key)) << key;
        }
    }

    // Keyed objects reached through lists: one stored before, one reached twice by two copies.
    auto db = open();
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(makeAdmin(7, "Arbitro"))); }));
    auto a = bulkRecord(1, 0), b = bulkRecord(2, 0);
    // Key 7 is stored under another name and has to be renamed. Key 8 is reached through two
    // separate objects, so only the key can show that they are one record, and the copy reached
    // later gives the name.
    a->referees.set({makeAdmin(8, "Prima"), makeAdmin(7, "Rinominato"), makeAdmin(9, "Nono")});
    b->referees.set({makeAdmin(8, "Seconda")});
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector{a, b})); }));
    EXPECT_EQ(db.objects<Admin>().size(), 3u);
    EXPECT_EQ(db.object<Admin>(7)->nome(), "Rinominato");
    EXPECT_EQ(db.object<Admin>(8)->nome(), "Seconda");

    // A failure after keyed rows were written leaves none of them; the same keys go in afterwards.
    auto frozen = db.object<BulkScores>(1)->frozenCopy();
    fnd::VoidResult result = fnd::Unit{};
    // The frozen copy comes last, so the failure strikes after records 30 and 31 have been
    // accepted.
    EXPECT_TRUE(db.write([&] { result = db.addAll({bulkRecord(30, 1), bulkRecord(31, 1), frozen}); }).isFailure());
    EXPECT_TRUE(result.isFailure());
    EXPECT_FALSE(db.object<BulkScores>(30));
    // Adding the same keys again shows that nothing remembered from the failed write gets in the
    // way. Key 30 comes twice, with lengths 2 and 5, and the later one counts.
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector{bulkRecord(30, 2), bulkRecord(31, 2), bulkRecord(30, 5)})); }));
    EXPECT_EQ(db.object<BulkScores>(30)->counts(), bulkCounts(5, 30));
    // Keys 1, 2, 30 and 31.
    EXPECT_EQ(db.objects<BulkScores>().size(), 4u);
}

TEST_F(BulkWriteTest, ObjectListsOfEveryLengthAndEveryColumnTypeReadBackAsWritten) {
    // Lengths on both sides of 64, and 130, which is two groups of 64 and two more.
    const std::size_t lengths[] = {0, 1, 2, 63, 64, 65, 130};
    std::vector<std::shared_ptr<League>> leagues;
    // Runs on across all leagues, so no two admins share a key and an admin placed in the wrong
    // league is noticed.
    std::int64_t nextAdmin = 1;
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        auto l = makeLeague(static_cast<std::int64_t>(i + 1), "Lega " + std::string(i * 10, 'x'));
        // Odd leagues get an alias and even ones leave it null, so neighbouring rows differ in
        // which columns hold a value.
        if (i % 2) l->alias = std::string("alias ") + std::to_string(i);
        l->score = 0.1 * static_cast<double>(i);
        l->active = i % 2 == 0;
        l->created = fnd::Date::fromTimeIntervalSinceReferenceDate(1000.5 * static_cast<double>(i));
        l->blob = odb::Bytes(i * 3, static_cast<std::uint8_t>(i));
        std::vector<std::shared_ptr<Admin>> admins;
        for (std::size_t k = 0; k < lengths[i]; ++k) admins.push_back(makeAdmin(nextAdmin++, "Admin " + std::to_string(k)));
        // The owner is the same object as the last admin in the list, so it is reached both by a
        // link and through the list.
        if (!admins.empty()) l->owner = admins.back();
        l->admins.set(admins);
        leagues.push_back(l);
    }
    auto db = open();
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(leagues)); }));
    // Restarted so that the loop below meets the admins in the order they were numbered. It
    // depends on visiting the leagues in the same order as above.
    nextAdmin = 1;
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        SCOPED_TRACE(lengths[i]);
        auto l = db.object<League>(static_cast<std::int64_t>(i + 1));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->nome(), "Lega " + std::string(i * 10, 'x'));
        EXPECT_EQ(l->alias(), i % 2 ? std::optional<std::string>("alias " + std::to_string(i)) : std::nullopt);
        EXPECT_EQ(l->score(), 0.1 * static_cast<double>(i));
        EXPECT_EQ(l->active(), i % 2 == 0);
        EXPECT_EQ(l->created(), fnd::Date::fromTimeIntervalSinceReferenceDate(1000.5 * static_cast<double>(i)));
        EXPECT_EQ(l->blob(), odb::Bytes(i * 3, static_cast<std::uint8_t>(i)));
        auto admins = l->admins();
        // Has to stop the test on a mismatch: the shared counter would be out of step for the
        // leagues that follow.
        ASSERT_EQ(admins.size(), lengths[i]);
        for (std::size_t k = 0; k < admins.size(); ++k) EXPECT_EQ(admins[k]->id(), nextAdmin++);
        // The first league has no admins, so it has no owner, and back() on its empty list would
        // be undefined.
        if (lengths[i]) {
            ASSERT_TRUE(l->owner());
            EXPECT_EQ(l->owner()->id(), admins.back()->id());
        } else {
            EXPECT_FALSE(l->owner());
        }
    }
}
