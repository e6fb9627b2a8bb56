// A step that fails inside a write transaction: every object-level write is
// all or nothing, and a failed one fails the transaction, which rolls back to
// the last committed state and answers the step's error. Failures come from
// the file itself (a trigger refusing a statement) or from the engine's checks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "Fixtures.hpp"
#include "support/DatabaseFaults.hpp"

using namespace odbtest;

namespace {

// Each test starts from one committed league with an owner, lists and a tag, and from a text copy
// of the file in committed. Tests open their own handles on that file, make writes fail, and
// compare contents() with the copy to prove that nothing stayed behind. SetUp also runs again
// between the cases of one test, so it must not depend on being called once.
class WriteFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears faults that an earlier test may have armed, before the first commit here could
        // meet one.
        odb::FaultInjection::reset();
        auto db = open();
        auto league = makeLeague(1, "Committed");
        league->owner = makeAdmin(3, "Owner");
        league->admins.set({makeAdmin(1, "Uno"), makeAdmin(2, "Due")});
        auto tag = std::make_shared<Tag>();
        tag->name = "t";
        league->tags.set({tag});
        league->managers.set({1, 2, 3});
        league->topics.set({"a", "b"});
        // The inner assertion only leaves the lambda, so the outer one is still needed to stop
        // SetUp when the commit fails.
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(league)); }));
        // Taken from the file after the commit, so later comparisons are between two readings made
        // in the same way.
        committed = contents();
    }
    std::filesystem::path file() const { return dir.path() / "failures.db"; }
    odb::Database open() {
        auto r = odb::Database::open(configAt(file()));
        EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.error().localizedDescription() : "");
        return r.value();
    }
    // Every row of every table of the classes, as the file holds them.
    std::string contents() const {
        // The text is built through a separate read-only connection, which sees committed data
        // only and nothing of a handle's open transaction. Each table gives its name in brackets
        // and then one line per row, with a dash for null: 1, null and x become 1|-|x.
        std::string out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "unreadable";
        std::vector<std::string> tables;
        // Sorted names keep the text the same from one reading to the next. SQLite's own tables
        // are left out, and so are triggers, which lets the text match committed while a refusing
        // trigger is still in the file.
        sqlite3_exec(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name",
            [](void* t, int, char** v, char**) {
                // A lambda passed as a C callback cannot capture, so the vector comes in through
                // the void pointer given as the fourth argument of sqlite3_exec.
                static_cast<std::vector<std::string>*>(t)->push_back(v[0]);
                // Zero lets sqlite3_exec go on to the next row; any other value would abort the
                // query.
                return 0;
            },
            &tables, nullptr);
        for (const auto& table : tables) {
            out += "[" + table + "]\n";
            // Sorting by the first two columns keeps the comparison from hanging on the order in
            // which rows happen to be stored.
            sqlite3_exec(
                db, ("SELECT * FROM \"" + table + "\" ORDER BY 1, 2").c_str(),
                [](void* o, int n, char** v, char**) {
                    for (int i = 0; i < n; ++i) *static_cast<std::string*>(o) += (i ? "|" : "") + std::string(v[i] ? v[i] : "-");
                    *static_cast<std::string*>(o) += "\n";
                    return 0;
                },
                &out, nullptr);
        }
        sqlite3_close(db);
        return out;
    }
    drovo::test::TempDir dir;
    std::string committed;
};

// Gives n distinct numbers from 100 up, for example 100 to 149 for 50, none of which is among the
// committed managers 1, 2 and 3.
std::vector<std::int64_t> failureNumbers(std::size_t n) {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::int64_t>(100 + i));
    return out;
}

// One way for a write to fail: arrange runs on the file before the handle opens, and step runs
// inside the transaction and hands back its own result, so that the test can compare it with what
// write answers.
struct FailingStep {
    const char* name;
    // Sets the failure up in the file (or nothing: the engine refuses the step itself).
    std::function<void(const std::filesystem::path&)> arrange;
    // The failing step, after a step that succeeds.
    std::function<fnd::VoidResult(odb::Database&)> step;
    // Also tells the two sorts of failure apart: sqlite means that a trigger refused a statement
    // and the step can succeed once the trigger is gone, while wrongObject comes from the engine
    // and would come again.
    odb::ErrorCode code;
};

