// The quotation market's records and item: the defaults of an empty record,
// the team's remaining purchases, the purchases rule with its custom teams,
// the recovery rules, the dates, the pause flags, the top players, the
// payloads that fail whole, and the closed movements.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

using namespace drovo;

namespace {

// Returns the result undecided, so the same helper serves the payloads that must fail.
fnd::Result<MarketsPlayQuotationItemDTO> decodeRecord(const std::string& json) {
    return fnd::json::decode<MarketsPlayQuotationItemDTO>(json);
}

// The clock is a parameter because missing dates fall back to it. A payload that does not decode
// is recorded as a test failure and yields a default item, so the caller can go on without
// touching an absent value.
MarketsPlayQuotationItem quotationItem(const std::string& json, fnd::Date now = fnd::Date::now()) {
    auto decoded = decodeRecord(json);
    EXPECT_TRUE(decoded.isSuccess()) << json;
    return decoded.isSuccess() ? MarketsPlayQuotationItem(decoded.value(), now) : MarketsPlayQuotationItem{};
}

using Recovery = MarketsQuotationReleasedPlayersRecoveryValue;
using Purchases = MarketsCreateQuotationPurchasesType;

} // namespace

TEST(MarketsQuotationRecords, AnEmptyRecordTakesEveryDefault) {
    // An hour in the past: an item that read the clock itself instead of using the given date
    // would not compare equal.
    const auto now = fnd::Date::now().addingTimeInterval(-3600);
    // A missing key and an explicit null must give the same item.
    for (const std::string json : {"{}", R"({"mkt":null,"budg":null,"prchs":null,"plyrs":null})"}) {
        const auto item = quotationItem(json, now);
        EXPECT_EQ(item.id, "") << json;
        EXPECT_EQ(item.name, "-");
        EXPECT_EQ(item.color, "#FFFFFF");
        EXPECT_EQ(item.division, "A");
        EXPECT_EQ(item.type, MarketsType::playerQuotation);
        EXPECT_EQ(item.startDate, now);
        EXPECT_EQ(item.endDate, now);
        EXPECT_FALSE(item.isPaused);
        EXPECT_FALSE(item.pauseDuringMatchDay);
        EXPECT_EQ(item.remainingCredits, 0);
        EXPECT_EQ(item.remainingOpertions, MarketsPlayRemainingOperations::unlimited());
        EXPECT_TRUE(item.topPlayers.empty());
        // A missing recovery rule means the full quotation, 100 percent, not zero.
        EXPECT_EQ(item.releasedPlayersRecoveryValue, (Recovery{Recovery::Kind::quotationPercentage, 100}));
        EXPECT_EQ(item.unavailablePlayersRecoveryValue, (Recovery{Recovery::Kind::quotationPercentage, 100}));
        EXPECT_FALSE(item.allowRepurchaseAfterRelease);
        EXPECT_EQ(item.purchasesType, Purchases::free());
    }
    // A market part without any key: its own defaults, the dates now.
    const auto bare = quotationItem(R"({"mkt":{}})", now);
    EXPECT_EQ(bare.type, MarketsType::playerQuotation) << "no kind number reads 2";
    EXPECT_EQ(bare.startDate, now);
}

TEST(MarketsQuotationRecords, TheTeamsRemainingPurchasesReadTenThousandAsUnlimited) {
    using R = MarketsPlayRemainingOperations;
    // 10000 stands for no limit, and so does a missing key. 9999 is still a real limit, 0 means
    // none left, and a negative number is kept as it came rather than clamped.
    const std::vector<std::pair<std::string, R>> cases{
        {R"({"prchs":9999})", R::limited(9999)},
        {R"({"prchs":10000})", R::unlimited()},
        {R"({"prchs":0})", R::limited(0)},
        {R"({"prchs":-1})", R::limited(-1)},
        {R"({})", R::unlimited()},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(quotationItem(json).remainingOpertions, expected) << json;
}

TEST(MarketsQuotationRecords, ThePurchasesRuleKeepsTheTeamsWhoseIdentifierIsAWholeNumber) {
    // Traced: "12" gives 12, "+7" and "007" both give 7, while "x", the empty text, "7a" and the
    // twenty-digit number, too large for 64 bits, are dropped. The two entries for team 7 are both
    // kept, in order.
    const std::string teams = R"("cprtm":[{"tid":"12","mprch":3},{"tid":"x","mprch":2},{"tid":"","mprch":1},
                                          {"tid":"+7","mprch":4},{"tid":"007","mprch":5},{"tid":"7a","mprch":6},
                                          {"tid":"99999999999999999999","mprch":7}])";
    // Only pType 1 makes a fixed rule. With pType 2, or with no rule at all, the value and the
    // custom teams are ignored; a fixed rule without a value stays fixed with no number, not zero.
    const std::vector<std::pair<std::string, Purchases>> cases{
        {R"({"mkt":{"prchs":{"pType":1,"value":5},)" + teams + "}}", Purchases::fixed(5, {{12, 3}, {7, 4}, {7, 5}})},
        {R"({"mkt":{"prchs":{"pType":2,"value":5},)" + teams + "}}", Purchases::free()},
        {R"({"mkt":{"prchs":{"pType":1}}})", Purchases::fixed(std::nullopt)},
        {R"({"mkt":{"cprtm":[{"tid":"12","mprch":3}]}})", Purchases::free()},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(quotationItem(json).purchasesType, expected) << json;
}

