// Packed value lists and sets: kept in one column of their owner's row, they
// read back exactly as written through every way of reading an object, are
// compared whole when an object is written again, and a class that changes
// between packed and table-kept lists loses only those lists' values.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Fixtures.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/ObjectStore/ResetChangedClasses.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"

using namespace odbtest;

namespace {

// Has a packed property for each element type under test, plus a packed set, whose handling of
// repeats differs from a list's.
class PackedFigures : public odb::Model<PackedFigures> {
public:
    static constexpr const char* className = "PackedFigures";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text name{this, "name"};
    odb::ValueList<std::int64_t> counts{this, "counts", odb::packed};
    odb::ValueList<double> marks{this, "marks", odb::packed};
    odb::ValueList<std::string> notes{this, "notes", odb::packed};
    odb::ValueList<odb::Date> days{this, "days", odb::packed};
    odb::ValueList<odb::Bytes> blobs{this, "blobs", odb::packed};
    odb::ValueList<bool> flags{this, "flags", odb::packed};
    odb::ValueSet<std::int64_t> rounds{this, "rounds", odb::packed};
};

// The same class, its lists kept in tables (as a file written before packing holds them).
class TableFigures : public odb::Model<TableFigures> {
public:
    // The same stored name as the packed class, so opening one file with either schema makes the
    // database see one class that changed shape. The two must not be used on the same file under
    // one version.
    static constexpr const char* className = "PackedFigures";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::Text name{this, "name"};
    odb::ValueList<std::int64_t> counts{this, "counts"};
};

// Builds the same configuration for either shape of the class. Only the schema passed in and the
// version vary, so a failed open can be put down to one of those two.
odb::Configuration packedConfiguration(const std::filesystem::path& file, const odb::ObjectSchema& figures,
                                       std::uint64_t version = 1) {
    odb::Configuration c;
    c.path = file;
    c.schemaVersion = version;
    c.classes = {&Tag::schema(), &figures};
    return c;
}

// Includes both signs, neighbours such as 63 and 64 or -64 and -65, and the two ends of the 64-bit
// range, so that a change of encoded length or an overflow shows up.
const std::vector<std::int64_t> someCounts = {
    0, -1, 1, 63, 64, -64, -65, 1LL << 62, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
// Mixes whole numbers, which an encoding might shorten, with values that must not be rounded: the
// neighbour of 6.0 differs from it in the last bit only, and -0.0 equals 0.0 under == while having
// other bits.
const std::vector<double> someMarks = {6.5,
                                       6.0,
                                       0.0,
                                       -0.0,
                                       -3.0,
                                       1e300,
                                       std::nextafter(6.0, 7.0),
                                       9007199254740993.0,
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::denorm_min()};
// The length 3 is given because a plain literal would end at the embedded zero byte and leave just
// "a". The empty string and the 300-character one cover both ends of the length range.
const std::vector<std::string> someNotes = {"", "gol", std::string("a\0b", 3), "città 'citata'", std::string(300, 'x')};

// Gives a new unmanaged object on each call. Objects with the same id hold equal values, which
// lets tests write one again and expect no difference.
std::shared_ptr<PackedFigures> figures(std::int64_t id) {
    auto f = std::make_shared<PackedFigures>();
    f->id = id;
    f->name = "player " + std::to_string(id);
    f->counts.set(someCounts);
    f->marks.set(someMarks);
    f->notes.set(someNotes);
    f->days.set({odb::Date::fromTimeIntervalSinceReferenceDate(0.25), odb::Date::fromTimeIntervalSinceReferenceDate(-86400)});
    f->blobs.set({odb::Bytes{}, odb::Bytes{0, 255, 7}});
    f->flags.set({true, false, true});
    // Repeats are dropped and the first occurrence keeps its place: 3, 1, 3, 2, 1 becomes 3, 1, 2.
    f->rounds.set({3, 1, 3, 2, 1});
    return f;
}

// Doubles compared bit for bit (-0.0 and 0.0 differ).
std::vector<std::uint64_t> bitsOf(const std::vector<double>& values) {
    std::vector<std::uint64_t> out;
    for (double d : values) {
        std::uint64_t b = 0;
        // Copying the bytes is the well-defined way to see a double's representation; reading it
        // through an integer pointer would break the aliasing rules.
        std::memcpy(&b, &d, sizeof b);
        out.push_back(b);
    }
    return out;
}

// Expects the lists that figures() sets, which do not depend on the id, so it serves for any
// object made there. Callers add a SCOPED_TRACE to tell which way of reading failed.
void expectWrittenValues(const PackedFigures& f) {
    EXPECT_EQ(f.counts(), someCounts);
    EXPECT_EQ(bitsOf(f.marks()), bitsOf(someMarks));
    EXPECT_EQ(f.notes(), someNotes);
    // Stops the helper before the indexing below could run past the end; the caller goes on.
    ASSERT_EQ(f.days().size(), 2u);
    EXPECT_EQ(f.days()[0].timeIntervalSinceReferenceDate(), 0.25);
    EXPECT_EQ(f.days()[1].timeIntervalSinceReferenceDate(), -86400);
    EXPECT_EQ(f.blobs(), (std::vector<odb::Bytes>{odb::Bytes{}, odb::Bytes{0, 255, 7}}));
    EXPECT_EQ(f.flags(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(f.rounds(), (std::vector<std::int64_t>{3, 1, 2}));
}

class PackedListTest : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::enable(); }
    void TearDown() override { dispatch::TestMode::disable(); }
    // Each open and each raw query in a test uses this one path, so they all look at the same
    // file.
    std::filesystem::path file() const { return dir.path() / "packed.db"; }
    odb::Database open(const odb::ObjectSchema& schema = PackedFigures::schema(), std::uint64_t version = 1) {
        auto r = odb::Database::open(packedConfiguration(file(), schema, version));
        EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.error().localizedDescription() : "");
        return r.value();
    }
    // Runs SQL on a connection of its own, past the object layer, to show what is really in the
    // file. Columns are joined by "|", rows by ";" and NULL becomes "-", so a row of 0 and NULL
    // gives "0|-". An SQL error comes back as text starting with "error: ", while a statement
    // without rows, such as an UPDATE, gives an empty string.
    std::string query(const std::string& sql) {
        sqlite3* db = nullptr;
        std::string out;
        // Opened without the create flag, so a wrong path does not leave a new empty database
        // behind.
        if (sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            char* error = nullptr;
            sqlite3_exec(
                db, sql.c_str(),
                [](void* o, int n, char** v, char**) {
                    auto& text = *static_cast<std::string*>(o);
                    if (!text.empty()) text += ";";
                    for (int i = 0; i < n; ++i) text += (i ? "|" : "") + std::string(v[i] ? v[i] : "-");
                    // Zero tells SQLite to go on with the next row; any other value would abort
                    // the statement.
                    return 0;
                },
                &out, &error);
            // The message is copied into out before SQLite's buffer is freed on the next line.
            if (error) out = std::string("error: ") + error;
            sqlite3_free(error);
        }
        // SQLite can hand out a handle even when opening fails, so it is closed on both paths;
        // closing null does nothing.
        sqlite3_close(db);
        return out;
    }
    drovo::test::TempDir dir;
};

} // namespace

