// Record value semantics, text forms and the JSON form.
#include <gtest/gtest.h>

#include "Tresk/RecordJson.hpp"
#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"
#include "Tresk/SwitchLineupOutput.hpp"

using namespace tresk;
using Bench = SwitchBenchwarmersOutput::AvailableBenchwarmer;

namespace {
// The string hash of Java, h = h * 31 + c, over bytes, so it matches Java for ASCII text. The sum
// is unsigned because it may wrap, which would be undefined for a signed type, and the unsigned
// char keeps high bytes from turning negative. "343" gives 51 * 961 + 52 * 31 + 51 = 50674.
std::int32_t javaHash(const std::string& s) {
    std::uint32_t h = 0;
    for (unsigned char c : s) h = h * 31u + c;
    return static_cast<std::int32_t>(h);
}
} // namespace

// An absent field is written as null, while an empty list is written as [], so the two can be told
// apart in the text. Strings carry no quotes.
TEST(TreskRecords, TextForms) {
    EXPECT_EQ(SoccerPlayerTresk(7, {2, 8}).toString(), "SoccerPlayerTresk(id=7, roles=[2, 8])");
    EXPECT_EQ(SoccerPlayerTresk(7, {}).toString(), "SoccerPlayerTresk(id=7, roles=[])");
    EXPECT_EQ(SwitchLineupOutput(std::nullopt, "unable_to_build").toString(),
              "SwitchLineupOutput(data=null, errorCode=unable_to_build)");
    EXPECT_EQ(SwitchLineupOutput(std::vector<std::int32_t>{1, 2}).toString(), "SwitchLineupOutput(data=[1, 2], errorCode=null)");
    EXPECT_EQ(SwitchBenchwarmersOutput(std::vector<Bench>{Bench(5, TacticSet{"343", "433"})}).toString(),
              "SwitchBenchwarmersOutput(data=[AvailableBenchwarmer(id=5, tactics=[343, 433])], errorCode=null)");
}

TEST(TreskRecords, EqualityAndHash) {
    const Bench a(5, TacticSet{"343", "433"});
    // The same formations as above in another order: a set compares by content, so the records are
    // equal and must hash alike.
    const Bench b(5, TacticSet{"433", "343"});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // A set's hash is the plain sum of its members' hashes, which makes it independent of order:
    // 155 + 50674 + 51604 = 102433.
    EXPECT_EQ(a.hashCode(), 5 * 31 + javaHash("343") + javaHash("433"));
    EXPECT_NE(a, Bench(5, TacticSet{"343"}));

    // A list's hash starts at 1 and multiplies by 31 before adding each element, so {2, 8} gives
    // 33 * 31 + 8 = 1031 and the record 217 + 1031 = 1248. Order counts here, and the next line
    // shows that swapped roles make a different player.
    EXPECT_EQ(SoccerPlayerTresk(7, {2, 8}).hashCode(), 7 * 31 + ((31 + 2) * 31 + 8));
    EXPECT_NE(SoccerPlayerTresk(7, {2, 8}), SoccerPlayerTresk(7, {8, 2}));
    EXPECT_EQ(SoccerPlayerTresk(7, {2, 8}).copy(9, {1}), SoccerPlayerTresk(9, {1}));

    // An empty list and no list are different answers. The hash shows it too: an empty list hashes
    // to 1, times 31 for the first field, while an absent field counts as 0.
    const SwitchBenchwarmersOutput empty(std::vector<Bench>{});
    const SwitchBenchwarmersOutput absent;
    EXPECT_NE(empty, absent);
    EXPECT_EQ(empty.hashCode(), 1 * 31);
    EXPECT_EQ(absent.hashCode(), 0);
    EXPECT_EQ(SwitchLineupOutput(std::nullopt, "x").hashCode(), javaHash("x"));
}

