#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Fixtures.hpp"

using namespace odbtest;

namespace {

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

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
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
            if (i == 1000) {
                char c = 'x';
                (void)!write(pipeFds[1], &c, 1);  // half-way: tell the parent to kill us
            }
        }
        for (;;) pause();
    }
    close(pipeFds[1]);
    char c = 0;
    ASSERT_EQ(read(pipeFds[0], &c, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    EXPECT_TRUE(WIFSIGNALED(status));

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
