// Market items from the back-end's records: every kind from an empty record
// takes its defaults, and the edge records of each kind read as the wizard
// needs them. Time stands still on the virtual clock.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTestSupport.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// Holds the clock still for these tests. Missing and unreadable dates fall back to the current
// time, so on a running clock the item and the assertion would take two different moments.
class MarketsCreateItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatch::TestMode::enable();
        // Set after test mode has been enabled, in seconds since 1970. From here on Date::now()
        // gives 10:00 on 1 March 2026 until a test changes it.
        dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:00:00").timeIntervalSince1970());
    }
    // Runs after a failed assertion too, so the stopped clock does not leak into other tests of
    // the same process.
    void TearDown() override { dispatch::TestMode::disable(); }

    // Goes the way a reply does: the text is decoded into the DTO named by the item, and the item
    // is built from that. The check is an EXPECT because ASSERT needs a function that returns
    // void. After a failed decode an empty DTO stands in, so the test can report the text and
    // carry on.
    template <class Item>
    static Item item(const std::string& json) {
        auto dto = fnd::json::decode<typename Item::DTO>(json);
        EXPECT_TRUE(dto.isSuccess()) << json;
        return Item(dto.isSuccess() ? dto.value() : typename Item::DTO{});
    }
};

// The defaults that differ from kind to kind. The marker is expected in both the timestamp and the
// version.
struct ItemsCommonDefaults {
    std::string color;
    std::string marker;
    MarketsType type;
};

// Checks the fields that the kinds have in common. The "-" texts are the same for all of them,
// while colour, marker and type come from the caller.
template <class Item>
void expectCommonDefaults(const Item& item, const ItemsCommonDefaults& expected) {
    EXPECT_EQ(item.id, "-");
    EXPECT_EQ(item.leagueId, "-");
    EXPECT_EQ(item.name, "-");
    EXPECT_EQ(item.division, "-");
    EXPECT_EQ(item.color, expected.color);
    EXPECT_EQ(item.timestamp, expected.marker);
    EXPECT_EQ(item.version, expected.marker);
    // This is the type stored from the record. It can differ from what marketsType() answers,
    // which some of the blocks below check separately.
    EXPECT_EQ(item.type, expected.type);
    // Exact equality holds only because the clock stands still.
    EXPECT_EQ(item.startDate, fnd::Date::now());
    EXPECT_EQ(item.endDate, fnd::Date::now());
}

