// Results read their columns lazily, in chunks of rows: whatever order and
// whatever properties are read, every object must read its own row's values.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "Fixtures.hpp"

using namespace odbtest;

namespace {

// More rows than two chunks of a result's block, so reads cross chunk edges.
constexpr int kRows = 700;

std::string nameOf(int i) {
    return "league " + std::to_string(i) + (i % 5 == 0 ? " with a name longer than a short string" : "");
}
std::optional<std::string> aliasOf(int i) {
    return i % 3 == 0 ? std::nullopt : std::optional<std::string>("a" + std::to_string(i));
}
double scoreOf(int i) { return (i % 50) * 0.25; }
odb::Date createdOf(int i) { return odb::Date::fromTimeIntervalSinceReferenceDate(i * 60.5); }
odb::Bytes blobOf(int i) {
    if (i % 4 == 0) return {};
    return {static_cast<std::uint8_t>(i & 0xff), 0, static_cast<std::uint8_t>(i >> 8)};
}

class ResultReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<odb::Database>(odb::Database::open(configAt(dir.path() / "r.db")).value());
        ASSERT_TRUE(db->write([&] {
            auto anna = makeAdmin(1, "Anna");
            for (int i = 0; i < kRows; ++i) {
                auto l = makeLeague(i, nameOf(i));
                l->alias = aliasOf(i);
                l->score = scoreOf(i);
                l->active = i % 2 == 0;
                l->created = createdOf(i);
                l->blob = blobOf(i);
                if (i % 7 == 0) l->owner = anna;
                db->add(l);
            }
        }));
    }
    // Sorted so that positions in the result are not the stored order.
    odb::TypedResults<League> sorted() { return db->objects<League>().sorted({{"score", false}, {"id", true}}).value(); }

    drovo::test::TempDir dir;
    std::unique_ptr<odb::Database> db;
};

// Property readers by name, each checking one property of a league against its id.
using Check = std::function<void(const League&)>;
const std::vector<std::pair<const char*, Check>>& checks() {
    static const std::vector<std::pair<const char*, Check>> all = {
        {"nome", [](const League& l) { EXPECT_EQ(l.nome(), nameOf(static_cast<int>(l.id()))); }},
        {"alias", [](const League& l) { EXPECT_EQ(l.alias(), aliasOf(static_cast<int>(l.id()))); }},
        {"score", [](const League& l) { EXPECT_EQ(l.score(), scoreOf(static_cast<int>(l.id()))); }},
        {"active", [](const League& l) { EXPECT_EQ(l.active(), l.id() % 2 == 0); }},
        {"created", [](const League& l) { EXPECT_EQ(l.created(), createdOf(static_cast<int>(l.id()))); }},
        {"blob", [](const League& l) { EXPECT_EQ(l.blob(), blobOf(static_cast<int>(l.id()))); }},
        {"owner",
         [](const League& l) {
             auto owner = l.owner();
             EXPECT_EQ(owner != nullptr, l.id() % 7 == 0);
             if (owner) {
                 EXPECT_EQ(owner->nome(), "Anna");
             }
         }},
        {"by name",
         [](const League& l) {
             EXPECT_EQ(l.get("score"), odb::PropertyValue(scoreOf(static_cast<int>(l.id()))));
             auto alias = aliasOf(static_cast<int>(l.id()));
             EXPECT_EQ(l.get("alias"), alias ? odb::PropertyValue(*alias) : odb::PropertyValue());
         }},
    };
    return all;
}

