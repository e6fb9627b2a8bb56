// The database manager's write forms when a step inside them fails (the file
// refuses a statement, as a full disk would): the save form, the field-update
// form and the deletion helpers leave the last committed state, and the step's
// error goes to the failure sink.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Persistence/Objects/NotificationTopicObject.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_SponsorRisorsa.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/ObjectStore/ObjectStore.hpp"
#include "Platform/Services/Messaging.hpp"
#include "support/DatabaseFaults.hpp"

using namespace drovo;

namespace {

// The image name is derived from the id, so "r1" gets "r1.png".
std::shared_ptr<RLM_SponsorRisorsa> failingResource(std::string id) {
    auto r = std::make_shared<RLM_SponsorRisorsa>();
    r->id = id;
    r->img = id + ".png";
    return r;
}

// Builds an unsaved sponsor whose resources keep the order of the ids given. Saving one under an
// id already stored replaces that sponsor, which the first failing write relies on.
std::shared_ptr<RLM_Sponsor> failingSponsor(std::int64_t id, std::string name, std::vector<std::string> resources) {
    auto s = std::make_shared<RLM_Sponsor>();
    s->id = id;
    s->nome = std::move(name);
    std::vector<std::shared_ptr<RLM_SponsorRisorsa>> list;
    for (auto& r : resources) list.push_back(failingResource(std::move(r)));
    s->risorse.set(list);
    return s;
}

// Every test starts from two sponsors and one login, already committed. Refusals are installed
// later by the tests themselves, so this starting state is written without any.
class RealmWriteFailureTest : public drovo::test::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        auto& manager = RealmManager::shared();
        manager.saveObject(failingSponsor(1, "Uno", {"r1", "r2"}));
        manager.saveObject(failingSponsor(2, "Due", {"r3"}));
        ASSERT_TRUE(RLM_Login::replace(7, "mario", "token-1", "chat-1"));
        // An error logged while setting up would later be taken for the failure under test.
        ASSERT_TRUE(crash->errors().empty());
        // Taken once, after the last setup write. Since a failed write must change nothing, the
        // same text serves for comparison after each failure in a test.
        committed = contents();
        // Proves that the dump really read rows. Without this, two dumps that both say
        // "unreadable" would compare equal and the tests would pass for nothing.
        ASSERT_NE(committed.find("Uno"), std::string::npos);
    }
    // The rows of the tables these tests write, as the file holds them.
    std::string contents() const {
        // Reads through a connection of its own, so it sees what was committed to the file and not
        // what the manager's open database may still hold in memory.
        std::string out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(databaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "unreadable";
        // Other tables are not dumped, so a test that writes elsewhere has to check those records
        // itself.
        for (const char* table : {"RLM_Sponsor", "RLM_Sponsor.risorse", "RLM_SponsorRisorsa", "RLM_Login"}) {
            out += std::string("[") + table + "]\n";
            // Ordering by the first two columns gives equal data the same text, whatever order the
            // rows were written in.
            sqlite3_exec(
                db, (std::string("SELECT * FROM \"") + table + "\" ORDER BY 1, 2").c_str(),
                [](void* o, int n, char** v, char**) {
                    // A row of 7, mario and a null becomes "7|mario|-". SQLite passes a null
                    // pointer for a null column, which a std::string must not be built from.
                    for (int i = 0; i < n; ++i) *static_cast<std::string*>(o) += (i ? "|" : "") + std::string(v[i] ? v[i] : "-");
                    *static_cast<std::string*>(o) += "\n";
                    // Any value other than 0 would make sqlite3_exec stop after this row.
                    return 0;
                },
                &out, nullptr);
        }
        sqlite3_close(db);
        return out;
    }
    // Checks that something was logged and that each logged error is the refusal itself, not a
    // follow-up error. It sets no upper limit; the test of the single helpers counts the reports.
    void expectStepErrorLogged() const {
        auto errors = crash->errors();
        // This assertion leaves only this helper when it fails; the calling test goes on to its
        // next check.
        ASSERT_FALSE(errors.empty()) << "the failure goes to the sink";
        for (const auto& e : errors) {
            EXPECT_EQ(e.domain(), odb::errorDomain);
            EXPECT_EQ(e.code(), static_cast<long>(odb::ErrorCode::sqlite));
            // The refusal's own message must come through, since other SQLite failures would carry
            // the same domain and code.
            EXPECT_NE(e.localizedDescription().find(drovo::test::refusedWriteMessage), std::string::npos)
                << e.localizedDescription();
        }
    }

    // Dump of the tables at the end of SetUp, the state each failed write has to leave behind.
    std::string committed;
};

