/*
 * Exercises the object database from schema to file: opening, reading and writing objects,
 * replacing, deleting, failing on request, and taking detached or frozen copies. Most tests open a
 * file in a temporary folder, change it inside a write and read the objects back, and some then
 * query the file through a plain SQLite connection to check what was really stored. Open handles
 * are kept per thread, so tests that need a truly new opening do it on a thread of their own.
 * Injected failures are state shared between tests and are cleared before each fixture test. The
 * schema and setter tests need no database at all.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <thread>

#include "Fixtures.hpp"

using namespace odbtest;

namespace {

// Gives each test a temporary folder and a short way to open a database in it. GoogleTest makes a
// new fixture per test, so no test sees another's file.
class DatabaseTest : public ::testing::Test {
protected:
    // An injected failure waits for the next open or commit. One armed by an earlier test and
    // never used up would otherwise strike here.
    void SetUp() override { odb::FaultInjection::reset(); }
    // The data folder doesn't exist at first, so the first open has to create it along with the
    // file.
    std::filesystem::path file() const { return dir.path() / "data" / "default.db"; }
    odb::Database open(std::uint64_t version = 1) {
        auto r = odb::Database::open(configAt(file(), version));
        EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.error().localizedDescription() : "");
        return r.value();
    }
    drovo::test::TempDir dir;
};

// Reads the file with a read-only connection of its own, so it sees committed data as any other
// SQLite program would. Each row becomes one string with its columns joined by a bar and NULL
// spelled out. If the file can't be opened the result is empty, which fails any comparison with
// expected rows.
std::vector<std::string> sqliteRows(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int n, char** values, char**) {
                std::string row;
                for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                // Any other value would make sqlite3_exec stop after this row.
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace

TEST(ObjectSchemaTest, MembersDescribeTheClassInDeclarationOrder) {
    const auto& s = League::schema();
    // An ASSERT, because the checks below index into the list and use the properties found by
    // name.
    ASSERT_EQ(s.properties().size(), 12u);
    EXPECT_EQ(s.properties()[0].name, "id");
    EXPECT_TRUE(s.properties()[0].primaryKey);
    EXPECT_EQ(s.property("alias")->optional, true);
    EXPECT_EQ(s.property("admins")->type, odb::PropertyType::objectList);
    EXPECT_EQ(s.property("admins")->objectClass, "Admin");
    EXPECT_EQ(s.property("topics")->elementType, odb::PropertyType::text);
    // The default declared on the member is part of the schema too, and a new Tag below starts
    // with the same value.
    EXPECT_EQ(Tag::schema().property("weight")->initialValue(), odb::PropertyValue(1));
    EXPECT_EQ(Admin::schema().property("leagues")->type, odb::PropertyType::inverse);
    // A class without a key answers with a null pointer, so callers have to test for it.
    EXPECT_EQ(Tag::schema().primaryKey(), nullptr);
    // New instances start at the declared defaults.
    Tag t;
    EXPECT_EQ(t.weight(), 1);
    EXPECT_EQ(t.name(), "");
}

TEST_F(DatabaseTest, FileIsPrivateWalAndInspectable) {
    auto db = open();
    ASSERT_TRUE(db.write([&] { db.add(makeLeague(1, "Serie")); }));
    struct stat st {};
    ASSERT_EQ(::stat(file().parent_path().c_str(), &st), 0);
    // The mask keeps the nine permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // WAL mode is recorded in the file itself, which is why a separate connection reports it as
    // well.
    EXPECT_EQ(sqliteRows(file(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // A real that was never set is stored as 0.0 and a false boolean as 0, so the columns are
    // readable without the store.
    EXPECT_EQ(sqliteRows(file(), "SELECT id, nome, score, active FROM League"), std::vector<std::string>{"1|Serie|0.0|0"});
    // Every list or set has a table of its own named class.property. The single link to the owner
    // has none.
    auto tables = sqliteRows(file(), "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE 'League%' ORDER BY name");
    EXPECT_EQ(tables, (std::vector<std::string>{"League", "League.admins", "League.managers", "League.tags", "League.topics"}));
}

namespace {
// Keeps the sticky bit as well as the permissions, since one test checks for 01777. A path that
// can't be read gives 0, which matches none of the expected modes.
unsigned databaseTestMode(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
} // namespace

// Every file written so far holds each class's field table in this form, and an
// open compares it byte for byte: a different text would make every existing
// file look changed without a new schema version.
TEST_F(DatabaseTest, EachClassesFieldTableIsStoredInItsFixedText) {
    // Built by hand and not from a model class, to cover what Admin lacks: a text key, an optional
    // indexed integer, an owned link and a value set. The configuration keeps a pointer to it, so
    // it must outlive both openings.
    const odb::ObjectSchema notes(
        "Notes", {odb::Property::text("id").asPrimaryKey(), odb::Property::integer("rank", true).asIndexed(),
                  odb::Property::link("note", "Tag").asOwned(), odb::Property::set("days", odb::PropertyType::integer)});
    auto config = configAt(file());
    config.classes.push_back(&notes);
    ASSERT_TRUE(odb::Database::open(config).isSuccess());
    const auto rows = sqliteRows(file(), "SELECT name, schema FROM _odb_classes WHERE name IN ('Admin', 'Notes') ORDER BY name");
    // Details that have to stay as they are: the fields of each entry are in alphabetical order,
    // elementType reads integer even where it has no meaning, as for a text, a link is marked
    // optional without being declared so, and owned is written for the owned link alone. Adding a
    // field such as "owned":false to the other entries would already change the text of every
    // class.
    EXPECT_EQ(rows,
              (std::vector<std::string>{
                  R"(Admin|[{"elementType":"integer","indexed":false,"name":"id","objectClass":"","optional":false,)"
                  R"("originProperty":"","primaryKey":true,"type":"integer"},{"elementType":"integer","indexed":false,)"
                  R"("name":"nome","objectClass":"","optional":false,"originProperty":"","primaryKey":false,"type":"text"},)"
                  R"({"elementType":"integer","indexed":false,"name":"tipo","objectClass":"","optional":false,)"
                  R"("originProperty":"","primaryKey":false,"type":"integer"},{"elementType":"integer","indexed":false,)"
                  R"("name":"leagues","objectClass":"League","optional":false,"originProperty":"admins","primaryKey":false,)"
                  R"("type":"inverse"}])",
                  R"(Notes|[{"elementType":"integer","indexed":false,"name":"id","objectClass":"","optional":false,)"
                  R"("originProperty":"","primaryKey":true,"type":"text"},{"elementType":"integer","indexed":true,)"
                  R"("name":"rank","objectClass":"","optional":true,"originProperty":"","primaryKey":false,"type":"integer"},)"
                  R"({"elementType":"integer","indexed":false,"name":"note","objectClass":"Tag","optional":true,)"
                  R"("originProperty":"","owned":true,"primaryKey":false,"type":"link"},{"elementType":"integer",)"
                  R"("indexed":false,"name":"days","objectClass":"","optional":false,"originProperty":"","primaryKey":false,)"
                  R"("type":"valueSet"}])"}));
    // Opened again, the file's tables are current: nothing is migrated or reset.
    EXPECT_TRUE(odb::Database::open(config).isSuccess());
}

TEST_F(DatabaseTest, AnExistingFolderAndFilesOpenToOthersAreMadePrivateOnOpen) {
    // Handles stay open per thread: each opening here runs on a thread of its own.
    std::thread([&] { ASSERT_TRUE(open().write([&] {})); }).join();
    // A second connection keeps the WAL and its index in place.
    sqlite3* other = nullptr;
    // SQLite normally removes the -wal and -shm files when the last connection closes, so this one
    // stays open until the modes have been checked.
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Opening is lazy in SQLite; a first read makes the connection really use the file and its
    // WAL.
    ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM League", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::filesystem::path wal = file().string() + "-wal", shm = file().string() + "-shm";
    ASSERT_TRUE(std::filesystem::exists(wal));
    ASSERT_TRUE(std::filesystem::exists(shm));
    ::chmod(file().parent_path().c_str(), 0755);
    // Loosens all three files, because the WAL can hold the same data as the database and the next
    // open has to tighten each of them.
    for (const auto& f : {file(), wal, shm}) ::chmod(f.c_str(), 0644);

    // On this thread a kept handle might be returned without a new opening, so a new thread does
    // it.
    std::thread([&] { open(); }).join();
    EXPECT_EQ(databaseTestMode(file().parent_path()), 0700u);
    EXPECT_EQ(databaseTestMode(file()), 0600u);
    EXPECT_EQ(databaseTestMode(wal), 0600u);
    EXPECT_EQ(databaseTestMode(shm), 0600u);
    // Closed after the checks, since the side files could vanish with the last connection.
    sqlite3_close(other);

    // A folder that others keep files in too (sticky, as /tmp is) is not the database's to close.
    auto shared = dir.path() / "shared";
    // The mode given at creation is reduced by the umask, so chmod sets the exact bits, sticky one
    // included, afterwards.
    std::filesystem::create_directories(shared);
    ::chmod(shared.c_str(), 01777);
    std::thread([&] { EXPECT_TRUE(odb::Database::open(configAt(shared / "in-shared.db")).isSuccess()); }).join();
    // The folder keeps its mode while the database file inside it is still made private.
    EXPECT_EQ(databaseTestMode(shared), 01777u);
    EXPECT_EQ(databaseTestMode(shared / "in-shared.db"), 0600u);
}

TEST_F(DatabaseTest, TypedAndByNameAccessRoundTrip) {
    auto db = open();
    auto l = makeLeague(7, "Amici");
    l->alias = std::string("A");
    l->score = 2.5;
    l->active = true;
    l->created = fnd::Date::fromTimeIntervalSinceReferenceDate(123.25);
    // Holds a zero byte and the highest byte value, so a blob treated as text ending at zero would
    // come back short.
    l->blob = odb::Bytes{1, 2, 0, 255};
    // Lists keep the order given and sets drop repeats: managers come back as 3, 1, 2, while the
    // topics b, a, b come back as b, a.
    l->managers.set({3, 1, 2});
    l->topics.set({"b", "a", "b"});
    ASSERT_TRUE(db.write([&] { EXPECT_TRUE(db.add(l)); }));
    EXPECT_TRUE(l->isManaged());
    auto back = db.object<League>(7);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nome(), "Amici");
    EXPECT_EQ(back->alias(), std::optional<std::string>("A"));
    EXPECT_DOUBLE_EQ(back->score(), 2.5);
    EXPECT_TRUE(back->active());
    EXPECT_EQ(back->created().timeIntervalSinceReferenceDate(), 123.25);
    // On disk a date is a REAL of seconds since 2001-01-01.
    EXPECT_EQ(sqliteRows(file(), "SELECT typeof(created), created FROM League WHERE id = 7"),
              std::vector<std::string>{"real|123.25"});
    EXPECT_EQ(back->blob(), (odb::Bytes{1, 2, 0, 255}));
    EXPECT_EQ(back->managers(), (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_EQ(back->topics(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(back->get("nome"), odb::PropertyValue("Amici"));
    // An unknown name reads as null and raises no error.
    EXPECT_TRUE(back->get("nope").isNull());

    // Writes need a transaction; wrong types and a new primary key are refused,
    // and the refusal fails the write it was part of.
    EXPECT_FALSE(back->nome.set("x"));
    // A number for a text, a boolean for an optional text, and a new value for the key. Each
    // breaks a different rule but ends in the same error code.
    const std::vector<std::function<fnd::VoidResult()>> refusals = {
        [&] { return back->set("nome", 5); },
        [&] { return back->set("alias", odb::PropertyValue(true)); },
        [&] { return back->set("id", 8); },
    };
    // Every refusal runs in a write of its own, after a change that is valid. The refused set must
    // take that valid change down with it, so the name is still Amici afterwards even though
    // setting it to Lost succeeded.
    for (const auto& refusal : refusals) {
        fnd::VoidResult refused = fnd::Unit{};
        auto written = db.write([&] {
            EXPECT_TRUE(back->set("nome", "Lost"));
            refused = refusal();
        });
        ASSERT_TRUE(refused.isFailure());
        EXPECT_EQ(refused.error().code(), static_cast<long>(odb::ErrorCode::wrongObject));
        ASSERT_TRUE(written.isFailure());
        // The write reports the error of the refused set itself and not a general one of its own.
        EXPECT_EQ(written.error(), refused.error());
        EXPECT_EQ(back->nome(), "Amici");
    }
    // The same work with explicit begin and commit, where several calls share one transaction.
    ASSERT_TRUE(db.beginWrite());
    EXPECT_TRUE(db.isInWriteTransaction());
    EXPECT_TRUE(back->set("nome", "Nuovo"));
    // Null is accepted here because alias is optional.
    EXPECT_TRUE(back->set("alias", nullptr));
    EXPECT_TRUE(back->set("id", 7)); // the key it has is no change
    ASSERT_TRUE(db.commitWrite());
    EXPECT_EQ(db.object<League>(7)->nome(), "Nuovo");
    EXPECT_EQ(db.object<League>(7)->alias(), std::nullopt);
}

TEST_F(DatabaseTest, AddOrReplaceOverwritesEveryPropertyAndReplacesNestedLists) {
    auto db = open();
    auto first = makeLeague(1, "Prima");
    first->alias = std::string("old");
    first->admins.set({makeAdmin(10, "Anna"), makeAdmin(11, "Bruno")});
    first->managers.set({1, 2, 3});
    ASSERT_TRUE(db.write([&] { db.add(first); }));

    // Has the same key but never sets an alias. Adding it replaces the whole record and doesn't
    // merge, so the old alias is cleared below.
    auto second = makeLeague(1, "Seconda");
    second->admins.set({makeAdmin(12, "Carla")});
    second->managers.set({9});
    ASSERT_TRUE(db.write([&] { db.add(second); }));

    ASSERT_EQ(db.objects<League>().size(), 1u);
    auto l = db.object<League>(1);
    EXPECT_EQ(l->nome(), "Seconda");
    EXPECT_EQ(l->alias(), std::nullopt);
    ASSERT_EQ(l->admins.size(), 1u);
    EXPECT_EQ(l->admins[0]->nome(), "Carla");
    EXPECT_EQ(l->managers(), std::vector<std::int64_t>{9});
    // Nested objects with a key are records of their own, found by key.
    EXPECT_EQ(db.objects<Admin>().size(), 3u);
    auto shared = makeLeague(2, "Altra");
    // Carries key 12 with a new name. The admin record is shared, so saving it through league 2
    // also changes what league 1 shows.
    shared->admins.set({makeAdmin(12, "Carla B.")});
    ASSERT_TRUE(db.write([&] { db.add(shared); }));
    EXPECT_EQ(db.objects<Admin>().size(), 3u);
    EXPECT_EQ(db.object<League>(1)->admins[0]->nome(), "Carla B.");
}

TEST_F(DatabaseTest, ReplacedChildWithoutPrimaryKeyIsOrphanedNotDeleted) {
    auto db = open();
    auto l = makeLeague(1, "L");
    auto tag = std::make_shared<Tag>();
    tag->name = "vecchio";
    l->tags.append(tag);
    ASSERT_TRUE(db.write([&] { db.add(l); }));
    auto replacement = makeLeague(1, "L");
    auto newTag = std::make_shared<Tag>();
    newTag->name = "nuovo";
    replacement->tags.append(newTag);
    ASSERT_TRUE(db.write([&] { db.add(replacement); }));

    // Both tags are still stored; sorting by name puts nuovo before vecchio and makes the indexes
    // below certain.
    auto tags = db.objects<Tag>().sorted("name");
    ASSERT_TRUE(tags);
    ASSERT_EQ(tags.value().size(), 2u);
    EXPECT_EQ(tags.value()[0]->name(), "nuovo");
    EXPECT_EQ(tags.value()[1]->name(), "vecchio");
    // The league itself holds just the new tag; the old one has merely lost its place in the list.
    auto stored = db.object<League>(1);
    ASSERT_EQ(stored->tags.size(), 1u);
    EXPECT_EQ(stored->tags[0]->name(), "nuovo");
}

TEST_F(DatabaseTest, DeleteOneResultOrAllAndInvalidatedState) {
    auto db = open();
    auto owner = makeAdmin(1, "Owner");
    ASSERT_TRUE(db.write([&] {
        // All four leagues link to the same admin, both as owner and in their list, so deleting
        // leagues and deleting the admin can be told apart.
        for (int i = 1; i <= 4; ++i) {
            auto l = makeLeague(i, "L" + std::to_string(i));
            l->owner = owner;
            l->admins.set({owner});
            db.add(l);
        }
    }));
    // Handles taken before the deletion, to see what becomes of an object someone still holds.
    auto held = db.object<League>(1);
    auto heldOwner = db.object<Admin>(1);
    ASSERT_TRUE(db.write([&] { EXPECT_TRUE(db.remove(held)); }));
    EXPECT_TRUE(held->isInvalidated());
    // Reading a deleted object by name gives null instead of failing.
    EXPECT_TRUE(held->get("nome").isNull());
    EXPECT_FALSE(heldOwner->isInvalidated());
    EXPECT_EQ(db.objects<League>().size(), 3u);

    // Leagues 2, 3 and 4 are left at this point; the filter takes 3 and 4, so league 2 remains for
    // the link checks below.
    auto some = db.objects<League>().filter("id >= 3");
    ASSERT_TRUE(some);
    ASSERT_TRUE(db.write([&] { EXPECT_TRUE(db.remove(some.value().untyped())); }));
    EXPECT_EQ(db.objects<League>().size(), 1u);

    // Deleting the link target leaves links empty and lists without it.
    ASSERT_TRUE(db.write([&] { EXPECT_TRUE(db.removeAll<Admin>()); }));
    EXPECT_TRUE(heldOwner->isInvalidated());
    auto last = db.object<League>(2);
    // No link may point at a deleted admin: the owner reads as null and the list shrinks to
    // nothing, with no empty entry left in it.
    EXPECT_EQ(last->owner(), nullptr);
    EXPECT_EQ(last->admins.size(), 0u);
    ASSERT_TRUE(db.write([&] { db.removeAll<League>(); }));
    EXPECT_TRUE(db.objects<League>().empty());
    EXPECT_FALSE(db.remove(last)); // outside a write transaction
}

TEST_F(DatabaseTest, FailedCommitLeavesLastCommittedState) {
    auto db = open();
    ASSERT_TRUE(db.write([&] { db.add(makeLeague(1, "Committed")); }));
    // Armed after the first write, which would otherwise use it up. The next commit fails although
    // both changes inside the write went through.
    odb::FaultInjection::failNextCommit();
    auto r = db.write([&] {
        db.object<League>(1)->nome = "Lost";
        db.add(makeLeague(2, "Lost too"));
    });
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().code(), static_cast<long>(odb::ErrorCode::injectedFailure));
    // A failed commit also ends the transaction, so beginWrite below can start a new one.
    EXPECT_FALSE(db.isInWriteTransaction());
    EXPECT_EQ(db.objects<League>().size(), 1u);
    EXPECT_EQ(db.object<League>(1)->nome(), "Committed");

    ASSERT_TRUE(db.beginWrite());
    // Assigning to a member of a managed object writes to the database at once, inside the open
    // transaction; cancelWrite then takes it back.
    db.object<League>(1)->nome = "Cancelled";
    db.cancelWrite();
    EXPECT_EQ(db.object<League>(1)->nome(), "Committed");
}

TEST_F(DatabaseTest, FailNextOpenFailsOnceThenOpens) {
    odb::FaultInjection::failNextOpen();
    auto r = odb::Database::open(configAt(file()));
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().domain(), odb::errorDomain);
    // The failure comes before anything is created, so the second try starts from nothing, and it
    // succeeds because the injected failure counts for one open.
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(odb::Database::open(configAt(file())).isSuccess());
}

TEST_F(DatabaseTest, ReopeningOnTheSameThreadGivesTheCachedHandle) {
    auto a = open();
    auto b = open();
    // Both handles share one implementation object, so a second open on the thread costs no new
    // connection and sees the same transaction state.
    EXPECT_EQ(a.impl(), b.impl());
    std::shared_ptr<odb::detail::DatabaseImpl> other;
    // Keeps the other thread's implementation alive after that thread has ended, so the comparison
    // is between two living objects and can't be misled by a reused address.
    std::thread([&] { other = odb::Database::open(configAt(file())).value().impl(); }).join();
    EXPECT_NE(other, a.impl());
}

TEST_F(DatabaseTest, DetachedCopiesAreDeepAndUnmanaged) {
    auto db = open();
    auto l = makeLeague(1, "L");
    l->admins.set({makeAdmin(5, "Eva")});
    l->owner = makeAdmin(6, "Franco");
    l->topics.set({"x"});
    ASSERT_TRUE(db.write([&] { db.add(l); }));
    auto stored = db.object<League>(1);
    // Copies the league together with the admins and the owner it links to. None of these copies
    // is tied to the database any more, so they can be changed below without a transaction and
    // without touching what is stored.
    auto copy = stored->detachedCopy();
    EXPECT_FALSE(copy->isManaged());
    ASSERT_EQ(copy->admins.size(), 1u);
    EXPECT_FALSE(copy->admins[0]->isManaged());
    EXPECT_EQ(copy->owner()->nome(), "Franco");
    EXPECT_EQ(copy->topics(), std::vector<std::string>{"x"});
    copy->nome = "changed";
    copy->admins[0]->nome = "changed";
    EXPECT_EQ(db.object<League>(1)->nome(), "L");
    EXPECT_EQ(db.object<Admin>(5)->nome(), "Eva");
    // Inverse links resolve on managed objects and are empty on detached ones.
    auto eva = db.object<Admin>(5);
    // The inverse list isn't stored: it is worked out from the leagues whose admins contain this
    // one, and so needs a managed object.
    ASSERT_EQ(eva->leagues.size(), 1u);
    EXPECT_EQ(eva->leagues()[0]->nome(), "L");
    EXPECT_TRUE(eva->detachedCopy()->leagues().empty());
    EXPECT_TRUE(odb::detached(std::vector<std::shared_ptr<League>>{}).empty());
    // A detached copy saves back as a replacement.
    ASSERT_TRUE(db.write([&] { db.add(copy); }));
    // The copy kept its key, so adding it replaces the stored league with the changed name.
    EXPECT_EQ(db.object<League>(1)->nome(), "changed");
}

TEST_F(DatabaseTest, DetachedCopyKeepsEveryLinkedObjectApart) {
    // Reading links makes fresh handles; a copy must never mistake one for
    // another that was already copied (one link and a list of the same class).
    auto db = open();
    auto l = makeLeague(1, "L");
    // The owner isn't one of the six admins, so an owner taken for a list entry, or the reverse,
    // shows in the names.
    l->owner = makeAdmin(10, "Owner");
    std::vector<std::shared_ptr<Admin>> admins;
    for (int i = 1; i <= 6; ++i) admins.push_back(makeAdmin(i, "Admin " + std::to_string(i)));
    l->admins.set(admins);
    ASSERT_TRUE(db.write([&] { db.add(l); }));
    // The memory of a released handle can be given to the next one, so a copy that went by address
    // could confuse the two on one run and not on another. Repeating makes such a mix-up more
    // likely to show.
    for (int round = 0; round < 3; ++round) {
        auto copy = db.object<League>(1)->detachedCopy();
        ASSERT_TRUE(copy->owner());
        EXPECT_EQ(copy->owner()->nome(), "Owner");
        std::vector<std::string> names;
        for (const auto& a : copy->admins()) names.push_back(a->nome());
        EXPECT_EQ(names, (std::vector<std::string>{"Admin 1", "Admin 2", "Admin 3", "Admin 4", "Admin 5", "Admin 6"}));
    }
}

TEST_F(DatabaseTest, FrozenCopyIsUnchangedByLaterWritesAndThawsToTheLiveObject) {
    auto db = open();
    auto l = makeLeague(1, "Before");
    l->admins.set({makeAdmin(5, "Eva")});
    ASSERT_TRUE(db.write([&] { db.add(l); }));
    auto frozen = db.object<League>(1)->frozenCopy();
    // Freezes the results as a whole: their number is fixed too, not just the values of the
    // objects in them.
    auto frozenAll = db.objects<League>().frozen();
    ASSERT_TRUE(db.write([&] {
        db.object<League>(1)->nome = "After";
        db.add(makeLeague(2, "Second"));
    }));
    EXPECT_TRUE(frozen->isFrozen());
    EXPECT_EQ(frozen->nome(), "Before");
    EXPECT_EQ(frozen->admins[0]->nome(), "Eva");
    // League 2 was added after the freeze, so the frozen results still count one while the thawed
    // ones below count two.
    EXPECT_EQ(frozenAll.size(), 1u);
    EXPECT_FALSE(frozen->nome.set("x"));
    // Readable on another thread.
    std::string seen;
    // Joined before seen is read, so the two threads never use the string at the same time.
    std::thread([&] { seen = frozen->nome() + "/" + frozenAll[0]->nome(); }).join();
    EXPECT_EQ(seen, "Before/Before");
    // Thawing looks up the current object and doesn't revive the old values, hence the name After.
    auto live = frozen->thawed();
    ASSERT_TRUE(live);
    EXPECT_FALSE(live->isFrozen());
    EXPECT_EQ(live->nome(), "After");
    EXPECT_EQ(frozenAll.thaw().size(), 2u);
    ASSERT_TRUE(db.write([&] { db.remove(live); }));
    // The record was deleted, so there is nothing live to return, yet the frozen copy can still be
    // asked.
    EXPECT_EQ(frozen->thawed(), nullptr);
}

TEST_F(DatabaseTest, CorruptFileFailsClearlyAndIsLeftAsItIs) {
    // Nothing has been opened yet, so the folder for the damaged file has to be made here.
    std::filesystem::create_directories(file().parent_path());
    { std::ofstream(file()) << "this is not a database, just some bytes of text long enough to have a header"; }
    auto before = std::filesystem::file_size(file());
    auto r = odb::Database::open(configAt(file()));
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().code(), static_cast<long>(odb::ErrorCode::corruptFile));
    EXPECT_FALSE(r.error().localizedDescription().empty());
    // Size and opening words together show that the file was neither reset nor written over, so
    // its content can still be examined or recovered.
    EXPECT_EQ(std::filesystem::file_size(file()), before);
    std::ifstream in(file());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(text.rfind("this is not a database", 0), 0u);
}

TEST(ObjectSetterTest, ValuesAreCheckedAndNormalisedForTheirProperty) {
    odb::ObjectSchema schema(
        "Sample",
        {odb::Property::integer("id").asPrimaryKey(), odb::Property::real("score"), odb::Property::text("note", true),
         odb::Property::values("votes", odb::PropertyType::real), odb::Property::set("codes", odb::PropertyType::integer)});
    // An object outside any database needs no write transaction, so the checks made by set can be
    // tested alone.
    odb::Object o(schema);
    // An integer given to a real is stored as a real, alone or in a list; null elements are allowed in lists.
    ASSERT_TRUE(o.set("score", 6));
    EXPECT_TRUE(o.get("score").isDouble());
    // The 6 is turned into 6.0 inside the list as well. Null is accepted as an element although
    // the property itself isn't optional.
    ASSERT_TRUE(o.set("votes", odb::PropertyValue::List{6, 6.5, nullptr}));
    auto votes = o.get("votes");
    ASSERT_EQ(votes.asList()->size(), 3u);
    EXPECT_TRUE((*votes.asList())[0].isDouble());
    EXPECT_TRUE((*votes.asList())[2].isNull());
    // A set keeps the first of equal values, in order.
    ASSERT_TRUE(o.set("codes", odb::PropertyValue::List{3, 1, 3, 2, 1}));
    EXPECT_EQ(o.get("codes"), odb::PropertyValue(odb::PropertyValue::List{3, 1, 2}));
    // Wrong values fail and leave the stored value as it was.
    struct Case {
        const char* name;
        odb::PropertyValue value;
        const char* message;
    };
    // The expected text is looked for inside the message, so entries ending in "takes a " leave
    // the rest of it open. In the first case the 6 is fine and "x" is not, and the whole list is
    // refused. In the last one 2.5 is refused for an integer: whole numbers are widened to reals,
    // but reals are not cut down to integers.
    for (const auto& c : std::vector<Case>{{"votes", odb::PropertyValue::List{6, "x"}, "Property votes takes a real, not \"x\""},
                                           {"votes", 6, "Property votes takes a list"},
                                           {"score", nullptr, "Property score is not optional"},
                                           {"id", "7", "Property id takes a "},
                                           {"codes", odb::PropertyValue::List{1, 2.5}, "Property codes takes a "}}) {
        auto r = o.set(c.name, c.value);
        ASSERT_TRUE(r.isFailure()) << c.name;
        EXPECT_NE(r.error().localizedDescription().find(c.message), std::string::npos) << r.error().localizedDescription();
    }
    // Votes still has its three elements and score its 6.0, so a refused list is not stored in
    // part.
    EXPECT_EQ(o.get("votes").asList()->size(), 3u);
    EXPECT_EQ(o.get("score"), odb::PropertyValue(6.0));
    ASSERT_TRUE(o.set("note", nullptr)) << "an optional takes null";
}
