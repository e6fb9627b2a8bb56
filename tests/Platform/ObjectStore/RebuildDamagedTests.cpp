// Opening a file that may be damaged: a file that is no database, is cut
// short, holds noise or is a folder is moved aside with its companions and a
// new one is made; a sound file, a missing one and a newer one stay as they are,
// unless the caller would rather start empty than be locked out.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "Fixtures.hpp"
#include "Platform/ObjectStore/RebuildDamaged.hpp"
#include "Platform/ObjectStore/ResetChangedClasses.hpp"

using namespace odbtest;
namespace fs = std::filesystem;

namespace {

// Many pages of leagues, written and closed on a thread of its own so no
// connection (nor a journal) stays open on the file.
void fillAndClose(const fs::path& file, int leagues = 3000) {
    std::thread([&] {
        auto db = odb::Database::open(configAt(file)).value();
        ASSERT_TRUE(db.write([&] {
            for (int i = 1; i <= leagues; ++i) ASSERT_TRUE(db.add(makeLeague(i, "lega numero " + std::to_string(i))));
        }));
    }).join();
}

std::size_t leagueCount(odb::Database& db) { return db.objects<League>().size(); }

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

const Damage damages[] = {
    {"cut in half",
     [](const fs::path& file) {
         fillAndClose(file);
         ASSERT_FALSE(fs::exists(file.string() + "-wal"));
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"random bytes",
     [](const fs::path& file) {
         std::mt19937 noise(7);
         std::string bytes(64 * 1024, '\0');
         for (auto& b : bytes) b = static_cast<char>(noise());
         writeBytes(file, bytes);
     }},
    {"noise after a sound header",
     [](const fs::path& file) {
         fillAndClose(file);
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(4096 * 3);
         for (int i = 0; i < 4096 * 4; ++i) f.put(static_cast<char>(0xA5));
     }},
    {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    {"another program's database",
     [](const fs::path& file) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (body TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
     }},
    {"a stale journal beside noise",
     [](const fs::path& file) {
         writeBytes(file, std::string(8192, 'x'));
         writeBytes(file.string() + "-wal", std::string(4096, 'w'));
         writeBytes(file.string() + "-shm", std::string(4096, 's'));
     }},
};

TEST(RebuildDamagedTest, ADamagedFileIsMovedAsideWithItsCompanionsAndANewOneWorks) {
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        drovo::test::TempDir dir;
        const auto file = dir.path() / "store.db";
        damage.apply(file);
        if (::testing::Test::HasFatalFailure()) return;
        const bool hadJournal = fs::exists(file.string() + "-wal");
        EXPECT_TRUE(odb::damageOfDatabaseFile(file).has_value() || std::string(damage.name) == "another program's database");

        std::optional<odb::MovedAside> aside;
        auto opened = odb::openRebuildingDamaged(configAt(file), &aside);
        ASSERT_TRUE(opened.isSuccess()) << opened.error().localizedDescription();
        ASSERT_TRUE(aside.has_value());
        EXPECT_FALSE(aside->reason.empty());
        EXPECT_EQ(aside->file.parent_path(), dir.path());
        EXPECT_EQ(aside->file.filename().string().rfind("store.db.damaged-", 0), 0u) << aside->file;
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside->file))) << "the damaged file is kept";
        if (hadJournal) {
            // The stale journal never meets the new file.
            std::ifstream journal(file.string() + "-wal", std::ios::binary);
            std::string start(4, '\0');
            journal.read(start.data(), 4);
            EXPECT_NE(start, "wwww");
        }

        auto db = opened.value();
        EXPECT_EQ(leagueCount(db), 0u) << "a new, empty file";
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(makeLeague(1, "nuova"))); }));
        EXPECT_EQ(leagueCount(db), 1u);
        EXPECT_TRUE(fs::is_regular_file(file));
        EXPECT_FALSE(odb::damageOfDatabaseFile(file).has_value());
    }
}