TEST_F(PackedListTest, ListsLiveInTheOwnersRowAndReadBackAsWrittenEveryWay) {
    {
        auto db = open();
        // Adds through the vector form, while the empty object below goes through the
        // single-object form, so both ways of adding are covered.
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector<std::shared_ptr<PackedFigures>>{figures(1), figures(2)})); }));
        auto empty = std::make_shared<PackedFigures>();
        empty->id = 3;
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(empty)); }));
    }
    // No table per list: one blob column each, empty for an empty list.
    EXPECT_EQ(query("SELECT count(*) FROM sqlite_master WHERE name LIKE 'PackedFigures.%'"), "0");
    EXPECT_EQ(query("SELECT typeof(counts), length(counts) > 0, typeof(rounds) FROM PackedFigures WHERE id = 1"), "blob|1|blob");
    // Zero lengths also show that an empty list is stored as an empty blob and not as NULL, which
    // would print as "-".
    EXPECT_EQ(query("SELECT length(counts), length(notes) FROM PackedFigures WHERE id = 3"), "0|0");

    auto db = open(); // a new handle, so everything below comes from the file
    {
        SCOPED_TRACE("by key");
        expectWrittenValues(*db.object<PackedFigures>(1));
    }
    {
        SCOPED_TRACE("through a result's blocks");
        auto all = db.objects<PackedFigures>();
        ASSERT_EQ(all.size(), 3u);
        for (std::size_t i = 0; i < 2; ++i) expectWrittenValues(*all[i]);
        EXPECT_TRUE(all[2]->counts().empty());
        EXPECT_TRUE(all[2]->rounds().empty());
        // The size is asked of the property itself here, not of a vector read from it, and must
        // give the same number.
        EXPECT_EQ(all[0]->counts.size(), someCounts.size());
    }
    {
        SCOPED_TRACE("frozen and detached copies");
        auto stored = db.object<PackedFigures>(2);
        expectWrittenValues(*stored->frozenCopy());
        auto copy = stored->detachedCopy();
        // The detached copy no longer belongs to the database, so its lists have to be held in the
        // copy itself.
        EXPECT_FALSE(copy->isManaged());
        expectWrittenValues(*copy);
    }
}

