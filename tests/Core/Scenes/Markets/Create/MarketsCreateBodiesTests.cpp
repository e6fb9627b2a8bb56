// The create and modify bodies against hand-written wire fixtures: each record
// built from the wizard's values encodes to its fixture byte for byte, reads
// back to the same bytes, needs every top-level key and ignores extra ones.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Create/MarketsCreateTestSupport.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo::test {
namespace {

using StandardRecovery = MarketsCreateStandardReleaseRecovery;
using QuotationRecovery = MarketsCreateQuotationReleaseRecovery;
using WizardRecovery = MarketsCreateWizardReleaseRecovery;
using StartingBid = MarketsCreateWizardStartingBid;
using Role = MarketsPlayerRole;

// The dates are read as UTC, so 10:15 here must come out as "202603011015", the text the modify
// bodies spell out by hand.
const fnd::Date bodiesStart = marketsCreateDate("2026-03-01 10:15:00");
const fnd::Date bodiesWeekEnd = marketsCreateDate("2026-03-08 17:30:00");
const fnd::Date bodiesMonthEnd = marketsCreateDate("2026-03-31 18:00:00");

// Shared by the body tests, with Body deduced from the record passed in. A failed ASSERT returns
// from this helper only, so the calling test still goes on to its next body.
template <class Body>
void expectBodyMatchesFixture(const Body& body, const std::string& fixture) {
    SCOPED_TRACE(fixture);
    const auto expected = marketsCreateFixture(fixture);
    // Stop on an empty fixture, because the steps below call value() on its parse and walk its
    // members.
    ASSERT_FALSE(expected.empty());
    auto encoded = fnd::json::encode(body);
    ASSERT_TRUE(encoded.isSuccess());
    // The texts are compared, not parsed values, so member order, spacing and number format count
    // as well.
    EXPECT_EQ(encoded.value(), expected);

    // Decoding starts from the fixture rather than from the encoder's output. A member that
    // decoding lost or changed would then show up as different text when the record is encoded
    // again.
    auto decoded = fnd::json::decode<Body>(expected);
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error().localizedDescription();
    EXPECT_EQ(fnd::json::encode(decoded.value()).value(), expected) << "reads back to the same bytes";

    // Parsed into a generic value, so members can be taken out or added without knowing the fields
    // of Body.
    auto object = fnd::json::parse(expected).value();
    ASSERT_TRUE(object.isObject());
    // Only the members that the fixture holds at its top level are removed, one per pass. Keys
    // inside nested objects are not tried, nor is a member the fixture leaves out. The erase works
    // on a copy, since erasing from the object being walked would upset the loop.
    for (const auto& [key, member] : *object.asObject()) {
        auto lacking = object;
        lacking.asObject()->erase(key);
        auto failed = fnd::json::decode<Body>(fnd::json::write(lacking).value());
        ASSERT_TRUE(failed.isFailure()) << "without " << key;
        // The code is the same whichever member is missing, so the description has to tell which
        // one it was.
        EXPECT_EQ(failed.error().code(), 4865);
        const auto detail = *failed.error().userInfo().at(fnd::json::debugDescriptionKey).asString();
        // The key is searched for with its quotes, so a short key cannot match inside a longer
        // one.
        EXPECT_NE(detail.find("\"" + key + "\""), std::string::npos) << detail;
    }
    // Starts again from the complete object, so the extra member is the only difference. Just the
    // success of decoding is checked here, not what was read.
    auto extra = object;
    extra.asObject()->emplace("zzExtra", fnd::Value(std::string("kept out")));
    EXPECT_TRUE(fnd::json::decode<Body>(fnd::json::write(extra).value()).isSuccess()) << "an extra member decodes";
}

TEST(MarketsCreateBodies, StandardBodies) {
    // The recovery case says how the refund is worked out and the second argument is its amount,
    // here a fixed value of 1.
    auto fixedOne = marketsCreateSelection(StandardRecovery(StandardRecovery::Case::fixedValue), 1);
    // The records are filled by position, so two neighbours of one type can be swapped and still
    // compile. Both recoveries are equal here; the modify body below gives them different values,
    // and that is what pins their order.
    MarketsNewStandardRequest create{
        {{"A", marketsCreateDateText(bodiesStart), marketsCreateLabel("Mercato", toRaw(MarketsCreateWizardColor::lavander))},
         marketsCreateDateText(std::optional(bodiesWeekEnd))},
        marketsCreateRecoveryRequest(fixedOne),
        marketsCreateRecoveryRequest(fixedOne)};
    expectBodyMatchesFixture(create, "standard-create.json");

    // A modify body wraps the same fields as the create body and adds a second group that
    // identifies the stored market. The dates are given as finished text, as the date helper would
    // write them: 17:30 on 8 March is "202603081730".
    MarketsModifyStandardRequest modify{
        {{{"A", "202603011015", marketsCreateLabel("Mercato", "#AC6AFF")}, "202603081730"},
         marketsCreateRecoveryRequest(marketsCreateSelection(StandardRecovery(StandardRecovery::Case::purchasePercentage), 80)),
         marketsCreateRecoveryRequest(fixedOne)},
        {"m7", "L9", 1, "1711111111", "2"}};
    expectBodyMatchesFixture(modify, "standard-modify.json");
}

TEST(MarketsCreateBodies, QuotationBodies) {
    // One selection serves both recoveries of the create body; the modify body below uses two
    // different ones.
    auto quotation100 = marketsCreateSelection(QuotationRecovery(QuotationRecovery::Case::quotationPercentage), 100);
    // A single purchases option feeds two members, the general purchase request and the list of
    // custom purchases per team, so both calls must be given the same option.
    auto free = MarketsCreateQuotationPurchasesType::free();
    MarketsNewQuotationRequest create{
        {{"A", marketsCreateDateText(bodiesStart), marketsCreateLabel("Quotazioni", "#6AA6FF")},
         marketsCreateDateText(std::optional(bodiesMonthEnd))},
        marketsCreatePauseRequest(true),
        marketsCreatePlayersAvailabilityRequest(MarketsCreateQuotationPlayersAvailabilityType::all()),
        marketsCreatePurchaseRequest(free),
        customPurchasesRequests(free),
        false,
        marketsCreateRecoveryRequest(quotation100),
        marketsCreateRecoveryRequest(quotation100),
        true};
    expectBodyMatchesFixture(create, "quotation-create.json");

    // The common limit is 3, and the pairs set a limit per team: 3 for team 12 and 1 for team 40.
    // The general limit and the list are sent as separate members.
    auto fixed = MarketsCreateQuotationPurchasesType::fixed(3, {{12, 3}, {40, 1}});
    // The pause and both plain flags are the opposite of those in the create body, so a flag that
    // was ignored or written as a constant would fail one of the two fixtures. The recoveries
    // differ too, a fixed 15 against 100 percent.
    MarketsModifyQuotationRequest modify{
        {{{"A", "202603011015", marketsCreateLabel("Quotazioni", "#6AA6FF")}, "202603311800"},
         marketsCreatePauseRequest(false),
         marketsCreatePlayersAvailabilityRequest(MarketsCreateQuotationPlayersAvailabilityType::limited(5)),
         marketsCreatePurchaseRequest(fixed),
         customPurchasesRequests(fixed),
         true,
         marketsCreateRecoveryRequest(marketsCreateSelection(QuotationRecovery(QuotationRecovery::Case::fixedValue), 15)),
         marketsCreateRecoveryRequest(
             marketsCreateSelection(QuotationRecovery(QuotationRecovery::Case::purchasePercentage), 100)),
         false},
        {"q3", "L9", 2, "1711111111", "3"}};
    expectBodyMatchesFixture(modify, "quotation-modify.json");
}

TEST(MarketsCreateBodies, TradesBodies) {
    // This recovery is chosen without an amount, so the selection is made from the case alone.
    auto zero = marketsCreateSelection(MarketsCreateTradesReleaseRecovery(MarketsCreateTradesReleaseRecovery::Case::zero));
    // Covers the promise switched off and a fixed limit of 12 trades. The free limit and the one
    // without a number are checked in OptionValuesOnTheWire.
    MarketsCreateTradesNewRequest create{
        {{"A", "202603011015", marketsCreateLabel("Scambi", "#55D8B1")}, marketsCreateDateText(std::optional(bodiesMonthEnd))},
        marketsCreatePauseRequest(false),
        marketsCreatePromiseValue(MarketsCreateWizardBoolSelectionItem::off()),
        marketsCreateRecoveryRequest(zero),
        marketsCreateTradesPurchaseRequest(MarketsCreateMaxTradesNumberType::fixed(12))};
    expectBodyMatchesFixture(create, "trades-create.json");

    // The switched-on item takes its level through a shared pointer to a constant, so the level
    // has to be built before the item.
    auto basic = std::make_shared<const MarketsCreateWizardPromiseFreeAgency>(MarketsCreateWizardPromiseFreeAgency::Case::basic);
    // Same limit as in the create body, but with the pause turned on, a promise level chosen and
    // the other recovery case, so these three members have to follow their options.
    MarketsModifyTradesRequest modify{{{{"A", "202603011015", marketsCreateLabel("Scambi", "#55D8B1")}, "202603311800"},
                                       marketsCreatePauseRequest(true),
                                       marketsCreatePromiseValue(MarketsCreateWizardBoolSelectionItem::on(basic)),
                                       marketsCreateRecoveryRequest(marketsCreateSelection(
                                           MarketsCreateTradesReleaseRecovery(MarketsCreateTradesReleaseRecovery::Case::one))),
                                       marketsCreateTradesPurchaseRequest(MarketsCreateMaxTradesNumberType::fixed(12))},
                                      {"m1", "L9", 3, "1711111111", "4"}};
    expectBodyMatchesFixture(modify, "trades-modify.json");
}

TEST(MarketsCreateBodies, SmartAuctionBodies) {
    // The roles are held in a set, so the order they are listed in here has no effect on the wire.
    std::vector<MarketsCreateSmartAuctionRound> rounds{
        {marketsCreateDate("2026-03-02 18:00:00"), {Role::Difensore, Role::Portiere}}};
    // The four numbers 20, 30, 30 and 60 are also what the item tests expect from an empty smart
    // auction record. Two of them are equal, so this body alone cannot show a swap between those
    // two.
    MarketsNewSmartAuctionRequest create{
        {{"A", "202603011015", marketsCreateLabel("Asta", "#FFC36A")},
         marketsCreateRoundsRequests(rounds),
         true,
         marketsCreatePromiseValue(MarketsCreateWizardBoolSelectionItem::off()),
         marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::xevPercentage(50), 50)),
         marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::xevPercentage(100), 100)),
         marketsCreateStartingBidRequest(marketsCreateSelection(StartingBid(StartingBid::Case::free)))},
        20,
        30,
        30,
        60,
        false,
        true};
    expectBodyMatchesFixture(create, "smartauction-create.json");

    // Newest round first, as the store keeps them.
    std::vector<MarketsCreateSmartAuctionRound> two{{marketsCreateDate("2026-03-03 18:00:00"), {Role::MOV, Role::Por}},
                                                    {marketsCreateDate("2026-03-02 18:00:00"), {Role::Portiere}}};
    // The higher level is used here and basic in the trades and sealed bid bodies, so both levels
    // pass through a fixture.
    auto plus = std::make_shared<const MarketsCreateWizardPromiseFreeAgency>(MarketsCreateWizardPromiseFreeAgency::Case::plus);
    // The numbers 15, 12, 10 and 90 are all different, which pins the position of each. The first
    // recovery is a case built with 50 but selected with 40, so the fixture also settles which of
    // the two numbers is sent.
    MarketsModifySmartAuctionRequest modify{
        {{{"A", "202603011015", marketsCreateLabel("Asta", "#FFC36A")},
          marketsCreateRoundsRequests(two),
          false,
          marketsCreatePromiseValue(MarketsCreateWizardBoolSelectionItem::on(plus)),
          marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::quotationPercentage(50), 40)),
          marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::zero())),
          marketsCreateStartingBidRequest(marketsCreateSelection(StartingBid(StartingBid::Case::xevPercentage), 60))},
         15,
         12,
         10,
         90,
         true,
         false},
        {"sa2", "L9", 4, "1711111111", "5"}};
    expectBodyMatchesFixture(modify, "smartauction-modify.json");
}

