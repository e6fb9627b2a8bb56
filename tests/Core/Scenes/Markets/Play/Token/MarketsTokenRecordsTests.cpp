// The token market's records: the item and its defaults, the purchase's
// matchday text, the purchase state's ordered rules against the server
// clock, the hub's state, and the wire's required keys.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsTokenTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The server clock outlives a single test, so it is cleared on both sides: a time left by one test
// would decide the purchase state in the next. Teardown undoes setup in reverse, clearing the
// clock while test mode is still on.
class MarketsTokenRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatch::TestMode::enable();
        marketsTokenClearServerClock();
    }
    void TearDown() override {
        marketsTokenClearServerClock();
        dispatch::TestMode::disable();
    }
};

// Goes through both steps, JSON to DTO and DTO to item, so a test sees decoding and mapping
// together.
MarketsPlayTokenItem marketsTokenItem(const std::string& json) {
    return MarketsPlayTokenItem(decodeTokenRecord<MarketsPlayTokenItemDTO>(json));
}

// An open market: it ends in a day, the matchday starts in an hour.
MarketsPlayTokenItem marketsTokenOpenItem(std::int64_t credits, std::int64_t cost, std::int64_t purchases) {
    // Pause and purchase stay at their defaults, unpaused and absent; the open results below rely
    // on that.
    MarketsPlayTokenItem item;
    const auto now = fnd::Date::now();
    item.endDate = now + 86400;
    item.endMatchDay = now + 3600;
    item.remainingCredits = credits;
    item.purchaseCost = cost;
    item.remainingPurchases = purchases;
    return item;
}

} // namespace

TEST_F(MarketsTokenRecordsTest, AnItemWithoutMarketTakesEveryDefault) {
    // Read before the mapping and compared for equality afterwards, so the clock must stand still
    // between the two reads.
    const auto now = fnd::Date::now();
    auto item = marketsTokenItem(R"({"prchs":3,"budg":40,"mday":8})");
    EXPECT_EQ(item.id, "");
    EXPECT_EQ(item.name, "-");
    EXPECT_EQ(item.color, "#FFFFFF");
    EXPECT_EQ(item.division, "A");
    EXPECT_EQ(item.type, MarketsType::token);
    EXPECT_EQ(item.purchaseCost, 0);
    EXPECT_FALSE(item.isPaused);
    // All three missing dates become the moment of mapping. Since an end date equal to now already
    // counts as closed, an item without its market part can't be bought from.
    EXPECT_EQ(item.startDate, now);
    EXPECT_EQ(item.endDate, now);
    EXPECT_EQ(item.endMatchDay, now);
    EXPECT_EQ(item.remainingPurchases, 3);
    EXPECT_EQ(item.remainingCredits, 40);
    EXPECT_EQ(item.matchDay, 8);
    EXPECT_FALSE(item.purchase);
}

TEST_F(MarketsTokenRecordsTest, TheMarketPartFeedsTheItem) {
    // The two market dates differ in form on purpose: msDat parses, meDat doesn't. The matchday
    // start, mstr, sits beside mkt and not inside it.
    auto item = marketsTokenItem(R"({"mkt":{"id":"m1","divis":"B","mType":7,"cost":10,
        "msDat":"202401151830","meDat":"2024-01-15 18:30","mLabl":{"title":"Gettoni"},
        "brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false}},"mstr":"202402011500"})");
    EXPECT_EQ(item.id, "m1");
    EXPECT_EQ(item.division, "B");
    EXPECT_EQ(item.name, "Gettoni");
    EXPECT_EQ(item.color, "#FFFFFF");
    EXPECT_EQ(item.purchaseCost, 10);
    EXPECT_EQ(item.startDate, toDate("202401151830", "yyyyMMddHHmm").value());
    EXPECT_EQ(item.endDate, fnd::Date::now()) << "a date of another form is the moment of mapping";
    EXPECT_EQ(item.endMatchDay, toDate("202402011500", "yyyyMMddHHmm").value());
    EXPECT_FALSE(item.isPaused) << "the matchday option alone does not pause";
    // The lbrk flag pauses by itself, with brk false. All four flags are written out because a
    // brks object holding just brk fails to decode.
    EXPECT_TRUE(marketsTokenItem(R"({"mkt":{"brks":{"brk":false,"abrkDp":false,"brkDp":false,"lbrk":true}}})").isPaused);
}

TEST_F(MarketsTokenRecordsTest, KindNumbersOutsideTheKindsAreTheTokenKind) {
    // Of these numbers 1 alone gives another kind. 0, 11 and a missing key end as token just like
    // 7, so a token result doesn't prove that the wire said so.
    const std::vector<std::pair<std::string, MarketsType>> cases{{R"({"mkt":{"mType":1}})", MarketsType::standard},
                                                                 {R"({"mkt":{"mType":0}})", MarketsType::token},
                                                                 {R"({"mkt":{"mType":11}})", MarketsType::token},
                                                                 {R"({"mkt":{}})", MarketsType::token},
                                                                 {R"({"mkt":{"mType":7}})", MarketsType::token}};
    for (const auto& [json, type] : cases) EXPECT_EQ(marketsTokenItem(json).type, type) << json;
}

