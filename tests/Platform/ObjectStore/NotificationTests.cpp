/*
 * Checks when observers of query results and of single objects are called. Observing delivers once
 * at once; later commits only queue deliveries, which run when the test drains the dispatch queue
 * with runUntilIdle. The tests therefore commit, drain and then count, and they also cover the
 * cases that must stay silent: other classes, other objects, skipped or invalidated tokens and
 * failed commits.
 */
#include <gtest/gtest.h>

#include "Fixtures.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

using namespace odbtest;
using dispatch::TestMode;

namespace {

class NotificationTest : public ::testing::Test {
protected:
    // Test mode is switched on before the database opens, and league 1 is stored so that each test
    // starts with one object to observe.
    void SetUp() override {
        TestMode::enable();
        db = std::make_unique<odb::Database>(odb::Database::open(configAt(dir.path() / "n.db")).value());
        ASSERT_TRUE(db->write([&] { db->add(makeLeague(1, "L")); }));
    }
    void TearDown() override {
        // Deliveries still queued run here, while test mode is on and the database is alive; the
        // fixture's members are destroyed after this.
        TestMode::runUntilIdle();
        TestMode::disable();
    }
    // Declared before db so that it is destroyed after it: the database closes before its
    // directory goes.
    drovo::test::TempDir dir;
    std::unique_ptr<odb::Database> db;
};

} // namespace

TEST_F(NotificationTest, ResultsDeliverSynchronouslyThenOncePerCommitOnTheObservingQueue) {
    std::vector<std::size_t> sizes;
    auto results = db->objects<League>().filter("active = false").value();
    auto token = results.observe([&](const odb::TypedResults<League>& r) { sizes.push_back(r.size()); });
    EXPECT_EQ(sizes, std::vector<std::size_t>{1}); // synchronous first delivery
    ASSERT_TRUE(db->write([&] { db->add(makeLeague(2, "M")); }));
    ASSERT_TRUE(db->write([&] { db->add(makeLeague(3, "N")); }));
    EXPECT_EQ(sizes.size(), 1u); // nothing inline: delivery goes through the queue
    TestMode::runUntilIdle();
    // Both queued deliveries run after both commits and read the live result, so each sees 3
    // leagues; 2 is never seen.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 3, 3}));
    // A commit to another class does not touch this one; a skipped token is not told.
    ASSERT_TRUE(db->write([&] { db->add(makeAdmin(1, "A")); }));
    ASSERT_TRUE(db->beginWrite());
    db->add(makeLeague(4, "O"));
    // The token is passed to the commit itself, which leaves its observer out of this one
    // notification.
    ASSERT_TRUE(db->commitWrite({&token}));
    TestMode::runUntilIdle();
    EXPECT_EQ(sizes.size(), 3u);
    token.invalidate();
    ASSERT_TRUE(db->write([&] { db->add(makeLeague(5, "P")); }));
    TestMode::runUntilIdle();
    EXPECT_EQ(sizes.size(), 3u);
}

TEST_F(NotificationTest, ObjectObserverSeesChangesAndEndsWhenDeleted) {
    auto league = db->object<League>(1);
    std::vector<odb::ObjectChange> changes;
    auto token = league->observe([&](const odb::ObjectChange& c) { changes.push_back(c); });
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, odb::ObjectChange::Kind::initial);
    ASSERT_TRUE(db->write([&] { league->nome = "Renamed"; }));
    ASSERT_TRUE(db->write([&] { db->add(makeLeague(2, "Other")); })); // another object: no delivery
    TestMode::runUntilIdle();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].kind, odb::ObjectChange::Kind::changed);
    EXPECT_EQ(changes[1].properties, std::vector<std::string>{"nome"});
    ASSERT_TRUE(db->write([&] { db->remove(league); }));
    TestMode::runUntilIdle();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].kind, odb::ObjectChange::Kind::deleted);
    // Deletion is the last change an object can report, so the token ends without a call to
    // invalidate.
    EXPECT_FALSE(token.isValid());
}

TEST_F(NotificationTest, FailedCommitNotifiesNobody) {
    int calls = 0;
    auto token = db->objects<League>().observe([&](const auto&) { ++calls; });
    odb::FaultInjection::failNextCommit();
    EXPECT_FALSE(db->write([&] { db->add(makeLeague(9, "X")); }));
    TestMode::runUntilIdle();
    // The one call is the first delivery made by observe.
    EXPECT_EQ(calls, 1);
}
