// The smart-auction records: the item and its defaults, outcomes, running and
// ended auctions, the closed detail's winning bids, the round model, the
// closed reasons and the wire's strict dates and required keys.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsSmartAuctionTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The tests read the current time once and later compare it for exact equality with dates the
// records filled in themselves, so the clock must not move in between. Test mode is switched on
// before each test and off after it, and one test moves the time forward by hand.
class MarketsSmartAuctionRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::enable(); }
    void TearDown() override { dispatch::TestMode::disable(); }
};

// Goes through both steps, JSON to DTO and DTO to item, so a default seen in a test may come from
// either one.
MarketsPlaySmartAuctionItem marketsSmartItem(const std::string& json) {
    return MarketsPlaySmartAuctionItem(decodeSmartAuctionRecord<MarketsPlaySmartAuctionItemDTO>(json));
}

// The length picks the format: 12 characters are read to the minute, any other length to the
// second. Text that can't be read is reported with EXPECT, because ASSERT can't be used in a
// function that returns a value; the test then goes on with a default date.
fnd::Date marketsSmartUTC(const std::string& digits) {
    auto date = toDate(digits, digits.size() == 12 ? "yyyyMMddHHmm" : "yyyyMMddHHmmss");
    EXPECT_TRUE(date) << digits;
    return date.value_or(fnd::Date());
}

} // namespace