TEST_F(MarketsTokenRecordsTest, APresentPurchaseIsAlwaysAPurchase) {
    // An empty object still makes a purchase, filled with zeros, while a missing mpuch leaves
    // none. The difference matters because the presence of a purchase, whatever its values, gives
    // alreadyPurchased.
    auto empty = marketsTokenItem(R"({"mpuch":{}})");
    ASSERT_TRUE(empty.purchase);
    EXPECT_EQ(*empty.purchase, MarketsPlayTokenPurchase(0, 0, 0, 0));
    auto full = marketsTokenItem(R"({"mpuch":{"tid":12,"mday":"8","mid":"m1","pid":5,"spnt":10}})");
    ASSERT_TRUE(full.purchase);
    EXPECT_EQ(*full.purchase, MarketsPlayTokenPurchase(12, 8, 5, 10));

    // The matchday arrives as text and must be a number from end to end, with at most one sign:
    // "+12" gives 12 and "-3" gives -3. "12a" is not cut to 12 but gives 0, as do a leading space,
    // a doubled sign and a value too large for 64 bits.
    const std::vector<std::pair<std::string, std::int64_t>> days{
        {R"({"mday":"12"})", 12}, {R"({"mday":"+12"})", 12}, {R"({"mday":"-3"})", -3},
        {R"({"mday":"12a"})", 0}, {R"({"mday":""})", 0},     {R"({})", 0},
        {R"({"mday":"+"})", 0},   {R"({"mday":" 12"})", 0},  {R"({"mday":"99999999999999999999"})", 0},
        {R"({"mday":"--5"})", 0}, {R"({"mday":"+-5"})", 0}};
    for (const auto& [json, day] : days)
        EXPECT_EQ(MarketsPlayTokenPurchase(decodeTokenRecord<MarketsPlayTokenPurchaseItemDTO>(json)).matchDay, day) << json;
}

TEST_F(MarketsTokenRecordsTest, WrongTypesAndMissingRuleKeysFailTheWholeItem) {
    // One bad value fails the decode instead of falling back to a default. The purchase's mday has
    // to be text, although the item's own mday is a number.
    for (const std::string json : {R"({"prchs":"3"})", R"({"mpuch":{"mday":8}})", R"({"mkt":{"prchs":{"value":1}}})",
                                   R"({"mkt":{"plys":{"value":1}}})", R"({"mkt":{"brks":{"brk":true}}})"})
        EXPECT_TRUE(fnd::json::decode<MarketsPlayTokenItemDTO>(json).isFailure()) << json;
}

TEST_F(MarketsTokenRecordsTest, CreditsPurchasesAndPriceDecideAnOpenMarket) {
    using S = MarketsPlayTokenPurchaseState;
    // Each row is credits, price, purchases left and the expected state. Credits equal to the
    // price are enough: 10 against 10 is open, 9 against 10 is not. A negative purchase count is
    // treated like zero.
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, S>> cases{
        {10, 10, 1, S::open},        {9, 10, 0, S::noCreditsAndPurchases},  {9, 10, 2, S::noCredits},
        {10, 10, 0, S::noPurchases}, {9, 10, -1, S::noCreditsAndPurchases}, {10, 10, -1, S::noPurchases},
        {11, 10, 3, S::open}};
    for (const auto& [credits, cost, purchases, state] : cases)
        EXPECT_EQ(marketsPlayTokenPurchaseState(marketsTokenOpenItem(credits, cost, purchases), false), state)
            << credits << "/" << cost << "/" << purchases;
}

TEST_F(MarketsTokenRecordsTest, TheRulesApplyInTheirOrder) {
    using S = MarketsPlayTokenPurchaseState;
    const auto now = fnd::Date::now();
    // Starts open and piles up obstacles without removing the earlier ones, so each result shows
    // the newer rule winning over those already met: paused over purchased, matchday over paused,
    // closed over matchday, and the other division over them all.
    auto item = marketsTokenOpenItem(10, 10, 1);
    item.purchase = MarketsPlayTokenPurchase();
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::alreadyPurchased);
    item.isPaused = true;
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::paused);
    item.endMatchDay = now;
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::matchDayInProgress) << "a start equal to now has begun";
    item.endMatchDay = now + 1;
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::paused) << "one second before, the later rules decide";
    item.endMatchDay = now;
    item.endDate = now;
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::closed);
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, true), S::adminInOtherDivision) << "even when closed";
}

TEST_F(MarketsTokenRecordsTest, TheServerClockDecidesWhenKnown) {
    using S = MarketsPlayTokenPurchaseState;
    auto item = marketsTokenOpenItem(10, 10, 1);
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::open) << "the device clock without a server time";
    EXPECT_EQ(item.hubState(), MarketsPlayTokenHubState::running);
    // An hour ahead lands exactly on the matchday start while the device clock stays put, so the
    // change of state can come from the server time alone.
    marketsTokenSetServerNow(fnd::Date::now() + 3600);
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::matchDayInProgress);
    EXPECT_EQ(item.hubState(), MarketsPlayTokenHubState::matchDayInProgress);
    // A day ahead reaches the end date too; the matchday has also started by then, and closed wins
    // in both the purchase state and the hub state.
    marketsTokenSetServerNow(fnd::Date::now() + 86400);
    EXPECT_EQ(marketsPlayTokenPurchaseState(item, false), S::closed);
    EXPECT_EQ(item.hubState(), MarketsPlayTokenHubState::closed);
    // Returns to the device clock, by which both deadlines are ahead again, so the pause is tested
    // alone.
    marketsTokenClearServerClock();
    item.isPaused = true;
    EXPECT_EQ(item.hubState(), MarketsPlayTokenHubState::paused);
}
