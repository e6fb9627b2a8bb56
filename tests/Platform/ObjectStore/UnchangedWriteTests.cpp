// What commits write: their cost is counted, and values equal to the stored
// ones are not written again, nor reported to observers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Fixtures.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

using namespace odbtest;
using dispatch::TestMode;

namespace {

// Gives the scalars, the optional, the link and the lists a value, so two calls with the same
// arguments build separate objects that are equal throughout. The tests on unchanged writes rest
// on that. The managers and topics are deliberately unsorted here, which lets a case change
// nothing but their order.
std::shared_ptr<League> fullLeague(std::int64_t id, std::string name) {
    auto l = makeLeague(id, std::move(name));
    l->score = 1.5;
    l->active = true;
    l->created = odb::Date::fromTimeIntervalSinceReferenceDate(1000.25);
    l->blob = odb::Bytes{1, 2, 3};
    l->alias = std::string("a");
    l->owner = makeAdmin(7, "owner");
    l->admins.set({makeAdmin(8, "x"), makeAdmin(9, "y")});
    l->managers.set({3, 1, 2});
    l->topics.set({"b", "a"});
    return l;
}

// Holds one handle on a fresh file, with deliveries queued in test mode. Tests measure a write
// through commit() and see its notifications only after runUntilIdle(), so a count read before the
// drain would miss them.
class UnchangedWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestMode::enable();
        db = std::make_unique<odb::Database>(odb::Database::open(configAt(dir.path() / "w.db")).value());
    }
    void TearDown() override {
        TestMode::runUntilIdle();
        TestMode::disable();
    }
    // Commits the block; answers what the commit wrote.
    odb::WriteStatistics commit(const std::function<void()>& block) {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that has one to return.
        EXPECT_TRUE(db->write(block));
        // The figures are those of this handle's latest commit, so they are read before any other
        // write can replace them.
        return db->lastCommitStatistics();
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (auto l : db->objects<League>()) out.push_back(std::to_string(l->id()) + ":" + l->nome());
        return out;
    }
    drovo::test::TempDir dir;
    std::unique_ptr<odb::Database> db;
};

} // namespace

TEST_F(UnchangedWriteTest, CommitsCountTheirPagesAndBytesOnTheThreadAndTheProcess) {
    // The counters keep growing, so a write is measured as the difference of two readings. These
    // are taken after SetUp has opened the file, which keeps the cost of opening out of the
    // result.
    const auto threadBefore = odb::WriteCounting::thisThread();
    const auto processBefore = odb::WriteCounting::process();
    auto written = commit([&] {
        for (int i = 1; i <= 200; ++i) db->add(fullLeague(i, std::string(200, 'n')));
    });
    EXPECT_EQ(written.transactions, 1u);
    EXPECT_GT(written.pages, 10u); // 200 rows of 200 bytes and their lists span many pages
    // Each page goes to the log as one WAL frame, which is 4096 bytes of page and a 24-byte frame
    // header: 12 pages would count as 12 * 4120 = 49440 bytes.
    EXPECT_EQ(written.bytes, written.pages * (4096 + 24));
    EXPECT_EQ(odb::WriteCounting::thisThread() - threadBefore, written);
    const auto processGrowth = odb::WriteCounting::process() - processBefore;
    // Other threads may add to the process counter meanwhile, so it gives only a lower bound,
    // while the thread's own counter must match exactly.
    EXPECT_GE(processGrowth.pages, written.pages);
    EXPECT_GE(processGrowth.transactions, 1u);

    // A transaction that writes nothing costs nothing and is not counted.
    auto nothing = commit([] {});
    EXPECT_EQ(nothing, odb::WriteStatistics{});
}

TEST_F(UnchangedWriteTest, CountedBytesAreWhatReachesTheFiles) {
    // The switch is on only around this open, and goes off before the result is asserted, so a
    // failed open cannot leave it on for later tests.
    odb::WriteCounting::countBytes(true);
    auto counted = odb::Database::open(configAt(dir.path() / "counted.db"));
    odb::WriteCounting::countBytes(false);
    ASSERT_TRUE(counted.isSuccess()) << counted.error().localizedDescription();
    auto& handle = counted.value();
    ASSERT_TRUE(handle.write([&] {
        for (int i = 1; i <= 50; ++i) handle.add(fullLeague(i, "L"));
    }));
    const auto written = handle.lastCommitStatistics();
    EXPECT_EQ(written.transactions, 1u);
    // Every page goes to the WAL as a frame; the WAL's own header comes with the first commit.
    EXPECT_GE(written.bytes, written.pages * (4096 + 24));
    // Measured while the handle is open, because SQLite checkpoints and deletes the WAL when the
    // last connection closes.
    const auto wal = std::filesystem::file_size(dir.path() / "counted.db-wal");
    // With the check above, this holds the counted bytes between the frames of the counted pages
    // and the size of the log, with one page of slack.
    EXPECT_LE(written.bytes, wal + 4096);
    // The counting file layer reads back what it wrote.
    ASSERT_EQ(handle.objects<League>().size(), 50u);
    EXPECT_EQ(handle.object<League>(50)->managers(), (std::vector<std::int64_t>{3, 1, 2}));
}