TEST(MarketsCreateBodies, LiveAuctionBodies) {
    // "007" and "7" name one team; "x1" is no team.
    auto participants = MarketsCreateParticipantsType::participantsAdded({"40", "12", "x1", "4", "007"});
    // The manager goes out as text, and so do the participants: participantIdentifierTexts() turns
    // the parsed team identifiers back into strings. "007" therefore has to pass through its
    // number first, and cannot appear next to a second spelling of team 7.
    MarketsNewLiveAuctionRequest create{{"A", "202603011015", marketsCreateLabel("Asta live", "#93E577")},
                                        toRaw(MarketsCreateAuctionModeType::call),
                                        "12",
                                        participants.participantIdentifierTexts()};
    expectBodyMatchesFixture(create, "liveauction-create.json");

    // The label has no title here, and a missing title is left out of the JSON instead of being
    // written as empty. The last two texts are empty because a live auction record may come
    // without them, and the item then holds empty strings.
    MarketsModifyLiveAuctionRequest modify{{{"B", "202603011015", marketsCreateLabel(std::nullopt, "#FF6A6A")},
                                            toRaw(MarketsCreateAuctionModeType::quotation),
                                            "0",
                                            MarketsCreateParticipantsType::noParticipants().participantIdentifierTexts()},
                                           {"la1", "L9", 5, "", ""}};
    expectBodyMatchesFixture(modify, "liveauction-modify.json");
}

