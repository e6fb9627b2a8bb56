// The standard market's records and item: the defaults of an empty record,
// the kind number, the dates and the pause flags, the top players, the
// recovery rules, the closed movements and their page, and the payloads that
// fail whole (a purchase answer without a price among them).
#include <gtest/gtest.h>

#include <chrono>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

using namespace drovo;

namespace {

// Feeds literal JSON through the decoder and checks what the records, and the item built from
// them, make of it; no server, database or screen takes part. standardItem decodes one record and
// builds the item with a now chosen by the caller, which stands in for dates that cannot be read.
// When decoding fails it records a test failure and returns a default item, so the caller's own
// checks still run. utc builds the expected dates apart from the parser being tested. Two outcomes
// are kept distinct: an absent optional value takes a default, while a missing required key or a
// wrong JSON type refuses the whole payload.
MarketsPlayStandardItem standardItem(const std::string& json, fnd::Date now = fnd::Date::now()) {
    auto decoded = fnd::json::decode<MarketsPlayStandardItemDTO>(json);
    EXPECT_TRUE(decoded.isSuccess()) << json;
    return decoded.isSuccess() ? MarketsPlayStandardItem(decoded.value(), now) : MarketsPlayStandardItem{};
}

fnd::Date utc(int year, unsigned month, unsigned day, int hour, int minute, int second = 0) {
    using namespace std::chrono;
    const auto days = sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    // The day count becomes a double before it is multiplied, so the sum is made in floating
    // point. For 1 September 2024 at 18:30 it is 19967 days * 86400 + 66600 = 1725215400 seconds,
    // whatever the time zone of the machine.
    return fnd::Date::fromTimeIntervalSince1970(static_cast<double>(days.time_since_epoch().count()) * 86400 + hour * 3600 +
                                                minute * 60 + second);
}

using Recovery = MarketsStandardReleasedPlayersRecoveryValue;

} // namespace

TEST(MarketsStandardRecords, AnEmptyRecordTakesEveryDefault) {
    // An hour in the past cannot be confused with a clock read during the conversion, so the date
    // checks below prove that this argument was used.
    const auto now = fnd::Date::now().addingTimeInterval(-3600);
    // Three ways of saying nothing must end alike: no keys, explicit nulls, and a market object
    // that is there but holds only an empty label.
    for (const std::string json : {"{}", R"({"mkt":null,"budg":null,"plyrs":null})", R"({"mkt":{"mLabl":{}}})"}) {
        const auto item = standardItem(json, now);
        EXPECT_EQ(item.id, "") << json;
        EXPECT_EQ(item.name, "-") << json;
        EXPECT_EQ(item.color, "#FFFFFF") << json;
        EXPECT_EQ(item.division, "A") << json;
        EXPECT_EQ(item.type, MarketsType::standard) << json;
        EXPECT_EQ(item.startDate, now) << json;
        EXPECT_EQ(item.endDate, now) << json;
        EXPECT_FALSE(item.isPaused) << json;
        EXPECT_EQ(item.remainingCredits, 0) << json;
        EXPECT_TRUE(item.topPlayers.empty()) << json;
        EXPECT_EQ(item.rosterOptions.playersConstraint, MarketsPlayRosterConstraint::none()) << json;
    }
    // A record without an end is closed at once.
    EXPECT_EQ(standardItem("{}", fnd::Date::now().addingTimeInterval(-1)).state(), MarketsPlayGenericState::closed);
}

TEST(MarketsStandardRecords, TheFieldsOfAFullRecord) {
    const auto item = standardItem(R"({"mkt":{"id":"m1","divis":"B","mLabl":{"title":"Estate","color":"#112233"},
        "msDat":"202409011830","meDat":"202409302359"},"budg":120,"plyrs":[{"id":5},{"id":7,"cost":30}],
        "rstln":[3,8,8,6],"cply":25,"msltc":20,"xsltc":25,"minrl":[2,6,6,4],"maxrl":[3,8,8,6],"tcap":500,
        "under":{"value":2,"age":21}})");
    EXPECT_EQ(item.id, "m1");
    EXPECT_EQ(item.division, "B");
    EXPECT_EQ(item.name, "Estate");
    EXPECT_EQ(item.color, "#112233");
    // Twelve digits are year, month, day, hour and minute, read as UTC: 202409011830 is 18:30 on 1
    // September.
    EXPECT_EQ(item.startDate, utc(2024, 9, 1, 18, 30));
    EXPECT_EQ(item.endDate, utc(2024, 9, 30, 23, 59));
    EXPECT_EQ(item.remainingCredits, 120);
    EXPECT_EQ(item.topPlayers, (std::vector<MarketsPlayQuotationItemPlayer>{{5, 0}, {7, 30}})) << "a missing cost is 0";
    EXPECT_EQ(item.rosterOptions.playersInRoster, 25);
    // The range comes from msltc 20 and xsltc 25; the empty record above, which has neither, gives
    // no constraint.
    EXPECT_EQ(item.rosterOptions.playersConstraint, MarketsPlayRosterConstraint::range(20, 25));
    EXPECT_EQ(item.rosterOptions.maxNumberPerRole, (std::vector<std::int64_t>{3, 8, 8, 6}));
    EXPECT_EQ(item.rosterOptions.teamCap, 500);
    // Stops the test when the option is absent, because the next line dereferences it.
    ASSERT_TRUE(item.rosterOptions.underOptions);
    EXPECT_EQ(item.rosterOptions.underOptions->age, 21);
}