TEST(RebuildDamagedTest, SoundMissingAndNewerFilesAreNeverMoved) {
    drovo::test::TempDir dir;
    const auto sound = dir.path() / "sound.db";
    fillAndClose(sound, 50);
    const auto empty = dir.path() / "empty.db";
    writeBytes(empty, "");
    const auto newer = dir.path() / "newer.db";
    std::thread([&] { ASSERT_TRUE(odb::Database::open(configAt(newer, 5)).isSuccess()); }).join();
    struct Case {
        fs::path file;
        std::uint64_t version;
        bool opens;
        std::size_t leagues;
    } cases[] = {{sound, 1, true, 50}, {dir.path() / "missing.db", 1, true, 0}, {empty, 1, true, 0}, {newer, 1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        EXPECT_FALSE(odb::damageOfDatabaseFile(c.file).has_value());
        std::optional<odb::MovedAside> aside;
        auto opened = odb::openRebuildingDamaged(configAt(c.file, c.version), &aside);
        EXPECT_FALSE(aside.has_value());
        ASSERT_EQ(opened.isSuccess(), c.opens);
        if (c.opens) {
            auto db = opened.value();
            EXPECT_EQ(leagueCount(db), c.leagues);
        } else {
            EXPECT_EQ(opened.error().code(), static_cast<long>(odb::ErrorCode::newerSchema));
        }
    }
    std::size_t aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 0u);
}

TEST(RebuildDamagedTest, ALostTableIsDamageAndTheUnusableScopeAlsoSetsAsideANewerFileOrAFolderThatIsNot) {
    drovo::test::TempDir dir;
    const auto lost = dir.path() / "lost.db";
    fillAndClose(lost, 50);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(lost.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE \"League.admins\"", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    std::thread([&] {
        auto opened = odb::Database::open(configAt(lost));
        ASSERT_TRUE(opened.isFailure());
        EXPECT_EQ(opened.error().code(), static_cast<long>(odb::ErrorCode::corruptFile));
        EXPECT_NE(opened.error().localizedDescription().find("League.admins"), std::string::npos);
    }).join();
    const auto newer = dir.path() / "newer.db";
    std::thread([&] { ASSERT_TRUE(odb::Database::open(configAt(newer, 5)).isSuccess()); }).join();
    const auto sound = dir.path() / "sound.db";
    fillAndClose(sound, 50);
    writeBytes(dir.path() / "notAFolder", "x");
    struct Case {
        fs::path file;
        odb::RebuildScope scope;
        fs::path keptAs; // none: nothing moved
        std::size_t leagues;
    } cases[] = {
        {lost, odb::RebuildScope::damaged, lost, 0},
        {newer, odb::RebuildScope::unusable, newer, 0},
        {dir.path() / "notAFolder" / "inside.db", odb::RebuildScope::unusable, dir.path() / "notAFolder", 0},
        {sound, odb::RebuildScope::unusable, {}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::optional<odb::MovedAside> aside;
        auto opened = odb::openRebuildingDamaged(configAt(c.file), &aside, c.scope);
        ASSERT_TRUE(opened.isSuccess()) << opened.error().localizedDescription();
        auto db = opened.value();
        EXPECT_EQ(leagueCount(db), c.leagues);
        ASSERT_EQ(aside.has_value(), !c.keptAs.empty());
        if (!aside) continue;
        // Kept beside under a new name, never deleted.
        EXPECT_EQ(aside->file.parent_path(), c.keptAs.parent_path());
        EXPECT_EQ(aside->file.filename().string().rfind(c.keptAs.filename().string() + ".damaged-", 0), 0u);
        EXPECT_GT(fs::file_size(aside->file), 0u);
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(makeLeague(1, "nuova"))); }));
    }
}

TEST(RebuildDamagedTest, AHandleThisThreadHeldOnTheDamagedFileIsNotReused) {
    drovo::test::TempDir dir;
    const auto file = dir.path() / "held.db";
    auto first = odb::Database::open(configAt(file));
    ASSERT_TRUE(first.isSuccess());
    ASSERT_TRUE(first.value().write([&] { ASSERT_TRUE(first.value().add(makeLeague(1, "vecchia"))); }));
    // Damaged under the open handle, as another process might, once the
    // journal is folded into the file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(0);
    f << std::string(100, 'z');
    f.close();
    std::optional<odb::MovedAside> aside;
    auto opened = odb::openRebuildingDamaged(configAt(file), &aside);
    ASSERT_TRUE(opened.isSuccess()) << opened.error().localizedDescription();
    ASSERT_TRUE(aside.has_value());
    auto db = opened.value();
    EXPECT_EQ(leagueCount(db), 0u);
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(makeLeague(2, "nuova"))); }));
}

} // namespace

