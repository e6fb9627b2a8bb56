#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>

#include "Fixtures.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

using namespace odbtest;
using dispatch::Queue;
using dispatch::RunLoop;

// A background queue writes while the main queue reads and observes; each
// side uses its own handle and only frozen copies cross between them.
TEST(ThreadTest, BackgroundWritesWhileMainQueueReadsAndObserves) {
    drovo::test::TempDir dir;
    auto config = configAt(dir.path() / "t.db");
    constexpr int commits = 40;
    std::vector<std::size_t> seen;
    std::atomic<bool> failed{false};
    odb::NotificationToken token;
    std::shared_ptr<League> frozenLast;
    auto writer = Queue::makeSerial("odb.test.writer");

    Queue::main()->async([&] {
        auto db = odb::Database::open(config).value();
        token = db.objects("League").observe([&](const odb::Results& r) {
            auto all = r.toVector(); // one evaluation: later commits may land meanwhile
            seen.push_back(all.size());
            for (auto& o : all) (void)o->get("nome"); // read on the main queue
            if (all.size() == commits) {
                frozenLast = std::dynamic_pointer_cast<League>(all.back()->frozen());
                RunLoop::stop();
            }
        });
        writer->async([&] {
            auto wdb = odb::Database::open(config).value();
            for (int i = 1; i <= commits; ++i) {
                auto r = wdb.write([&] {
                    auto l = makeLeague(i, "L" + std::to_string(i));
                    l->admins.set({makeAdmin(i % 3, "A")});
                    if (!wdb.add(l)) failed = true;
                });
                if (!r) failed = true;
            }
        });
    });
    RunLoop::runMain();
    writer->sync([] {});
    token.invalidate();
    EXPECT_FALSE(failed.load());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0u);
    EXPECT_EQ(seen.back(), static_cast<std::size_t>(commits)) << ::testing::PrintToString(seen);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    ASSERT_TRUE(frozenLast);
    std::string name;
    writer->sync([&] { name = frozenLast->nome(); });
    EXPECT_EQ(name, "L40");
}

// A handle, or an object read through it, belongs to the thread that opened it.
TEST(ThreadTest, HandleUsedOnAnotherThreadIsRefused) {
    drovo::test::TempDir dir;
    auto db = odb::Database::open(configAt(dir.path() / "bound.db")).value();
    ASSERT_TRUE(db.write([&] { db.add(makeLeague(1, "mine")); }));
    auto league = db.object<League>(1);
    std::vector<long> codes;
    std::thread([&] {
        codes.push_back(db.beginWrite().isFailure() ? db.beginWrite().error().code() : 0);
        codes.push_back(db.write([] {}).isFailure() ? db.write([] {}).error().code() : 0);
        codes.push_back(db.remove(league).isFailure() ? db.remove(league).error().code() : 0);
        // A handle of its own works on this thread.
        auto own = odb::Database::open(configAt(dir.path() / "bound.db")).value();
        codes.push_back(own.write([&] { own.add(makeLeague(2, "theirs")); }).isSuccess() ? 0 : -1);
    }).join();
    const long wrongThread = static_cast<long>(odb::ErrorCode::wrongThread);
    EXPECT_EQ(codes, (std::vector<long>{wrongThread, wrongThread, wrongThread, 0}));
    EXPECT_EQ(db.objects<League>().size(), 2u);
    EXPECT_EQ(league->nome(), "mine");
}

// Two threads opening a new file at the same moment both get a handle: the
// one that finds the other setting the file up waits, as it waits for a writer.
TEST(ThreadTest, TwoThreadsOpeningANewFileAtOnceBothSucceed) {
    drovo::test::TempDir dir;
    constexpr int rounds = 300;
    int failures = 0;
    std::string firstFailure;
    for (int round = 0; round < rounds; ++round) {
        auto config = configAt(dir.path() / ("race" + std::to_string(round) + ".db"));
        std::latch start(2);
        std::string errors[2];
        auto opener = [&](int side) {
            start.arrive_and_wait();
            auto db = odb::Database::open(config);
            if (db.isFailure()) errors[side] = db.error().localizedDescription();
        };
        std::thread a(opener, 0), b(opener, 1);
        a.join();
        b.join();
        for (const auto& e : errors)
            if (!e.empty()) {
                ++failures;
                if (firstFailure.empty()) firstFailure = e;
            }
    }
    EXPECT_EQ(failures, 0) << firstFailure;
}

#if !defined(NDEBUG) && !defined(__SANITIZE_THREAD__)
TEST(ThreadTestDeathTest, ReadingThroughAnotherThreadsHandleStopsDebugBuilds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    drovo::test::TempDir dir;
    auto db = odb::Database::open(configAt(dir.path() / "bound.db")).value();
    ASSERT_TRUE(db.write([&] { db.add(makeLeague(1, "mine")); }));
    EXPECT_DEATH(std::thread([&] { (void)db.objects<League>().size(); }).join(), "used on a thread other than");
}
#endif
