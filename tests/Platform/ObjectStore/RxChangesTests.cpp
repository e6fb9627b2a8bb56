/*
 * Subscribes to RxChanges streams over a database in a temporary directory and checks which values
 * arrive, and when. Each test starts from one committed League with id 1, subscribes, commits
 * writes and then runs the test-mode queue until idle. That drain is needed because only the first
 * value arrives inside subscribe, while later ones wait in the queue. Streams over a collection or
 * a class go on until disposed; a stream over one object ends with its deletion.
 */
#include <gtest/gtest.h>

#include "Fixtures.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/DisposeBag.hpp"

using namespace odbtest;
using dispatch::TestMode;
using odb::RxChanges;

namespace {

class RxChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Test mode goes on before the database opens, and TearDown drains the queue before
        // turning it off, so pending deliveries run while db still exists.
        TestMode::enable();
        db = std::make_unique<odb::Database>(odb::Database::open(configAt(dir.path() / "rx.db")).value());
        ASSERT_TRUE(db->write([&] { db->add(makeLeague(1, "L")); }));
    }
    void TearDown() override {
        TestMode::runUntilIdle();
        TestMode::disable();
    }
    void commitLeague(std::int64_t id) {
        ASSERT_TRUE(db->write([&] { db->add(makeLeague(id, "N")); }));
    }
    drovo::test::TempDir dir;
    std::unique_ptr<odb::Database> db;
};

} // namespace

TEST_F(RxChangesTest, CollectionSendsAtOnceThenOncePerCommitUntilDisposed) {
    std::vector<std::size_t> sizes;
    auto active = db->objects<League>().filter("active = false").value();
    auto sub = RxChanges::collection(active).subscribe([&](const odb::TypedResults<League>& r) { sizes.push_back(r.size()); });
    // No queue run is needed for this first value: league 1 passes the filter, so its size is 1.
    EXPECT_EQ(sizes, std::vector<std::size_t>{1});
    commitLeague(2);
    EXPECT_EQ(sizes.size(), 1u); // delivered through the subscribing queue, never inline
    TestMode::runUntilIdle();
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2}));
    ASSERT_TRUE(db->write([&] { db->add(makeAdmin(1, "A")); })); // another class: nothing
    TestMode::runUntilIdle();
    EXPECT_EQ(sizes.size(), 2u);
    // A commit already queued for delivery is dropped when the subscription ends.
    commitLeague(3);
    sub.dispose();
    TestMode::runUntilIdle();
    // A commit after the end must not schedule a delivery either, so sizes stays {1, 2} although
    // four leagues have been added by now.
    commitLeague(4);
    TestMode::runUntilIdle();
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2}));
}

TEST_F(RxChangesTest, ClassStreamFollowsEveryObjectOfTheClass) {
    std::vector<std::vector<std::int64_t>> seen;
    // Declared after seen, so it is destroyed first and ends the subscription while the vector its
    // handler fills still exists.
    rx::DisposeBag bag;
    RxChanges::objects<League>(*db)
        .subscribe([&](const odb::TypedResults<League>& r) {
            // The ids are copied during delivery, so each entry keeps the state of that moment
            // while later commits change the class.
            std::vector<std::int64_t> ids;
            for (auto l : r) ids.push_back(l->id());
            seen.push_back(ids);
        })
        .disposed(bag);
    commitLeague(5);
    TestMode::runUntilIdle();
    ASSERT_TRUE(db->write([&] { db->removeAll<League>(); }));
    TestMode::runUntilIdle();
    // Emptying the class is a change like any other: it sends an empty list and does not end the
    // stream.
    EXPECT_EQ(seen, (std::vector<std::vector<std::int64_t>>{{1}, {1, 5}, {}}));
}

TEST_F(RxChangesTest, ObjectStreamSendsTheLiveObjectAndCompletesWhenDeleted) {
    auto league = db->object<League>(1);
    std::vector<std::string> names;
    bool completed = false;
    auto sub = RxChanges::from(league).subscribe([&](const std::shared_ptr<League>& l) { names.push_back(l->nome()); }, nullptr,
                                                 [&] { completed = true; });
    EXPECT_EQ(names, std::vector<std::string>{"L"});
    ASSERT_TRUE(db->write([&] { league->nome = "Renamed"; }));
    commitLeague(2); // another object: nothing
    TestMode::runUntilIdle();
    EXPECT_EQ(names, (std::vector<std::string>{"L", "Renamed"}));
    EXPECT_FALSE(completed);
    ASSERT_TRUE(db->write([&] { db->remove(league); }));
    TestMode::runUntilIdle();
    EXPECT_TRUE(completed);
    // Deletion only completes the stream; it sends no last value.
    EXPECT_EQ(names.size(), 2u);

    // A deleted object completes at once; an unmanaged one is sent once.
    bool doneAtOnce = false;
    // The variable still points to the object removed above, so this subscribes to one already
    // known to be deleted.
    RxChanges::from(league).subscribe([&](const auto&) { ADD_FAILURE() << "deleted object sent"; }, nullptr,
                                      [&] { doneAtOnce = true; });
    EXPECT_TRUE(doneAtOnce);
    int unmanaged = 0;
    bool unmanagedDone = false;
    RxChanges::from(makeLeague(9, "U")).subscribe([&](const auto&) { ++unmanaged; }, nullptr, [&] { unmanagedDone = true; });
    EXPECT_EQ(unmanaged, 1);
    EXPECT_TRUE(unmanagedDone);
}

TEST_F(RxChangesTest, ChangeStreamNamesThePropertiesAndEndsWithDeleted) {
    auto league = db->object<League>(1);
    std::vector<odb::ObjectChange::Kind> kinds;
    std::vector<std::string> properties;
    bool completed = false;
    auto sub = RxChanges::changes(league).subscribe(
        [&](const odb::ObjectChange& c) {
            kinds.push_back(c.kind);
            properties.insert(properties.end(), c.properties.begin(), c.properties.end());
        },
        nullptr, [&] { completed = true; });
    ASSERT_TRUE(db->write([&] { league->score = 4.5; }));
    TestMode::runUntilIdle();
    ASSERT_TRUE(db->write([&] { db->remove(league); }));
    TestMode::runUntilIdle();
    using K = odb::ObjectChange::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::initial, K::changed, K::deleted}));
    // Only the changed event carries a name: the initial and deleted events add nothing to the
    // list.
    EXPECT_EQ(properties, std::vector<std::string>{"score"});
    EXPECT_TRUE(completed);
}
