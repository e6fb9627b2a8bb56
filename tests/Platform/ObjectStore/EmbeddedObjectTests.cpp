// Owned (embedded) objects and string maps: copied into their owner, removed
// with it or when its value is replaced, on a real database file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/ObjectStore/ObjectStore.hpp"
#include "support/TempDir.hpp"

namespace {

// The innermost owned class. It has no key, so its rows are reached through an owner or counted by
// className.
class EmbeddedNote : public odb::Model<EmbeddedNote> {
public:
    static constexpr const char* className = "EmbeddedNote";
    odb::Text text{this, "text"};
};

// The middle level: a card is owned by a board and itself owns a note, so removing a board has to
// reach two levels down.
class EmbeddedCard : public odb::Model<EmbeddedCard> {
public:
    static constexpr const char* className = "EmbeddedCard";
    odb::Text title{this, "title"};
    odb::Embedded<EmbeddedNote> note{this, "note"};
    odb::StringMap extras{this, "extras"};
};

// The top owner and, of the three classes stored together, the one with a key. Tests fetch boards
// by id, and adding a second board with the same id replaces the first.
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
// Owns one object of the keyed class above. The two schemas are registered together in the last
// test, where opening the database must fail.
class EmbeddedKeyedOwner : public odb::Model<EmbeddedKeyedOwner> {
public:
    static constexpr const char* className = "EmbeddedKeyedOwner";
    odb::Embedded<EmbeddedKeyed> item{this, "item"};
};

// Builds a card that is in no database yet. It gets a note even for an empty text, so each such
// card accounts for exactly one note row, which the counts below rely on.
std::shared_ptr<EmbeddedCard> embeddedCard(const std::string& title, const std::string& note) {
    auto c = std::make_shared<EmbeddedCard>();
    c->title = title;
    auto n = std::make_shared<EmbeddedNote>();
    n->text = note;
    c->note = n;
    return c;
}

// Builds an unmanaged board whose caption is left unset, so a board adds no note rows beyond those
// of its cards until a test gives it a caption.
std::shared_ptr<EmbeddedBoard> embeddedBoard(const std::string& id, std::vector<std::shared_ptr<EmbeddedCard>> cards) {
    auto b = std::make_shared<EmbeddedBoard>();
    b->id = id;
    b->cards.set(cards);
    return b;
}

class EmbeddedObjectTest : public ::testing::Test {
protected:
    // Opens the one file name used by this fixture, with the owner and both owned classes
    // registered. A second call in the same test would open the same file again.
    odb::Database open() {
        odb::Configuration c;
        c.path = dir.path() / "embedded.db";
        c.schemaVersion = 1;
        c.classes = {&EmbeddedNote::schema(), &EmbeddedCard::schema(), &EmbeddedBoard::schema()};
        auto r = odb::Database::open(c);
        EXPECT_TRUE(r.isSuccess()) << (r.isFailure() ? r.error().localizedDescription() : "");
        return r.value();
    }
    // Counts the rows of a class whoever owns them, so an owned object left behind without an
    // owner still shows up here.
    static std::size_t count(const odb::Database& db, const char* className) { return db.objects(className).size(); }
    // GoogleTest builds a new fixture for each test, so each test starts from its own directory.
    // Handles local to the test body are destroyed before this member.
    drovo::test::TempDir dir;
};

TEST_F(EmbeddedObjectTest, OwnedObjectsAreStoredWithTheirOwnerAndRemovedWithIt) {
    auto db = open();
    ASSERT_TRUE(db.write([&] {
                      (void)db.add(embeddedBoard("a", {embeddedCard("one", "n1"), embeddedCard("two", "n2")}));
                      (void)db.add(embeddedBoard("b", {embeddedCard("three", "n3")}));
                  }).isSuccess());
    // Two cards under a and one under b make three, and each card brought one note.
    EXPECT_EQ(count(db, EmbeddedCard::className), 3u);
    EXPECT_EQ(count(db, EmbeddedNote::className), 3u);
    auto a = db.object<EmbeddedBoard>(odb::PropertyValue("a"));
    ASSERT_TRUE(a);
    ASSERT_EQ(a->cards.size(), 2u);
    EXPECT_EQ(a->cards()[1]->title(), "two");
    EXPECT_EQ(a->cards()[1]->note()->text(), "n2");

    // Board a takes two cards and two notes with it: 3 - 2 leaves one of each, those of board b.
    ASSERT_TRUE(db.write([&] { (void)db.remove(a); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 1u) << "the cards went with their board, and their notes with them";
    EXPECT_EQ(count(db, EmbeddedNote::className), 1u);

    // Removing by class has to cascade just as removing a single object does, down to the notes.
    ASSERT_TRUE(db.write([&] { (void)db.removeAll<EmbeddedBoard>(); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 0u);
    EXPECT_EQ(count(db, EmbeddedNote::className), 0u);
}

TEST_F(EmbeddedObjectTest, ReplacingAnOwnerByKeyOrSettingItsValueLeavesNoOrphans) {
    auto db = open();
    ASSERT_TRUE(db.write([&] {
                      (void)db.add(embeddedBoard("a", {embeddedCard("one", "n1"), embeddedCard("two", "n2")}));
                  }).isSuccess());
    // The key "a" is already stored, so this add replaces that board. Its two old cards and their
    // notes must go, leaving the new card and n9.
    ASSERT_TRUE(db.write([&] { (void)db.add(embeddedBoard("a", {embeddedCard("new", "n9")})); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 1u);
    EXPECT_EQ(count(db, EmbeddedNote::className), 1u);

    auto a = db.object<EmbeddedBoard>(odb::PropertyValue("a"));
    // Setting a value on a managed board changes the stored one, so this has to happen inside a
    // write. The note rows are now n9 and "first".
    ASSERT_TRUE(db.write([&] {
                      auto caption = std::make_shared<EmbeddedNote>();
                      caption->text = "first";
                      a->caption = caption;
                  }).isSuccess());
    // Two removals in one write: the new caption displaces "first", and clearing the list drops
    // the last card together with n9. Of the note rows, "second" remains.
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
    // This card is managed and belongs to board a, unlike the freshly built cards used elsewhere.
    auto stored = a->cards()[0];
    // Giving it to b must add a second card row and leave the one under a in place, hence the
    // count of two.
    ASSERT_TRUE(db.write([&] { (void)db.add(embeddedBoard("b", {stored})); }).isSuccess());
    EXPECT_EQ(count(db, EmbeddedCard::className), 2u);

    // With the first owner gone, b can still show the card and its note only if both levels were
    // copied.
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
    // If c and d had ended up with the same row, removing c would empty d as well.
    ASSERT_TRUE(db.write([&] { (void)db.remove(db.object<EmbeddedBoard>(odb::PropertyValue("c"))); }).isSuccess());
    EXPECT_EQ(db.object<EmbeddedBoard>(odb::PropertyValue("d"))->cards()[0]->title(), "twice");
}

TEST_F(EmbeddedObjectTest, ReplacingOwnersWithWhatIsStoredWritesNothingAndAnyDifferenceIsWritten) {
    // Two boards, the first with two cards and a caption; each case changes the new list.
    const auto boards = [] {
        // Each call builds new objects, so a change made for one case, or a list already handed to
        // a database, does not affect the next use.
        auto a = embeddedBoard("a", {embeddedCard("one", "n1"), embeddedCard("two", "n2")});
        auto caption = std::make_shared<EmbeddedNote>();
        caption->text = "c";
        a->caption = caption;
        return std::vector<std::shared_ptr<EmbeddedBoard>>{a, embeddedBoard("b", {embeddedCard("three", "n3")})};
    };
    // One change to the list of boards, and whether replacing the stored boards with the result
    // must write to the file.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::shared_ptr<EmbeddedBoard>>&)> change;
        bool written;
    };
    const std::vector<Case> cases = {
        {"the same list", [](auto&) {}, false},
        {"a note of a card", [](auto& l) { l[0]->cards()[1]->note()->text = "other"; }, true},
        {"a card less", [](auto& l) { l[0]->cards.set({l[0]->cards()[0]}); }, true},
        {"a card more",
         [](auto& l) {
             // The stored card is kept in first place and another follows, so b goes from one card
             // to two.
             l[1]->cards.set({l[1]->cards()[0], embeddedCard("four", "n4")});
         },
         true},
        {"the caption gone", [](auto& l) { l[0]->caption = std::shared_ptr<EmbeddedNote>(); }, true},
        {"a caption given", [](auto& l) { l[1]->caption = std::make_shared<EmbeddedNote>(); }, true},
        {"a card's string map",
         [](auto& l) {
             // Board b's card starts with an empty map, so its described size goes from 0 to 1.
             l[1]->cards()[0]->extras = {{"k", "v"}};
         },
         true},
        {"the boards in another order", [](auto& l) { std::swap(l[0], l[1]); }, true},
        {"a board listed twice", [](auto& l) { l.push_back(l[0]); }, true},
    };
    // Turns the stored boards into one text, in the order the database returns them. The unchanged
    // list gives "a(c) one:n1:0 two:n2:0;b(-) three:n3:0;". A missing caption reads as "-", which
    // keeps it apart from a caption with empty text. String maps are compared by size, not by
    // content.
    const auto describe = [](const odb::Database& db) {
        std::string out;
        for (const auto& b : db.objects<EmbeddedBoard>()) {
            out += b->id() + "(" + (b->caption() ? b->caption()->text() : "-") + ")";
            for (const auto& c : b->cards())
                out += " " + c->title() + ":" + c->note()->text() + ":" + std::to_string(c->extras().size());
            out += ";";
        }
        return out;
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        odb::Configuration config;
        // Each case gets its own pair of files, such as replace1.db and fresh1.db, so nothing
        // stored by one case reaches the next.
        config.path = dir.path() / ("replace" + std::to_string(++file) + ".db");
        config.schemaVersion = 1;
        config.classes = {&EmbeddedNote::schema(), &EmbeddedCard::schema(), &EmbeddedBoard::schema()};
        auto db = odb::Database::open(config).value();
        const auto first = boards();
        ASSERT_TRUE(db.write([&] {
                          // An ASSERT inside the lambda returns from the lambda alone, so the
                          // result of the write is asserted separately.
                          ASSERT_TRUE(db.replaceAll(EmbeddedBoard::className, {first.begin(), first.end()}));
                      }).isSuccess());
        // Fetched before the second replacement and kept across it, to see afterwards whether the
        // stored board was left alone.
        auto held = db.object<EmbeddedBoard>(odb::PropertyValue("a"));
        ASSERT_TRUE(held);

        auto list = boards();
        c.change(list);
        // What a fresh file given the new list holds: the replaced file must read the same.
        odb::Configuration freshConfig = config;
        freshConfig.path = dir.path() / ("fresh" + std::to_string(file) + ".db");
        auto fresh = odb::Database::open(freshConfig).value();
        ASSERT_TRUE(fresh.write([&] {
                             ASSERT_TRUE(fresh.replaceAll(EmbeddedBoard::className, {list.begin(), list.end()}));
                         })
                        .isSuccess());
        // The previous list has gone into the fresh database, so the same content is built and
        // changed again for this one.
        list = boards();
        c.change(list);

        ASSERT_TRUE(db.write([&] {
                          ASSERT_TRUE(db.replaceAll(EmbeddedBoard::className, {list.begin(), list.end()}));
                      }).isSuccess());
        // The statistics describe the latest commit on db, so they are read before anything else
        // is written to it. No pages at all may be written for the same list.
        EXPECT_EQ(db.lastCommitStatistics().pages > 0, c.written) << db.lastCommitStatistics().pages << " pages";
        EXPECT_EQ(describe(db), describe(fresh));
        EXPECT_EQ(count(db, EmbeddedCard::className), count(fresh, EmbeddedCard::className)) << "no orphans";
        EXPECT_EQ(count(db, EmbeddedNote::className), count(fresh, EmbeddedNote::className));
        // Board a counts as replaced even where the change touched b alone, as with the added
        // card: one difference anywhere replaces the whole set.
        EXPECT_EQ(held->isInvalidated(), c.written) << "a board held from before is the stored one while nothing changed";
        for (const auto& board : list) EXPECT_TRUE(board->isManaged()) << "the new objects stand for what is stored";
    }
}

TEST_F(EmbeddedObjectTest, AStringMapKeepsEveryPairInTheFile) {
    auto db = open();
    auto board = embeddedBoard("a", {embeddedCard("one", "n1")});
    // This points to the same card the board holds, so the pairs set through it are stored when
    // the board is added.
    auto unmanaged = board->cards()[0];
    EXPECT_TRUE(unmanaged->extras().empty());
    // Pairs that a careless text encoding would lose or break: an empty key, a quote inside a key
    // and a letter outside ASCII.
    unmanaged->extras = {{"app_url", "drovo://x?y=1"}, {"", "empty key"}, {"quote\"", "caffè"}};
    ASSERT_TRUE(db.write([&] { (void)db.add(board); }).isSuccess());
    // The card is fetched through the database rather than read from the object that was added.
    auto card = db.objects<EmbeddedBoard>().toVector()[0]->cards()[0];
    std::map<std::string, std::string> expected{{"app_url", "drovo://x?y=1"}, {"", "empty key"}, {"quote\"", "caffè"}};
    EXPECT_EQ(card->extras(), expected);
    // Text that cannot be parsed, and valid JSON that is an array instead of an object, both give
    // an empty map rather than an error.
    EXPECT_TRUE(odb::decodeStringMap("not json").empty());
    EXPECT_TRUE(odb::decodeStringMap("[1]").empty());
}

TEST_F(EmbeddedObjectTest, OwningObjectsOfAKeyedClassIsRefused) {
    odb::Configuration c;
    c.path = dir.path() / "keyed.db";
    c.classes = {&EmbeddedKeyed::schema(), &EmbeddedKeyedOwner::schema()};
    // The refusal comes at opening, from the schemas alone, before any object is added.
    auto r = odb::Database::open(c);
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().code(), static_cast<long>(odb::ErrorCode::invalidSchema));
}

} // namespace
