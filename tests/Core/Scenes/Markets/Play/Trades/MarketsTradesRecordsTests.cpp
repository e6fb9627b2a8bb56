// The trades market's records and item: defaults of an empty item, the two
// "prchs" (the team's remaining trades and the market's maximum), the pause
// flags, the kind, the strict dates of the market (12 digits) and of the
// proposals (14 digits), the status readings, and the rules rows.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsTradesRecords = MarketsTradesTest;

// A fixed moment handed to the records as "now", so a date that falls back to now can be compared
// exactly instead of within a tolerance.
const fnd::Date tradesNow = fnd::Date::fromTimeIntervalSince1970(1700000000);

// Decodes the JSON and converts it with the fixed now. JSON that does not decode marks the test as
// failed and goes on with a default record.
MarketsPlayTradesItem tradesItem(const std::string& json) {
    return MarketsPlayTradesItem(decodeTradesRecord<MarketsPlayTradesItemDTO>(json), tradesNow);
}

// Gives the value of the third rules row, the maximum number of trades. Any other shape of the
// sections gives "?", so the comparison fails instead of reading past the end.
std::string tradesRulesValue(const MarketsPlayTradesItem& item) {
    MarketsPlayTradesRulesGetSectionsUseCase rules(std::make_shared<MarketsPlayTradesRulesRepository>());
    auto sections = rules.sections(item);
    if (sections.size() != 1 || sections[0].items.size() != 3) return "?";
    return sections[0].items[2].basicModel.value;
}

} // namespace

// Every key is missing here, so each value comes from the conversion itself. Both dates fall back
// to the same now.
TEST_F(MarketsTradesRecords, AnEmptyItemTakesEveryDefault) {
    auto item = tradesItem("{}");
    EXPECT_EQ(item.id, "");
    EXPECT_EQ(item.name, "-");
    EXPECT_EQ(item.color, "#FFFFFF");
    EXPECT_EQ(item.division, "A");
    EXPECT_EQ(item.type, MarketsType::trades);
    EXPECT_EQ(item.startDate, tradesNow);
    EXPECT_EQ(item.endDate, tradesNow);
    EXPECT_FALSE(item.isPaused);
    EXPECT_EQ(item.remainingCredits, 0);
    EXPECT_EQ(item.remainingOpertions, MarketsPlayRemainingOperations::unlimited());
    EXPECT_TRUE(item.proposals.empty());
    EXPECT_FALSE(item.maxTradesNumber.isFixed);
    EXPECT_TRUE(item.rosterOptions.playersPerRole.empty());
}

// Only 10000, or no value at all, means unlimited. Its neighbour 9999 is still a limit, and 0 is a
// limit with nothing left, not a missing value.
TEST_F(MarketsTradesRecords, TheTeamsRemainingTradesAreALimitUnlessTenThousand) {
    struct Case {
        const char* json;
        MarketsPlayRemainingOperations expected;
    };
    const Case cases[] = {
        {"{}", MarketsPlayRemainingOperations::unlimited()},
        {R"({"prchs":10000})", MarketsPlayRemainingOperations::unlimited()},
        {R"({"prchs":0})", MarketsPlayRemainingOperations::limited(0)},
        {R"({"prchs":3})", MarketsPlayRemainingOperations::limited(3)},
        {R"({"prchs":9999})", MarketsPlayRemainingOperations::limited(9999)},
    };
    for (const auto& c : cases) EXPECT_EQ(tradesItem(c.json).remainingOpertions, c.expected) << c.json;
}

TEST_F(MarketsTradesRecords, TheHubStateShowsTheRemainingTradesOnlyWhileLimitedInARunningMarket) {
    rx::PublishRelay<MarketsPlayHubAction> relay;
    auto limited = runningItem();
    // Zero is the edge case: the text must still appear as "Scambi rimanenti: 0" and not be
    // dropped as if there were no limit.
    limited.remainingOpertions = MarketsPlayRemainingOperations::limited(0);
    MarketsPlayGenericHubStateCellViewModel shown(limited, limited.state(), false, false, relay);
    EXPECT_EQ(shown.operationsText, std::optional<std::string>("Scambi rimanenti: 0"));
    EXPECT_FALSE(shown.isOperationsContainerHidden);

    auto unlimited = tradesItem(R"({"prchs":10000})");
    // Without an end date the item would take the fixed tradesNow. An hour ahead of the current
    // time makes the market a running one, so the text is missing only because the trades are
    // unlimited.
    unlimited.endDate = fnd::Date::now().addingTimeInterval(3600);
    MarketsPlayGenericHubStateCellViewModel hidden(unlimited, unlimited.state(), false, false, relay);
    EXPECT_FALSE(hidden.operationsText);
    EXPECT_TRUE(hidden.isOperationsContainerHidden);

    // The same limited item with the third argument set to true, for a user of another division:
    // the count that was shown above is gone.
    MarketsPlayGenericHubStateCellViewModel otherDivision(limited, limited.state(), true, false, relay);
    EXPECT_FALSE(otherDivision.operationsText);
}