TEST_F(MarketsSmartAuctionRecordsTest, AnItemWithoutMarketTakesEveryDefault) {
    // Taken before the item is built, since the missing start and end dates fall back to the
    // current time and are compared exactly.
    const auto now = fnd::Date::now();
    // There is no "mkt" object here, so the market's own settings have nothing to read, while the
    // credits, roster and auctions sit beside it and must still arrive.
    auto item = marketsSmartItem(R"({"budg":120,"cply":3,"rstln":[1,1,1,0],
        "auct":[{"id":"o1","pid":9,"tid":5,"cost":30,"eDate":"202403151830","tdel":7,"del":true}]})");
    EXPECT_EQ(item.id, "");
    EXPECT_EQ(item.name, "-");
    EXPECT_EQ(item.color, "#FFFFFF");
    EXPECT_EQ(item.division, "A");
    EXPECT_EQ(item.type, MarketsType::smartAuction);
    EXPECT_EQ(item.startDate, now);
    EXPECT_EQ(item.endDate, now);
    EXPECT_FALSE(item.isPaused);
    EXPECT_TRUE(item.rounds.empty());
    EXPECT_FALSE(item.allowsAutoBid);
    EXPECT_FALSE(item.showHighestBidder);
    EXPECT_FALSE(item.allowRepurchaseAfterRelease);
    EXPECT_EQ(item.timeout, 20);
    EXPECT_EQ(item.roundSize, 30);
    EXPECT_EQ(item.auctionsPerRound, 30);
    EXPECT_EQ(item.timeshift, 60);
    EXPECT_EQ(item.startingBidType.kind, MarketsStartingBid::Kind::free);
    // The current starting bid begins as a copy of the configured type, also when that type is
    // itself a default.
    EXPECT_EQ(item.startingBid, item.startingBidType);
    EXPECT_EQ(item.releasePromiseType, MarketsPromiseFreeAgency::none);
    EXPECT_EQ(item.releasedPlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
    EXPECT_EQ(item.unavailablePlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
    // The outer keys still count.
    EXPECT_EQ(item.remainingCredits, 120);
    EXPECT_EQ(item.rosterOptions.playersInRoster, 3);
    // ASSERT rather than EXPECT, because the next lines index the first auction and would read
    // past the end of an empty list.
    ASSERT_EQ(item.auctions.size(), 1u);
    EXPECT_TRUE(item.auctions[0].isDeleted);
    EXPECT_EQ(item.auctions[0].deletedReason, MarketsPlaySmartAuctionClosedReason::playerPromiseNotFoundInRoster);
    EXPECT_EQ(item.auctions[0].endDate, marketsSmartUTC("202403151830")) << "18:30 UTC whatever the device's zone";
}

TEST_F(MarketsSmartAuctionRecordsTest, MarketKeysBecomeTheItem) {
    // Neither recovery object nor the starting bid carries a "value", so the percentages expected
    // below are defaults. Of the four pause flags only "abrkDp" is true.
    auto item = marketsSmartItem(R"({"mkt":{"id":"m1","mLabl":{"title":"Asta","color":"#112233"},"divis":"B",
        "msDat":"202403010900","meDat":"202403311800","mType":4,"rnds":[{"roles":[1,4,4,20,0],"eDate":"202403101200"}],
        "abid":true,"shighb":true,"paftw":true,"pfree":3,"tmout":5,"crnds":10,"nrnds":2,"timef":90,
        "frees":{"fType":2},"frews":{"fType":4},"iauvs":{"iaTyp":3},
        "brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false}}})");
    EXPECT_EQ(item.id, "m1");
    EXPECT_EQ(item.name, "Asta");
    EXPECT_EQ(item.color, "#112233");
    EXPECT_EQ(item.division, "B");
    EXPECT_EQ(item.startDate, marketsSmartUTC("202403010900"));
    EXPECT_FALSE(item.isPaused) << "the matchday option alone pauses nothing";
    ASSERT_EQ(item.rounds.size(), 1u);
    // Five numbers leave two roles: the repeated 4 collapses in the set, and 20 and 0 are dropped
    // without failing the record.
    EXPECT_EQ(item.rounds[0].roles, (std::set<MarketsPlayerRole>{MarketsPlayerRole::Portiere, MarketsPlayerRole::Attaccante}));
    EXPECT_EQ(item.rounds[0].endDate, marketsSmartUTC("202403101200"));
    EXPECT_TRUE(item.allowsAutoBid);
    EXPECT_EQ(item.releasePromiseType, MarketsPromiseFreeAgency::plus);
    EXPECT_EQ(item.timeshift, 90);
    // "frees" feeds the released players' recovery and "frews" the unavailable players'. The two
    // use different types here, 2 and 4, so swapping the keys would show.
    EXPECT_EQ(item.releasedPlayersRecoveryValue,
              (MarketsReleasedPlayersRecoveryValue{MarketsReleasedPlayersRecoveryValue::Kind::quotationPercentage, 50}));
    EXPECT_EQ(item.unavailablePlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::one);
    EXPECT_EQ(item.startingBidType, (MarketsStartingBid{MarketsStartingBid::Kind::xevPercentage, 50}));
    EXPECT_EQ(item.startingBid, item.startingBidType);

    // The kind's number: 0, 11 and negative are this kind, 1 the standard one.
    const std::vector<std::pair<std::string, MarketsType>> kinds{{"0", MarketsType::smartAuction},
                                                                 {"11", MarketsType::smartAuction},
                                                                 {"-3", MarketsType::smartAuction},
                                                                 {"1", MarketsType::standard}};
    // The number is spliced into the JSON as text, so each kind passes through the decoder as it
    // would from the wire.
    for (const auto& [number, kind] : kinds)
        EXPECT_EQ(marketsSmartItem(R"({"mkt":{"rnds":[],"mType":)" + number + "}}").type, kind) << number;
    // A missing "mType" ends in the same kind as an unknown one.
    EXPECT_EQ(marketsSmartItem(R"({"mkt":{"rnds":[]}})").type, MarketsType::smartAuction);

    // Each of these three flags pauses the market on its own. "abrkDp" is left out because the
    // item above has it set and is not paused.
    for (const char* flag : {"brk", "brkDp", "lbrk"}) {
        std::string pause = R"({"brk":false,"abrkDp":false,"brkDp":false,"lbrk":false})";
        // The count is the name plus 8 characters: two quotes, a colon and the five letters of
        // false, so "brk" replaces 11. The opening quote in the search matters, since without it
        // "brkDp" would first match inside "abrkDp" and set the wrong flag.
        pause.replace(pause.find(std::string("\"") + flag + "\":false"), std::string(flag).size() + 8,
                      std::string("\"") + flag + "\":true");
        EXPECT_TRUE(marketsSmartItem(R"({"mkt":{"rnds":[],"brks":)" + pause + "}}").isPaused) << flag;
    }
    EXPECT_EQ(marketsSmartItem(R"({"mkt":{"rnds":[],"pfree":1}})").releasePromiseType, MarketsPromiseFreeAgency::none);
    // An unlisted recovery type falls back to zero instead of failing the decode.
    EXPECT_EQ(marketsSmartItem(R"({"mkt":{"rnds":[],"frees":{"fType":5}}})").releasedPlayersRecoveryValue.kind,
              MarketsReleasedPlayersRecoveryValue::Kind::zero);
    // The type decides the kind, so a "value" sent along with type 1 doesn't turn the bid into a
    // paid one.
    EXPECT_EQ(marketsSmartItem(R"({"mkt":{"rnds":[],"iauvs":{"iaTyp":1,"value":10}}})").startingBid.kind,
              MarketsStartingBid::Kind::free);
}

TEST_F(MarketsSmartAuctionRecordsTest, DatesReadOnlyInTheirExactForm) {
    const auto now = fnd::Date::now();
    struct Case {
        std::string text;
        bool market;
        bool reads;
    };
    // The market flag picks the reader. Market dates take 12 digits and auction dates 14, and each
    // reader refuses the other's form: "202403151830" reads as a market date, while "202403010905"
    // fails as an auction date.
    const std::vector<Case> cases{{"202403151830", true, true},      {"20240315183000", true, false},
                                  {"2024-03-15 18:30", true, false}, {"20240301090530", false, true},
                                  {"202403010905", false, false},    {"2024-03-01", false, false},
                                  {"+02403010905300", false, false}, {"", true, false}};
    for (const auto& c : cases) {
        // The time passed in is the fallback, so a refused text comes back as exactly this value
        // and not as an error.
        auto read = c.market ? marketsPlaySmartAuctionMarketDate(c.text, now) : marketsPlaySmartAuctionAuctionDate(c.text, now);
        if (c.reads) {
            EXPECT_EQ(read, marketsSmartUTC(c.text)) << c.text;
        } else {
            EXPECT_EQ(read, now) << c.text;
        }
    }
    // A missing date takes the same fallback as an unreadable one.
    EXPECT_EQ(marketsPlaySmartAuctionAuctionDate(std::nullopt, now), now);
}

TEST_F(MarketsSmartAuctionRecordsTest, OutcomesAndClosedAuctionsReadTheirReason) {
    const std::vector<std::pair<std::string, MarketsPlaySmartAuctionClosedReason>> reasons{
        {"8", MarketsPlaySmartAuctionClosedReason::undefined},
        {"-1", MarketsPlaySmartAuctionClosedReason::undefined},
        {"0", MarketsPlaySmartAuctionClosedReason::deletedByAdmin},
        {"7", MarketsPlaySmartAuctionClosedReason::playerPromiseNotFoundInRoster}};
    // Both 8, which is no known reason, and -1, which is the raw value of undefined, must end as
    // undefined.
    for (const auto& [tdel, reason] : reasons) {
        auto outcome = decodeSmartAuctionRecord<MarketsPlaySmartAuctionOutcomeDTO>(R"({"tdel":)" + tdel + "}");
        EXPECT_EQ(MarketsPlaySmartAuctionOutcome(outcome).deletedReason, reason) << tdel;
    }
    // Only reason 0 gets a text, so the checks below meet one key that is found and one that
    // isn't.
    fnd::LocalizationTable::main().addTexts({{"markets.smart_auction.closed_reason.0.description", "Annullata"}});
    // The raw value goes into the key as it is, minus sign included.
    EXPECT_EQ(descriptionKey(MarketsPlaySmartAuctionClosedReason::undefined),
              "markets.smart_auction.closed_reason.-1.description");
    EXPECT_EQ(localizedDescription(MarketsPlaySmartAuctionClosedReason::deletedByAdmin), "Annullata");
    EXPECT_EQ(localizedDescription(MarketsPlaySmartAuctionClosedReason::teamNotFound),
              "markets.smart_auction.closed_reason.4.description")
        << "a key without a text shows itself";
    // The raw lookup tells the two apart: 8 gives no value, while -1 gives undefined. Turning the
    // empty result into undefined is left to the outcome record.
    EXPECT_FALSE(marketsPlaySmartAuctionClosedReasonFromRaw(8));
    EXPECT_EQ(marketsPlaySmartAuctionClosedReasonFromRaw(-1), MarketsPlaySmartAuctionClosedReason::undefined);
}

TEST_F(MarketsSmartAuctionRecordsTest, RunningAuctionsDetailsAndRounds) {
    const auto now = fnd::Date::now();
    MarketsPlaySmartAuction onlyId(decodeSmartAuctionRecord<MarketsPlaySmartAuctionDTO>(R"({"id":"a1"})"));
    // Compared as a whole record, so a default that changes in any compared field fails here
    // without being named.
    MarketsPlaySmartAuction expected;
    expected.id = "a1";
    expected.endingDate = now;
    EXPECT_EQ(onlyId, expected) << "player, team and bid 0, the end now";
    auto later = onlyId;
    // Moves nothing but the date, which shows that equality looks at it.
    later.endingDate = now + 1;
    EXPECT_NE(onlyId, later) << "the ending date counts";

    // The detail is built from a pointer, and null stands for no detail at all: the id becomes a
    // dash, the bid 0 and the end the current time.
    MarketsPlaySmartAuctionDetail absent(nullptr);
    EXPECT_EQ(absent.id, "-");
    EXPECT_EQ(absent.winningBid, 0);
    EXPECT_EQ(absent.endDate, now);
    // Kept in a named variable because the constructor takes its address, which a temporary can't
    // give.
    auto dto = decodeSmartAuctionRecord<MarketsPlaySmartAuctionDetailDTO>(
        R"({"id":"a7","pid":101,"tid":5,"cost":30,"eDate":"20240301090530"})");
    MarketsPlaySmartAuctionDetail detail(&dto);
    // The automatic bid and the promised player are absent from the JSON and read as 0.
    EXPECT_EQ(detail.autoBidValue, 0);
    EXPECT_EQ(detail.promiseReleasePlayerId, 0);
    EXPECT_EQ(detail.endDate, marketsSmartUTC("20240301090530"));

    auto empty = marketsPlayCreateBidRoundModel(decodeSmartAuctionRecord<MarketsPlaySmartAuctionCreateRoundDTO>("{}"));
    EXPECT_EQ(empty, (MarketsPlayCreateBidRoundModel{"", now}));
    // A round's end uses the 12-digit form, unlike the 14 digits of the auction detail above.
    auto round = marketsPlayCreateBidRoundModel(
        decodeSmartAuctionRecord<MarketsPlaySmartAuctionCreateRoundDTO>(R"({"id":"r1","eDate":"202403101200"})"));
    EXPECT_EQ(round, (MarketsPlayCreateBidRoundModel{"r1", marketsSmartUTC("202403101200")}));
}

TEST_F(MarketsSmartAuctionRecordsTest, TheClosedDetailMarksTheWinningBidsAsTheyArrived) {
    // The clock moves before the time is read; the other way round, bids without a usable date
    // would no longer equal it.
    dispatch::TestMode::advance(7);
    const auto now = fnd::Date::now();
    // A bid wins when both its team and its cost equal the auction's, here 5 and 30. The second
    // bid has the right team but costs 25, the third has the right cost but comes from team 7.
    MarketsPlaySmartAuctionClosedDetail detail(decodeSmartAuctionRecord<MarketsPlaySmartAuctionClosedDetailDTO>(
        R"({"auct":{"id":"a7","pid":101,"tid":5,"cost":30},"bids":[{"tid":5,"cost":30,"date":"20240301090500"},
            {"tid":5,"cost":25},{"tid":7,"cost":30,"date":"2024-03-01"}]})"));
    EXPECT_EQ(detail.auction.id, "a7");
    ASSERT_EQ(detail.bids.size(), 3u);
    EXPECT_EQ(detail.bids[0].isWinningBid, true);
    EXPECT_EQ(detail.bids[1].isWinningBid, false);
    EXPECT_EQ(detail.bids[2].isWinningBid, false);
    EXPECT_EQ(detail.bids[0].endDate, marketsSmartUTC("20240301090500"));
    EXPECT_EQ(detail.bids[1].endDate, now);
    // The dashed date isn't in the 14-digit form, so it is treated like the missing one before it.
    EXPECT_EQ(detail.bids[2].endDate, now);

    // An empty object is a valid closed detail: the auction takes the same dash id as an absent
    // one, and the list of bids is empty.
    MarketsPlaySmartAuctionClosedDetail none(decodeSmartAuctionRecord<MarketsPlaySmartAuctionClosedDetailDTO>("{}"));
    EXPECT_EQ(none.auction.id, "-");
    EXPECT_TRUE(none.bids.empty());

    // Without "auct" only a bid missing both values is the winner; a missing
    // value reads 0 but compares as missing.
    MarketsPlaySmartAuctionClosedDetail noAuction(
        decodeSmartAuctionRecord<MarketsPlaySmartAuctionClosedDetailDTO>(R"({"bids":[{"tid":0,"cost":0},{},{"tid":5}]})"));
    ASSERT_EQ(noAuction.bids.size(), 3u);
    EXPECT_FALSE(noAuction.bids[0].isWinningBid);
    EXPECT_TRUE(noAuction.bids[1].isWinningBid);
    EXPECT_FALSE(noAuction.bids[2].isWinningBid);
    // The default 0 must not take part in the comparison, or the first bid, which really sends 0,
    // would win as well.
    EXPECT_EQ(noAuction.bids[1].teamId, 0);
}

