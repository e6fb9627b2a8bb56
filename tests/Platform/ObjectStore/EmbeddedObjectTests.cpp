// Owned (embedded) objects and string maps: copied into their owner, removed
// with it or when its value is replaced, on a real database file.
#include <gtest/gtest.h>

#include "Platform/ObjectStore/ObjectStore.hpp"
#include "support/TempDir.hpp"

namespace {

class EmbeddedNote : public odb::Model<EmbeddedNote> {
public:
    static constexpr const char* className = "EmbeddedNote";
    odb::Text text{this, "text"};
};

class EmbeddedCard : public odb::Model<EmbeddedCard> {
public:
    static constexpr const char* className = "EmbeddedCard";
    odb::Text title{this, "title"};
    odb::Embedded<EmbeddedNote> note{this, "note"};
    odb::StringMap extras{this, "extras"};
};

class EmbeddedBoard : public odb::Model<EmbeddedBoard> {
public:
    static constexpr const char* className = "EmbeddedBoard";
    odb::Text id{this, "id", "", odb::primaryKey};
    odb::EmbeddedList<EmbeddedCard> cards{this, "cards"};
    odb::Embedded<EmbeddedNote> caption{this, "caption"};
};

// A class that owns objects with a key: refused, two owners would share them.
class EmbeddedKeyed : public odb::Model<EmbeddedKeyed> {
public:
    static constexpr const char* className = "EmbeddedKeyed";
    odb::Int id{this, "id", 0, odb::primaryKey};
};
class EmbeddedKeyedOwner : public odb::Model<EmbeddedKeyedOwner> {
public:
    static constexpr const char* className = "EmbeddedKeyedOwner";
    odb::Embedded<EmbeddedKeyed> item{this, "item"};
};

std::shared_ptr<EmbeddedCard> embeddedCard(const std::string& title, const std::string& note) {
    auto c = std::make_shared<EmbeddedCard>();
    c->title = title;
    auto n = std::make_shared<EmbeddedNote>();
    n->text = note;
    c->note = n;
    return c;
}

std::shared_ptr<EmbeddedBoard> embeddedBoard(const std::string& id, std::vector<std::shared_ptr<EmbeddedCard>> cards) {
    auto b = std::make_shared<EmbeddedBoard>();
    b->id = id;
    b->cards.set(cards);
    return b;
}

class EmbeddedObjectTest : public ::testing::Test {
protected:
    odb::Database open() {
        odb::Configuration c;
        c.path = dir.path() / "embedded.db";
        c.schemaVersion = 1;
        c.classes = {&EmbeddedNote::schema(), &EmbeddedCard::schema(), &EmbeddedBoard::schema()};
        auto r = odb::Database::open(c);
        EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.error().localizedDescription() : "");
        return r.value();
    }
    static std::size_t count(const odb::Database& db, const char* className) { return db.objects(className).size(); }
    drovo::test::TempDir dir;
};

