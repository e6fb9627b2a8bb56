// Downloaded lists stored again: what is unchanged is not written, readers see
// the new list in its order, and a store step's cost is logged when asked.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/RealmReplace.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/ObjectStore/ObjectStore.hpp"

using namespace drovo;

namespace {

class StoredListWriteTest : public drovo::test::PersistenceTest {
protected:
    void TearDown() override {
        RealmManager::setLogsWriteCosts(false);
        PersistenceTest::TearDown();
    }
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
    EXPECT_GT((odb::WriteCounting::thisThread() - before).pages, 0u);
    EXPECT_EQ(storedPlayers(), (std::vector<std::string>{"renamed", "P2", "P4", "P5"}));
    EXPECT_FALSE(held->isInvalidated());
    EXPECT_EQ(held->n(), "P2");
    EXPECT_TRUE(dropped->isInvalidated());

    // Another order: readers see the new one, as after removing every record and adding the list.
    RealmReplace::replaceStored(players({5, 1, 2}));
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
    before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(players({1, 2, 3}));
    RealmManager::logWriteCost("Stored players", before);
    ASSERT_EQ(countLines(), 1u);
    const auto line = crash->lines().back();
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(\[RealmManager\] Stored players: 1 transaction, [1-9][0-9]* pages, [1-9][0-9]* bytes)")))
        << line;

    // Nothing changed: nothing written, and the line says so.
    before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(players({1, 2, 3}));
    RealmManager::logWriteCost("Stored players", before);
    EXPECT_EQ(crash->lines().back(), "[RealmManager] Stored players: 0 transactions, 0 pages, 0 bytes");
}