// Built once, on the first call. The lambdas capture nothing and get the file or handle as an
// argument, so a step can be run a second time on the same case.
const std::vector<FailingStep>& failingSteps() {
    static const std::vector<FailingStep> steps = {
        {"replacing add, half of a list written",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "half", "INSERT", "League.managers", "NEW.pos >= 25"); },
         [](odb::Database& db) {
             // Key 1 is already stored, so this add replaces the committed league. The trigger
             // accepts entries with pos below 25 and refuses the rest, so the failure comes in the
             // middle of the 50 numbers.
             auto replacement = makeLeague(1, "Replaced");
             replacement->managers.set(failureNumbers(50));
             return db.add(replacement);
         },
         odb::ErrorCode::sqlite},
        {"new add whose linked object fails",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "admin", "INSERT", "Admin", "NEW.id = 9"); },
         [](odb::Database& db) {
             // The trigger refuses admin 9 alone, so the error arises in a linked object and must
             // still undo the league, its numbers and admin 8.
             auto league = makeLeague(2, "New");
             league->managers.set(failureNumbers(50));
             league->admins.set({makeAdmin(8, "Otto"), makeAdmin(9, "Nove")});
             return db.add(league);
         },
         odb::ErrorCode::sqlite},
        {"bulk add failing at its third object",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "third", "INSERT", "League", "NEW.id = 12"); },
         [](odb::Database& db) {
             // Leagues 10 and 11 pass the trigger's condition and only 12 is refused, so a bulk
             // add that kept its first objects would show in the file.
             return db.add(std::vector<std::shared_ptr<League>>{makeLeague(10, "A"), makeLeague(11, "B"), makeLeague(12, "C")});
         },
         odb::ErrorCode::sqlite},
        {"remove failing after its lists went",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "keep", "DELETE", "League"); },
         [](odb::Database& db) { return db.remove(db.object<League>(1)); }, odb::ErrorCode::sqlite},
        {"remove of a linked object failing after it was unlinked",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "keep", "DELETE", "Admin"); },
         [](odb::Database& db) { return db.remove(db.object<Admin>(3)); }, odb::ErrorCode::sqlite},
        {"removeAll failing after its lists went",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "keep", "DELETE", "League"); },
         [](odb::Database& db) { return db.removeAll<League>(); }, odb::ErrorCode::sqlite},
        {"removing results failing at the second row",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "keep", "DELETE", "Admin", "OLD.id = 2"); },
         [](odb::Database& db) { return db.remove(db.objects<Admin>().untyped()); }, odb::ErrorCode::sqlite},
        {"list set with a frozen object at its sixth entry", [](const auto&) {},
         [](odb::Database& db) {
             auto frozen = db.object<Admin>(1)->frozenCopy();
             std::vector<std::shared_ptr<Admin>> admins;
             // Makes five new admins, 20 to 24, which puts the frozen one at index 5 with a valid
             // one still after it. None of the five may be left in the file.
             for (int i = 20; i < 25; ++i) admins.push_back(makeAdmin(i, "New"));
             admins.push_back(frozen);
             admins.push_back(makeAdmin(26, "Never"));
             return db.object<League>(1)->admins.set(admins);
         },
         odb::ErrorCode::wrongObject},
        {"value set refused by the file",
         [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "topics", "INSERT", "League.topics"); },
         [](odb::Database& db) {
             return db.object<League>(1)->topics.set({"x", "y", "z"});
         },
         odb::ErrorCode::sqlite},
        {"add of an object that is one row", [](const auto& f) { drovo::test::refuseOnDatabaseFile(f, "tag", "INSERT", "Tag"); },
         [](odb::Database& db) { return db.add(std::make_shared<Tag>()); }, odb::ErrorCode::sqlite},
        {"plain field set refused by the file",
         [](const auto& f) {
             // The condition on the new value matters: the test sets nome to "Changed earlier"
             // just before this step, and a trigger on every update would refuse that one already.
             drovo::test::refuseOnDatabaseFile(f, "nome", "UPDATE OF \"nome\"", "League", "NEW.nome = 'Refused'");
         },
         [](odb::Database& db) { return db.object<League>(1)->nome.set("Refused"); }, odb::ErrorCode::sqlite},
        {"add of a frozen object", [](const auto&) {},
         [](odb::Database& db) { return db.add(db.object<League>(1)->frozenCopy()); }, odb::ErrorCode::wrongObject},
    };
    return steps;
}

} // namespace