// The blob is the canonical form byte for byte (files written before compare
// with it by IS NOT), also where a long text outgrows the room made for numbers.
TEST_F(PackedListTest, TheStoredBlobIsTheCanonicalFormByteForByte) {
    // The expected bytes are spelled out as literals. A change of format made to both writing and
    // reading would still pass the round-trip tests, but not this one.
    auto f = std::make_shared<PackedFigures>();
    f->id = 1;
    f->counts.set({0, -1, 64, std::int64_t{1} << 62});
    f->marks.set({6.5, 6.0, -0.0, -2.0});
    f->notes.set({"", std::string(300, 'x'), "ab"});
    f->flags.set({true, false});
    {
        auto db = open();
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector<std::shared_ptr<PackedFigures>>{f})); }));
    }
    std::string x300;
    // Each 'x' is the byte 78 in hex, so this builds 600 digits for the 300 characters.
    for (int i = 0; i < 300; ++i) x300 += "78";
    EXPECT_EQ(query("SELECT hex(counts) FROM PackedFigures"), "01030003010380010380808080808080808001");
    EXPECT_EQ(query("SELECT hex(marks) FROM PackedFigures"), "01050000000000001A40040C0500000000000000800403");
    EXPECT_EQ(query("SELECT hex(notes) FROM PackedFigures"), "010600" + std::string("06AC02") + x300 + "06026162");
    EXPECT_EQ(query("SELECT hex(flags) FROM PackedFigures"), "010201");
}