TEST_F(EmbeddedObjectTest, OwnedObjectsAreStoredWithTheirOwnerAndRemovedWithIt) {
    auto db = open();
    ASSERT_TRUE(db.write([&] {
        (void)db.add(embeddedBoard("a", {embeddedCard("one", "n1"), embeddedCard("two", "n2")}));
        (void)db.add(embeddedBoard("b", {embeddedCard("three", "n3")}));
    }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 3u);
    EXPECT_EQ(count(db, EmbeddedNote::className), 3u);
    auto a = db.object<EmbeddedBoard>(odb::PropertyValue("a"));
    ASSERT_TRUE(a);
    ASSERT_EQ(a->cards.size(), 2u);
    EXPECT_EQ(a->cards()[1]->title(), "two");
    EXPECT_EQ(a->cards()[1]->note()->text(), "n2");

    ASSERT_TRUE(db.write([&] { (void)db.remove(a); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 1u) << "the cards went with their board, and their notes with them";
    EXPECT_EQ(count(db, EmbeddedNote::className), 1u);

    ASSERT_TRUE(db.write([&] { (void)db.removeAll<EmbeddedBoard>(); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 0u);
    EXPECT_EQ(count(db, EmbeddedNote::className), 0u);
}

TEST_F(EmbeddedObjectTest, ReplacingAnOwnerByKeyOrSettingItsValueLeavesNoOrphans) {
    auto db = open();
    ASSERT_TRUE(db.write([&] { (void)db.add(embeddedBoard("a", {embeddedCard("one", "n1"), embeddedCard("two", "n2")})); }).isSuccess());
    ASSERT_TRUE(db.write([&] { (void)db.add(embeddedBoard("a", {embeddedCard("new", "n9")})); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 1u);
    EXPECT_EQ(count(db, EmbeddedNote::className), 1u);

    auto a = db.object<EmbeddedBoard>(odb::PropertyValue("a"));
    ASSERT_TRUE(db.write([&] {
        auto caption = std::make_shared<EmbeddedNote>();
        caption->text = "first";
        a->caption = caption;
    }).isSuccess());
    ASSERT_TRUE(db.write([&] {
        auto caption = std::make_shared<EmbeddedNote>();
        caption->text = "second";
        a->caption = caption;
        a->cards.clear();
    }).isSuccess());
    EXPECT_EQ(a->caption()->text(), "second");
    EXPECT_EQ(count(db, EmbeddedCard::className), 0u);
    EXPECT_EQ(count(db, EmbeddedNote::className), 1u) << "only the second caption is left";
}

TEST_F(EmbeddedObjectTest, AnotherOwnersObjectIsCopiedNotShared) {
    auto db = open();
    ASSERT_TRUE(db.write([&] { (void)db.add(embeddedBoard("a", {embeddedCard("one", "n1")})); }).isSuccess());
    auto a = db.object<EmbeddedBoard>(odb::PropertyValue("a"));
    auto stored = a->cards()[0];
    ASSERT_TRUE(db.write([&] { (void)db.add(embeddedBoard("b", {stored})); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 2u);

    ASSERT_TRUE(db.write([&] { (void)db.remove(a); }).isSuccess());
    auto b = db.object<EmbeddedBoard>(odb::PropertyValue("b"));
    ASSERT_TRUE(b);
    ASSERT_EQ(b->cards.size(), 1u) << "the copy stays with its own owner";
    EXPECT_EQ(b->cards()[0]->title(), "one");
    EXPECT_EQ(b->cards()[0]->note()->text(), "n1");

    // One unmanaged object given to two owners in one write: each gets its own row.
    auto shared = embeddedCard("twice", "n");
    ASSERT_TRUE(db.write([&] {
        (void)db.add(embeddedBoard("c", {shared}));
        (void)db.add(embeddedBoard("d", {shared}));
    }).isSuccess());
    ASSERT_TRUE(db.write([&] { (void)db.remove(db.object<EmbeddedBoard>(odb::PropertyValue("c"))); }).isSuccess());
    EXPECT_EQ(db.object<EmbeddedBoard>(odb::PropertyValue("d"))->cards()[0]->title(), "twice");
}

TEST_F(EmbeddedObjectTest, AStringMapKeepsEveryPairInTheFile) {
    auto db = open();
    auto board = embeddedBoard("a", {embeddedCard("one", "n1")});
    auto unmanaged = board->cards()[0];
    EXPECT_TRUE(unmanaged->extras().empty());
    unmanaged->extras = {{"app_url", "drovo://x?y=1"}, {"", "empty key"}, {"quote\"", "caffè"}};
    ASSERT_TRUE(db.write([&] { (void)db.add(board); }).isSuccess());
    auto card = db.objects<EmbeddedBoard>().toVector()[0]->cards()[0];
    std::map<std::string, std::string> expected{{"app_url", "drovo://x?y=1"}, {"", "empty key"}, {"quote\"", "caffè"}};
    EXPECT_EQ(card->extras(), expected);
    EXPECT_TRUE(odb::decodeStringMap("not json").empty());
    EXPECT_TRUE(odb::decodeStringMap("[1]").empty());
}

TEST_F(EmbeddedObjectTest, OwningObjectsOfAKeyedClassIsRefused) {
    odb::Configuration c;
    c.path = dir.path() / "keyed.db";
    c.classes = {&EmbeddedKeyed::schema(), &EmbeddedKeyedOwner::schema()};
    auto r = odb::Database::open(c);
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().code(), static_cast<long>(odb::ErrorCode::invalidSchema));
}

} // namespace