TEST(MarketsCreateBodies, SealedBidBodies) {
    // The round's identifier stays in the app: the wire form of a round, spelled out in the date
    // test below, has only its two dates and its roles.
    std::vector<MarketsCreateSealedBidRound> rounds{
        {"r1", marketsCreateDate("2026-03-01 10:30:00"), marketsCreateDate("2026-03-01 12:30:00"), {Role::MOV, Role::Por}}};
    // The promise is given directly as the number 1, in the place where the modify body calls
    // marketsCreatePromiseValue. The closing false lies outside the inner group, and the modify
    // body has true in the same place.
    MarketsCreateSealedBidNewRequest create{
        {{"A", "202603011015", marketsCreateLabel("Buste", "#5765E2")},
         marketsCreateRoundsRequests(rounds),
         true,
         1,
         marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::xevPercentage(50), 50)),
         marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::xevPercentage(100), 100)),
         marketsCreateStartingBidRequest(marketsCreateSelection(StartingBid(StartingBid::Case::quotationPercentage), 50))},
        false};
    expectBodyMatchesFixture(create, "sealedbid-create.json");

    auto basic = std::make_shared<const MarketsCreateWizardPromiseFreeAgency>(MarketsCreateWizardPromiseFreeAgency::Case::basic);
    // This modify body carries two members more than the others, a date and a pause, and they come
    // after the identifying group. The absent date is written as empty text. The empty round list
    // names its type because marketsCreateRoundsRequests also takes smart auction rounds.
    MarketsCreateSealedBidModifyRequest modify{
        {{{"A", "202603011015", marketsCreateLabel("Buste", "#5765E2")},
          marketsCreateRoundsRequests(std::vector<MarketsCreateSealedBidRound>{}),
          false,
          marketsCreatePromiseValue(MarketsCreateWizardBoolSelectionItem::on(basic)),
          marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::zero())),
          marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::one())),
          marketsCreateStartingBidRequest(marketsCreateSelection(StartingBid(StartingBid::Case::free)))},
         true},
        {"sb1", "L9", 6, "17", "1"},
        marketsCreateDateText(std::optional<fnd::Date>()),
        marketsCreatePauseRequest(false)};
    expectBodyMatchesFixture(modify, "sealedbid-modify.json");
}