namespace {

void execOn(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string said = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << said;
}

} // namespace

// A table that lost, renamed or gained a column behind the program's back
// (its stored schema still says otherwise) fails every read of its class: the
// opening refuses it as a changed class, and the resetting opening empties and
// remakes that class alone.
TEST(RebuildDamagedTest, ATableWhoseColumnsChangedBehindTheProgramIsAChangedClass) {
    for (const char* sql :
         {"ALTER TABLE \"Admin\" DROP COLUMN \"tipo\"", "ALTER TABLE \"Admin\" RENAME COLUMN \"nome\" TO \"name\"",
          "ALTER TABLE \"Admin\" ADD COLUMN \"extra\" TEXT"}) {
        SCOPED_TRACE(sql);
        drovo::test::TempDir dir;
        const auto file = dir.path() / "shape.db";
        std::thread([&] {
            auto db = odb::Database::open(configAt(file)).value();
            ASSERT_TRUE(db.write([&] {
                ASSERT_TRUE(db.add(makeAdmin(3, "demo")));
                ASSERT_TRUE(db.add(makeLeague(7, "Lega Demo")));
            }));
        }).join();
        execOn(file, sql);
        std::thread([&] {
            auto refused = odb::Database::open(configAt(file));
            ASSERT_TRUE(refused.isFailure());
            EXPECT_EQ(refused.error().code(), static_cast<long>(odb::ErrorCode::schemaMismatch));
            EXPECT_NE(refused.error().localizedDescription().find("Admin"), std::string::npos);
        }).join();
        std::thread([&] {
            std::vector<std::string> reset;
            auto opened = odb::openResettingChangedClasses(configAt(file), &reset);
            ASSERT_TRUE(opened.isSuccess()) << opened.error().localizedDescription();
            EXPECT_EQ(reset, std::vector<std::string>{"Admin"});
            auto db = opened.value();
            EXPECT_EQ(db.objects<Admin>().size(), 0u);
            EXPECT_EQ(db.objects<League>().size(), 1u) << "the other classes keep their records";
            ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(makeAdmin(4, "again"))); }));
        }).join();
        std::thread([&] {
            auto db = odb::Database::open(configAt(file));
            ASSERT_TRUE(db.isSuccess()) << "the remade table is sound";
            auto admin = db.value().object<Admin>(4);
            ASSERT_TRUE(admin);
            EXPECT_EQ(admin->nome(), "again");
        }).join();
    }
}