// The three object-level writes, each made to fail half-way by the file.
struct RealmFailingWrite {
    const char* name;
    // Installs the refusal in the database file, before the write begins.
    std::function<void(const std::filesystem::path&)> arrange;
    // The step itself, run inside the transaction that the form under test has opened.
    std::function<fnd::VoidResult(odb::Database&)> write;
};

const std::vector<RealmFailingWrite>& realmFailingWrites() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const std::vector<RealmFailingWrite> writes = {
        {"add replacing a sponsor, its second resource refused",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "refuse", "INSERT", "RLM_SponsorRisorsa", "NEW.id = 'bad'"); },
         [](odb::Database& db) {
             // Only the row with id "bad" is refused. "Sostituito", "r9" and "Nuovo" are
             // acceptable by themselves, so the dump shows whether any of them survived the
             // failure.
             return RealmManager::saveAll(
                 db, std::vector{failingSponsor(1, "Sostituito", {"r9", "bad"}), failingSponsor(3, "Nuovo", {})});
         }},
        {"remove of a sponsor, refused after its list went",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "refuse", "DELETE", "RLM_Sponsor"); },
         [](odb::Database& db) { return db.remove(db.object<RLM_Sponsor>(1)); }},
        {"removeAll of the sponsors, refused after their lists went",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "refuse", "DELETE", "RLM_Sponsor"); },
         [](odb::Database& db) { return db.removeAll<RLM_Sponsor>(); }},
    };
    return writes;
}

} // namespace

// Runs three forms against three failing writes, nine combinations in all. No round prepares data
// again: each relies on the one before having left the committed state untouched.
TEST_F(RealmWriteFailureTest, EveryWriteFormLeavesTheLastCommittedStateWhenAStepFails) {
    struct Form {
        const char* name;
        std::function<void(odb::Database&, const std::function<fnd::VoidResult(odb::Database&)>&)> run;
    };
    const std::vector<Form> forms = {
        {"save form", [](odb::Database& db, const auto& write) { RealmManager::writeTransaction(db, write); }},
        {"save form whose body ignores the step",
         [](odb::Database& db, const auto& write) {
             // The body drops the step's result and reports success, so the commit has to be
             // prevented by something other than the value the body returns.
             RealmManager::writeTransaction(db, [&](odb::Database& d) -> fnd::VoidResult {
                 (void)write(d);
                 return fnd::Unit{};
             });
         }},
        {"field-update form",
         [](odb::Database& db, const auto& write) { RealmManager::updateFields(db, [&] { (void)write(db); }); }},
    };
    for (const auto& form : forms)
        for (const auto& write : realmFailingWrites()) {
            SCOPED_TRACE(std::string(form.name) + ": " + write.name);
            // The refusal must be in place before the sink is cleared, so that the errors checked
            // below come from the form's run alone.
            write.arrange(databaseFile());
            crash->clear();
            auto realm = RealmManager::shared().realm();
            ASSERT_TRUE(realm);
            form.run(*realm, write.write);
            EXPECT_FALSE(realm->isInWriteTransaction());
            EXPECT_EQ(contents(), committed);
            // Asks the same database object that ran the failed write, whereas the dump uses a
            // separate connection. Sponsor 1 must again show "r1" and "r2" there too.
            EXPECT_EQ(realm->object<RLM_Sponsor>(1)->risorse.size(), 2u);
            expectStepErrorLogged();
            // The next round installs its own refusal under the same name, so this one has to go
            // first.
            drovo::test::allowOnDatabaseFile(databaseFile(), "refuse");
        }
}