TEST_F(WriteFailureTest, AFailedStepLeavesTheLastCommittedStateAndWriteAnswersItsError) {
    for (const auto& c : failingSteps()) {
        SCOPED_TRACE(c.name);
        c.arrange(file());
        auto db = open();
        // Starts as a success, so the check after the write also fails when the block was left
        // before it reached the step.
        fnd::VoidResult stepResult = fnd::Unit{};
        auto written = db.write([&] {
            // Steps before the failing one go with it.
            ASSERT_TRUE(db.add(makeAdmin(50, "Earlier")));
            ASSERT_TRUE(db.object<League>(1)->nome.set("Changed earlier"));
            stepResult = c.step(db);
        });
        ASSERT_TRUE(stepResult.isFailure());
        EXPECT_EQ(stepResult.error().code(), static_cast<long>(c.code));
        ASSERT_TRUE(written.isFailure());
        EXPECT_EQ(written.error(), stepResult.error()) << "write answers the step's error";
        // A refusal by a trigger carries the trigger's message through to the caller; errors from
        // the engine's own checks have no such text.
        if (c.code == odb::ErrorCode::sqlite) {
            EXPECT_NE(written.error().localizedDescription().find(drovo::test::refusedWriteMessage), std::string::npos)
                << written.error().localizedDescription();
        }
        EXPECT_FALSE(db.isInWriteTransaction());
        EXPECT_EQ(contents(), committed);
        // The handle reads the committed state too, and writes again.
        EXPECT_EQ(db.object<League>(1)->nome(), "Committed");
        EXPECT_EQ(db.object<League>(1)->admins.size(), 2u);
        EXPECT_EQ(db.object<Admin>(50), nullptr);
        // A case installs at most one of these triggers, and all names are tried each time. A new
        // case with another trigger name needs it added here, or the retry and the clean-up below
        // would still be refused.
        for (const char* trigger : {"half", "admin", "third", "keep", "topics", "tag", "nome"})
            drovo::test::allowOnDatabaseFile(file(), trigger);
        // With the trigger gone the same step has to succeed on the same handle. For the engine's
        // own refusals the condition is already true, so the step is not run again.
        ASSERT_TRUE(db.write([&] { ASSERT_TRUE(c.code != odb::ErrorCode::sqlite || c.step(db)); }));
        ASSERT_TRUE(db.write([&] {
            // Removes what the retry and SetUp stored, so that the next case does not inherit it.
            ASSERT_TRUE(db.removeAll<League>());
            ASSERT_TRUE(db.removeAll<Admin>());
            ASSERT_TRUE(db.removeAll<Tag>());
        }));
        // Stores the starting data again and takes a new copy of the file's text for the next
        // case.
        SetUp();
    }
}

TEST_F(WriteFailureTest, AFailedTransactionWritesNothingMoreAndEveryFormOfCommitAnswersTheError) {
    // The trigger stays for the whole test; the nested write further down fails on it as well.
    drovo::test::refuseOnDatabaseFile(file(), "keep", "DELETE", "League");
    auto db = open();

    // Explicit begin and commit: the commit answers the step's error and rolls back.
    ASSERT_TRUE(db.beginWrite());
    auto removed = db.removeAll<League>();
    ASSERT_TRUE(removed.isFailure());
    // Nothing is wrong with this add itself. It is refused because of the earlier failure, and so
    // answers that earlier error and not one of its own.
    auto later = db.add(makeLeague(5, "Later"));
    ASSERT_TRUE(later.isFailure()) << "a failed transaction takes no more writes";
    EXPECT_EQ(later.error(), removed.error());
    EXPECT_EQ(db.object<League>(1)->nome(), "Committed") << "reads still work";
    auto committedNow = db.commitWrite();
    ASSERT_TRUE(committedNow.isFailure());
    EXPECT_EQ(committedNow.error(), removed.error());
    EXPECT_FALSE(db.isInWriteTransaction());
    EXPECT_EQ(contents(), committed);

    // A write joining an open transaction answers the step's error; the outer one rolls back.
    fnd::VoidResult inner = fnd::Unit{};
    auto outer = db.write([&] {
        ASSERT_TRUE(db.object<League>(1)->nome.set("Outer"));
        // The inner block ignores the failed removal, so the error can reach inner only through
        // the transaction.
        inner = db.write([&] { db.removeAll<League>(); });
        EXPECT_TRUE(db.isInWriteTransaction()) << "the outer write decides";
    });
    ASSERT_TRUE(inner.isFailure());
    // This error is from a new transaction, but the same trigger refused the same kind of
    // statement, so it equals the one from the first part.
    EXPECT_EQ(inner.error(), removed.error());
    ASSERT_TRUE(outer.isFailure());
    EXPECT_EQ(outer.error(), removed.error());
    EXPECT_EQ(contents(), committed);

    // Failing checks of the engine fail the transaction just the same: a step the
    // block did not look at (an assignment) still keeps the rest from committing.
    auto checked = db.write([&] {
        ASSERT_TRUE(db.object<League>(1)->nome.set("Kept?"));
        db.object<League>(1)->owner = db.object<League>(1)->owner()->frozenCopy();
    });
    ASSERT_TRUE(checked.isFailure());
    EXPECT_EQ(checked.error().code(), static_cast<long>(odb::ErrorCode::wrongObject));
    EXPECT_EQ(contents(), committed);

    // A commit that fails by itself still answers its own error.
    odb::FaultInjection::failNextCommit();
    // The step inside succeeds, which leaves the commit as the only source of the error.
    auto injected = db.write([&] { ASSERT_TRUE(db.add(makeLeague(6, "Six"))); });
    ASSERT_TRUE(injected.isFailure());
    EXPECT_EQ(injected.error().code(), static_cast<long>(odb::ErrorCode::injectedFailure));
    EXPECT_EQ(contents(), committed);
}

