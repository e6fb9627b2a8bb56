// Clearing stored data in a real database file: the write helpers join an
// outer write without committing it, the league reset's classes are emptied
// in order and the deep option's too, nothing happens without a database;
// detached copies of stored lists and the review log record.
#include <gtest/gtest.h>

#include <thread>

#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/Objects/ReviewLogObject.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/StoredDataClearing.hpp"
#include "Platform/ObjectStore/ObjectSchema.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// How many objects of the class another thread's handle sees: what is committed.
std::size_t committedCount(const std::string& className) {
    std::size_t count = 0;
    // A separate thread opens its own view of the database, because the caller's handle would also
    // show its uncommitted changes. Joining before the return makes the captured count valid to
    // read. If no database opens, the count stays 0.
    std::thread([&] {
        if (auto realm = RealmManager::shared().realm()) count = realm->objects(className).size();
    }).join();
    return count;
}

// The id is the key by which the tests look the player up again. The result is an unstored object
// until it is passed to store().
std::shared_ptr<RLM_Calciatori> clearingPlayer(std::int64_t id, std::string role = "") {
    auto player = std::make_shared<RLM_Calciatori>();
    player->id = id;
    player->ruolo = std::move(role);
    return player;
}

std::shared_ptr<OpponentNotificationObject> clearingAlert(const std::string& id) {
    auto alert = std::make_shared<OpponentNotificationObject>();
    alert->_id = id;
    return alert;
}

using StoredDataClearingTest = ShellTest;

TEST_F(StoredDataClearingTest, HelpersInsideAnOuterWriteLeaveItToTheCaller) {
    store(clearingPlayer(1, "D"), clearingPlayer(2, "C"));
    auto realm = database();
    auto& manager = RealmManager::shared();

    // Cancelled by the caller: everything stays as it was.
    ASSERT_TRUE(realm.beginWrite().isSuccess());
    // Passing the handle makes the helper work inside the write already open on it. The deletion
    // shows through this handle at once, while the other thread still counts both players.
    manager.deleteAll<RLM_Calciatori>(realm);
    EXPECT_TRUE(realm.isInWriteTransaction()) << "the caller's write is still open";
    EXPECT_EQ(realm.objects<RLM_Calciatori>().size(), 0u);
    EXPECT_EQ(committedCount(RLM_Calciatori::className), 2u) << "nothing committed before the caller commits";
    // Cancelling brings both players back, which would be impossible if the helper had committed
    // on its own.
    realm.cancelWrite();
    EXPECT_EQ(realm.objects<RLM_Calciatori>().size(), 2u);

    // Role and stamp changes join the caller's write the same way.
    auto first = realm.object<RLM_Calciatori>(odb::PropertyValue(std::int64_t{1}));
    // The stamps are stored before the next write begins, so cancelling that write undoes only the
    // change of the stamp and not the record itself.
    auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
    stamps->id_lega = 7;
    store(stamps);
    auto storedStamps = realm.object<RLM_DrovoUpdateCheck>(odb::PropertyValue(std::int64_t{7}));
    ASSERT_TRUE(realm.beginWrite().isSuccess());
    // Three different helpers share this one write: a role change, a stamp change and the deletion
    // of a single object. If any of them committed or closed it, the check for an open write or
    // the old values after the cancel would fail.
    first->setRole("A", realm);
    storedStamps->setProfileStamp(1234.5, realm);
    manager.deleteObject(realm.object<RLM_Calciatori>(odb::PropertyValue(std::int64_t{2})), realm);
    EXPECT_TRUE(realm.isInWriteTransaction());
    realm.cancelWrite();
    // The objects fetched before the write remain usable after the cancel and show their earlier
    // values again: role "D" instead of "A", and stamp 0 instead of 1234.5.
    EXPECT_EQ(first->ruolo(), "D");
    EXPECT_EQ(storedStamps->profilo(), 0);
    EXPECT_EQ(realm.objects<RLM_Calciatori>().size(), 2u);

    // Committed by the caller: the deletion is kept.
    ASSERT_TRUE(realm.beginWrite().isSuccess());
    manager.deleteAll<RLM_Calciatori>(realm);
    ASSERT_TRUE(realm.commitWrite().isSuccess());
    EXPECT_EQ(committedCount(RLM_Calciatori::className), 0u);
}