TEST_F(RealmWriteFailureTest, DeletionHelpersLeaveEverythingStoredWhenTheFileRefuses) {
    auto& manager = RealmManager::shared();
    // Only deletes from the sponsor table are refused; inserts still work, which the nested case
    // below needs.
    drovo::test::refuseOnDatabaseFile(databaseFile(), "refuse", "DELETE", "RLM_Sponsor");
    manager.deleteAll<RLM_Sponsor>();
    EXPECT_EQ(contents(), committed);
    expectStepErrorLogged();

    // Without clearing, the error left by deleteAll would satisfy the check for deleteObject.
    crash->clear();
    manager.deleteObject(manager.realm()->object<RLM_Sponsor>(2));
    EXPECT_EQ(contents(), committed);
    expectStepErrorLogged();

    // Inside a caller's write, the caller's transaction fails with the step's error, its own changes too.
    crash->clear();
    auto realm = manager.realm();
    // The body returns nothing, so the failure of deleteAll can reach the outer result only
    // through the database's transaction.
    auto outer = realm->write([&] {
        // This save succeeds, yet sponsor 4 must be missing from the dump afterwards, because the
        // later failure undoes the whole transaction.
        ASSERT_TRUE(RealmManager::save(*realm, failingSponsor(4, "Prima", {})));
        // Passing the database makes the helper work within the caller's open write rather than
        // start its own.
        manager.deleteAll<RLM_Sponsor>(realm);
    });
    ASSERT_TRUE(outer.isFailure());
    EXPECT_EQ(outer.error().code(), static_cast<long>(odb::ErrorCode::sqlite));
    EXPECT_NE(outer.error().localizedDescription().find(drovo::test::refusedWriteMessage), std::string::npos);
    EXPECT_FALSE(realm->isInWriteTransaction());
    EXPECT_EQ(contents(), committed);
    expectStepErrorLogged();

    drovo::test::allowOnDatabaseFile(databaseFile(), "refuse");
    // The same call succeeds once the refusal is lifted, which shows that the refusal was what
    // stopped it and that the failures left the database usable.
    manager.deleteAll<RLM_Sponsor>();
    EXPECT_TRUE(manager.realm()->objects<RLM_Sponsor>().empty());
}

TEST_F(RealmWriteFailureTest, AUserUpdateWhoseLastFieldIsRefusedKeepsTheStoredLogin) {
    // The trigger fires only for updates that touch this column, so changes to the user name and
    // user token alone are not refused.
    drovo::test::refuseOnDatabaseFile(databaseFile(), "refuse", "UPDATE OF \"sendbirdToken\"", "RLM_Login");
    // The answer is true here as well as in the permitted run below, so it does not tell whether
    // the login was stored. The stored row and the sink do.
    EXPECT_TRUE(RLM_Login::updateUser("luigi", "token-2", "chat-2"));
    EXPECT_EQ(contents(), committed);
    auto login = RLM_Login::current();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->username(), "mario");
    EXPECT_EQ(login->usertoken(), "token-1") << "no half-updated session";
    expectStepErrorLogged();

    drovo::test::allowOnDatabaseFile(databaseFile(), "refuse");
    EXPECT_TRUE(RLM_Login::updateUser("luigi", "token-2", "chat-2"));
    EXPECT_EQ(RLM_Login::current()->usertoken(), "token-2");
}

namespace {

// The failure sink's lines that carry the refused statement's error.
std::size_t refusedLines(const std::vector<std::string>& lines) {
    // Counts lines, not occurrences, so a line that repeats the message still counts once.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(drovo::test::refusedWriteMessage) != std::string::npos;
    }));
}

// One helper made to fail by the file: the trigger that refuses it and the call.
struct RealmRefusedHelper {
    const char* name;
    const char* event;
    const char* table;
    // Without a database the helper handles its own write; with one it takes part in the write the
    // caller has open.
    std::function<void(std::optional<odb::Database>)> call;
};

} // namespace

