// A disk without room when the file is opened: the file is never taken for
// damage. With no log holding writes it lacks, it is read as it lies and each
// write is refused as a full disk refuses it; with such a log, the opening
// is refused; either way, with room again, every commit is there.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Fixtures.hpp"
#include "Platform/ObjectStore/RebuildDamaged.hpp"
#include "support/SmallDisk.hpp"

using namespace odbtest;
namespace fs = std::filesystem;

namespace {

constexpr const char* fullWords = "database or disk is full";

// Leagues written and the handle closed with its thread, so no log stays.
void writeLeaguesAndClose(const fs::path& file, int count) {
    std::thread([&] {
        auto db = odb::Database::open(configAt(file)).value();
        ASSERT_TRUE(db.write([&] {
            for (int i = 1; i <= count; ++i) ASSERT_TRUE(db.add(makeLeague(i, "lega " + std::to_string(i))));
        }));
    }).join();
}

// The names of the league rows, read straight from the file with room again.
std::vector<std::string> storedNames(const fs::path& file) {
    std::vector<std::string> names;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "SELECT nome FROM \"League\" ORDER BY id",
            [](void* out, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
                return 0;
            },
            &names, nullptr);
    sqlite3_close(db);
    return names;
}

// The files beside it that were set aside as damaged.
std::vector<std::string> setAside(const fs::path& file) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(file.filename().string() + ".damaged", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

struct Opening {
    const char* name;
    std::function<fnd::Result<odb::Database>(const odb::Configuration&)> open;
};

const Opening openings[] = {
    {"plain", [](const odb::Configuration& c) { return odb::Database::open(c); }},
    {"rebuilding damage", [](const odb::Configuration& c) { return odb::openRebuildingDamaged(c); }},
    {"rebuilding what cannot be used",
     [](const odb::Configuration& c) { return odb::openRebuildingDamaged(c, nullptr, odb::RebuildScope::unusable); }},
};

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        odb::FaultInjection::reset();
        if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here (root's right to mount)";
    }
    drovo::test::TempDir dir;
    drovo::test::SmallDisk disk{dir.path() / "disk", 16};
};

TEST_F(FullDiskTest, AFileWithoutALogIsReadAsItLiesAndEachWriteIsRefusedAsFull) {
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        const auto file = dir.path() / "disk" / (std::string(opening.name) + ".db");
        writeLeaguesAndClose(file, 3);
        ASSERT_FALSE(fs::exists(file.string() + "-wal"));
        disk.fill();
        ASSERT_LT(disk.available(), 4096u);
        std::thread([&] {
            auto opened = opening.open(configAt(file));
            ASSERT_TRUE(opened.isSuccess()) << opened.error().localizedDescription();
            auto db = opened.value();
            EXPECT_EQ(db.objects<League>().size(), 3u);
            EXPECT_EQ(db.objects<League>().filter("id = %@", {std::int64_t{2}}).value().first()->nome(), "lega 2");
            auto began = db.beginWrite();
            ASSERT_TRUE(began.isFailure());
            EXPECT_NE(began.error().localizedDescription().find(fullWords), std::string::npos)
                << began.error().localizedDescription();
            EXPECT_FALSE(db.write([&] { (void)db.add(makeLeague(9, "mai")); }));
            // Another thread's handle reads it the same way.
            std::thread([&] {
                auto other = opening.open(configAt(file));
                ASSERT_TRUE(other.isSuccess()) << other.error().localizedDescription();
                EXPECT_EQ(other.value().objects<League>().size(), 3u);
            }).join();
        }).join();
        disk.free();
        EXPECT_TRUE(setAside(file).empty());
        EXPECT_EQ(storedNames(file), (std::vector<std::string>{"lega 1", "lega 2", "lega 3"}));
    }
}

TEST_F(FullDiskTest, ALogHoldingWritesTheFileLacksRefusesTheOpeningAsFullAndKeepsThem) {
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        const auto file = dir.path() / "disk" / (std::string(opening.name) + ".db");
        writeLeaguesAndClose(file, 3);
        {
            // A write left in the log alone, and the log's index gone, as a
            // program ended mid-way leaves them after a restart of the device.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, "UPDATE \"League\" SET nome = 'cambiata' WHERE id = 2", nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
        }
        ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
        fs::remove(file.string() + "-shm");
        disk.fill();
        std::thread([&] {
            auto opened = opening.open(configAt(file));
            ASSERT_TRUE(opened.isFailure());
            EXPECT_NE(opened.error().localizedDescription().find(fullWords), std::string::npos)
                << opened.error().localizedDescription();
        }).join();
        disk.free();
        EXPECT_TRUE(setAside(file).empty());
        std::thread([&] {
            auto opened = opening.open(configAt(file));
            ASSERT_TRUE(opened.isSuccess()) << opened.error().localizedDescription();
            auto league = opened.value().objects<League>().filter("id = %@", {std::int64_t{2}}).value().first();
            ASSERT_TRUE(league);
            EXPECT_EQ(league->nome(), "cambiata");
            ASSERT_TRUE(opened.value().write([&] { ASSERT_TRUE(opened.value().add(makeLeague(4, "dopo"))); }));
        }).join();
        EXPECT_EQ(storedNames(file), (std::vector<std::string>{"lega 1", "cambiata", "lega 3", "dopo"}));
    }
}

} // namespace