// Kind 1 shows its number, or "-" when the number is missing. Kind 2 shows "Libero" and ignores
// its value 7, and a market with no rule at all reads the same way.
TEST_F(MarketsTradesRecords, TheMarketsMaximumFeedsTheRulesRow) {
    EXPECT_EQ(tradesRulesValue(tradesItem(R"({"mkt":{"prchs":{"pType":1,"value":5}}})")), "5");
    EXPECT_EQ(tradesRulesValue(tradesItem(R"({"mkt":{"prchs":{"pType":1}}})")), "-");
    EXPECT_EQ(tradesRulesValue(tradesItem(R"({"mkt":{"prchs":{"pType":2,"value":7}}})")), "Libero");
    EXPECT_EQ(tradesRulesValue(tradesItem(R"({"mkt":{}})")), "Libero");
    // Decoded directly, because decodeTradesRecord would report the expected failure as a failure
    // of the test.
    EXPECT_FALSE(fnd::json::decode<MarketsPlayTradesItemDTO>(R"({"mkt":{"prchs":{"value":7}}})").isSuccess())
        << "a rule without its kind fails the whole item";
}

TEST_F(MarketsTradesRecords, TheRulesListTheDatesThenTheMaximum) {
    auto item = tradesItem(R"({"mkt":{"prchs":{"pType":1,"value":5}}})");
    MarketsPlayTradesRulesGetSectionsUseCase rules(std::make_shared<MarketsPlayTradesRulesRepository>());
    auto sections = rules.sections(item);
    ASSERT_EQ(sections.size(), 1u);
    // The rows are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(sections[0].items.size(), 3u);
    // The JSON has no start date, so this row shows the fixed now, formatted by the same function
    // the test calls.
    EXPECT_EQ(sections[0].items[0].basicModel.value, marketsPlayRulesDate(item.startDate));
    EXPECT_EQ(sections[0].items[2].basicModel.title, "Scambi massimi");
    EXPECT_TRUE(sections[0].items[2].basicModel.isDescriptionHidden);
}

// Each case sets just one of the four flags. "abrkDp" alone leaves the market running, and each of
// the other three pauses it on its own.
TEST_F(MarketsTradesRecords, OnlyThePauseFlagsButTheMatchdayOptionPause) {
    struct Case {
        const char* brks;
        bool paused;
    };
    const Case cases[] = {
        {R"({"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false})", false},
        {R"({"brk":false,"abrkDp":false,"brkDp":true,"lbrk":false})", true},
        {R"({"brk":true,"abrkDp":false,"brkDp":false,"lbrk":false})", true},
        {R"({"brk":false,"abrkDp":false,"brkDp":false,"lbrk":true})", true},
    };
    for (const auto& c : cases) {
        auto item = tradesItem(std::string(R"({"mkt":{"brks":)") + c.brks + "}}");
        // The JSON gives no end date. Moving it an hour ahead makes the state depend on the pause
        // flag alone.
        item.endDate = fnd::Date::now().addingTimeInterval(3600);
        EXPECT_EQ(item.isPaused, c.paused) << c.brks;
        EXPECT_EQ(item.state(), c.paused ? MarketsPlayGenericState::paused : MarketsPlayGenericState::running) << c.brks;
    }
    // The flags object may not be partial: with only "brk" present the whole item fails to decode.
    EXPECT_FALSE(fnd::json::decode<MarketsPlayTradesItemDTO>(R"({"mkt":{"brks":{"brk":true}}})").isSuccess());
}