TEST_F(MarketsSmartAuctionRecordsTest, RequiredKeysFailTheWholeRecord) {
    // Every text here must fail as a whole, even when the bad part is deep inside: a fractional
    // cost in one auction rejects the entire item.
    const std::vector<std::string> failing{R"({"mkt":{"id":"m1"}})",                         // a market without rounds
                                           R"({"mkt":{"rnds":[{"roles":[1]}]}})",            // a round without its end
                                           R"({"mkt":{"rnds":[{"eDate":"202403101200"}]}})", // a round without roles
                                           R"({"mkt":{"rnds":[],"frees":{"value":3}}})",     // a recovery without its type
                                           R"({"mkt":{"rnds":[],"iauvs":{"value":3}}})",
                                           R"({"mkt":{"rnds":[],"brks":{"brk":true}}})", // pause flags missing
                                           R"({"budg":"12"})",                           // a wrong type
                                           R"({"mkt":{"rnds":[]},"auct":[{"cost":1.5}]})",
                                           "not json",
                                           R"({"mkt":{"rnds":[)"}; // a truncated body
    // Decodes directly instead of through the helper, because the failure itself is the result to
    // check.
    for (const auto& text : failing) EXPECT_TRUE(fnd::json::decode<MarketsPlaySmartAuctionItemDTO>(text).isFailure()) << text;
    // The list key is required, but the list may be empty.
    EXPECT_TRUE(fnd::json::decode<MarketsPlaySmartAuctionReleasePlayersDTO>("{}").isFailure());
    EXPECT_TRUE(fnd::json::decode<MarketsPlaySmartAuctionReleasePlayersDTO>(R"({"safal":[]})").isSuccess());
    // Unknown keys are ignored here, and nothing the response holds is required.
    EXPECT_TRUE(fnd::json::decode<MarketsPlaySmartAuctionMovementsResponse>(R"({"other":1})").isSuccess());
    // A single object is not accepted where a list of bids is expected.
    EXPECT_TRUE(fnd::json::decode<MarketsPlaySmartAuctionClosedDetailDTO>(R"({"bids":{"tid":1}})").isFailure());
}