TEST_F(UnchangedWriteTest, ReplacingByKeyWithEqualValuesWritesAndNotifiesNothing) {
    ASSERT_TRUE(db->write([&] {
        for (int i = 1; i <= 3; ++i) db->add(fullLeague(i, "L" + std::to_string(i)));
    }));
    auto stored = db->object<League>(2);
    std::vector<odb::ObjectChange> changes;
    auto token = stored->observe([&](const odb::ObjectChange& c) { changes.push_back(c); });
    int resultsCalls = 0;
    auto resultsToken = db->objects<League>().observe([&](const auto&) { ++resultsCalls; });
    // Delivers the initial notifications, so that the counts taken from here on show only what
    // later commits cause.
    TestMode::runUntilIdle();
    const auto initialChanges = changes.size();

    // These are new unmanaged objects under the stored keys. Nothing but a comparison of each
    // value, link and list entry with the file can find that there is nothing to write.
    auto same = commit([&] {
        for (int i = 1; i <= 3; ++i) db->add(fullLeague(i, "L" + std::to_string(i)));
    });
    EXPECT_EQ(same.pages, 0u);
    EXPECT_EQ(same.transactions, 0u);
    TestMode::runUntilIdle();
    EXPECT_EQ(changes.size(), initialChanges);
    // The one call is the initial delivery; the equal commit added none.
    EXPECT_EQ(resultsCalls, 1);

    // One value differs, in one object: that object is written and reported.
    struct Case {
        const char* what;
        // Applied to an unmanaged copy before it is added, whereas check reads the object back
        // from the database.
        std::function<void(League&)> change;
        std::function<void(const League&)> check;
    };
    const std::vector<Case> cases = {
        {"text", [](League& l) { l.nome = "renamed"; }, [](const League& l) { EXPECT_EQ(l.nome(), "renamed"); }},
        {"real", [](League& l) { l.score = 2.5; }, [](const League& l) { EXPECT_EQ(l.score(), 2.5); }},
        {"optional emptied", [](League& l) { l.alias = std::nullopt; },
         [](const League& l) { EXPECT_FALSE(l.alias().has_value()); }},
        {"bytes",
         [](League& l) {
             l.blob = odb::Bytes{1, 2};
         },
         [](const League& l) {
             EXPECT_EQ(l.blob(), (odb::Bytes{1, 2}));
         }},
        {"link", [](League& l) { l.owner = makeAdmin(10, "other"); }, [](const League& l) { EXPECT_EQ(l.owner()->id(), 10); }},
        {"value list order",
         [](League& l) {
             // The same three numbers in other places: {3, 1, 2} becomes {1, 2, 3}, so a
             // comparison that ignored positions would miss the change.
             l.managers.set({1, 2, 3});
         },
         [](const League& l) {
             EXPECT_EQ(l.managers(), (std::vector<std::int64_t>{1, 2, 3}));
         }},
        {"value list shorter",
         [](League& l) {
             // The entries that remain equal the first two stored ones, so only the missing third
             // tells the lists apart.
             l.managers.set({3, 1});
         },
         [](const League& l) {
             EXPECT_EQ(l.managers(), (std::vector<std::int64_t>{3, 1}));
         }},
        {"value list longer",
         [](League& l) {
             // The reverse of the case before: all stored entries match, and only the extra fourth
             // differs.
             l.managers.set({3, 1, 2, 4});
         },
         [](const League& l) {
             EXPECT_EQ(l.managers(), (std::vector<std::int64_t>{3, 1, 2, 4}));
         }},
        {"set",
         [](League& l) {
             l.topics.set({"a", "b"});
         },
         [](const League& l) {
             EXPECT_EQ(l.topics(), (std::vector<std::string>{"a", "b"}));
         }},
        {"object list",
         [](League& l) {
             // Both admins equal their stored rows; the order of the links is the only difference.
             l.admins.set({makeAdmin(9, "y"), makeAdmin(8, "x")});
         },
         [](const League& l) {
             // Guards the index on the next line: a fatal assertion leaves this lambda at once
             // when the list has another size.
             ASSERT_EQ(l.admins().size(), 2u);
             EXPECT_EQ(l.admins()[0]->id(), 9);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = changes.size();
        // Equals the stored league 2 in everything but the one value that the case changes next.
        auto league = fullLeague(2, "L2");
        c.change(*league);
        auto written = commit([&] { db->add(league); });
        EXPECT_GT(written.pages, 0u);
        TestMode::runUntilIdle();
        // One commit gives exactly one notification, counted from before the write.
        ASSERT_EQ(changes.size(), before + 1);
        EXPECT_EQ(changes.back().kind, odb::ObjectChange::Kind::changed);
        c.check(*db->object<League>(2));
        // The others stay as they were; back to the first values for the next case.
        EXPECT_EQ(db->object<League>(1)->nome(), "L1");
        ASSERT_TRUE(db->write([&] { db->add(fullLeague(2, "L2")); }));
        // Restoring the first values is reported too. Draining it here keeps that notification out
        // of the next case, which takes its starting count at the top of the loop.
        TestMode::runUntilIdle();
    }
}

// A set is the code's own word that the object changed (it touches a
// property so its watchers hear of a change elsewhere): observers are told,
// but equal values leave the rows as they are.
TEST_F(UnchangedWriteTest, SettingAStoredValueAgainRewritesNoRowButTellsTheObservers) {
    ASSERT_TRUE(db->write([&] { db->add(fullLeague(1, "L")); }));
    auto league = db->object<League>(1);
    std::vector<odb::ObjectChange> changes;
    auto token = league->observe([&](const odb::ObjectChange& c) { changes.push_back(c); });
    TestMode::runUntilIdle();
    const auto initial = changes.size();
    // The owner is read first, so that the block assigns the very object that is already linked.
    auto owner = league->owner();
    auto same = commit([&] {
        league->nome = "L";
        league->score = 1.5;
        league->managers.set({3, 1, 2});
        league->owner = owner;
    });
    EXPECT_LE(same.pages, 1u) << "at most the page that records the file's version";
    TestMode::runUntilIdle();
    ASSERT_EQ(changes.size(), initial + 1);
    // One notification covers the four assignments, with the names sorted and not in the order of
    // assignment: nome was set first but comes second.
    EXPECT_EQ(changes.back().properties, (std::vector<std::string>{"managers", "nome", "owner", "score"}));
    EXPECT_EQ(league->nome(), "L");

    auto changed = commit([&] {
        league->nome = "L";
        league->managers.set({4});
    });
    EXPECT_GT(changed.pages, 0u);
    TestMode::runUntilIdle();
    ASSERT_EQ(changes.size(), initial + 2);
    // Both properties are named, although nome got the value it already had and only managers
    // differs from the file.
    EXPECT_EQ(changes.back().properties, (std::vector<std::string>{"managers", "nome"}));
    EXPECT_EQ(league->managers(), std::vector<std::int64_t>{4});
}

TEST_F(UnchangedWriteTest, ReplacingAClassLeavesWhatRemovingAndAddingWould) {
    // Each case: the stored keys, then the new list; the class ends as the new list, in its order.
    struct Case {
        const char* what;
        std::vector<int> stored;
        std::vector<int> replacement;
        bool keepsRows; // the stored objects that come again keep their rows
    };
    // Rows are kept when the keys that stay come in their stored order, new keys follow them and
    // no key repeats. Replacing {1, 2} by {1, 4, 2} puts 4 ahead of the kept 2, so the objects
    // held from before are expected to be gone, 1 and 2 alike. An empty class has no rows to lose,
    // so {2, 1} is fine there.
    const std::vector<Case> cases = {
        {"same list", {1, 2, 3}, {1, 2, 3}, true},      {"one gone", {1, 2, 3}, {1, 3}, true},
        {"new ones after", {1, 2}, {1, 2, 4, 5}, true}, {"into an empty class", {}, {2, 1}, true},
        {"reordered", {1, 2, 3}, {3, 1, 2}, false},     {"a new one before a kept one", {1, 2}, {1, 4, 2}, false},
        {"listed twice", {1, 2}, {1, 2, 1}, false},     {"emptied", {1, 2}, {}, false},
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a file of its own, r1.db, r2.db and so on, so no rows carry over from the
        // case before.
        auto handle = odb::Database::open(configAt(dir.path() / ("r" + std::to_string(++file) + ".db"))).value();
        ASSERT_TRUE(handle.write([&] {
            for (int id : c.stored) handle.add(fullLeague(id, "old"));
        }));
        // These are held across the replacement, to see afterwards whether each still stands for a
        // stored row.
        std::vector<std::shared_ptr<League>> kept;
        for (auto l : handle.objects<League>()) kept.push_back(l);

        std::vector<odb::ObjectPtr> replacement;
        // League 1 comes back with equal values and the others with a new name, so a case that
        // keeps its rows has both an untouched row and changed ones.
        for (int id : c.replacement) replacement.push_back(fullLeague(id, id == 1 ? "old" : "new"));
        ASSERT_TRUE(handle.write([&] { ASSERT_TRUE(handle.replaceAll(League::className, replacement)); }));

        std::vector<std::string> expected, found;
        std::vector<int> seen;
        for (int id : c.replacement) {
            // A key listed twice counts once, at its first place: {1, 2, 1} is expected to end as
            // 1:old, 2:new.
            if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
            seen.push_back(id);
            expected.push_back(std::to_string(id) + ":" + (id == 1 ? "old" : "new"));
        }
        for (auto l : handle.objects<League>()) found.push_back(std::to_string(l->id()) + ":" + l->nome());
        EXPECT_EQ(found, expected);
        // List entries left over from the old objects, or written twice, would show here as more
        // than the three numbers.
        for (auto l : handle.objects<League>()) EXPECT_EQ(l->managers(), (std::vector<std::int64_t>{3, 1, 2}));
        // An object held from before is the stored one still, or reads as deleted.
        for (const auto& old : kept) {
            const bool listed = std::find(c.replacement.begin(), c.replacement.end(), old->id.get()) != c.replacement.end();
            // A kept row needs both conditions. In "one gone", leagues 1 and 3 stay valid, while 2
            // is not in the new list and so reads as deleted.
            if (c.keepsRows && listed) {
                EXPECT_FALSE(old->isInvalidated());
            } else {
                EXPECT_TRUE(old->isInvalidated());
            }
        }
    }
}

TEST_F(UnchangedWriteTest, ReplacingAClassWithItselfWritesNothingAndAFailedOneKeepsIt) {
    std::vector<odb::ObjectPtr> list;
    for (int i = 1; i <= 50; ++i) list.push_back(fullLeague(i, "L"));
    ASSERT_TRUE(db->write([&] { db->replaceAll(League::className, list); }));
    int calls = 0;
    auto token = db->objects<League>().observe([&](const auto&) { ++calls; });
    TestMode::runUntilIdle();

    std::vector<odb::ObjectPtr> again;
    for (int i = 1; i <= 50; ++i) again.push_back(fullLeague(i, "L"));
    auto same = commit([&] { db->replaceAll(League::className, again); });
    // The second list holds other objects with equal values, so even a replacement of the whole
    // class comes down to no page written.
    EXPECT_EQ(same.pages, 0u);
    TestMode::runUntilIdle();
    EXPECT_EQ(calls, 1);

    std::vector<odb::ObjectPtr> changed;
    // Drops league 1, renames 2 to 50 and adds 51. The class has 50 objects either way, so it is
    // leagues 1 and 51 that show which state it is in.
    for (int i = 2; i <= 51; ++i) changed.push_back(fullLeague(i, "M"));
    odb::FaultInjection::failNextCommit();
    EXPECT_FALSE(db->write([&] { db->replaceAll(League::className, changed); }));
    EXPECT_EQ(db->objects<League>().size(), 50u);
    EXPECT_EQ(db->object<League>(1)->nome(), "L");
    EXPECT_FALSE(db->object<League>(51));

    // Another class's object in the list fails the step and keeps the class.
    std::vector<odb::ObjectPtr> mixed = {fullLeague(1, "N"), makeAdmin(1, "a")};
    // The block ignores what replaceAll answers, yet write fails: a failed step decides the
    // outcome of the transaction by itself.
    EXPECT_FALSE(db->write([&] { db->replaceAll(League::className, mixed); }));
    EXPECT_EQ(db->object<League>(1)->nome(), "L");
    TestMode::runUntilIdle();
    // Neither rolled-back write may reach the observer, so the initial call is still the only one
    // after the drain.
    EXPECT_EQ(calls, 1);
}