TEST(MarketsStandardRecords, TheKindNumberAndTheDatesFallBackApart) {
    // An absent number, 1 and the unknown 99 all mean the standard kind; an unknown number is not
    // a decoding failure.
    const std::vector<std::pair<std::string, MarketsType>> kinds{
        {R"({"mkt":{}})", MarketsType::standard},
        {R"({"mkt":{"mType":1}})", MarketsType::standard},
        {R"({"mkt":{"mType":2}})", MarketsType::playerQuotation},
        {R"({"mkt":{"mType":99}})", MarketsType::standard},
    };
    for (const auto& [json, expected] : kinds) EXPECT_EQ(standardItem(json).type, expected) << json;

    const auto now = fnd::Date::now().addingTimeInterval(-60);
    // Only the exact digit pattern is accepted. 20240901183 is one digit short and must give now,
    // not 18:03, and the text with separators is not read either.
    const std::vector<std::pair<std::string, fnd::Date>> starts{
        {"202409011830", utc(2024, 9, 1, 18, 30)},
        {"202409011800", utc(2024, 9, 1, 18, 0)},
        {"2024-09-01 18:30", now},
        {"20240901183", now},
        {"", now},
    };
    for (const auto& [text, expected] : starts)
        EXPECT_EQ(standardItem(R"({"mkt":{"msDat":")" + text + R"("}})", now).startDate, expected) << text;
}

TEST(MarketsStandardRecords, OnlyThePauseFlagsButTheMatchdayOptionPause) {
    // Each row sets one flag alone. abrkDp is the one that leaves the market running; any of the
    // other three is enough to pause it. All four keys are written because a brks without lbrk
    // does not decode.
    const std::vector<std::pair<std::string, bool>> cases{
        {R"({"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false})", false},
        {R"({"brk":false,"abrkDp":false,"brkDp":false,"lbrk":true})", true},
        {R"({"brk":true,"abrkDp":false,"brkDp":false,"lbrk":false})", true},
        {R"({"brk":false,"abrkDp":false,"brkDp":true,"lbrk":false})", true},
    };
    for (const auto& [flags, paused] : cases)
        EXPECT_EQ(standardItem(R"({"mkt":{"brks":)" + flags + "}}").isPaused, paused) << flags;
}

TEST(MarketsStandardRecords, RecoveryRulesKeepTheirOwnFallbacks) {
    using K = Recovery::Kind;
    // fType chooses the kind, and the fallback of a missing value depends on it: 100 for the
    // purchase percentage, 0 for the fixed value. The unknown type 9 becomes a quotation
    // percentage but keeps its own value, 20.
    const std::vector<std::pair<std::string, Recovery>> cases{
        {R"({"fType":1,"value":50})", {K::purchasePercentage, 50}},  {R"({"fType":1})", {K::purchasePercentage, 100}},
        {R"({"fType":2,"value":70})", {K::quotationPercentage, 70}}, {R"({"fType":3})", {K::fixedValue, 0}},
        {R"({"fType":3,"value":12})", {K::fixedValue, 12}},          {R"({"fType":9,"value":20})", {K::quotationPercentage, 20}},
    };
    for (const auto& [frees, expected] : cases) {
        auto market = fnd::json::decode<MarketsStandardDTO>(R"({"frees":)" + frees + "}");
        ASSERT_TRUE(market.isSuccess()) << frees;
        EXPECT_EQ(Recovery::make(market.value().frees), expected) << frees;
    }
    auto none = fnd::json::decode<MarketsStandardDTO>("{}");
    ASSERT_TRUE(none.isSuccess());
    // Here the rule itself is absent, not just its value, and both rules then give the whole
    // quotation.
    EXPECT_EQ(Recovery::make(none.value().frees), (Recovery{K::quotationPercentage, 100}));
    EXPECT_EQ(Recovery::make(none.value().frews), (Recovery{K::quotationPercentage, 100}));
}