// A list given in its stored form reads, copies and stores as the same list set
// element by element; only packed value lists take it.
TEST_F(PackedListTest, AListGivenInItsStoredFormIsTheListItHolds) {
    const std::vector<double> marks = {6.5, 6.0, -0.0, 1e300, -2.0, 9007199254740993.0};
    // Called on the spot to build the object. It returns a value, so the checks inside are EXPECT:
    // the ASSERT macros need a function returning void.
    auto built = [&] {
        odb::PackedList counts(2), marksForm;
        for (auto c : someCounts) counts.append(c);
        for (auto m : marks) marksForm.append(m);
        auto f = std::make_shared<PackedFigures>();
        f->id = 1;
        // setPackedList addresses a property by its position in the schema, so the name is looked
        // up first; a name the schema lacks must not be passed, as the result is dereferenced
        // unchecked.
        auto at = [&](const char* name) { return *PackedFigures::schema().indexOf(name); };
        EXPECT_TRUE(f->setPackedList(at("counts"), std::move(counts)));
        EXPECT_TRUE(f->setPackedList(at("marks"), std::move(marksForm)));
        EXPECT_TRUE(f->setPackedList(at("flags"), odb::PackedList()));
        EXPECT_FALSE(f->setPackedList(at("rounds"), odb::PackedList())) << "a set drops repeats: not taken as it is";
        // A plain text property is refused in the same way: the call returns false.
        EXPECT_FALSE(f->setPackedList(at("name"), odb::PackedList()));
        return f;
    }();
    EXPECT_EQ(built->counts(), someCounts);
    EXPECT_EQ(bitsOf(built->marks()), bitsOf(marks));
    EXPECT_TRUE(built->flags().empty());
    EXPECT_EQ(built->detachedCopy()->counts(), someCounts);
    EXPECT_EQ(built->frozenCopy()->counts(), someCounts);

    // The counterpart with equal counts and marks, set element by element, to be compared with the
    // other object once both are stored.
    auto listed = std::make_shared<PackedFigures>();
    listed->id = 2;
    listed->counts.set(someCounts);
    listed->marks.set(marks);
    {
        auto db = open();
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector<std::shared_ptr<PackedFigures>>{built, listed})); }));
        EXPECT_EQ(built->counts(), someCounts) << "read from its row now";
        // Written again as it is: nothing differs, nothing is written.
        auto again = std::make_shared<PackedFigures>();
        // Takes the key of the stored object, with counts in stored form and marks set as a
        // vector. Its remaining properties keep their defaults, as they did in the object stored
        // under this key, so the full update finds no difference.
        again->id = 2;
        odb::PackedList counts;
        for (auto c : someCounts) counts.append(c);
        ASSERT_TRUE(again->setPackedList(*PackedFigures::schema().indexOf("counts"), std::move(counts)));
        again->marks.set(marks);
        // The counter is read before and after and the two are subtracted, so pages written
        // earlier on this thread do not count.
        const auto before = odb::WriteCounting::thisThread();
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(again, odb::UpdatePolicy::all)); }));
        EXPECT_EQ((odb::WriteCounting::thisThread() - before).pages, 0u);
        // A stored object takes the list it holds.
        auto stored = db.object<PackedFigures>(1);
        odb::PackedList one;
        one.append(std::int64_t{42});
        ASSERT_TRUE(
            db.write([&] { ASSERT_TRUE(stored->setPackedList(*PackedFigures::schema().indexOf("counts"), std::move(one))); }));
        EXPECT_EQ(stored->counts(), (std::vector<std::int64_t>{42}));
    }
    // One distinct blob over two rows: both ways of giving the list stored the same bytes.
    EXPECT_EQ(query("SELECT count(DISTINCT hex(marks)), count(*) FROM PackedFigures"), "1|2");
    // The new list has replaced the ten earlier values; it was not appended to them.
    EXPECT_EQ(query("SELECT hex(counts) FROM PackedFigures WHERE id = 1"), "010354");
    EXPECT_EQ(query("SELECT length(flags) FROM PackedFigures WHERE id = 1"), "0");
    auto db = open();
    EXPECT_EQ(db.object<PackedFigures>(2)->counts(), someCounts);
    EXPECT_EQ(bitsOf(db.object<PackedFigures>(1)->marks()), bitsOf(marks));
}