TEST(MarketsCreateBodies, TokenBodies) {
    // With no exclusion the player list is still sent, as lply 1 with value 0 and an empty plyrs
    // array.
    MarketsNewTokenRequest create{{{"A", "202603011015", marketsCreateLabel("Gettoni", "#FFA06A")}, "202603081730"},
                                  false,
                                  false,
                                  1,
                                  playerListRequest(MarketsCreateTokenExcludedType::noPlayersExcluded()),
                                  MarketsTokenPurchase{1, 3}};
    expectBodyMatchesFixture(create, "token-create.json");

    // Custom players and a threshold are combined here. The item tests read the same exclusion
    // back from lply 3, value 20 and plyrs 5 and 9, so writing and reading have to agree.
    MarketsCreateTokenExcludedData byXevp;
    byXevp.customPlayers = {5, 9};
    byXevp.isXEVpActive = true;
    byXevp.xevpValue = 20;
    // The 7 in the last group is the number that the item tests read as the token kind; the hidden
    // releases body below has 10 in that place for the same reason.
    MarketsModifyTokenRequest modify{{{{"A", "202603011015", marketsCreateLabel("Gettoni", "#FFA06A")}, "202603081730"},
                                      true,
                                      true,
                                      10,
                                      playerListRequest(MarketsCreateTokenExcludedType::playersExcluded(byXevp)),
                                      MarketsTokenPurchase{1, 3}},
                                     {"t4", "L9", 7, "1711111111", "6"}};
    expectBodyMatchesFixture(modify, "token-modify.json");
}

