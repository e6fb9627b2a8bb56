/*
 * Tests how RealmManager opens, migrates, writes, copies and deletes, with sponsors as the usual
 * sample records. Tests of older files write one first with a configuration of their own, then let
 * the manager open it on another thread. Failures are provoked through odb::FaultInjection or an
 * unusable folder, and are then looked for in the fixture's crash log. Injected faults are shared
 * state, so the tests that set them also reset them.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "Core/Persistence/DatabaseNotices.hpp"
#include "Core/Persistence/Objects/MatchDetailFavouriteObject.hpp"
#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/ObjectStore/FaultInjection.hpp"
#include "Platform/ObjectStore/ObjectStore.hpp"

using namespace drovo;

namespace {

class RealmManagerTest : public drovo::test::PersistenceTest {};

std::shared_ptr<RLM_SponsorRisorsa> resource(std::string id, std::string img) {
    auto r = std::make_shared<RLM_SponsorRisorsa>();
    r->id = std::move(id);
    r->img = std::move(img);
    return r;
}

// The colours and the version differ from the defaults a new record has, so a test can tell a
// value that was kept from one that was overwritten. The list of resources stays empty.
std::shared_ptr<RLM_Sponsor> sponsor(std::int64_t id, std::string name, std::string img) {
    auto s = std::make_shared<RLM_Sponsor>();
    s->id = id;
    s->nome = std::move(name);
    s->img = img;
    s->colore_barra = "ff0000";
    s->colore_barra_back = "00ff00";
    s->colore_back = "0000ff";
    s->versione = 3;
    return s;
}

// The file as an older release left it, with the given sponsor schema.
void writeOldFile(const std::filesystem::path& file, std::uint64_t version, const odb::ObjectSchema& sponsorSchema,
                  const std::function<void(odb::Database&)>& fill) {
    // This configuration names only the sponsor classes. The file therefore starts without the
    // manager's other classes, and opening it through the manager has to add them.
    odb::Configuration old;
    old.path = file;
    old.schemaVersion = version;
    old.classes = {&sponsorSchema};
    // The current sponsor schema refers to the resources in its list, so their class must be in
    // the file too. The version 0 schema has no such list. The two are told apart by address,
    // since both carry the same class name.
    if (&sponsorSchema == &RLM_Sponsor::schema()) old.classes.push_back(&RLM_SponsorRisorsa::schema());
    ASSERT_TRUE(odb::FaultInjection::createFile(old));
    // The filling thread is joined at once, so its local handle is gone and the data is committed
    // before the manager opens the file. A failed ASSERT in here ends only the lambda.
    std::thread([&] {
        auto db = odb::Database::open(old);
        ASSERT_TRUE(db) << db.error().localizedDescription();
        ASSERT_TRUE(db.value().write([&] { fill(db.value()); }));
    }).join();
}

} // namespace

// The version is fixed at 32 and must agree in three places: the configuration, the manager and
// the opened file. A new schema version means changing these expectations as well.
TEST_F(RealmManagerTest, ConfigurationIsFixed) {
    auto& manager = RealmManager::shared();
    EXPECT_EQ(&manager, &RealmManager::shared());
    auto configuration = manager.configuration();
    EXPECT_EQ(configuration.path, databaseFile());
    EXPECT_EQ(configuration.schemaVersion, 32u);
    EXPECT_EQ(manager.schemaVersion(), 32u);
    std::vector<std::string> names;
    for (auto* schema : configuration.classes) names.push_back(schema->name());
    for (const char* name : {"RLM_Check", "RLM_Check_Data", "RLM_Check_Update", "ServiceStateObject", "RLM_Sponsor",
                             "RLM_SponsorRisorsa", "RLM_Login"}) {
        // Only the listed names are required, so adding a class to the configuration does not
        // break this check.
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    auto realm = manager.realm();
    ASSERT_TRUE(realm);
    EXPECT_EQ(realm->schemaVersion(), 32u);
    EXPECT_TRUE(std::filesystem::is_regular_file(databaseFile()));
}

// Coming from version 0, the image and colour texts are emptied even where the old file had a
// value: "old.png" and "abcdef" are both gone afterwards. The id and the name are kept, and the
// two colours the old schema lacked start empty.
TEST_F(RealmManagerTest, VersionZeroSponsorsMigrateWithEmptyTexts) {
    // Static, so that the lambda below can use it without capturing it.
    static odb::ObjectSchema sponsorV0("RLM_Sponsor", {odb::Property::integer("id").asPrimaryKey(), odb::Property::text("nome"),
                                                       odb::Property::text("img"), odb::Property::text("colore_back")});
    writeOldFile(databaseFile(), 0, sponsorV0, [](odb::Database& db) {
        for (int i = 1; i <= 2; ++i) {
            // A generic object with properties set by name, because RLM_Sponsor already has the
            // current shape and could not write the old one.
            auto s = std::make_shared<odb::Object>(sponsorV0);
            s->set("id", i);
            s->set("nome", "S" + std::to_string(i));
            s->set("img", "old.png");
            s->set("colore_back", "abcdef");
            ASSERT_TRUE(db.add(s));
        }
    });
    onOwnThread([&] {
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto sponsors = realm->objects<RLM_Sponsor>();
        ASSERT_EQ(sponsors.size(), 2u);
        for (auto s : sponsors) {
            EXPECT_EQ(s->img(), "");
            EXPECT_EQ(s->colore_barra(), "");
            EXPECT_EQ(s->colore_barra_back(), "");
            EXPECT_EQ(s->colore_back(), "");
        }
        EXPECT_EQ(sponsors[0]->nome(), "S1");
        EXPECT_EQ(sponsors[1]->nome(), "S2");
    });
}

// The emptying belongs to old versions only. A file at 31 is raised to 32 with its image, colours
// and version number untouched.
TEST_F(RealmManagerTest, VersionThirtyOneKeepsItsValues) {
    writeOldFile(databaseFile(), 31, RLM_Sponsor::schema(),
                 [](odb::Database& db) { ASSERT_TRUE(db.add(sponsor(7, "Acme", "acme.png"))); });
    onOwnThread([&] {
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto stored = realm->object<RLM_Sponsor>(7);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->img(), "acme.png");
        EXPECT_EQ(stored->colore_barra(), "ff0000");
        EXPECT_EQ(stored->colore_back(), "0000ff");
        EXPECT_EQ(stored->versione(), 3);
        EXPECT_EQ(realm->schemaVersion(), 32u);
    });
}

// Makes a file with the current version number but two classes in a smaller shape, shows that a
// plain opening refuses it, and then opens it through the manager. The two reshaped classes come
// out empty and so do the update stamps, while the login and the favourite survive.
TEST_F(RealmManagerTest, ClassesReshapedAtTheSameVersionLoseOnlyWhatTheServerSendsAgain) {
    // The video categories and the sponsor document as an earlier build stored
    // them, under the same schema version.
    static odb::ObjectSchema earlierVideoCategory("VideoCategoryObject", {odb::Property::integer("id").asPrimaryKey()});
    static odb::ObjectSchema earlierSectionsSponsor(
        "SectionsSponsorObject", {odb::Property::text("sectionId").asPrimaryKey(), odb::Property::text("sectionDescription")});
    // The manager opens its own file when it is first asked for: that happens
    // in another folder, so the earlier file is made here by the test alone.
    ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path() / "first-use"));
    // Starting from the manager's own list means the earlier file differs from the current one in
    // just the two classes swapped below.
    const auto classes = RealmManager::shared().configuration().classes;
    ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
    odb::Configuration earlier;
    earlier.path = databaseFile();
    // With equal version numbers a migration by version has nothing to do, so the difference must
    // be noticed from the shapes themselves.
    earlier.schemaVersion = RealmManager::currentSchemaVersion;
    for (const auto* schema : classes) {
        if (schema->name() == VideoCategoryObject::className) earlier.classes.push_back(&earlierVideoCategory);
        else if (schema->name() == SectionsSponsorObject::className) earlier.classes.push_back(&earlierSectionsSponsor);
        else earlier.classes.push_back(schema);
    }
    auto created = odb::FaultInjection::createFile(earlier);
    ASSERT_TRUE(created) << created.error().localizedDescription();
    onOwnThread([&] {
        auto db = odb::Database::open(earlier);
        ASSERT_TRUE(db) << db.error().localizedDescription();
        ASSERT_TRUE(db.value().write([&] {
            auto login = std::make_shared<RLM_Login>();
            login->id = 3;
            login->username = "demo";
            login->usertoken = "demo-token";
            login->id_lega = 7;
            ASSERT_TRUE(db.value().add(login));
            auto favourite = std::make_shared<MatchDetailFavouriteObject>();
            favourite->key = "7_101_12";
            favourite->leagueId = 7;
            ASSERT_TRUE(db.value().add(favourite));
            // The stamp stands for a list already downloaded. If it stayed while the categories
            // were emptied, the next check could take the lists for current and not ask for them
            // again.
            auto stamps = std::make_shared<RLM_Update>();
            stamps->id = 0;
            stamps->calciatori = "s1";
            ASSERT_TRUE(db.value().add(stamps));
            auto category = std::make_shared<odb::Object>(earlierVideoCategory);
            category->set("id", 5);
            ASSERT_TRUE(db.value().add(category));
            auto section = std::make_shared<odb::Object>(earlierSectionsSponsor);
            section->set("sectionId", "dashboard");
            ASSERT_TRUE(db.value().add(section));
        }));
    });
    {
        // The control for the steps after it: the object store alone fails with schemaMismatch, so
        // a successful opening below is the manager's doing.
        odb::Configuration current = RealmManager::shared().configuration();
        std::thread([&] {
            auto plain = odb::Database::open(current);
            ASSERT_FALSE(plain) << "the shapes differ at the same version";
            EXPECT_EQ(plain.error().code(), static_cast<long>(odb::ErrorCode::schemaMismatch));
        }).join();
    }

    onOwnThread([&] {
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm) << "the file opens";
        auto login = RLM_Login::current(realm);
        ASSERT_TRUE(login) << "the stored login stays";
        EXPECT_EQ(login->username(), "demo");
        EXPECT_EQ(login->usertoken(), "demo-token");
        EXPECT_EQ(login->id_lega(), 7);
        EXPECT_TRUE(realm->object<MatchDetailFavouriteObject>(odb::PropertyValue(std::string("7_101_12"))))
            << "the device's own records stay";
        EXPECT_TRUE(realm->objects<VideoCategoryObject>().empty()) << "downloaded again";
        EXPECT_TRUE(realm->objects<SectionsSponsorObject>().empty()) << "downloaded again";
        EXPECT_TRUE(realm->objects<RLM_Update>().empty()) << "without stamps the next check asks for every list";
        // Saving a category with a title shows that the class now has its new shape and not merely
        // that the old rows are gone.
        auto fresh = std::make_shared<VideoCategoryObject>();
        fresh->id = 6;
        fresh->title = "Gol";
        RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, fresh); });
    });
    // Another thread opens the file once more. The category saved a moment ago is still there, so
    // the emptying happens once and not at each opening.
    onOwnThread([&] {
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm) << "and keeps opening in the new shape";
        auto category = realm->object<VideoCategoryObject>(6);
        ASSERT_TRUE(category);
        EXPECT_EQ(category->title(), "Gol");
        EXPECT_TRUE(RLM_Login::current(realm));
    });
}

// The file's path follows the data folder, and a Documents folder removed
// meanwhile is made again, on every thread.
TEST_F(RealmManagerTest, TheFileFollowsTheDataFolderAndItsFoldersAreMadeAgain) {
    auto& manager = RealmManager::shared();
    // Opening creates the file and its Documents folder, which are removed further down.
    ASSERT_TRUE(manager.realm());
    const auto first = databaseFile();
    EXPECT_EQ(manager.configuration().path, first);

    drovo::test::TempDir other;
    // The data folder changes while the manager is in use, and the next configuration must already
    // point into the new one.
    ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(other.path()));
    EXPECT_EQ(manager.configuration().path, other.path() / "Documents" / RealmManager::fileName);
    ASSERT_TRUE(manager.realm());
    EXPECT_TRUE(std::filesystem::is_regular_file(other.path() / "Documents" / RealmManager::fileName));

    // Back to the first folder, its Documents folder gone: made again, on this thread and another.
    ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
    // Removes the database file along with the folder. From here on the test only asks for the
    // configuration, so it is that call, not an opening, which brings the folder back.
    std::filesystem::remove_all(first.parent_path());
    onOwnThread([&] { EXPECT_EQ(manager.configuration().path, first); });
    EXPECT_TRUE(std::filesystem::is_directory(first.parent_path()));
    // This time the same thread asks that has asked before. A note that the folder was already
    // made would be wrong by now, so its existence has to be checked at each call.
    std::filesystem::remove_all(first.parent_path());
    EXPECT_EQ(manager.configuration().path, first);
    EXPECT_TRUE(std::filesystem::is_directory(first.parent_path())) << "the folder was not made again";
}

// A failed opening gives an empty result and one log line, and it is not remembered: the same
// thread succeeds as soon as the obstacle is gone.
TEST_F(RealmManagerTest, UnopenableFileGivesNoHandleOneLineAndALaterCallTriesAgain) {
    (void)RealmManager::shared();
    // Drops whatever was logged while the manager was set up, so the count of one below belongs to
    // the failed opening.
    crash->clear();
    onOwnThread([&] {
        // Puts a directory where the database file should be, which no opening can turn into a
        // file.
        useFolderWithoutDatabase();
        EXPECT_FALSE(RealmManager::shared().realm());
        auto lines = crash->lines();
        ASSERT_EQ(lines.size(), 1u);
        // rfind with position 0 can only match at the very start, so this reads as "begins with".
        EXPECT_EQ(lines[0].rfind("[RealmManager] Error: ", 0), 0u) << lines[0];
        EXPECT_TRUE(crash->errors().empty()) << "an opening failure is not recorded";
        EXPECT_TRUE(std::filesystem::is_directory(databaseFile())) << "nothing is deleted";

        // Clears the way for a new file under the same path. The line count afterwards must still
        // be 1, because a successful opening logs nothing.
        std::filesystem::remove(databaseFile());
        EXPECT_TRUE(RealmManager::shared().realm());
        EXPECT_EQ(crash->lines().size(), 1u);
    });
}

// Saving under a stored key overwrites the whole record and does not merge. The replacement sets
// only id, name and resources, so the image goes from "a.png" to empty and the version from 3 to
// 0. Anyone saving a partly filled object loses the other values this way.
TEST_F(RealmManagerTest, SaveReplacesEveryPropertyOfAStoredKeyAndInsertsANewOne) {
    auto& manager = RealmManager::shared();
    auto first = sponsor(1, "First", "a.png");
    first->risorse.set({resource("r1", "1.png"), resource("r2", "2.png")});
    manager.saveObject(first);

    auto replacement = std::make_shared<RLM_Sponsor>();
    replacement->id = 1;
    replacement->nome = "Renamed";
    // The list is replaced as a whole: r1 and r2 leave it, and r3 is its only entry.
    replacement->risorse.set({resource("r3", "3.png")});
    auto realm = manager.realm();
    ASSERT_TRUE(realm);
    RealmManager::writeTransaction(*realm, [&](odb::Database& db) {
        // One call covers both cases in one transaction: key 1 exists and is overwritten, key 2 is
        // new and is inserted. The returned result tells writeTransaction whether the body
        // succeeded.
        return RealmManager::saveAll(db, std::vector{replacement, sponsor(2, "Second", "b.png")});
    });

    ASSERT_EQ(realm->objects<RLM_Sponsor>().size(), 2u);
    auto stored = realm->object<RLM_Sponsor>(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nome(), "Renamed");
    EXPECT_EQ(stored->img(), "") << "every property is overwritten, defaults included";
    EXPECT_EQ(stored->versione(), 0);
    ASSERT_EQ(stored->risorse.size(), 1u);
    EXPECT_EQ(stored->risorse[0]->id(), "r3");
    EXPECT_EQ(realm->object<RLM_Sponsor>(2)->nome(), "Second");
    EXPECT_TRUE(crash->errors().empty());
}

// A detached copy takes its nested entries along as copies of their own, so neither changing an
// entry nor adding one reaches the database until the copy is saved.
TEST_F(RealmManagerTest, DetachedCopyWithANestedListIsIndependentOfTheStore) {
    auto& manager = RealmManager::shared();
    auto check = std::make_shared<RLM_Check>();
    auto entry = std::make_shared<RLM_Check_Data>();
    entry->cod = "host";
    entry->value = "https://a/";
    entry->platform = "IOS";
    check->configuration.append(entry);
    manager.saveObject(check);

    auto realm = manager.realm();
    ASSERT_TRUE(realm);
    auto stored = realm->objects<RLM_Check>().first();
    ASSERT_TRUE(stored && stored->isManaged());
    auto copy = stored->detachedCopy();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isManaged());
    ASSERT_EQ(copy->configuration.size(), 1u);
    auto copiedEntry = copy->configuration[0];
    EXPECT_FALSE(copiedEntry->isManaged());
    // Not the same record: if the copy shared its entries with the store, the assignment to value
    // below would be a change to a stored object outside a transaction.
    EXPECT_FALSE(copiedEntry->isSameObject(*stored->configuration[0]));

    copiedEntry->value = "https://changed/";
    copy->configuration.append(std::make_shared<RLM_Check_Data>());
    EXPECT_EQ(stored->configuration.size(), 1u);
    EXPECT_EQ(stored->configuration[0]->value(), "https://a/");
    // Still one stored entry. The one appended to the copy exists in memory only.
    EXPECT_EQ(realm->objects<RLM_Check_Data>().size(), 1u);

    // The copy crosses threads and can be saved back there.
    onOwnThread([&] { RealmManager::shared().saveDetachedCopyOf(*copy); });
    auto reread = manager.realm()->objects<RLM_Check>().first();
    // Two entries: the changed one first and the empty one appended after it, so saving keeps the
    // order of the list.
    ASSERT_EQ(reread->configuration.size(), 2u);
    EXPECT_EQ(reread->configuration[0]->value(), "https://changed/");
}

// Covers both kinds of copy for whole sequences, the empty one included. The ids are saved as 3,
// 1, 2, and the copies are compared with the fetched vector position by position, so the test does
// not depend on the order in which the store returns them.
TEST_F(RealmManagerTest, SequenceCopiesKeepOrder) {
    EXPECT_TRUE(odb::detached(std::vector<std::shared_ptr<RLM_Sponsor>>{}).empty());
    EXPECT_TRUE(odb::frozen(std::vector<std::shared_ptr<RLM_Sponsor>>{}).empty());
    auto& manager = RealmManager::shared();
    for (int id : {3, 1, 2}) manager.saveObject(sponsor(id, "S" + std::to_string(id), ""));
    auto all = manager.realm()->objects<RLM_Sponsor>().toVector();
    auto frozen = odb::frozen(all);
    auto detached = odb::detached(all);
    ASSERT_EQ(frozen.size(), 3u);
    ASSERT_EQ(detached.size(), 3u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(frozen[i]->isFrozen());
        EXPECT_FALSE(detached[i]->isManaged());
        EXPECT_EQ(frozen[i]->id(), all[i]->id());
        EXPECT_EQ(detached[i]->id(), all[i]->id());
    }
    std::string readElsewhere;
    // The frozen object itself is read on the other thread, with no detached copy made for it.
    onOwnThread([&] { readElsewhere = frozen[0]->nome(); });
    EXPECT_EQ(readElsewhere, all[0]->nome());
}

// Two ways to fail: the commit itself, and a body that reports an error. Both are recorded through
// the crash log, and neither leaves a change behind.
TEST_F(RealmManagerTest, FailedWritesGoToLogError) {
    auto& manager = RealmManager::shared();
    auto realm = manager.realm();
    ASSERT_TRUE(realm);
    // Set only once the database is open, so the commit that fails is the one saveObject makes.
    odb::FaultInjection::failNextCommit();
    manager.saveObject(sponsor(5, "Lost", ""));
    EXPECT_EQ(realm->object<RLM_Sponsor>(5), nullptr) << "the change is lost";
    ASSERT_EQ(crash->errors().size(), 1u);
    EXPECT_EQ(crash->errors()[0].domain(), odb::errorDomain);
    auto lines = crash->lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("[RealmManager] Error Domain=odb Code=", 0), 0u) << lines.back();
    odb::FaultInjection::reset();

    // A frozen object cannot be added: the body's failure cancels the transaction.
    manager.saveObject(sponsor(6, "Kept", ""));
    // A frozen copy of a stored sponsor, which the store refuses to take back as a new object.
    auto frozen = realm->object<RLM_Sponsor>(6)->frozenCopy();
    RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, frozen); });
    // The failed body must not leave the transaction open, or later writes on this handle would
    // find themselves inside it.
    EXPECT_FALSE(realm->isInWriteTransaction());
    // One error from the failed commit and one from the frozen object; saving "Kept" in between
    // added none.
    EXPECT_EQ(crash->errors().size(), 2u);
}

TEST_F(RealmManagerTest, DeleteHelpers) {
    auto& manager = RealmManager::shared();
    for (int id : {1, 2, 3}) manager.saveObject(sponsor(id, "S", ""));
    auto realm = manager.realm();
    manager.deleteObject(realm->object<RLM_Sponsor>(2));
    EXPECT_EQ(realm->objects<RLM_Sponsor>().size(), 2u);
    EXPECT_EQ(realm->object<RLM_Sponsor>(2), nullptr);

    manager.deleteAll<RLM_Sponsor>();
    EXPECT_TRUE(realm->objects<RLM_Sponsor>().empty());

    // Inside an open transaction the helper joins it: the caller commits.
    manager.saveObject(sponsor(9, "S", ""));
    // With a handle that is already writing, deleteAll neither begins nor commits a transaction of
    // its own. Had it committed, the check after it would find no open transaction and the commit
    // here would have nothing to end.
    ASSERT_TRUE(realm->beginWrite());
    manager.deleteAll<RLM_Sponsor>(realm);
    EXPECT_TRUE(realm->isInWriteTransaction());
    ASSERT_TRUE(realm->commitWrite());
    EXPECT_TRUE(realm->objects<RLM_Sponsor>().empty());
    EXPECT_TRUE(crash->errors().empty());
}

// Reading goes on while each write is refused. writeTransaction returns false, the error is
// recorded, and the notice to the user goes out for the first refusal only.
TEST_F(RealmManagerTest, AReadOnlyDatabaseRefusesWritesAndIsToldOnce) {
    auto& manager = RealmManager::shared();
    manager.saveObject(sponsor(1, "Kept", ""));
    // Whether the user was already told is remembered beyond a single test. It is reset here so
    // that the notice can go out, and again at the end so that later tests start fresh.
    resetDatabaseReadOnlyNotice();
    // Atomic because the writes that set off the notice run on another thread than the one that
    // reads the count.
    std::atomic<int> told{0};
    auto token = fnd::NotificationCenter::defaultCenter().addObserver(databaseReadOnlyNotification, nullptr,
                                                                      [&](const fnd::Notification&) { ++told; });

    // A thread of its own opens the file afresh, as a write-protected medium leaves it.
    odb::FaultInjection::setOpensReadOnly(true);
    onOwnThread([&] {
        auto realm = manager.realm();
        ASSERT_TRUE(realm) << "the stored data can still be read";
        ASSERT_NE(realm->object<RLM_Sponsor>(1), nullptr);
        EXPECT_EQ(realm->object<RLM_Sponsor>(1)->nome(), "Kept");
        EXPECT_FALSE(RealmManager::writeTransaction(*realm, [](odb::Database& db) {
            return RealmManager::save(db, sponsor(2, "Lost", ""));
        })) << "a refused write is not reported as written";
        // The second refused write, through the helper that returns nothing. It leaves the count
        // of notices at 1.
        manager.saveObject(sponsor(3, "Lost too", ""));
        EXPECT_EQ(realm->object<RLM_Sponsor>(2), nullptr);
        EXPECT_EQ(realm->object<RLM_Sponsor>(3), nullptr);
    });
    odb::FaultInjection::reset();
    EXPECT_EQ(told.load(), 1) << "the user is told once, not at every refused write";
    ASSERT_FALSE(crash->errors().empty());
    EXPECT_TRUE(isDatabaseReadOnlyError(crash->errors().front())) << crash->errors().front().localizedDescription();

    // Other failures are no read-only file.
    EXPECT_FALSE(isDatabaseReadOnlyError(fnd::Error(odb::errorDomain, 11, {})));
    // The observer holds a reference to the local counter, so it must be gone before the test
    // returns.
    fnd::NotificationCenter::defaultCenter().removeObserver(token);
    resetDatabaseReadOnlyNotice();
}

// The configuration follows the data folder at every opening, and a Documents
// folder removed while the program runs is made again, on the same thread as
// on a fresh one.
TEST_F(RealmManagerTest, OpeningFollowsTheDataFolderAndMakesItsFolderAgain) {
    auto& manager = RealmManager::shared();
    const auto first = databaseFile();
    const auto documents = first.parent_path();
    const auto second = dir.path() / "second";
    // All these steps share one thread, which has already opened the database once. A path or
    // folder state kept per thread would show up here.
    onOwnThread([&] {
        EXPECT_EQ(manager.configuration().path, first);
        ASSERT_TRUE(manager.realm());
        ASSERT_TRUE(std::filesystem::is_regular_file(first));

        std::filesystem::remove_all(documents);
        // Asking for the configuration is what makes the folder again, so this line has to come
        // before the check that the folder exists.
        EXPECT_EQ(manager.configuration().path, first);
        EXPECT_TRUE(std::filesystem::is_directory(documents));
        // Opens once more after the file was deleted along with its folder.
        ASSERT_TRUE(manager.realm());

        // Nothing has created this folder before, so opening there must make the folder, its
        // Documents and the file.
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(second));
        EXPECT_EQ(manager.configuration().path, second / "Documents" / RealmManager::fileName);
        ASSERT_TRUE(manager.realm());
        EXPECT_TRUE(std::filesystem::is_regular_file(second / "Documents" / RealmManager::fileName));

        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        EXPECT_EQ(manager.configuration().path, first);
    });
    // The same removal again, now followed by a thread that has never asked for the configuration.
    std::filesystem::remove_all(documents);
    onOwnThread([&] {
        EXPECT_EQ(manager.configuration().path, first);
        EXPECT_TRUE(std::filesystem::is_directory(documents));
    });
}