TEST_F(PackedListTest, WritingAnObjectAgainComparesItsListsWhole) {
    auto db = open();
    ASSERT_TRUE(db.write([&] { db.add(std::vector<std::shared_ptr<PackedFigures>>{figures(1), figures(2)}); }));
    // Runs one write and returns what it alone added to this thread's write counts, so the checks
    // below can tell a commit that wrote nothing from one that did.
    auto commit = [&](const std::function<void()>& block) {
        const auto before = odb::WriteCounting::thisThread();
        EXPECT_TRUE(db.write(block));
        return odb::WriteCounting::thisThread() - before;
    };
    std::vector<odb::ObjectChange> changes;
    auto token = db.object<PackedFigures>(2)->observe([&](const odb::ObjectChange& c) { changes.push_back(c); });
    dispatch::TestMode::runUntilIdle();
    // Deliveries caused by observing are drained first and taken as the baseline.
    const auto initial = changes.size();

    // Equal lists: nothing is written, no one is told.
    auto same = commit([&] { db.replaceAll(PackedFigures::className, {figures(1), figures(2)}); });
    EXPECT_EQ(same.pages, 0u);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(changes.size(), initial);

    struct Case {
        const char* what;
        std::function<void(PackedFigures&)> change;
        std::function<void(const PackedFigures&)> check;
    };
    // Each case changes one list of a fresh object and then checks the stored result. The zero
    // case looks at the sign bit because == cannot tell 0.0 from -0.0.
    const std::vector<Case> cases = {
        {"one element",
         [](PackedFigures& f) {
             f.marks.set({6.5, 7.0});
         },
         [](const PackedFigures& f) {
             EXPECT_EQ(f.marks(), (std::vector<double>{6.5, 7.0}));
         }},
        {"sign of a zero", [](PackedFigures& f) { f.marks.set({0.0}); },
         [](const PackedFigures& f) { EXPECT_FALSE(std::signbit(f.marks().at(0))); }},
        {"emptied", [](PackedFigures& f) { f.notes.clear(); }, [](const PackedFigures& f) { EXPECT_TRUE(f.notes().empty()); }},
        {"appended", [](PackedFigures& f) { f.counts.append(5); },
         [](const PackedFigures& f) { EXPECT_EQ(f.counts().back(), 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = changes.size();
        auto changed = figures(2);
        c.change(*changed);
        // Object 1 is passed with equal values, so just object 2 differs; the check further down
        // confirms that object 1 still reads as written.
        auto written = commit([&] { db.replaceAll(PackedFigures::className, {figures(1), changed}); });
        EXPECT_GT(written.pages, 0u);
        dispatch::TestMode::runUntilIdle();
        // However many elements differ, the observer hears of one change per commit.
        EXPECT_EQ(changes.size(), before + 1);
        c.check(*db.object<PackedFigures>(2));
        expectWrittenValues(*db.object<PackedFigures>(1));
        // Puts object 2 back to its usual values for the next case. The drain after it keeps this
        // write's own notification out of the next case's count.
        ASSERT_TRUE(db.write([&] { db.add(figures(2), odb::UpdatePolicy::all); }));
        dispatch::TestMode::runUntilIdle();
    }

    // Setting a stored object's list writes the column; a set still drops repeats.
    auto stored = db.object<PackedFigures>(1);
    ASSERT_TRUE(db.write([&] {
        ASSERT_TRUE(stored->rounds.set({9, 9, 8}));
        ASSERT_TRUE(stored->counts.append(-7));
    }));
    auto again = open().object<PackedFigures>(1);
    EXPECT_EQ(again->rounds(), (std::vector<std::int64_t>{9, 8}));
    EXPECT_EQ(again->counts().back(), -7);
    // The ten original values and the appended -7 make eleven, so the append kept what was there.
    EXPECT_EQ(again->counts().size(), someCounts.size() + 1);
}

// Each step on a thread of its own: a thread keeps its open handle per file, in the shape it opened.
TEST_F(PackedListTest, AClassThatChangesItsListsStorageKeepsItsOtherValues) {
    // Joins before returning, so the steps run strictly one after another and each finds the file
    // as the previous one left it.
    auto onThread = [](const std::function<void()>& step) { std::thread(step).join(); };
    // A file written with the lists in tables.
    onThread([&] {
        auto r = odb::Database::open(packedConfiguration(file(), TableFigures::schema()));
        ASSERT_TRUE(r.isSuccess());
        auto db = r.value();
        auto old = std::make_shared<TableFigures>();
        old->id = 1;
        old->name = "kept";
        // Kept in a table of its own, one row per element, which is why the raw count below is 2.
        old->counts.set({4, 5});
        ASSERT_TRUE(db.write([&] { db.add(old); }));
    });
    // Without a new version the change is refused; the file is left as it was.
    onThread([&] {
        // The version is still the default 1 that the file was written with; only the shape
        // differs.
        auto refused = odb::Database::open(packedConfiguration(file(), PackedFigures::schema()));
        ASSERT_TRUE(refused.isFailure());
        EXPECT_EQ(refused.error().code(), static_cast<long>(odb::ErrorCode::schemaMismatch));
    });
    EXPECT_EQ(query("SELECT count(*) FROM \"PackedFigures.counts\""), "2");

    // With one, the list's values go (they cannot be kept in the new shape) and the rest stays.
    onThread([&] {
        auto db = open(PackedFigures::schema(), 2);
        auto f = db.object<PackedFigures>(1);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->name(), "kept");
        EXPECT_TRUE(f->counts().empty());
        // Writing to the emptied list shows that the new column is usable; the next step reads the
        // value back on another thread.
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(f->counts.set({6})); }));
    });
    onThread(
        [&] { EXPECT_EQ(open(PackedFigures::schema(), 2).object<PackedFigures>(1)->counts(), (std::vector<std::int64_t>{6})); });
    // The old list table is gone as well, not just ignored.
    EXPECT_EQ(query("SELECT count(*) FROM sqlite_master WHERE name = 'PackedFigures.counts'"), "0");

    // And back: a cache's class is emptied and made anew in its old shape.
    onThread([&] {
        std::vector<std::string> reset;
        // The version stays at 2 while the shape goes back, a mismatch that a plain open refuses.
        // This function empties the changed class instead and reports its name through the second
        // argument.
        auto back = odb::openResettingChangedClasses(packedConfiguration(file(), TableFigures::schema(), 2), &reset);
        ASSERT_TRUE(back.isSuccess());
        EXPECT_EQ(reset, (std::vector<std::string>{"PackedFigures"}));
        EXPECT_EQ(back.value().objects<TableFigures>().size(), 0u);
    });
    // A count of 0 also shows that the table exists again: a missing one would give an "error: "
    // text.
    EXPECT_EQ(query("SELECT count(*) FROM \"PackedFigures.counts\""), "0");
}

TEST_F(PackedListTest, AQueryCannotCompareAPackedListAndADamagedBlobReadsWhatItCan) {
    auto db = open();
    ASSERT_TRUE(db.write([&] { db.add(figures(1)); }));
    // A packed list is a single blob to SQL, so a comparison with one element is refused when the
    // filter is made, not answered with wrong rows.
    EXPECT_TRUE(db.objects<PackedFigures>().filter("counts == 1").isFailure());

    // The blob cut inside its third element: the first two are read.
    ASSERT_EQ(query("UPDATE PackedFigures SET counts = substr(counts, 1, 1 + 2 * 2 + 1) WHERE id = 1"), "");
    // The cut kept 1 + 2 * 2 + 1 = 6 bytes: a leading byte, two elements of two bytes each (0 and
    // -1) and the first byte of the third. The incomplete element is dropped and reading does not
    // fail.
    EXPECT_EQ(open().object<PackedFigures>(1)->counts(), (std::vector<std::int64_t>{0, -1}));
    // A blob of no known form reads as an empty list.
    ASSERT_EQ(query("UPDATE PackedFigures SET counts = X'FF0102' WHERE id = 1"), "");
    EXPECT_TRUE(open().object<PackedFigures>(1)->counts().empty());
}