// Six helpers run in four settings, 24 rounds, over one set of records saved beforehand. A failure
// passes through both the helper and the form around it, and must still be reported by just one of
// them.
TEST_F(RealmWriteFailureTest, EachHelpersFailureIsLoggedOnceAloneAndInsideACallersWrite) {
    auto& manager = RealmManager::shared();
    auto player = std::make_shared<RLM_Calciatori>();
    player->id = 10;
    player->ruolo = "D";
    auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
    stamps->id_lega = 7;
    auto topic = std::make_shared<NotificationTopicObject>();
    topic->identifier = "opponent_1";
    // A recent date marks the topic as just confirmed, so that subscribing goes straight to the
    // link being tested.
    topic->date = fnd::Date::now();
    auto record = OpponentNotificationObject::create();
    for (const auto& object : std::vector<odb::ObjectPtr>{player, stamps, topic, record}) manager.saveObject(object);
    const std::string recordId = record->_id();
    ASSERT_TRUE(crash->errors().empty());

    const std::vector<RealmRefusedHelper> helpers = {
        {"deleteAll", "DELETE", "RLM_Sponsor", [&](auto realm) { manager.deleteAll<RLM_Sponsor>(realm); }},
        {"deleteObject", "DELETE", "RLM_Sponsor",
         [&](auto realm) { manager.deleteObject(manager.realm()->object<RLM_Sponsor>(2), realm); }},
        {"deleteObjects", "DELETE", "RLM_Sponsor",
         [&](auto realm) { manager.deleteObjects(manager.realm()->objects<RLM_Sponsor>().untyped(), realm); }},
        {"setRole", "UPDATE", "RLM_Calciatori",
         [&](auto realm) { manager.realm()->object<RLM_Calciatori>(std::int64_t{10})->setRole("A", realm); }},
        {"setProfileStamp", "UPDATE", "RLM_DrovoUpdateCheck",
         [&](auto realm) { manager.realm()->object<RLM_DrovoUpdateCheck>(std::int64_t{7})->setProfileStamp(5, realm); }},
        // A topic confirmed a moment ago is only linked to the record.
        {"linkTopic", "INSERT", "OpponentNotificationObject.topics",
         [&](auto) {
             auto live = manager.realm()->object<OpponentNotificationObject>(odb::PropertyValue(recordId));
             // The outer optional tells whether the callback ran, the inner one whether it brought
             // an error. Empty outside means no answer at all; set outside and empty inside means
             // success.
             std::optional<std::optional<fnd::Error>> outcome;
             // The callback writes to a local variable, and the check right after needs the answer
             // to arrive before subscribe returns.
             FirebaseMessagingManager::shared().subscribe("opponent_1", live->frozenCopy(),
                                                          [&](std::optional<fnd::Error> error) { outcome = error; });
             ASSERT_TRUE(outcome);
             EXPECT_FALSE(*outcome) << "a failed link is logged, not reported";
         }},
    };
    struct Caller {
        const char* name;
        std::function<void(const RealmRefusedHelper&)> run;
    };
    const std::vector<Caller> callers = {
        {"alone", [](const RealmRefusedHelper& h) { h.call(std::nullopt); }},
        {"inside the field-update form",
         [](const RealmRefusedHelper& h) {
             auto realm = RealmManager::shared().realm();
             RealmManager::updateFields(*realm, [&] { h.call(realm); });
         }},
        {"inside the save form",
         [](const RealmRefusedHelper& h) {
             auto realm = RealmManager::shared().realm();
             // The helper returns nothing and the body reports success, so the form has to learn
             // of the failure from the database.
             RealmManager::writeTransaction(*realm, [&](odb::Database&) -> fnd::VoidResult {
                 h.call(realm);
                 return fnd::Unit{};
             });
         }},
        {"inside a plain write, which answers the error",
         [](const RealmRefusedHelper& h) {
             auto realm = RealmManager::shared().realm();
             // A plain write hands the error to its caller, and the sink must still receive it
             // exactly once.
             EXPECT_TRUE(realm->write([&] { h.call(realm); }).isFailure());
         }},
    };
    for (const auto& caller : callers)
        for (const auto& helper : helpers) {
            SCOPED_TRACE(std::string(helper.name) + " " + caller.name);
            drovo::test::refuseOnDatabaseFile(databaseFile(), "refuse", helper.event, helper.table);
            crash->clear();
            caller.run(helper);
            // Two reports would mean that the helper and the surrounding form both logged the same
            // failure.
            EXPECT_EQ(crash->errors().size(), 1u) << "one crash report";
            EXPECT_EQ(refusedLines(crash->lines()), 1u) << "one log line";
            expectStepErrorLogged();
            EXPECT_EQ(contents(), committed);
            // The dump leaves out the player, stamp and topic-link tables, so these three checks
            // cover them: role still "D" and not "A", stamp still 0 and not 5, no topic linked.
            EXPECT_EQ(manager.realm()->object<RLM_Calciatori>(std::int64_t{10})->ruolo(), "D");
            EXPECT_EQ(manager.realm()->object<RLM_DrovoUpdateCheck>(std::int64_t{7})->profilo(), 0);
            EXPECT_TRUE(manager.realm()->object<OpponentNotificationObject>(odb::PropertyValue(recordId))->topics.get().empty());
            drovo::test::allowOnDatabaseFile(databaseFile(), "refuse");
        }
}