TEST_F(StoredDataClearingTest, HelpersAloneCommitTheirOwnWrite) {
    store(clearingPlayer(1, "D"), clearingPlayer(2));
    auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
    stamps->id_lega = 7;
    store(stamps);
    auto realm = database();
    // No handle is passed here or in the next two calls, so each helper has to begin and commit a
    // write itself.
    realm.object<RLM_Calciatori>(odb::PropertyValue(std::int64_t{1}))->setRole("Por");
    realm.object<RLM_DrovoUpdateCheck>(odb::PropertyValue(std::int64_t{7}))->setProfileStamp(99.5);
    // The filter matches player 2 only, so player 1 remains and the count read later is 1. The
    // typed results are turned into untyped ones for a helper that works on any class.
    RealmManager::shared().deleteObjects(realm.objects<RLM_Calciatori>().filter("id = %@", {std::int64_t{2}}).value().untyped());
    EXPECT_FALSE(realm.isInWriteTransaction());

    // Plain values are copied out of the thread instead of stored objects, so nothing tied to the
    // other handle is used after that thread ends.
    std::string role;
    double profile = 0;
    std::size_t players = 0;
    std::thread([&] {
        auto other = RealmManager::shared().realm();
        // A failed assertion leaves only this lambda, not the test. The variables would then keep
        // their initial values, and the checks after the join would fail as well.
        ASSERT_TRUE(other);
        role = other->object<RLM_Calciatori>(odb::PropertyValue(std::int64_t{1}))->ruolo();
        profile = other->object<RLM_DrovoUpdateCheck>(odb::PropertyValue(std::int64_t{7}))->profilo();
        players = other->objects<RLM_Calciatori>().size();
    }).join();
    EXPECT_EQ(role, "Por");
    EXPECT_EQ(profile, 99.5);
    EXPECT_EQ(players, 1u);
    EXPECT_TRUE(crash->errors().empty());
}

TEST_F(StoredDataClearingTest, TheLeagueResetEmptiesItsClassesAndTheDeepOptionTheAlertsToo) {
    auto team = std::make_shared<RLM_Fantasquadre>();
    team->id = 3;
    auto league = std::make_shared<RLM_Drovo>();
    league->id = 7;
    auto timer = std::make_shared<RLM_Timer>();
    timer->id_stagione = 2024;
    auto response = std::make_shared<ServiceStateObject>();
    response->service = "https://host/v1_lega/profilo";
    // Four of these objects belong to classes of the reset. The player and the alert are there to
    // show what the plain reset must leave alone.
    store(team, league, timer, response, clearingPlayer(1), clearingAlert("a1"));

    auto& manager = RealmManager::shared();
    manager.deleteAll(leagueResetClassNames());
    auto realm = database();
    EXPECT_EQ(realm.objects<RLM_Fantasquadre>().size(), 0u);
    EXPECT_EQ(realm.objects<RLM_Drovo>().size(), 0u);
    EXPECT_EQ(realm.objects<RLM_Timer>().size(), 0u);
    EXPECT_EQ(realm.objects<ServiceStateObject>().size(), 0u);
    EXPECT_EQ(realm.objects<RLM_Calciatori>().size(), 1u) << "players are not league data";
    EXPECT_EQ(realm.objects<OpponentNotificationObject>().size(), 1u) << "alerts go with the deep option only";

    // The deep option's classes of features not in the build are skipped quietly.
    manager.deleteAll(leagueResetDeepClassNames());
    // The handle was obtained before this second deletion and sees its result without being
    // fetched again.
    EXPECT_EQ(realm.objects<OpponentNotificationObject>().size(), 0u);
    EXPECT_TRUE(crash->errors().empty());

    // Every class of the reset's list is a stored class of the schema.
    const auto& classes = realm.configuration().classes;
    // Unknown names are skipped without an error, so a misspelt class in the list would simply
    // stay full after a reset. Comparing each name with the schema brings such a mistake to light.
    for (const auto& name : leagueResetClassNames()) {
        EXPECT_TRUE(std::any_of(classes.begin(), classes.end(), [&](const auto* s) { return s->name() == name; })) << name;
    }
    // The classes are emptied in list order, so the two ends are pinned: a reordering that moves
    // either of them fails here.
    EXPECT_EQ(leagueResetClassNames().front(), "RLM_Fantasquadre_Anagrafiche");
    EXPECT_EQ(leagueResetClassNames().back(), "RLM_Timer");
}

