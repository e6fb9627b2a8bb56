/*
 * Checks the filter and sort language against a small fixed set of leagues whose matching ids are
 * known beforehand. Filter text and arguments go through the ids helper, which returns the
 * matching ids in result order, while the error cases call filter directly to inspect the failure.
 * The tests also hold that arguments are matched as plain values and that a result stays live as
 * later commits change the data.
 */
#include <gtest/gtest.h>

#include "Fixtures.hpp"

using namespace odbtest;

namespace {

// Each test gets its own file and database, so one that adds or removes leagues does not disturb
// the expected ids of another.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<odb::Database>(odb::Database::open(configAt(dir.path() / "q.db")).value());
        ASSERT_TRUE(db->write([&] {
            struct Row {
                int id;
                const char* name;
                double score;
                bool active;
                int owner;
            };
            // The rows are picked so that conditions split them differently: two share the name
            // "alpha", two share the score 1.0, and two names look like query syntax. Changing a
            // row means checking the expected ids in the tests below.
            Row rows[] = {{1, "alpha", 3.5, true, 1},  {2, "Beta", 1.0, false, 2},    {3, "gamma", 2.0, true, 0},
                          {4, "alpha", 1.0, false, 2}, {5, "1 OR 1=1", 9.0, true, 1}, {6, "it's %@", 0.5, false, 0}};
            for (auto& r : rows) {
                auto l = makeLeague(r.id, r.name);
                l->score = r.score;
                l->active = r.active;
                // An owner of 0 means no owner, which leaves leagues 3 and 6 unlinked. Leagues 1
                // and 5 each bring a new admin object with key 1, and 2 and 4 one with key 2.
                if (r.owner) l->owner = makeAdmin(r.owner, r.owner == 1 ? "Anna" : "Zeno", r.owner);
                db->add(l);
            }
        }));
    }
    // A filter that fails is reported with its text and then gives an empty list. Cases that
    // expect no match rely on that report to tell the two apart.
    std::vector<std::int64_t> ids(const std::string& filter, std::vector<odb::PropertyValue> args = {}) {
        auto r = db->objects<League>().filter(filter, std::move(args));
        EXPECT_TRUE(r.isSuccess()) << filter << ": " << (r.isFailure() ? r.error().localizedDescription() : "");
        std::vector<std::int64_t> out;
        if (r)
            for (auto l : r.value()) out.push_back(l->id());
        return out;
    }
    drovo::test::TempDir dir;
    std::unique_ptr<odb::Database> db;
};

using Ids = std::vector<std::int64_t>;

} // namespace