TEST_F(ResultReadTest, EveryAccessPatternReadsTheObjectsOwnRow) {
    // Which positions are read, and which checks at each (by index into checks()).
    struct Pattern {
        const char* name;
        std::function<std::vector<std::pair<std::size_t, std::vector<std::size_t>>>(std::size_t n)> reads;
    };
    const std::size_t all = checks().size();
    std::vector<Pattern> patterns = {
        {"every property in order",
         [&](std::size_t n) {
             std::vector<std::pair<std::size_t, std::vector<std::size_t>>> out;
             std::vector<std::size_t> each(all);
             for (std::size_t c = 0; c < all; ++c) each[c] = c;
             for (std::size_t i = 0; i < n; ++i) out.push_back({i, each});
             return out;
         }},
        {"two properties, then a third in a second pass",
         [&](std::size_t n) {
             std::vector<std::pair<std::size_t, std::vector<std::size_t>>> out;
             for (std::size_t i = 0; i < n; ++i) out.push_back({i, {0, 2}});
             for (std::size_t i = 0; i < n; ++i) out.push_back({i, {4}});
             return out;
         }},
        {"backwards, a different property for each object",
         [&](std::size_t n) {
             std::vector<std::pair<std::size_t, std::vector<std::size_t>>> out;
             for (std::size_t i = n; i-- > 0;) out.push_back({i, {i % all}});
             return out;
         }},
        {"a few scattered objects across chunks",
         [&](std::size_t) {
             return std::vector<std::pair<std::size_t, std::vector<std::size_t>>>{
                 {300, {1}}, {0, {5, 6}}, {255, {3}}, {256, {4, 1}}, {699, {7}}, {300, {0, 2}}, {511, {6}}, {512, {5}}};
         }},
    };
    // Sorted and in stored order (which reads the columns earlier results of
    // the same query read in the query itself); each pattern twice, so the
    // second run starts from what the first one read.
    std::vector<std::pair<const char*, std::function<odb::TypedResults<League>()>>> queries = {
        {"sorted", [&] { return sorted(); }},
        {"stored order", [&] { return db->objects<League>().filter("id >= 0").value(); }},
    };
    for (const auto& [queryName, query] : queries)
        for (int run = 0; run < 2; ++run)
            for (const auto& pattern : patterns) {
                SCOPED_TRACE(std::string(queryName) + ", run " + std::to_string(run) + ": " + pattern.name);
                auto results = query();
                ASSERT_EQ(results.size(), static_cast<std::size_t>(kRows));
                for (const auto& [position, which] : pattern.reads(results.size())) {
                    auto league = results[position];
                    ASSERT_TRUE(league);
                    for (auto c : which) {
                        SCOPED_TRACE(std::string(checks()[c].first) + " at " + std::to_string(position));
                        checks()[c].second(*league);
                    }
                }
            }
}

TEST_F(ResultReadTest, ObjectsTakenBeforeAWriteReadTheNewValues) {
    auto results = sorted();
    auto first = results[0];
    auto later = results[1]; // taken, not read yet
    EXPECT_EQ(first->nome(), nameOf(static_cast<int>(first->id())));
    const auto id = results[1]->id();
    ASSERT_TRUE(db->write([&] { later->nome = "renamed"; }));
    EXPECT_EQ(later->nome(), "renamed");
    EXPECT_EQ(results[1]->nome(), "renamed");
    EXPECT_EQ(results[1]->id(), id);
    EXPECT_EQ(results[2]->score(), scoreOf(static_cast<int>(results[2]->id())));
}

TEST_F(ResultReadTest, RowDeletedBehindTheHandleReadsAsInvalidated) {
    auto results = sorted();
    ASSERT_EQ(results.size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(results[0]->nome(), nameOf(static_cast<int>(results[0]->id()))); // the first row read alone
    auto gone = results[5];
    const auto goneId = sorted()[5]->id(); // from another result: this one has not read the row yet
    // Another connection (as another process would) deletes a row the result
    // holds but has not read yet; this handle learns nothing of it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "r.db").c_str(), &other), SQLITE_OK);
    const std::string sql = "DELETE FROM League WHERE id = " + std::to_string(goneId);
    ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    auto next = results[6];
    EXPECT_EQ(next->nome(), nameOf(static_cast<int>(next->id())));
    EXPECT_EQ(gone->nome(), "");
    EXPECT_EQ(gone->alias(), std::nullopt);
    EXPECT_TRUE(gone->isInvalidated());
    EXPECT_FALSE(next->isInvalidated());
}

TEST_F(ResultReadTest, TextViewsStayValidWhileMoreColumnsAreRead) {
    auto results = sorted();
    auto first = results[0];
    auto second = results[1];
    (void)second->score(); // reads the chunk's score column
    const std::size_t nome = *League::schema().indexOf("nome");
    const std::size_t blob = *League::schema().indexOf("blob");
    odb::PlainValue name = second->plainValue(nome);
    ASSERT_EQ(name.kind, odb::PlainValue::Kind::text);
    // More columns of the same chunk, read after the view was taken.
    for (std::size_t i = 2; i < 40; ++i) (void)results[i]->blob();
    (void)second->plainValue(blob);
    EXPECT_EQ(std::string(name.data, name.size), nameOf(static_cast<int>(second->id())));
    EXPECT_EQ(first->plainValue(*League::schema().indexOf("alias")).kind,
              aliasOf(static_cast<int>(first->id())) ? odb::PlainValue::Kind::text : odb::PlainValue::Kind::null);
}

} // namespace