TEST(TreskRecordJson, WritesCompactWithoutAbsentFields) {
    // The encoder returns either text or a failure. Taking the text throws if it holds a failure,
    // which fails the test.
    auto text = [](const auto& record) { return std::get<std::string>(RecordJson::encode(record)); };
    EXPECT_EQ(text(SwitchLineupOutput(std::nullopt, "invalid_tactic")), R"({"errorCode":"invalid_tactic"})");
    EXPECT_EQ(text(SwitchLineupOutput(std::vector<std::int32_t>{3, 1})), R"({"data":[3,1]})");
    EXPECT_EQ(text(SwitchLineupOutput()), "{}");
    EXPECT_EQ(text(SwitchBenchwarmersOutput(std::vector<Bench>{})), R"({"data":[]})");
    // The set is written in the order its codes were given, 442 before 343, although that order
    // plays no part in equality.
    EXPECT_EQ(text(SwitchBenchwarmersOutput(std::vector<Bench>{Bench(4, TacticSet{"442", "343"})}, "x")),
              R"({"data":[{"id":4,"tactics":["442","343"]}],"errorCode":"x"})");
    EXPECT_EQ(text(SoccerPlayerTresk(7, {2, 8})), R"({"id":7,"roles":[2,8]})");
}

TEST(TreskRecordJson, RoundTrips) {
    const SwitchLineupOutput error(std::nullopt, "invalid_tactic");
    auto back = RecordJson::decodeSwitchLineupOutput(std::get<std::string>(RecordJson::encode(error)));
    ASSERT_TRUE(std::holds_alternative<SwitchLineupOutput>(back));
    EXPECT_EQ(std::get<SwitchLineupOutput>(back), error);

    // The second entry has no formations, so the trip also covers an empty set inside a list.
    const SwitchBenchwarmersOutput listing(std::vector<Bench>{Bench(1, TacticSet{"343"}), Bench(2, TacticSet{})});
    auto listingBack = RecordJson::decodeSwitchBenchwarmersOutput(std::get<std::string>(RecordJson::encode(listing)));
    ASSERT_TRUE(std::holds_alternative<SwitchBenchwarmersOutput>(listingBack));
    EXPECT_EQ(std::get<SwitchBenchwarmersOutput>(listingBack), listing);
}

// Accepted variations: white space around the object, keys in any order, and a whole number
// written with a fraction part, so 3.0 reads as 3.
TEST(TreskRecordJson, ReadsLeniencyThatTheFormAllows) {
    auto player = RecordJson::decodeSoccerPlayerTresk(R"( {"roles":[],"id":3.0} )");
    ASSERT_TRUE(std::holds_alternative<SoccerPlayerTresk>(player));
    EXPECT_EQ(std::get<SoccerPlayerTresk>(player), SoccerPlayerTresk(3, {}));

    auto bench = RecordJson::decodeAvailableBenchwarmer(R"({"id":1,"tactics":["343","433","343"]})");
    ASSERT_TRUE(std::holds_alternative<Bench>(bench));
    // A repeated code is dropped on reading and the first occurrence keeps its place.
    EXPECT_EQ(std::get<Bench>(bench).tactics().values(), (std::vector<std::string>{"343", "433"}));

    // Null stands for absent only in the optional fields. For a player's id or roles it is
    // refused, as the rejection table shows.
    auto nulls = RecordJson::decodeSwitchLineupOutput(R"({"data":null,"errorCode":null})");
    ASSERT_TRUE(std::holds_alternative<SwitchLineupOutput>(nulls));
    EXPECT_EQ(std::get<SwitchLineupOutput>(nulls), SwitchLineupOutput());

    // Both ends of the 32-bit range are still valid values. The first numbers beyond them are
    // refused below.
    auto extremes = RecordJson::decodeSoccerPlayerTresk(R"({"id":-2147483648,"roles":[2147483647]})");
    ASSERT_TRUE(std::holds_alternative<SoccerPlayerTresk>(extremes));
    EXPECT_EQ(std::get<SoccerPlayerTresk>(extremes).id(), INT32_MIN);
}