TEST_F(WriteFailureTest, ACancelledWriteAnswersCancellation) {
    auto db = open();
    const long cancelled = static_cast<long>(odb::ErrorCode::writeCancelled);
    auto own = db.write([&] {
        ASSERT_TRUE(db.object<League>(1)->nome.set("Cancelled"));
        // The block ends normally after this. Without an error of its own, write must still report
        // that nothing was stored.
        db.cancelWrite();
    });
    ASSERT_TRUE(own.isFailure());
    EXPECT_EQ(own.error().code(), cancelled);
    EXPECT_EQ(own.error().domain(), odb::errorDomain);

    // A joined write that cancels the outer transaction: both answer cancellation.
    fnd::VoidResult inner = fnd::Unit{};
    auto outer = db.write([&] {
        ASSERT_TRUE(db.add(makeLeague(7, "Seven")));
        inner = db.write([&] { db.cancelWrite(); });
        // A cancellation closes the shared transaction at once, even from the inner write. A
        // failed inner step is different: it leaves the transaction open until the outer write
        // ends.
        EXPECT_FALSE(db.isInWriteTransaction());
    });
    ASSERT_TRUE(inner.isFailure());
    EXPECT_EQ(inner.error().code(), cancelled);
    ASSERT_TRUE(outer.isFailure());
    EXPECT_EQ(outer.error().code(), cancelled);
    EXPECT_EQ(contents(), committed);

    // A block that commits its transaction itself has written.
    auto selfCommitted = db.write([&] {
        ASSERT_TRUE(db.add(makeLeague(8, "Eight")));
        // From here the block runs on without an open transaction, just as after cancelWrite, but
        // write must answer success because the data is stored.
        ASSERT_TRUE(db.commitWrite());
    });
    EXPECT_TRUE(selfCommitted.isSuccess());
    EXPECT_TRUE(db.object<League>(8));
}

TEST_F(WriteFailureTest, ObjectsOfARolledBackWriteNeitherStayManagedNorTakeALaterObjectsRow) {
    auto db = open();
    // A bulk add that fails leaves every object as it was: unmanaged, values kept, addable later.
    drovo::test::refuseOnDatabaseFile(file(), "third", "INSERT", "League", "NEW.id = 12");
    std::vector<std::shared_ptr<League>> bulk{makeLeague(10, "A"), makeLeague(11, "B"), makeLeague(12, "C")};
    EXPECT_TRUE(db.write([&] { db.add(bulk); }).isFailure());
    // Leagues 10 and 11 had passed the trigger before 12 failed, so they too must be handed back
    // as unmanaged.
    for (const auto& l : bulk) EXPECT_FALSE(l->isManaged());
    EXPECT_EQ(bulk[1]->nome(), "B");
    drovo::test::allowOnDatabaseFile(file(), "third");
    // Adds the very same objects again, which works only if the failed attempt left them unmanaged
    // with their values.
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(bulk)); }));
    EXPECT_EQ(db.object<League>(11)->nome(), "B");

    // Objects added by a step that succeeded in a transaction that then rolled back
    // read as deleted, even once the row ids they had are handed out again.
    auto first = std::make_shared<Tag>();
    first->name = "rolled back";
    auto cancelledWrite = db.write([&] {
        ASSERT_TRUE(db.add(first));
        // An added object is managed already inside the transaction, before any commit, so a
        // rollback has to undo that state.
        ASSERT_TRUE(first->isManaged());
        db.cancelWrite();
    });
    EXPECT_TRUE(cancelledWrite.isFailure());
    auto inFailedWrite = std::make_shared<Tag>();
    inFailedWrite->name = "failed";
    EXPECT_TRUE(db.write([&] {
                      ASSERT_TRUE(db.add(inFailedWrite));
                      // Adding a frozen object fails, and with it the whole transaction, after
                      // inFailedWrite was added without an error.
                      db.add(db.object<League>(1)->frozenCopy());
                  }).isFailure());
    auto second = std::make_shared<Tag>();
    second->name = "second";
    auto third = std::make_shared<Tag>();
    third->name = "third";
    // The new tags can get row ids that the two rolled-back ones had. An object that found its row
    // by id alone would now read "second" or "third".
    ASSERT_TRUE(db.write([&] { ASSERT_TRUE(db.add(std::vector{second, third})); }));
    for (const auto& gone : {first, inFailedWrite}) {
        EXPECT_TRUE(gone->isInvalidated());
        EXPECT_EQ(gone->name(), "");
    }
    EXPECT_EQ(second->name(), "second");
    // The tag from SetUp, second and third make three; neither rolled-back tag is counted.
    EXPECT_EQ(db.objects<Tag>().size(), 3u);
}
