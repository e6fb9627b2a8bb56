// Downloaded lists stored again: what is unchanged is not written, readers see
// the new list in its order, and a store step's cost is logged when asked.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Core/Persistence/RealmReplace.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/ObjectStore/ObjectStore.hpp"
#include "support/StoredDescription.hpp"

using namespace drovo;

namespace {

// Small stored classes with what a copy treats specially: optional values
// whose default is not null, a link, a list of objects and a list of values.
class TakenTag : public odb::Model<TakenTag> {
public:
    static constexpr const char* className = "TakenTag";
    odb::Text name{this, "name"};
    // The default is 3 and not null, so a tag whose level was set to null shows whether the store
    // step put the default back: null in, 3 out.
    odb::OptInt level{this, "level", std::optional<std::int64_t>(3)};
};

class TakenItem : public odb::Model<TakenItem> {
public:
    static constexpr const char* className = "TakenItem";
    odb::Int id{this, "id", 0, odb::primaryKey};
    odb::OptText note{this, "note", std::optional<std::string>("none")};
    odb::OptDouble weight{this, "weight"};
    odb::Link<TakenTag> tag{this, "tag"};
    odb::List<TakenTag> tags{this, "tags"};
    odb::ValueList<double> values{this, "values"};
};

std::shared_ptr<TakenTag> takenTag(const std::string& name, std::optional<std::int64_t> level) {
    auto tag = std::make_shared<TakenTag>();
    tag->name = name;
    tag->level = level;
    return tag;
}

// Each call makes an item with three tags of its own, so no object is reached by two ways unless a
// test links it so. Item 1 gets main1 (null level), a1 (level 7), b1 (null level) and the values
// 1.5, 2.5 and 1.0; the number in the names tells the records apart in a description of the store.
std::shared_ptr<TakenItem> takenItem(std::int64_t id, std::optional<std::string> note) {
    auto item = std::make_shared<TakenItem>();
    item->id = id;
    item->note = std::move(note);
    item->tag = takenTag("main" + std::to_string(id), std::nullopt);
    item->tags.append(takenTag("a" + std::to_string(id), 7));
    item->tags.append(takenTag("b" + std::to_string(id), std::nullopt));
    item->values.set({1.5, 2.5, static_cast<double>(id)});
    return item;
}

class StoredListWriteTest : public drovo::test::PersistenceTest {
protected:
    // The switch is static and outlives the test object, so it is turned off here and not at the
    // end of the test that turns it on: teardown also runs when an ASSERT has ended that test
    // early.
    void TearDown() override {
        RealmManager::setLogsWriteCosts(false);
        PersistenceTest::TearDown();
    }
    // Gives new, unstored objects at each call, in the order of the ids. Two calls with the same
    // arguments are equal in content but share no object, which is how a list downloaded twice
    // arrives.
    static std::vector<std::shared_ptr<RLM_Calciatori>> players(const std::vector<int>& ids, const std::string& name = "P") {
        std::vector<std::shared_ptr<RLM_Calciatori>> list;
        for (int id : ids) {
            auto p = std::make_shared<RLM_Calciatori>();
            p->id = id;
            p->n = name + std::to_string(id);
            p->e = 1;
            list.push_back(p);
        }
        return list;
    }
    // Asks for no sorting, so the names come back in the order a reader of the store meets the
    // records.
    std::vector<std::string> storedPlayers() {
        std::vector<std::string> out;
        auto realm = RealmManager::shared().realm();
        for (auto p : realm->objects<RLM_Calciatori>()) out.push_back(p->n());
        return out;
    }
};

} // namespace

TEST_F(StoredListWriteTest, AListStoredAgainWritesOnlyWhatChangedAndReadsInItsNewOrder) {
    RealmReplace::replaceStored(players({1, 2, 3, 4}));
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    // Both handles are taken before the list is stored again. Whether they stay valid tells a
    // record left in place from one removed and added anew, which the stored values alone could
    // not show.
    auto held = realm->object<RLM_Calciatori>(2);
    auto dropped = realm->object<RLM_Calciatori>(3);
    ASSERT_TRUE(held && dropped);

    auto before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(players({1, 2, 3, 4}));
    EXPECT_EQ((odb::WriteCounting::thisThread() - before).pages, 0u) << "an unchanged list was written again";
    EXPECT_FALSE(held->isInvalidated());

    // One renamed, one gone, one new at the end: only those are written.
    auto next = players({1, 2, 4, 5});
    next[0]->n = "renamed";
    before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(next);
    // Shows that the counters do see a changed list; without it the zero above could also mean
    // that nothing is counted.
    EXPECT_GT((odb::WriteCounting::thisThread() - before).pages, 0u);
    EXPECT_EQ(storedPlayers(), (std::vector<std::string>{"renamed", "P2", "P4", "P5"}));
    EXPECT_FALSE(held->isInvalidated());
    EXPECT_EQ(held->n(), "P2");
    EXPECT_TRUE(dropped->isInvalidated());

    // Another order: readers see the new one, as after removing every record and adding the list.
    RealmReplace::replaceStored(players({5, 1, 2}));
    // Sorting by id would give P1, P2, P5, so this result has to follow the list's own order.
    // Record 1 also reads P1 again, because the new list carries that name in place of "renamed".
    EXPECT_EQ(storedPlayers(), (std::vector<std::string>{"P5", "P1", "P2"}));
    EXPECT_TRUE(crash->errors().empty());
}