// A text that does not match the record exactly must give a failure, never a record with defaults
// or converted values: an id in quotes or a flag is not turned into a number, and an unknown key
// is not skipped.
TEST(TreskRecordJson, StrictReaderRejects) {
    const std::pair<const char*, const char*> players[] = {
        {"", "empty text"},
        {"{\"id\":1}", "missing roles"},
        {"{\"roles\":[1]}", "missing id"},
        {"{\"id\":1,\"roles\":[1],\"name\":\"x\"}", "unknown key"},
        {"{\"id\":\"1\",\"roles\":[]}", "id as text"},
        {"{\"id\":true,\"roles\":[]}", "id as flag"},
        {"{\"id\":1.5,\"roles\":[]}", "fractional id"},
        {"{\"id\":2147483648,\"roles\":[]}", "id above 32 bits"},
        {"{\"id\":-2147483649,\"roles\":[]}", "id below 32 bits"},
        {"{\"id\":1,\"roles\":[1e30]}", "huge role"},
        {"{\"id\":null,\"roles\":[]}", "null id"},
        {"{\"id\":1,\"roles\":null}", "null roles"},
        {"{\"id\":1,\"roles\":[null]}", "null role"},
        {"{\"id\":1,\"roles\":{}}", "roles as object"},
        {"{'id':1,'roles':[]}", "single quotes"},
        {"{\"id\":1,\"roles\":[1,],}", "trailing comma"},
        {"{\"id\":1,/*c*/\"roles\":[]}", "comment"},
        {"[{\"id\":1,\"roles\":[]}]", "array instead of object"},
        {"{\"id\":1,\"roles\":[]} x", "trailing text"},
    };
    for (const auto& [text, why] : players) {
        SCOPED_TRACE(why);
        auto result = RecordJson::decodeSoccerPlayerTresk(text);
        // A text that is wrongly accepted ends the whole test here, since the lines below read the
        // failure.
        ASSERT_TRUE(std::holds_alternative<Failure>(result));
        EXPECT_EQ(std::get<Failure>(result).kind, "DecodingFailure");
        EXPECT_TRUE(std::get<Failure>(result).message.has_value());
    }
    // The other records follow the same rules. A formation must be text, so the number 343 is
    // refused, and one incomplete entry inside a list fails the whole answer.
    EXPECT_TRUE(std::holds_alternative<Failure>(RecordJson::decodeAvailableBenchwarmer(R"({"id":1})")));
    EXPECT_TRUE(std::holds_alternative<Failure>(RecordJson::decodeAvailableBenchwarmer(R"({"id":1,"tactics":[343]})")));
    EXPECT_TRUE(std::holds_alternative<Failure>(RecordJson::decodeSwitchLineupOutput(R"({"data":[1],"extra":1})")));
    EXPECT_TRUE(std::holds_alternative<Failure>(RecordJson::decodeSwitchLineupOutput(R"({"errorCode":3})")));
    EXPECT_TRUE(std::holds_alternative<Failure>(RecordJson::decodeSwitchBenchwarmersOutput(R"({"data":[{"id":1}]})")));
}

TEST(TreskRecordJson, MessagesNameTheProblem) {
    auto result = RecordJson::decodeSoccerPlayerTresk(R"({"id":1,"roles":[],"name":"x"})");
    ASSERT_TRUE(std::holds_alternative<Failure>(result));
    const std::string text = std::get<Failure>(result).toString();
    // Searching backwards from position 0 can only match at the start, so this checks the prefix.
    // The two checks below want the offending key and the record's name somewhere in the message.
    EXPECT_EQ(text.rfind("DecodingFailure: ", 0), 0u) << text;
    EXPECT_NE(text.find("name"), std::string::npos) << text;
    EXPECT_NE(text.find("SoccerPlayerTresk"), std::string::npos) << text;
}