TEST_F(StoredDataClearingTest, WithoutADatabaseEveryHelperReturnsQuietly) {
    auto player = clearingPlayer(1, "D");
    auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
    useFolderWithoutDatabase();
    auto& manager = RealmManager::shared();
    manager.deleteAll<RLM_Calciatori>();
    manager.deleteAll(leagueResetClassNames());
    manager.deleteObject(player);
    // The setters change the object only when a write can be opened. Without a database the role
    // stays "D" and the stamp 0, even though these objects were never stored and could have been
    // assigned directly.
    player->setRole("A");
    stamps->setProfileStamp(3);
    EXPECT_EQ(player->ruolo(), "D");
    EXPECT_EQ(stamps->profilo(), 0);
    EXPECT_TRUE(crash->errors().empty());
}

TEST_F(StoredDataClearingTest, DetachedCopiesCopyListsDeeply) {
    auto alert = clearingAlert("a1");
    // The names are appended in reverse alphabetical order, so a copy that sorted its topics would
    // be noticed.
    for (const char* name : {"topic-b", "topic-a"}) {
        auto topic = std::make_shared<NotificationTopicObject>();
        topic->identifier = name;
        alert->topics.append(topic);
    }
    alert->opponentPlayersId.set(std::vector<std::int64_t>{30, 10, 20});
    store(alert, clearingAlert("empty"));
    auto realm = database();
    auto stored = realm.object<OpponentNotificationObject>(odb::PropertyValue(std::string("a1")));

    auto copy = stored->detachedCopy();
    EXPECT_FALSE(copy->isManaged());
    auto topics = copy->topics();
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0]->identifier(), "topic-b");
    EXPECT_EQ(topics[1]->identifier(), "topic-a");
    // The topics inside the copy must be detached too. If the copy shared the stored topics, the
    // change made below outside a write would concern database objects.
    for (const auto& topic : topics) EXPECT_FALSE(topic->isManaged());
    EXPECT_EQ(copy->opponentPlayersId().size(), 3u);

    // Changing the copy, outside any write, leaves the stored objects alone.
    ASSERT_TRUE(topics[0]->identifier.set("changed").isSuccess());
    EXPECT_EQ(stored->topics()[0]->identifier(), "topic-b");

    // Empty lists are a case of their own: the copy must have an empty list as well, not fail.
    auto empty = realm.object<OpponentNotificationObject>(odb::PropertyValue(std::string("empty")))->detachedCopy();
    EXPECT_TRUE(empty->topics().empty());
}

TEST_F(StoredDataClearingTest, TheReviewLogIsAStoredClassKeyedByVersion) {
    const auto& classes = database().configuration().classes;
    EXPECT_TRUE(std::any_of(classes.begin(), classes.end(), [](const auto* s) { return s->name() == "ReviewLogObject"; }));
    // With the version as primary key, the log can hold at most one record for each version.
    EXPECT_EQ(ReviewLogObject::schema().primaryKey()->name, "version");

    // Moves the test clock away from its starting point. The default date is compared with now()
    // for equality, which works only because this clock stands still between the two readings.
    dispatch::TestMode::advance(42);
    ReviewLogObject entry;
    EXPECT_EQ(entry.version(), "");
    EXPECT_EQ(entry.date(), fnd::Date::now());
    // A version is set before storing because it is the key; a new entry starts with an empty one.
    auto saved = std::make_shared<ReviewLogObject>();
    saved->version = "5.2.0";
    store(saved);
    EXPECT_EQ(database().objects<ReviewLogObject>().size(), 1u);
}

} // namespace
} // namespace drovo::test