TEST(MarketsStandardRecords, PayloadsMissingARequiredKeyFailWhole) {
    // Each row is wrong in one place: a rule without fType, pause flags without lbrk, or a number
    // sent as text. Optional keys may be absent, as in the empty record, but not malformed.
    const std::vector<std::string> broken{
        R"({"mkt":{"frees":{"value":50}}})",
        R"({"mkt":{"frews":{}}})",
        R"({"mkt":{"brks":{"brk":true,"abrkDp":false,"brkDp":false}}})",
        R"({"budg":"120"})",
        R"({"plyrs":[{"id":"5"}]})",
    };
    for (const auto& json : broken) EXPECT_TRUE(fnd::json::decode<MarketsPlayStandardItemDTO>(json).isFailure()) << json;

    using Reply = std::vector<MarketsPlayStandardPurchasePlayerRespnse>;
    EXPECT_TRUE(fnd::json::decode<Reply>(R"([{"id":501,"cost":15}])").isSuccess());
    EXPECT_TRUE(fnd::json::decode<Reply>("[]").isSuccess());
    // The first element is complete, yet the second refuses the whole array, so no partial list
    // reaches the caller.
    EXPECT_TRUE(fnd::json::decode<Reply>(R"([{"id":501,"cost":15},{"id":502}])").isFailure()) << "a price is required";
    EXPECT_TRUE(fnd::json::decode<Reply>(R"([{"cost":15}])").isFailure()) << "so is the player";
    using Released = std::vector<MarketsPlayStandardReleasePlayerResponseItem>;
    EXPECT_TRUE(fnd::json::decode<Released>(R"([{"id":1,"cost":0}])").isSuccess());
    EXPECT_TRUE(fnd::json::decode<Released>(R"([{"id":1,"cost":"0"}])").isFailure());
    EXPECT_TRUE(fnd::json::decode<Released>(R"({"id":1,"cost":0})").isFailure()) << "an array, not an object";

    // The comparison is on the exact text: id comes before cost, and a cost of 0 is written out,
    // not left out.
    auto body = fnd::json::encode(std::vector<MarketsPlayStandardPurchasePlayerRequest>{{501, 15}, {502, 0}});
    ASSERT_TRUE(body.isSuccess());
    EXPECT_EQ(body.value(), R"([{"id":501,"cost":15},{"id":502,"cost":0}])");
}

TEST(MarketsStandardRecords, ClosedOperationsBecomeMovementsAndAPageCarriesItsCursor) {
    auto page = fnd::json::decode<MarketsPlayStandardMovementsResponse>(
        R"({"oprs":[{"id":"op1","pid":512,"tid":7,"cost":35,"date":"20240131235959"},{},
                    {"id":"op3","del":true,"date":"2024-01-31"}],"lstid":"x9"})");
    ASSERT_TRUE(page.isSuccess());
    // The page keeps each operation as JSON; toMovement converts one later and is told which key
    // holds its date.
    const auto response = page.value().asMovementsResponse();
    EXPECT_EQ(response.lastId, "x9");
    ASSERT_TRUE(response.items);
    ASSERT_EQ(response.items->size(), 3u);
    // Taken before the conversions, so a date that falls back to the moment of conversion cannot
    // be earlier than this.
    const auto before = fnd::Date::now();
    const auto first = toMovement((*response.items)[0].json, "date");
    // Movement dates have fourteen digits, seconds included, two more than the market's own start
    // and end.
    EXPECT_EQ(first, (MarketsPlayMovement{"op1", 512, 7, 35, utc(2024, 1, 31, 23, 59, 59), false}));
    const auto bare = toMovement((*response.items)[1].json, "date");
    EXPECT_EQ(bare.id, "");
    EXPECT_EQ(bare.playerId, 0);
    EXPECT_EQ(bare.teamId, 0);
    EXPECT_EQ(bare.winningBid, 0);
    EXPECT_FALSE(bare.isDeleted);
    EXPECT_GE(bare.endingDate, before) << "no date: the moment of conversion";
    const auto deleted = toMovement((*response.items)[2].json, "date");
    EXPECT_TRUE(deleted.isDeleted);
    EXPECT_GE(deleted.endingDate, before) << "a date of another pattern: now";

    auto last = fnd::json::decode<MarketsPlayStandardMovementsResponse>("{}");
    ASSERT_TRUE(last.isSuccess());
    EXPECT_FALSE(last.value().asMovementsResponse().lastId) << "no cursor: the last page";
    EXPECT_FALSE(last.value().asMovementsResponse().items) << "no operations: no rows";
}