TEST(MarketsQuotationRecords, RecoveryRulesDatesPausesKindsAndTopPlayers) {
    // The default value depends on the kind: 0 for a fixed value, 100 for a percentage. An unknown
    // kind such as 7 falls back to the quotation percentage but keeps its own value, 30.
    const std::vector<std::pair<std::string, Recovery>> recoveries{
        {R"({"fType":3})", {Recovery::Kind::fixedValue, 0}},
        {R"({"fType":1})", {Recovery::Kind::purchasePercentage, 100}},
        {R"({"fType":7,"value":30})", {Recovery::Kind::quotationPercentage, 30}},
        {R"({"fType":2,"value":50})", {Recovery::Kind::quotationPercentage, 50}},
    };
    for (const auto& [record, expected] : recoveries) {
        // The same record goes under both keys, as released and unavailable players follow the
        // same reading rules.
        const auto item = quotationItem(R"({"mkt":{"frees":)" + record + R"(,"frews":)" + record + "}}");
        EXPECT_EQ(item.releasedPlayersRecoveryValue, expected) << record;
        EXPECT_EQ(item.unavailablePlayersRecoveryValue, expected) << record;
    }

    const auto now = fnd::Date::now().addingTimeInterval(-3600);
    // Market dates have twelve digits, down to the minute, and are read as UTC. Text in another
    // form does not fail the payload; it falls back to the given date.
    const auto dated = quotationItem(R"({"mkt":{"msDat":"202401151830","meDat":"2024-01-15 18:30"}})", now);
    EXPECT_EQ(dated.startDate.timeIntervalSince1970(), 1705343400) << "18:30 UTC";
    EXPECT_EQ(dated.endDate, now) << "a written-out date does not parse";

    // A label with a title but no colour takes only the colour's default.
    const auto label = quotationItem(R"({"mkt":{"mLabl":{"title":"Riparazione"}}})");
    EXPECT_EQ(label.name, "Riparazione");
    EXPECT_EQ(label.color, "#FFFFFF");

    // Kinds 0 and 11 both read as the player quotation, while 1 is the standard market.
    for (const auto& [kind, expected] : std::vector<std::pair<int, MarketsType>>{
             {0, MarketsType::playerQuotation}, {11, MarketsType::playerQuotation}, {1, MarketsType::standard}})
        EXPECT_EQ(quotationItem(R"({"mkt":{"mType":)" + std::to_string(kind) + "}}").type, expected) << kind;

    // Two separate flags: abrkDp alone announces a pause during match days without pausing the
    // market now, and lbrk alone pauses it now.
    const auto matchday = quotationItem(R"({"mkt":{"brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false}}})");
    EXPECT_FALSE(matchday.isPaused);
    EXPECT_TRUE(matchday.pauseDuringMatchDay);
    const auto league = quotationItem(R"({"mkt":{"brks":{"brk":false,"abrkDp":false,"brkDp":false,"lbrk":true}}})");
    EXPECT_TRUE(league.isPaused);
    EXPECT_FALSE(league.pauseDuringMatchDay);

    const auto full = quotationItem(R"({"mkt":{"id":"m1","divis":"B","paftw":true},"budg":120,
                                        "plyrs":[{"id":9,"cost":30},{}],"under":{"value":2,"age":21}})");
    EXPECT_EQ(full.id, "m1");
    EXPECT_EQ(full.division, "B");
    EXPECT_TRUE(full.allowRepurchaseAfterRelease);
    EXPECT_EQ(full.remainingCredits, 120);
    // An empty player record is not dropped: it stays in place as id 0 at cost 0.
    EXPECT_EQ(full.topPlayers, (std::vector<MarketsPlayQuotationItemPlayer>{{9, 30}, {0, 0}}));
    ASSERT_TRUE(full.rosterOptions.underOptions);
    EXPECT_EQ(full.rosterOptions.underOptions->age, 21);
}