// Kinds 1 and 3 are read as they are, while 0 and 11 fall back to trades. The title and the colour
// default separately, so giving one leaves the other at its default.
TEST_F(MarketsTradesRecords, TheKindAndTheLabelHaveTheirOwnDefaults) {
    EXPECT_EQ(tradesItem(R"({"mkt":{"mType":1}})").type, MarketsType::standard);
    EXPECT_EQ(tradesItem(R"({"mkt":{"mType":3}})").type, MarketsType::trades);
    EXPECT_EQ(tradesItem(R"({"mkt":{"mType":0}})").type, MarketsType::trades);
    EXPECT_EQ(tradesItem(R"({"mkt":{"mType":11}})").type, MarketsType::trades);
    auto titled = tradesItem(R"({"mkt":{"mLabl":{"title":"Estate"}}})");
    EXPECT_EQ(titled.name, "Estate");
    EXPECT_EQ(titled.color, "#FFFFFF");
    auto coloured = tradesItem(R"({"mkt":{"mLabl":{"color":"#123456"}}})");
    EXPECT_EQ(coloured.name, "-");
    EXPECT_EQ(coloured.color, "#123456");
}

TEST_F(MarketsTradesRecords, MarketDatesAreTwelveDigitsAndProposalDatesFourteen) {
    const auto minute = toDate("202401312359", "yyyyMMddHHmm");
    // The optional is dereferenced in the next check, so a failed parse has to stop the test here.
    ASSERT_TRUE(minute);
    EXPECT_EQ(tradesItem(R"({"mkt":{"msDat":"202401312359"}})").startDate, *minute);
    // Separators break the strict format, and the result is the fallback to now rather than a
    // partly read date.
    EXPECT_EQ(tradesItem(R"({"mkt":{"msDat":"2024-01-31 23:59"}})").startDate, tradesNow);
    EXPECT_EQ(tradesItem(R"({"mkt":{"meDat":"20240131235900"}})").endDate, tradesNow) << "seconds do not belong here";

    const auto second = toDate("20240131153000", "yyyyMMddHHmmss");
    ASSERT_TRUE(second);
    // The two dates swap roles: "pDate" has the fourteen digits a proposal needs, while "aDate"
    // has only the market's twelve and falls back.
    auto proposal = MarketsPlayTradesItemProposal(
        decodeTradesRecord<MarketsPlayTradesProposalDTO>(R"({"pDate":"20240131153000","aDate":"202401311530"})"), tradesNow);
    EXPECT_EQ(proposal.proposalDate, *second);
    EXPECT_EQ(proposal.acceptanceDate, tradesNow) << "twelve digits read as now";
}

// A missing status, 0 and 5 all become open. This fallback belongs to the conversion of the
// record; the raw reading at the end gives no value for 0 and 5.
TEST_F(MarketsTradesRecords, AProposalRecordsStatusIsOpenUnlessItNamesAnother) {
    struct Case {
        const char* json;
        MarketsPlayTradesProposalStatus status;
    };
    const Case cases[] = {
        {"{}", MarketsPlayTradesProposalStatus::open},
        {R"({"status":0})", MarketsPlayTradesProposalStatus::open},
        {R"({"status":5})", MarketsPlayTradesProposalStatus::open},
        {R"({"status":2})", MarketsPlayTradesProposalStatus::rejected},
        {R"({"status":3})", MarketsPlayTradesProposalStatus::canceled},
        {R"({"status":4})", MarketsPlayTradesProposalStatus::accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarketsPlayTradesItemProposal(decodeTradesRecord<MarketsPlayTradesProposalDTO>(c.json)).status, c.status)
            << c.json;
    // The status's own reading has nothing outside 1 to 4.
    EXPECT_FALSE(marketsPlayTradesProposalStatusFromRaw(0));
    EXPECT_FALSE(marketsPlayTradesProposalStatusFromRaw(5));
    EXPECT_EQ(marketsPlayTradesProposalStatusFromRaw(4), MarketsPlayTradesProposalStatus::accepted);
}

TEST_F(MarketsTradesRecords, AnEmptyProposalRecordAndTheItemsListKeepEveryRecord) {
    auto empty = MarketsPlayTradesItemProposal(decodeTradesRecord<MarketsPlayTradesProposalDTO>("{}"), tradesNow);
    EXPECT_EQ(empty.id, "");
    EXPECT_EQ(empty.senderTeamId, 0);
    EXPECT_EQ(empty.receiverTeamId, 0);
    // Credits that are absent stay empty, which differs from the explicit 0 checked below.
    EXPECT_FALSE(empty.creditsOffered);
    EXPECT_TRUE(empty.playersOfferedId.empty());
    EXPECT_EQ(empty.proposalDate, tradesNow);

    // The second record is an empty object and still counts, so the list keeps two proposals.
    auto item = tradesItem(R"({"ltrds":[{"id":"p1","offed":0,"pofed":[3,4]},{}]})");
    ASSERT_EQ(item.proposals.size(), 2u);
    EXPECT_EQ(item.proposals[0].creditsOffered, std::optional<std::int64_t>(0)) << "0 credits stay 0";
    EXPECT_EQ(item.proposals[0].playersOfferedId, (std::vector<std::int64_t>{3, 4}));
    // Credits written as a string are not converted to a number: one such proposal makes the whole
    // item fail to decode.
    EXPECT_FALSE(fnd::json::decode<MarketsPlayTradesItemDTO>(R"({"ltrds":[{"offed":"5"}]})").isSuccess());
}

TEST_F(MarketsTradesRecords, TheBodyOfANewProposalWritesOnlyWhatIsGiven) {
    MarketsPlayTradesCreateProposalRequest body;
    body.recId = 40;
    body.senId = 7;
    body.offed = 5;
    body.pofed = std::vector<std::int64_t>{11, 12};
    body.preqe = std::vector<std::int64_t>{};
    // The exact text is compared, so the key order counts too. The empty list is written as [],
    // while the requested credits, never set, leave no key at all.
    EXPECT_EQ(fnd::json::encode(body).value(), R"({"recId":40,"senId":7,"offed":5,"pofed":[11,12],"preqe":[]})");
    // Each field of a roster record is optional on its own: the first has no cost, the second no
    // id.
    auto roster = decodeTradesRecord<std::vector<MarketsPlayTradesTeamRosterItemDTO>>(R"([{"id":3},{"cost":9}])");
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_FALSE(roster[0].cost);
    EXPECT_FALSE(roster[1].id);
}