TEST_F(QueryTest, EveryFilterFormMatchesTheFixture) {
    struct Case {
        const char* filter;
        std::vector<odb::PropertyValue> args;
        Ids expected;
    };
    // In "owner.tipo >= 2 AND score < 2", league 6 has a score of 0.5 but no owner, so it is left
    // out and 2 and 4 remain. An empty list after IN is a valid filter that matches nothing, and a
    // whole-number argument may be compared with the fractional score.
    const std::vector<Case> cases = {
        {"nome = %@", {"alpha"}, {1, 4}},
        {"nome == 'alpha'", {}, {1, 4}},
        {"nome != \"alpha\"", {}, {2, 3, 5, 6}},
        {"id < 3", {}, {1, 2}},
        {"id <= %@", {3}, {1, 2, 3}},
        {"score > 1.0", {}, {1, 3, 5}},
        {"score >= %@", {2}, {1, 3, 5}},
        {"active = true", {}, {1, 3, 5}},
        {"active == false", {}, {2, 4, 6}},
        {"id IN %@", {odb::PropertyValue(odb::PropertyValue::List{2, 4, 42})}, {2, 4}},
        {"nome IN %@", {odb::PropertyValue(odb::PropertyValue::List{"gamma", "Beta"})}, {2, 3}},
        {"id IN %@", {odb::PropertyValue(odb::PropertyValue::List{})}, {}},
        {"active = true AND score > 3", {}, {1, 5}},
        {"id = 2 OR id = 3", {}, {2, 3}},
        {"NOT (id > 2)", {}, {1, 2}},
        {"(id = 1 OR id = 2) AND NOT active = true", {}, {2}},
        {"owner.nome = %@", {"Anna"}, {1, 5}},
        {"owner.tipo >= 2 AND score < 2", {}, {2, 4}},
        {"owner = nil", {}, {3, 6}},
        {"owner != nil AND id > 4", {}, {5}},
        {"alias = nil", {}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) EXPECT_EQ(ids(c.filter, c.args), c.expected) << c.filter;
    // Chained filters narrow each other.
    auto chained = db->objects<League>().filter("active = true").value().filter("score < %@", {5}).value();
    // Leagues 1, 3 and 5 are active with scores 3.5, 2.0 and 9.0; the second filter drops 5.
    EXPECT_EQ(chained.size(), 2u);
}

TEST_F(QueryTest, HostileArgumentsMatchLiterally) {
    EXPECT_EQ(ids("nome = %@", {"1 OR 1=1"}), Ids{5});
    EXPECT_EQ(ids("nome = %@", {"alpha' OR '1'='1"}), Ids{});
    // The "%@" inside the argument is data: it is not taken for a second placeholder that lacks a
    // value.
    EXPECT_EQ(ids("nome = %@", {"it's %@"}), Ids{6});
    // The filter text itself holds \' as an escaped quote, and "%@" between quotes asks for no
    // argument.
    EXPECT_EQ(ids("nome = 'it\\'s %@'"), Ids{6});
    EXPECT_EQ(ids("nome = %@", {"\"; DROP TABLE League; --"}), Ids{});
    EXPECT_EQ(db->objects<League>().size(), 6u);
}

TEST_F(QueryTest, MalformedFiltersAreClearErrors) {
    // Among these are too few and too many arguments, a value of the wrong type for its property,
    // a single number where IN needs a list, and an ordering comparison on a boolean.
    const std::vector<std::pair<std::string, std::vector<odb::PropertyValue>>> bad = {{"", {}},
                                                                                      {"nome =", {}},
                                                                                      {"nome = %@", {}},
                                                                                      {"id = 1", {2}},
                                                                                      {"(id = 1", {}},
                                                                                      {"id = 1)", {}},
                                                                                      {"unknown = 1", {}},
                                                                                      {"nome = 'open", {}},
                                                                                      {"nome ~ 1", {}},
                                                                                      {"id = 'text'", {}},
                                                                                      {"nome = %@", {5}},
                                                                                      {"owner.missing = 1", {}},
                                                                                      {"owner.owner.id = 1", {}},
                                                                                      {"admins = 1", {}},
                                                                                      {"id IN %@", {3}},
                                                                                      {"id = 1 AND", {}},
                                                                                      {"active < true", {}},
                                                                                      {"id = 1; DROP TABLE League", {}}};
    for (const auto& [text, args] : bad) {
        auto r = db->objects<League>().filter(text, args);
        // Ends the test at the first filter that is accepted, because the error read below exists
        // only on a failure.
        ASSERT_TRUE(r.isFailure()) << text;
        EXPECT_EQ(r.error().code(), static_cast<long>(odb::ErrorCode::invalidQuery)) << text;
        EXPECT_FALSE(r.error().localizedDescription().empty());
    }
    EXPECT_TRUE(db->objects<League>().sorted("missing").isFailure());
    EXPECT_EQ(db->objects<League>().size(), 6u);
}

TEST_F(QueryTest, SortingOverSeveralKeysInCodePointOrder) {
    ASSERT_TRUE(db->write([&] {
        db->add(makeLeague(7, "\xC3\xA9lan")); // é sorts after every ASCII letter
        db->add(makeLeague(8, "Zulu"));
    }));
    // The flag beside each key is true for ascending. Equal names fall to the second key, here
    // descending, so the two "alpha" leagues come as 4, then 1.
    auto sorted = db->objects<League>().sorted({{"nome", true}, {"id", false}});
    ASSERT_TRUE(sorted);
    std::vector<std::string> names;
    Ids order;
    for (auto l : sorted.value()) {
        names.push_back(l->nome());
        order.push_back(l->id());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1 OR 1=1", "Beta", "Zulu", "alpha", "alpha", "gamma", "it's %@", "\xC3\xA9lan"}));
    EXPECT_EQ(order, (Ids{5, 2, 8, 4, 1, 3, 6, 7}));
    auto byScore = db->objects<League>().sorted({{"score", false}, {"nome", true}});
    EXPECT_EQ(byScore.value()[0]->id(), 5);
    // Sorts by a property of the linked admin: descending names put Zeno's leagues 2 and 4 before
    // Anna's 1 and 5, and ascending ids settle each pair.
    auto byOwner = db->objects<League>().filter("owner != nil").value().sorted({{"owner.nome", false}, {"id", true}});
    ASSERT_TRUE(byOwner);
    Ids owners;
    for (auto l : byOwner.value()) owners.push_back(l->id());
    EXPECT_EQ(owners, (Ids{2, 4, 1, 5}));
}

TEST_F(QueryTest, LiveResultsFollowLaterCommits) {
    // Made once and never queried again: each size below is read from this same object after the
    // data has changed.
    auto active = db->objects<League>().filter("active = true").value();
    EXPECT_EQ(active.size(), 3u);
    ASSERT_TRUE(db->write([&] {
        db->object<League>(2)->active = true;
        EXPECT_EQ(active.size(), 4u); // this handle's own writes are visible at once
    }));
    EXPECT_EQ(active.size(), 4u);
    ASSERT_TRUE(db->write([&] { db->removeAll<League>(); }));
    // With the leagues gone the result is simply empty and can still be asked.
    EXPECT_TRUE(active.empty());
}