TEST(MarketsQuotationRecords, AWrongTypeOrAMissingRequiredKeyFailsTheWholePayload) {
    // Defaults cover missing optional parts, not malformed ones. Keys are case sensitive (ptype is
    // not pType), a numeric tid is not accepted as text, and one bad team or one missing pause
    // flag rejects the whole payload instead of just that entry.
    for (const std::string json : {
             R"({"mkt":{"prchs":{"value":5}}})",
             R"({"mkt":{"prchs":{"ptype":1,"value":5}}})",
             R"({"budg":"5"})",
             R"({"mkt":{"cprtm":[{"tid":12,"mprch":3}]}})",
             R"({"mkt":{"cprtm":[{"tid":"12"}]}})",
             R"({"mkt":{"cprtm":[{"tid":"12","mprch":3},{"mprch":3}]}})",
             R"({"mkt":{"brks":{"brk":false,"abrkDp":false,"brkDp":false}}})",
             R"({"plyrs":{"id":1}})",
         })
        EXPECT_FALSE(decodeRecord(json).isSuccess()) << json;
    // The smallest valid rule needs pType alone. It also shows prchs used twice: an object inside
    // mkt, a number at the top level.
    EXPECT_TRUE(decodeRecord(R"({"mkt":{"prchs":{"pType":1}},"prchs":10000})").isSuccess());
}

TEST(MarketsQuotationRecords, AClosedMovementReadsItsFourteenDigitDate) {
    auto page = fnd::json::decode<MarketsPlayQuotationMovementsResponse>(
        R"({"oprs":[{"id":"q1","pid":5,"tid":7,"cost":12,"date":"20240303090507","del":false},{},
                    {"id":"q3","date":"202403030905","del":true}],"lstid":"next"})");
    ASSERT_TRUE(page.isSuccess());
    ASSERT_TRUE(page.value().oprs);
    // The empty record in the middle still counts as a movement, so the indexes used below match
    // the payload.
    ASSERT_EQ(page.value().oprs->size(), 3u);
    EXPECT_EQ(page.value().asMovementsResponse().lastId, "next");
    // Each entry keeps its raw JSON, and the caller names the key that holds the date.
    const auto first = toMovement((*page.value().oprs)[0].json, "date");
    EXPECT_EQ(first.id, "q1");
    EXPECT_EQ(first.playerId, 5);
    EXPECT_EQ(first.teamId, 7);
    EXPECT_EQ(first.winningBid, 12);
    // 2024-03-03 09:05:07 read as UTC.
    EXPECT_EQ(first.endingDate.timeIntervalSince1970(), 1709456707);
    EXPECT_FALSE(first.isDeleted);
    // Taken before the conversions, because a movement without a usable date gets the current
    // time, which can then only be equal or later.
    const auto before = fnd::Date::now();
    const auto empty = toMovement((*page.value().oprs)[1].json, "date");
    EXPECT_EQ(empty.id, "");
    EXPECT_EQ(empty.playerId, 0);
    EXPECT_FALSE(empty.isDeleted);
    EXPECT_GE(empty.endingDate.timeIntervalSince1970(), before.timeIntervalSince1970());
    // Its date stops at the minute. Twelve digits are right for a market's dates but not for a
    // movement's, so it falls back to the current time.
    const auto cancelled = toMovement((*page.value().oprs)[2].json, "date");
    EXPECT_TRUE(cancelled.isDeleted);
    EXPECT_GE(cancelled.endingDate.timeIntervalSince1970(), before.timeIntervalSince1970()) << "twelve digits do not parse";

    auto bare = fnd::json::decode<MarketsPlayQuotationMovementsResponse>("{}");
    ASSERT_TRUE(bare.isSuccess());
    // The absent list must stay distinguishable from an empty one, so it is an unset optional, and
    // code reading it has to check before dereferencing.
    EXPECT_FALSE(bare.value().oprs) << "no list, not an empty one";
    EXPECT_FALSE(bare.value().lstid);
}
