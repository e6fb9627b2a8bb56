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