// Values of another type than their property's (a text in a number, a number
// past an integer's range, bytes in a text) read as defaults: the store says
// when a class holds one.
TEST(RebuildDamagedTest, ValuesOfAnotherTypeAreFound) {
    struct Case {
        const char* sql;
        bool mistyped;
    } cases[] = {
        {"SELECT 1", false},
        {"UPDATE \"Admin\" SET \"tipo\" = 'abc'", true},
        {"UPDATE \"Admin\" SET \"tipo\" = 1e400", true},
        {"UPDATE \"Admin\" SET \"nome\" = X'00FF'", true},
        {"UPDATE \"Admin\" SET \"tipo\" = 2, \"nome\" = 'altro'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        drovo::test::TempDir dir;
        const auto file = dir.path() / "types.db";
        std::thread([&] {
            auto db = odb::Database::open(configAt(file)).value();
            ASSERT_TRUE(db.write([&] {
                ASSERT_TRUE(db.add(makeAdmin(3, "demo")));
                auto league = makeLeague(7, "Lega Demo");
                league->alias = std::string("ld");
                league->score = 1.5;
                ASSERT_TRUE(db.add(league));
            }));
        }).join();
        execOn(file, c.sql);
        std::thread([&] {
            auto db = odb::Database::open(configAt(file)).value();
            EXPECT_EQ(db.holdsMistypedValues(Admin::className), c.mistyped);
            EXPECT_FALSE(db.holdsMistypedValues(League::className)) << "optional, real and list columns of their types";
            EXPECT_FALSE(db.holdsMistypedValues("Unknown"));
        }).join();
    }
}

namespace {

// What a program killed mid-session leaves: its last writes committed to the
// write-ahead log only, the log's index beside it (copied while the writer
// still holds the file open, as a kill would leave them). With `copiedIn`
// the writes were first copied into the file, so the log holds nothing more.
fs::path killedWriter(const fs::path& folder, bool copiedIn = false) {
    const auto live = folder / "live", left = folder / "left";
    fs::create_directories(live);
    fs::create_directories(left);
    std::thread([&] {
        auto db = odb::Database::open(configAt(live / "store.db")).value();
        ASSERT_TRUE(db.write([&] {
            for (int i = 1; i <= 40; ++i) ASSERT_TRUE(db.add(makeLeague(i, "lega " + std::to_string(i))));
        }));
        ASSERT_TRUE(fs::exists(live / "store.db-wal"));
        if (copiedIn) {
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open((live / "store.db").c_str(), &raw), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(raw, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr), SQLITE_OK);
            // Closing the last connection of its own would empty the log: this one is not the last.
            sqlite3_close(raw);
        }
        for (const char* part : {"", "-wal", "-shm"})
            fs::copy_file(live.string() + "/store.db" + part, left.string() + "/store.db" + part);
    }).join();
    return left / "store.db";
}

void flipByte(const fs::path& file, std::uintmax_t at) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(at));
    const char was = static_cast<char>(f.get());
    f.seekp(static_cast<std::streamoff>(at));
    f.put(static_cast<char>(was ^ 0x5A));
}

} // namespace

// A log lost or spoiled after a kill takes committed writes with it; opened
// as it is, the file would show an older state without a word: it is damage
// like any other, moved aside with its companions. A log that holds nothing
// the file lacks, or a sound one, is no loss.
TEST(RebuildDamagedTest, AWriteAheadLogThatLostCommittedWritesIsDamage) {
    struct Case {
        const char* name;
        bool copiedIn;
        std::function<void(const fs::path& log)> spoil;
        bool lost;
    } cases[] = {
        {"sound", false, [](const fs::path&) {}, false},
        {"gone", false, [](const fs::path& log) { fs::remove(log); }, true},
        {"cut short", false, [](const fs::path& log) { fs::resize_file(log, fs::file_size(log) / 2); }, true},
        {"emptied", false, [](const fs::path& log) { fs::resize_file(log, 0); }, true},
        {"header overwritten", false, [](const fs::path& log) { writeBytes(log, std::string(fs::file_size(log), 'w')); }, true},
        {"a byte of its last page", false, [](const fs::path& log) { flipByte(log, fs::file_size(log) - 100); }, true},
        {"gone once copied into the file", true, [](const fs::path& log) { fs::remove(log); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drovo::test::TempDir dir;
        const auto file = killedWriter(dir.path(), c.copiedIn);
        if (::testing::Test::HasFatalFailure()) return;
        c.spoil(file.string() + "-wal");
        EXPECT_EQ(odb::lossOfWriteAheadLog(file).has_value(), c.lost);
        EXPECT_EQ(odb::damageOfDatabaseFile(file).has_value(), c.lost);

        std::thread([&] {
            std::optional<odb::MovedAside> aside;
            auto opened = odb::openRebuildingDamaged(configAt(file), &aside);
            ASSERT_TRUE(opened.isSuccess()) << opened.error().localizedDescription();
            auto db = opened.value();
            EXPECT_EQ(aside.has_value(), c.lost);
            if (c.lost) {
                EXPECT_NE(aside->reason.find("write-ahead log"), std::string::npos) << aside->reason;
                EXPECT_TRUE(fs::exists(aside->file));
                EXPECT_EQ(leagueCount(db), 0u) << "a new, empty file";
            } else {
                EXPECT_EQ(leagueCount(db), 40u) << "every committed write";
            }
        }).join();
    }
}
