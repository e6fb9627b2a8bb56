#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <thread>

#include "Fixtures.hpp"
#include "Platform/ObjectStore/CacheWrites.hpp"

using namespace odbtest;

namespace {

// Runs `writer` in a child process and kills it once it calls `ready` (it
// goes on with its work meanwhile); a writer that ends before is a failure.
void killWriterWhenReady(const std::function<void(const std::function<void()>& ready)>& writer) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        bool told = false;
        writer([&] {
            char c = 'x';
            told = write(pipeFds[1], &c, 1) == 1;
        });
        if (!told) _exit(1);
        for (;;) pause();
    }
    close(pipeFds[1]);
    char c = 0;
    ASSERT_EQ(read(pipeFds[0], &c, 1), 1) << "the writer ended before it was killed";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    EXPECT_TRUE(WIFSIGNALED(status));
}

// A writer process killed half-way through a transaction of new rows (and,
// with `replacing`, of new values for the committed ones); its file opened
// through the byte-counting file layer when `counted`.
void killWriterMidway(bool counted, bool replacing) {
    drovo::test::TempDir dir;
    auto file = dir.path() / "crash.db";
    // Set up on another thread so this thread holds no connection across fork.
    std::thread([&] {
        auto db = odb::Database::open(configAt(file)).value();
        ASSERT_TRUE(db.write([&] {
            for (int i = 1; i <= 10; ++i) db.add(makeLeague(i, "committed"));
        }));
    }).join();

    killWriterWhenReady([&](const std::function<void()>& ready) {
        odb::WriteCounting::countBytes(counted);
        auto db = odb::Database::open(configAt(file)).value();
        (void)db.beginWrite();
        if (replacing) {
            std::vector<odb::ObjectPtr> changed;
            for (int i = 1; i <= 10; ++i) changed.push_back(makeLeague(i, "uncommitted"));
            (void)db.replaceAll(League::className, changed);
        }
        for (int i = 1; i <= 2000; ++i) {
            auto l = makeLeague(i, "uncommitted");
            l->managers.set({1, 2, 3});
            (void)db.add(l);
            if (i == 1000) ready(); // half-way: the parent kills us
        }
    });

    std::thread([&] {
        auto r = odb::Database::open(configAt(file));
        ASSERT_TRUE(r.isSuccess()) << r.error().localizedDescription();
        auto all = r.value().objects<League>();
        ASSERT_EQ(all.size(), 10u);
        for (auto l : all) {
            EXPECT_EQ(l->nome(), "committed");
            EXPECT_TRUE(l->managers().empty());
        }
    }).join();
}

} // namespace

// A process killed in the middle of a write leaves the last committed state.
TEST(CrashSafetyTest, KilledWriterLeavesLastCommittedState) { killWriterMidway(false, false); }

// The same through the counting file layer, and while a list replaces the stored one.
TEST(CrashSafetyTest, KilledCountedWriterReplacingAListLeavesLastCommittedState) { killWriterMidway(true, true); }

// Cache writes commit without waiting for the disk: a process killed right after them
// (and in the middle of a later cache write) loses none of what they committed, and
// the ordinary writes between them keep theirs.
TEST(CrashSafetyTest, CacheWritesCommittedBeforeAKillAreKept) {
    drovo::test::TempDir dir;
    auto file = dir.path() / "cache.db";
    killWriterWhenReady([&](const std::function<void()>& ready) {
        auto db = odb::Database::open(configAt(file)).value();
        for (int i = 1; i <= 6; ++i) {
            const bool cache = i % 2 == 1;
            std::optional<odb::CacheWrites> scope;
            if (cache) scope.emplace();
            {
                odb::CacheWrites nested; // an inner scope ends without ending the outer one
            }
            if (odb::CacheWrites::active() != cache) _exit(3);
            if (!db.write([&] { db.add(makeLeague(i, cache ? "cache" : "data")); })) _exit(4);
        }
        odb::CacheWrites scope;
        (void)db.beginWrite();
        (void)db.add(makeLeague(7, "uncommitted"));
        ready();
    });

    EXPECT_FALSE(odb::CacheWrites::active());
    std::thread([&] {
        auto r = odb::Database::open(configAt(file));
        ASSERT_TRUE(r.isSuccess()) << r.error().localizedDescription();
        auto& db = r.value();
        EXPECT_EQ(db.objects<League>().size(), 6u);
        for (int i = 1; i <= 6; ++i) {
            auto league = db.object<League>(i);
            ASSERT_TRUE(league) << i;
            EXPECT_EQ(league->nome(), i % 2 == 1 ? "cache" : "data");
        }
        EXPECT_FALSE(db.object<League>(7));
    }).join();
}