// Each kind has a block of its own, so its trace ends with it and a failure names the right kind.
TEST_F(MarketsCreateItemsTest, EveryKindFromAnEmptyRecord) {
    {
        SCOPED_TRACE("standard");
        auto standard = item<MarketsCreateStandardItem>("{}");
        expectCommonDefaults(standard, {"", "", MarketsType::standard});
        // An empty record gives a full refund of the quotation here, where the trades, smart
        // auction and hidden releases items fall back to zero.
        EXPECT_EQ(standard.releasedPlayersRecoveryValue.kind,
                  MarketsStandardReleasedPlayersRecoveryValue::Kind::quotationPercentage);
        EXPECT_EQ(standard.releasedPlayersRecoveryValue.value, 100);
    }
    {
        SCOPED_TRACE("quotation");
        auto quotation = item<MarketsCreateQuotationItem>("{}");
        // The record names no kind, so the stored type is standard, yet marketsType() below still
        // answers playerQuotation.
        expectCommonDefaults(quotation, {"", "", MarketsType::standard});
        EXPECT_EQ(quotation.purchasesType, MarketsCreateQuotationPurchasesType::free());
        EXPECT_EQ(quotation.playersAvailability, MarketsCreateQuotationPlayersAvailabilityType::all());
        EXPECT_EQ(quotation.unavailablePlayersRecoveryValue.value, 100);
        // The flags are joined with "or", so one that is true is enough to fail, though the
        // message does not say which.
        EXPECT_FALSE(quotation.pauseDuringMatchDay || quotation.isInitialMarket || quotation.allowRepurchaseAfterRelease);
        EXPECT_EQ(quotation.marketsType(), MarketsType::playerQuotation);
    }
    {
        SCOPED_TRACE("trades");
        auto trades = item<MarketsCreateTradesItem>("{}");
        // Trades use "-" for the colour and both markers, and take their own kind rather than
        // standard when the record has none.
        expectCommonDefaults(trades, {"-", "-", MarketsType::trades});
        // No purchase record means no fixed limit, but maxTradesValue is still a plain number and
        // starts at 0.
        EXPECT_FALSE(trades.maxTradesNumber.isFixed);
        EXPECT_EQ(trades.maxTradesValue, 0);
        EXPECT_EQ(trades.promiseOfReleaseBasic, MarketsTradesPromiseFreeAgency::none);
        EXPECT_EQ(trades.releasedPlayersRecoveryValue, MarketsCreateTradesReleaseRecovery::Case::zero);
        EXPECT_FALSE(trades.pauseDuringGameTurn);
    }
    {
        SCOPED_TRACE("smart auction");
        auto smart = item<MarketsCreateSmartAuctionItem>("{}");
        expectCommonDefaults(smart, {"", "", MarketsType::standard});
        // Compared as one tuple in the order timeout, round size, auctions per round and time
        // shift. The two values of 30 would not show a swap between them.
        EXPECT_EQ(std::tuple(smart.timeout, smart.roundSize, smart.auctionsPerRound, smart.timeshift),
                  std::tuple(20, 30, 30, 60));
        EXPECT_FALSE(smart.autobid || smart.showHighestBidder || smart.allowRepurchaseAfterRelease);
        EXPECT_EQ(smart.promiseFreeAgency, MarketsPromiseFreeAgency::none);
        EXPECT_EQ(smart.releasedPlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
        EXPECT_EQ(smart.startingBid.kind, MarketsStartingBid::Kind::free);
        EXPECT_TRUE(smart.rounds.empty());
    }
    {
        SCOPED_TRACE("live auction");
        auto live = item<MarketsCreateLiveAuctionItem>("{}");
        expectCommonDefaults(live, {"", "", MarketsType::standard});
        EXPECT_EQ(live.marketsType(), MarketsType::liveAuction) << "the kind stays, the record's type is standard";
        // A record without a participant list gives noParticipants; the manager test below shows
        // that a list which is present but empty is read differently.
        EXPECT_EQ(live.participants, MarketsCreateParticipantsType::noParticipants());
        EXPECT_EQ(live.auctionManager, MarketsCreateAuctionManagerType::noManager());
        EXPECT_EQ(live.auctionMode, MarketsCreateAuctionModeType::quotation);
    }
    {
        SCOPED_TRACE("sealed bid");
        auto sealed = item<MarketsCreateSealedBidItem>("{}");
        // The sealed bid mixes the two styles: its missing colour is "-", while its timestamp and
        // version are empty.
        expectCommonDefaults(sealed, {"-", "", MarketsType::standard});
        EXPECT_TRUE(sealed.rounds.empty());
        EXPECT_FALSE(sealed.showSealedBid || sealed.isPurchasePlayerDisabled);
        EXPECT_EQ(sealed.promiseFreeAgency, MarketsPromiseFreeAgency::none);
    }
    {
        SCOPED_TRACE("token");
        auto token = item<MarketsCreateTokenItem>("{}");
        expectCommonDefaults(token, {"", "", MarketsType::standard});
        // Counts and price start at zero, so nothing in an empty record passes for a limit that
        // was set.
        EXPECT_EQ(std::tuple(token.numberOfPossiblePurchases, token.tokenPrice, token.arePurchasesRepeatable),
                  std::tuple(0, 0, false));
        EXPECT_FALSE(token.excludedType.isExcluded());
        EXPECT_EQ(token.marketsType(), MarketsType::token);
    }
    {
        SCOPED_TRACE("hidden releases");
        auto hidden = item<MarketsCreateHiddenReleasesItem>("{}");
        // Like trades, hidden releases keep their own kind when the record has none.
        expectCommonDefaults(hidden, {"", "", MarketsType::hiddenReleases});
        // A missing lmapr means the same as 0, no limit on the releases.
        EXPECT_EQ(hidden.numberOfReleases, MarketsCreateHiddenReleasesLimitType::free());
        EXPECT_EQ(hidden.unavailablePlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
    }
}

// A number outside the known kinds is not the same as a missing one. For the live auction 42 gives
// liveAuction, whereas the empty record above gave standard; the other kinds fall back to the same
// type in both cases.
TEST_F(MarketsCreateItemsTest, KindsOfAnUnknownNumber) {
    const std::string unknown = R"({"mType":42})";
    EXPECT_EQ(item<MarketsCreateLiveAuctionItem>(unknown).type, MarketsType::liveAuction);
    EXPECT_EQ(item<MarketsCreateSmartAuctionItem>(unknown).type, MarketsType::standard);
    EXPECT_EQ(item<MarketsCreateQuotationItem>(unknown).type, MarketsType::standard);
    EXPECT_EQ(item<MarketsCreateTradesItem>(unknown).type, MarketsType::trades);
    EXPECT_EQ(item<MarketsCreateHiddenReleasesItem>(unknown).type, MarketsType::hiddenReleases);
    // A known number is taken as it is, even when it belongs to another kind than the item being
    // built.
    EXPECT_EQ(item<MarketsCreateStandardItem>(R"({"mType":7})").type, MarketsType::token);
    EXPECT_EQ(item<MarketsCreateTradesItem>(R"({"mType":10})").type, MarketsType::hiddenReleases);
    // With no number marketsType() answered playerQuotation, but a known number such as 8 comes
    // through.
    EXPECT_EQ(item<MarketsCreateQuotationItem>(R"({"mType":8})").marketsType(), MarketsType::draft);
}

TEST_F(MarketsCreateItemsTest, CommonFieldsReadInUTC) {
    // The record is one JSON text made of two raw strings that the compiler joins. Only "2024" and
    // the empty timestamp are edge values; the other fields are ordinary.
    auto trades =
        item<MarketsCreateTradesItem>(R"({"id":"m1","lid":"L9","divis":"A","mType":3,"msDat":"202501011230","meDat":"2024",)"
                                      R"("mLabl":{"title":"Scambi","color":"#55D8B1"},"tmstp":"","vers":"4"})");
    // "202501011230" is read as 12:30 UTC, the same form in which the request bodies write dates.
    EXPECT_EQ(trades.startDate, marketsCreateDate("2025-01-01 12:30:00"));
    EXPECT_EQ(trades.endDate, fnd::Date::now()) << "an unreadable date is now";
    EXPECT_EQ(std::tuple(trades.id, trades.leagueId, trades.division, trades.name, trades.color),
              std::tuple("m1", "L9", "A", "Scambi", "#55D8B1"));
    // Present but empty is kept as empty. Only a missing timestamp turns into "-", as the empty
    // trades record showed.
    EXPECT_EQ(trades.timestamp, "") << "sent back as received";
    EXPECT_EQ(trades.version, "4");
}

// The manager arrives as text and has to be a whole signed decimal number that fits 64 bits;
// otherwise there is no manager.
TEST_F(MarketsCreateItemsTest, LiveAuctionManagerAndParticipants) {
    struct Case {
        const char* aid;
        std::optional<std::int64_t> manager;
    };
    // A sign and leading zeros are accepted, so "+7" and "007" are both team 7. A trailing letter,
    // a leading space or a lone sign rejects the whole text. The largest 64-bit number is still
    // read, and one more gives no manager instead of wrapping round.
    for (const auto& c : std::vector<Case>{{R"("+7")", 7},
                                           {R"("007")", 7},
                                           {R"("-3")", -3},
                                           {R"("9223372036854775807")", 9223372036854775807},
                                           {R"("7a")", std::nullopt},
                                           {R"("")", std::nullopt},
                                           {R"("+")", std::nullopt},
                                           {R"(" 7")", std::nullopt},
                                           {R"("9223372036854775808")", std::nullopt}}) {
        // Each aid already holds its JSON quotes, so it can be put into the record as it stands.
        auto live = item<MarketsCreateLiveAuctionItem>(std::string(R"({"aid":)") + c.aid + "}");
        EXPECT_EQ(live.auctionManager.teamId, c.manager) << c.aid;
    }
    // An empty list still counts as participants added, just with nobody in it.
    EXPECT_EQ(item<MarketsCreateLiveAuctionItem>(R"({"tmsis":[]})").participants,
              MarketsCreateParticipantsType::participantsAdded({}));
    // The same team twice is kept once.
    EXPECT_EQ(item<MarketsCreateLiveAuctionItem>(R"({"tmsis":["3","3"]})").participants.identifiers.size(), 1u);
    // 0, the unknown 9 and a missing value all give the quotation mode, so an unknown number
    // cannot be told from the default afterwards.
    EXPECT_EQ(item<MarketsCreateLiveAuctionItem>(R"({"tmky":0})").auctionMode, MarketsCreateAuctionModeType::quotation);
    EXPECT_EQ(item<MarketsCreateLiveAuctionItem>(R"({"tmky":9})").auctionMode, MarketsCreateAuctionModeType::quotation);
    EXPECT_EQ(item<MarketsCreateLiveAuctionItem>(R"({"tmky":1})").auctionMode, MarketsCreateAuctionModeType::random);
}

TEST_F(MarketsCreateItemsTest, SmartAuctionRecord) {
    // Mixes known codes with ones this kind does not take. The first round has bad roles and a bad
    // date, the second is well formed, so one poor round must not spoil the next.
    auto smart = item<MarketsCreateSmartAuctionItem>(
        R"({"pfree":1,"frees":{"fType":5},"frews":{"fType":2},"iauvs":{"iaTyp":3},)"
        R"("rnds":[{"roles":[0,5,20,5],"eDate":"2024"},{"roles":[1,2],"eDate":"202603021800"}]})");
    EXPECT_EQ(smart.promiseFreeAgency, MarketsPromiseFreeAgency::none);
    // fType 5 is no recovery this item knows, so it falls back to zero, the same as a missing
    // record.
    EXPECT_EQ(smart.releasedPlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
    EXPECT_EQ(smart.unavailablePlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::quotationPercentage);
    // The record names the kind but no value, and the percentage then becomes 50.
    EXPECT_EQ(smart.unavailablePlayersRecoveryValue.percentage, 50);
    EXPECT_EQ(smart.startingBid.kind, MarketsStartingBid::Kind::xevPercentage);
    ASSERT_EQ(smart.rounds.size(), 2u);
    // From 0, 5, 20 and 5 only one role is left: 0 and 20 name no role and are dropped, and the
    // repeated 5 collapses in the set.
    EXPECT_EQ(smart.rounds[0].roles, std::set<MarketsPlayerRole>{MarketsPlayerRole::Allenatore});
    EXPECT_EQ(smart.rounds[0].endDate, fnd::Date::now());
    // The outer parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(smart.rounds[1], (MarketsCreateSmartAuctionRound{marketsCreateDate("2026-03-02 18:00:00"),
                                                               {MarketsPlayerRole::Portiere, MarketsPlayerRole::Difensore}}));
    // 3 is the plus level here; the trades item further down reads the same number as none.
    EXPECT_EQ(item<MarketsCreateSmartAuctionItem>(R"({"pfree":3})").promiseFreeAgency, MarketsPromiseFreeAgency::plus);
}

TEST_F(MarketsCreateItemsTest, SealedBidRecord) {
    auto sealed =
        item<MarketsCreateSealedBidItem>(R"({"mLabl":{"title":"Buste"},"paftw":true,"shbid":true,"pfree":2,)"
                                         R"("rnds":[{"id":"A","lid":"L","sDate":"","eDate":"202603011230","roles":[6,17,-1]}]})");
    // The label is present but has no colour, and gets the same "-" as a record without any label.
    EXPECT_EQ(sealed.color, "-");
    EXPECT_TRUE(sealed.isPurchasePlayerDisabled && sealed.showSealedBid);
    EXPECT_EQ(sealed.promiseFreeAgency, MarketsPromiseFreeAgency::basic);
    ASSERT_EQ(sealed.rounds.size(), 1u);
    EXPECT_EQ(sealed.rounds[0].id, "A");
    // An empty date text counts as unreadable and becomes the current time, while the round itself
    // is kept.
    EXPECT_EQ(sealed.rounds[0].startDate, fnd::Date::now());
    // 6 and 17 are roles, -1 is not and is left out.
    EXPECT_EQ(sealed.rounds[0].roles, (std::set{MarketsPlayerRole::Por, MarketsPlayerRole::MOV}));
    // The copy differs in its identifier alone, so two rounds with equal dates and roles are still
    // told apart.
    auto added = sealed.rounds[0];
    added.id = "new";
    EXPECT_NE(added, sealed.rounds[0]) << "rounds differ by identifier";
}

TEST_F(MarketsCreateItemsTest, QuotationRecord) {
    // The purchases are fixed but without a number, and two of the three team entries have
    // identifiers that are not numbers. Of the four break flags only abrkDp is true, and that is
    // enough to pause the market during the match day.
    auto quotation = item<MarketsCreateQuotationItem>(
        R"({"prchs":{"pType":1},"cprtm":[{"tid":"12a","mprch":2},{"tid":"+7","mprch":3},{"tid":"","mprch":1}],)"
        R"("plys":{"lply":3},"frees":{"fType":3},"frews":{"fType":1},"brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false},)"
        R"("imkt":true,"paftw":true})");
    // "12a" and the empty identifier are dropped with their limits, and "+7" is read as team 7,
    // which leaves the single pair 7 and 3.
    EXPECT_EQ(quotation.purchasesType, MarketsCreateQuotationPurchasesType::fixed(std::nullopt, {{7, 3}}));
    EXPECT_EQ(quotation.playersAvailability, MarketsCreateQuotationPlayersAvailabilityType::limited(std::nullopt));
    // A fixed recovery without a value counts as 0, unlike the percentage default of 100 in the
    // empty record.
    EXPECT_EQ(quotation.releasedPlayersRecoveryValue,
              (MarketsQuotationReleasedPlayersRecoveryValue{MarketsQuotationReleasedPlayersRecoveryValue::Kind::fixedValue, 0}));
    EXPECT_EQ(quotation.unavailablePlayersRecoveryValue.kind,
              MarketsQuotationReleasedPlayersRecoveryValue::Kind::purchasePercentage);
    EXPECT_TRUE(quotation.pauseDuringMatchDay && quotation.isInitialMarket && quotation.allowRepurchaseAfterRelease);
    // When purchases are free, both the value 4 and the team's own limit are ignored, so the
    // result equals a plain free option.
    EXPECT_EQ(
        item<MarketsCreateQuotationItem>(R"({"prchs":{"pType":2,"value":4},"cprtm":[{"tid":"4","mprch":1}]})").purchasesType,
        MarketsCreateQuotationPurchasesType::free());
    EXPECT_EQ(item<MarketsCreateQuotationItem>(R"({"plys":{"lply":2}})").playersAvailability,
              MarketsCreateQuotationPlayersAvailabilityType::free());
    // The value 40 replaces the default of 100, and the second recovery shows that fType 3 is the
    // fixed value for the standard market too.
    auto standard = item<MarketsCreateStandardItem>(R"({"frees":{"fType":2,"value":40},"frews":{"fType":3}})");
    EXPECT_EQ(standard.releasedPlayersRecoveryValue.value, 40);
    EXPECT_EQ(standard.unavailablePlayersRecoveryValue.kind, MarketsStandardReleasedPlayersRecoveryValue::Kind::fixedValue);
}