TEST(MarketsCreateBodies, HiddenReleasesBodies) {
    // Used for both recoveries of the create body, with the same 50 in the case and in the
    // selection.
    auto purchase50 = marketsCreateSelection(WizardRecovery::purchasePercentage(50), 50);
    MarketsCreateHiddenReleasesNewRequest create{
        {{"A", "202603011015", marketsCreateLabel("Svincoli", "#FF6A6A")}, "202603081730"},
        marketsCreateRecoveryRequest(purchase50),
        marketsCreateRecoveryRequest(purchase50),
        marketsCreateHiddenReleasesLimit(MarketsCreateHiddenReleasesLimitType::fixed(3))};
    expectBodyMatchesFixture(create, "hiddenrelease-create.json");

    // The end date is empty text, which is what the date helper gives for no date. The second
    // recovery is built with 50 but selected with 70, so the two numbers cannot be mistaken for
    // each other. The free limit is sent as 0.
    MarketsModifyHiddenReleasesRequest modify{
        {{{"A", "202603011015", marketsCreateLabel("Svincoli", "#FF6A6A")}, ""},
         marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::one())),
         marketsCreateRecoveryRequest(marketsCreateSelection(WizardRecovery::quotationPercentage(50), 70)),
         marketsCreateHiddenReleasesLimit(MarketsCreateHiddenReleasesLimitType::free())},
        {"h5", "L9", 10, "1711111111", "7"}};
    expectBodyMatchesFixture(modify, "hiddenrelease-modify.json");
}

// Covers options the body fixtures do not reach, above all those chosen in the wizard before their
// number has been typed in.
TEST(MarketsCreateBodies, OptionValuesOnTheWire) {
    struct LimitCase {
        MarketsCreateHiddenReleasesLimitType limit;
        std::int64_t lmapr;
    };
    // A fixed limit without a number becomes 1, not 0, because 0 is how the free limit is written
    // and would be read back as free. The vector names its element type because nested braces
    // alone cannot be deduced.
    for (const auto& c : std::vector<LimitCase>{{MarketsCreateHiddenReleasesLimitType::free(), 0},
                                                {MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt), 1},
                                                {MarketsCreateHiddenReleasesLimitType::fixed(7), 7}})
        EXPECT_EQ(marketsCreateHiddenReleasesLimit(c.limit), c.lmapr);

    EXPECT_EQ(fnd::json::encode(marketsCreateTradesPurchaseRequest(MarketsCreateMaxTradesNumberType::free())).value(),
              R"({"pType":2,"value":0})");
    // For trades a missing number is written as 0, so pType is the only thing that sets this apart
    // from the free limit above.
    EXPECT_EQ(
        fnd::json::encode(marketsCreateTradesPurchaseRequest(MarketsCreateMaxTradesNumberType::fixed(std::nullopt))).value(),
        R"({"pType":1,"value":0})");
    // Here a missing number leaves the value out altogether, unlike the trades request. The
    // comparison is exact, so the lower-case spelling of the key counts too.
    EXPECT_EQ(fnd::json::encode(marketsCreatePurchaseRequest(MarketsCreateQuotationPurchasesType::fixed(std::nullopt))).value(),
              R"({"ptype":1})");
    // A limit without a number is sent as lply 3 alone, with no value member.
    EXPECT_EQ(fnd::json::encode(
                  marketsCreatePlayersAvailabilityRequest(MarketsCreateQuotationPlayersAvailabilityType::limited(std::nullopt)))
                  .value(),
              R"({"lply":3})");
    EXPECT_EQ(
        fnd::json::encode(marketsCreatePlayersAvailabilityRequest(MarketsCreateQuotationPlayersAvailabilityType::free())).value(),
        R"({"lply":2})");
    EXPECT_EQ(marketsCreatePromiseValue(MarketsCreateWizardBoolSelectionItem::on()), 0) << "on without a level";
    // A missing title drops its member, while an empty colour is still written.
    EXPECT_EQ(fnd::json::encode(marketsCreateLabel(std::nullopt, "")).value(), R"({"color":""})");
}