TEST_F(StoredListWriteTest, StatisticsStoredAgainKeepTheirListsAndWriteOnlyTheChangedOnes) {
    auto stats = [](int id, std::vector<double> votes) {
        auto s = std::make_shared<RLM_CalciatoriStatisticheClassic>();
        s->id = id;
        s->v.set(votes);
        s->p.set({1, 0, 1});
        return s;
    };
    RealmReplace::replaceStored(std::vector{stats(1, {6, 6.5, 7}), stats(2, {5.5, 6, 0})});
    auto before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(std::vector{stats(1, {6, 6.5, 7}), stats(2, {5.5, 6, 0})});
    EXPECT_EQ((odb::WriteCounting::thisThread() - before).pages, 0u);

    // Record 2's list changes both in length and in content, from 5.5, 6, 0 to 5.5, 6, 6.5, 7.
    // Record 1 comes with equal lists and is read back below to show that its neighbour's change
    // left them whole.
    RealmReplace::replaceStored(std::vector{stats(1, {6, 6.5, 7}), stats(2, {5.5, 6, 6.5, 7})});
    auto realm = RealmManager::shared().realm();
    EXPECT_EQ(realm->object<RLM_CalciatoriStatisticheClassic>(2)->v(), (std::vector<double>{5.5, 6, 6.5, 7}));
    EXPECT_EQ(realm->object<RLM_CalciatoriStatisticheClassic>(1)->v(), (std::vector<double>{6, 6.5, 7}));
    EXPECT_EQ(realm->object<RLM_CalciatoriStatisticheClassic>(1)->p(), (std::vector<std::int64_t>{1, 0, 1}));
}

TEST_F(StoredListWriteTest, AStoreStepsCostIsLoggedOnlyWhenAsked) {
    auto countLines = [&] {
        std::size_t n = 0;
        for (const auto& line : crash->lines())
            if (line.find("Stored players") != std::string::npos) ++n;
        return n;
    };
    auto before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(players({1, 2}));
    RealmManager::logWriteCost("Stored players", before);
    EXPECT_EQ(countLines(), 0u);

    RealmManager::setLogsWriteCosts(true);
    // Taken anew, since the older snapshot would add the cost of the first store to this one, and
    // the line could report more than one transaction.
    before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(players({1, 2, 3}));
    RealmManager::logWriteCost("Stored players", before);
    ASSERT_EQ(countLines(), 1u);
    const auto line = crash->lines().back();
    // Pages and bytes depend on how the database lays out its file, so the pattern asks just for
    // numbers that do not start with 0. The transaction count is fixed, with the singular word for
    // 1.
    EXPECT_TRUE(std::regex_match(
        line, std::regex(R"(\[RealmManager\] Stored players: 1 transaction, [1-9][0-9]* pages, [1-9][0-9]* bytes)")))
        << line;

    // Nothing changed: nothing written, and the line says so.
    before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(players({1, 2, 3}));
    RealmManager::logWriteCost("Stored players", before);
    EXPECT_EQ(crash->lines().back(), "[RealmManager] Stored players: 0 transactions, 0 pages, 0 bytes");
}