TEST_F(MarketsCreateItemsTest, TradesTokenAndHiddenReleasesRecords) {
    auto trades = item<MarketsCreateTradesItem>(R"({"prchs":{"pType":2,"value":5},"pfree":3,"frees":{"fType":1,"value":50}})");
    EXPECT_FALSE(trades.maxTradesNumber.isFixed);
    // The 5 is kept although the limit is not fixed, so maxTradesNumber and maxTradesValue have to
    // be read separately.
    EXPECT_EQ(trades.maxTradesValue, 5);
    // Trades know no plus level, so 3 is read as no promise.
    EXPECT_EQ(trades.promiseOfReleaseBasic, MarketsTradesPromiseFreeAgency::none);
    // fType 1 is not among the recoveries for trades and gives zero; its value of 50 changes
    // nothing.
    EXPECT_EQ(trades.releasedPlayersRecoveryValue, MarketsCreateTradesReleaseRecovery::Case::zero);
    auto fixed = item<MarketsCreateTradesItem>(R"({"prchs":{"pType":1},"pfree":2,"frees":{"fType":4}})");
    EXPECT_TRUE(fixed.maxTradesNumber.isFixed);
    // Fixed without a number leaves the count empty instead of making it 0, so the wizard can tell
    // that none was given.
    EXPECT_FALSE(fixed.maxTradesNumber.count);
    EXPECT_EQ(fixed.promiseOfReleaseBasic, MarketsTradesPromiseFreeAgency::basic);
    EXPECT_EQ(fixed.releasedPlayersRecoveryValue, MarketsCreateTradesReleaseRecovery::Case::one);

    auto token = item<MarketsCreateTokenItem>(
        R"({"prchs":{"pType":1,"value":3},"otime":true,"cost":10,"elply":true,"plys":{"lply":3,"value":20,"plyrs":[5,9]}})");
    EXPECT_EQ(std::tuple(token.numberOfPossiblePurchases, token.arePurchasesRepeatable, token.tokenPrice),
              std::tuple(3, true, 10));
    // Filled in the order of the fields: the players, the quotation switch and its threshold, then
    // the XEVp switch and its threshold.
    MarketsCreateTokenExcludedData byXevp{{5, 9}, false, std::nullopt, true, 20};
    EXPECT_EQ(token.excludedType, MarketsCreateTokenExcludedType::playersExcluded(byXevp));

    // No expected data means that no exclusion is set at all, which differs from an exclusion with
    // nothing switched on.
    struct ExclusionCase {
        const char* plys;
        std::optional<MarketsCreateTokenExcludedData> expected;
    };
    // The elply flag alone excludes nobody. lply 1 needs players to count as an exclusion, while
    // lply 2 turns on the quotation switch even with an empty list. An unknown lply such as 4
    // gives no exclusion, although it brings a player.
    const std::vector<ExclusionCase> exclusions = {
        {R"({"elply":true})", std::nullopt},
        {R"({"plys":{"lply":1}})", std::nullopt},
        {R"({"plys":{"lply":4,"plyrs":[1]}})", std::nullopt},
        {R"({"plys":{"lply":1,"plyrs":[8]}})", MarketsCreateTokenExcludedData{{8}, false, std::nullopt, false, std::nullopt}},
        {R"({"plys":{"lply":2,"plyrs":[]}})", MarketsCreateTokenExcludedData{{}, true, std::nullopt, false, std::nullopt}},
        {R"({"plys":{"lply":2,"value":120}})", MarketsCreateTokenExcludedData{{}, true, 120, false, std::nullopt}},
    };
    for (const auto& c : exclusions) EXPECT_EQ(item<MarketsCreateTokenItem>(c.plys).excludedType.data, c.expected) << c.plys;

    // 0 stands for no limit, which is why the request side never writes 0 for a fixed limit that
    // has no number.
    EXPECT_EQ(item<MarketsCreateHiddenReleasesItem>(R"({"lmapr":0})").numberOfReleases,
              MarketsCreateHiddenReleasesLimitType::free());
    EXPECT_EQ(item<MarketsCreateHiddenReleasesItem>(R"({"lmapr":3})").numberOfReleases,
              MarketsCreateHiddenReleasesLimitType::fixed(3));
    auto hidden = item<MarketsCreateHiddenReleasesItem>(R"({"frees":{"fType":4,"value":30},"frews":{"fType":2}})");
    // fType 4 settles the recovery by itself, so the value 30 that came with it does not turn it
    // into a percentage.
    EXPECT_EQ(hidden.releasedPlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::one);
    // As in the smart auction, a quotation percentage without a value becomes 50.
    EXPECT_EQ(hidden.unavailablePlayersRecoveryValue.percentage, 50);
}

} // namespace
} // namespace drovo::test