TEST_F(MarketsSmartAuctionRecordsTest, BodiesLeaveOutAMissingPromise) {
    // The last member is the promised player to release; when empty, its "plyrf" key is left out
    // and not written as null. The automatic bid of 0 is still written.
    MarketsPlaySmartAuctionCreateRequest create{0, {9, 20}, "r1", std::nullopt};
    auto text = fnd::json::encode(create);
    ASSERT_TRUE(text.isSuccess());
    // Compared as text, so the order of the keys counts too.
    EXPECT_EQ(text.value(), R"({"abid":0,"plyr":{"id":9,"cost":20},"rndid":"r1"})");
    MarketsPlaySmartAuctionRaiseRequest raise{45, {9, 31}, "a7", MarketsPlaySmartAuctionCreateReleasedPlayerRequest{4, 10}};
    text = fnd::json::encode(raise);
    ASSERT_TRUE(text.isSuccess());
    EXPECT_EQ(text.value(), R"({"abid":45,"plyr":{"id":9,"cost":31},"auid":"a7","plyrf":{"id":4,"cost":10}})");
    // Reading the body back must give an equal request, which checks the optional promise in both
    // directions.
    EXPECT_EQ(decodeSmartAuctionRecord<MarketsPlaySmartAuctionRaiseRequest>(text.value()), raise);
}