// Pins how the two switches, their thresholds and the custom players fold into lply, value and
// plyrs. One lply has to stand for both switches, so their order of precedence matters.
TEST(MarketsCreateBodies, TokenExclusionWireTable) {
    // Both switches are on, and the quotation one must win: lply is 2 and the value is its
    // threshold of 120.
    MarketsCreateTokenExcludedData byQuotation;
    byQuotation.customPlayers = {5, 9};
    byQuotation.isQuotationActive = true;
    byQuotation.quotationValue = 120;
    byQuotation.isXEVpActive = true;
    // A missing threshold is written as 1 for XEVp but as 0 for the quotation, so the two cases
    // need separate rows.
    MarketsCreateTokenExcludedData xevpWithoutThreshold;
    xevpWithoutThreshold.customPlayers = {3};
    xevpWithoutThreshold.isXEVpActive = true;
    MarketsCreateTokenExcludedData quotationWithoutThreshold;
    quotationWithoutThreshold.isQuotationActive = true;
    struct Case {
        const char* name;
        MarketsCreateTokenExcludedType option;
        const char* wire;
    };
    // The last row is an exclusion with nothing chosen in it. It shares lply 1 with "none" but has
    // value 1 instead of 0.
    const std::vector<Case> cases = {
        {"none", MarketsCreateTokenExcludedType::noPlayersExcluded(), R"({"lply":1,"value":0,"plyrs":[]})"},
        {"quotation wins", MarketsCreateTokenExcludedType::playersExcluded(byQuotation),
         R"({"lply":2,"value":120,"plyrs":[5,9]})"},
        {"XEVp, no threshold", MarketsCreateTokenExcludedType::playersExcluded(xevpWithoutThreshold),
         R"({"lply":3,"value":1,"plyrs":[3]})"},
        {"quotation, no threshold", MarketsCreateTokenExcludedType::playersExcluded(quotationWithoutThreshold),
         R"({"lply":2,"value":0,"plyrs":[]})"},
        {"no switch", MarketsCreateTokenExcludedType::playersExcluded(MarketsCreateTokenExcludedData::empty()),
         R"({"lply":1,"value":1,"plyrs":[]})"},
    };
    for (const auto& c : cases) EXPECT_EQ(fnd::json::encode(playerListRequest(c.option)).value(), c.wire) << c.name;
}

TEST(MarketsCreateBodies, DatesAreWrittenInUTCWithoutSeconds) {
    // Rome is one hour ahead of UTC on 1 March, so 23:45 there is written as 22:45.
    EXPECT_EQ(marketsCreateDateText(marketsCreateDate("2026-03-01 23:45:00", "Europe/Rome")), "202603012245");
    // Seconds are cut off, not rounded: rounding 23:59:59 up would move the date into the next
    // year.
    EXPECT_EQ(marketsCreateDateText(marketsCreateDate("2026-12-31 23:59:59")), "202612312359");
    EXPECT_EQ(marketsCreateDateText(std::optional<fnd::Date>()), "");
    // A round's dates go the same way.
    auto requests = marketsCreateRoundsRequests(
        std::vector<MarketsCreateSealedBidRound>{{"r",
                                                  marketsCreateDate("2025-03-09 18:30:00", "Europe/Rome"),
                                                  marketsCreateDate("2025-03-09 20:30:59", "Europe/Rome"),
                                                  {Role::Difensore, Role::Portiere}}});
    // The next line reads the first element, so a wrong size has to end the test here.
    ASSERT_EQ(requests.size(), 1u);
    // 18:30 in Rome becomes 17:30, and 20:30:59 becomes 19:30 with its seconds dropped. The roles
    // come out in ascending order although they were listed the other way round, and the
    // identifier "r" is not sent.
    EXPECT_EQ(fnd::json::encode(requests[0]).value(), R"({"sDate":"202503091730","eDate":"202503091930","roles":[1,2]})");
}

} // namespace
} // namespace drovo::test