// A list the store takes is written as it is, not copied, and leaves exactly
// what its copies would; objects that cannot be written as they are (one
// stored already, one reached twice) make the whole list go as copies.
TEST(StoredListTakenTest, AListTheStoreTakesIsStoredAsItsCopiesWouldBe) {
    drovo::test::TempDir dir;
    int opened = 0;
    auto open = [&] {
        odb::Configuration configuration;
        // The counter gives a file of its own to each call, taken-1.db, taken-2.db and so on, so
        // no database starts with another one's records.
        configuration.path = dir.path() / ("taken-" + std::to_string(++opened) + ".db");
        configuration.schemaVersion = 1;
        configuration.classes = {&TakenTag::schema(), &TakenItem::schema()};
        auto db = odb::Database::open(configuration);
        EXPECT_TRUE(db.isSuccess());
        return db.value();
    };
    auto stored = [](odb::Database& db) { return drovo::test::describeStored(db, TakenItem::className); };
    auto storedOne = [&] {
        // A managed object of another handle.
        auto db = open();
        auto item = takenItem(5, "kept");
        EXPECT_TRUE(db.write([&] { (void)db.add(item); }).isSuccess());
        return std::static_pointer_cast<odb::Object>(item);
    };
    struct Case {
        const char* name;
        // A function and not a ready list, because each case needs two equal sets of separate
        // objects: one to be copied and one to be taken.
        std::function<std::vector<odb::ObjectPtr>()> list;
        bool asTheyAre;
    };
    const std::vector<Case> cases{
        {"plain records, nulls where the defaults are not",
         [] {
             return std::vector<odb::ObjectPtr>{takenItem(1, std::nullopt), nullptr, takenItem(2, "two")};
         },
         true},
        {"a tag reached from two records",
         [] {
             auto first = takenItem(1, "one");
             auto second = takenItem(2, std::nullopt);
             second->tag = first->tag();
             return std::vector<odb::ObjectPtr>{first, second};
         },
         false},
        {"a record listed twice",
         [] {
             auto item = takenItem(1, std::nullopt);
             return std::vector<odb::ObjectPtr>{item, takenItem(2, "two"), item};
         },
         false},
        {"a stored record among new ones",
         [&] {
             return std::vector<odb::ObjectPtr>{takenItem(1, std::nullopt), storedOne()};
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto copiedList = c.list();
        auto takenList = c.list();
        auto copies = RealmReplace::objectsToStore(copiedList, StoredObjects::callerKeeps);
        auto taken = RealmReplace::objectsToStore(takenList, StoredObjects::storeTakes);
        ASSERT_EQ(copies.size(), taken.size());
        // Drops the nulls so that index i means the same object here and in the taken list. In the
        // first case the list is item 1, null, item 2, and taken[1] has to be compared with item
        // 2.
        std::vector<odb::ObjectPtr> present;
        for (const auto& object : takenList)
            if (object) present.push_back(object);
        ASSERT_EQ(taken.size(), present.size()) << "nulls are left out";
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_NE(copies[i], copiedList[i]) << "the caller keeps its objects: copies are written";
            EXPECT_FALSE(copies[i]->isManaged());
            // In the cases marked false each element must be another object, even one that could
            // have gone as it is, such as the new record beside the stored one.
            EXPECT_EQ(taken[i] == present[i], c.asTheyAre) << i;
            EXPECT_FALSE(taken[i]->isManaged());
        }

        auto byCopies = open();
        auto byTaking = open();
        ASSERT_TRUE(byCopies.write([&] { (void)RealmReplace::replaceAll(byCopies, TakenItem::className, copies); }).isSuccess());
        ASSERT_TRUE(byTaking.write([&] { (void)RealmReplace::replaceAll(byTaking, TakenItem::className, taken); }).isSuccess());
        const auto written = stored(byTaking);
        EXPECT_EQ(written, stored(byCopies));
        // Two empty descriptions would be equal too, so the comparison above means something only
        // together with this check.
        ASSERT_FALSE(written.empty());
        for (const auto& object : copiedList)
            if (object && c.asTheyAre) {
                EXPECT_FALSE(object->isManaged()) << "a kept object was bound to the store";
            }
    }
    // Values a copy fills in: a null at a default that is not null takes the default; one whose default is null stays null.
    auto item = takenItem(1, std::nullopt);
    // The same pointer comes back, so the defaults are put into the caller's object itself, before
    // any write, and the checks can read them from item.
    ASSERT_EQ(RealmReplace::objectsToStore({item}, StoredObjects::storeTakes).front(), item);
    EXPECT_EQ(item->note(), std::optional<std::string>("none"));
    EXPECT_EQ(item->weight(), std::nullopt);
    EXPECT_EQ(item->tag()->level(), std::optional<std::int64_t>(3));
    EXPECT_EQ(item->tags()[0]->level(), std::optional<std::int64_t>(7));
    EXPECT_EQ(item->tags()[1]->level(), std::optional<std::int64_t>(3));
}
