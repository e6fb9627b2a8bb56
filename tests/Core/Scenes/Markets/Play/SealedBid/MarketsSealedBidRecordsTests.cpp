// The sealed-bid records: the item's defaults and keys, the strict parts of
// the wire (rounds), the envelopes' defaults, and the item's current round
// and state on the server clock.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsSealedBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"

namespace drovo::test {
namespace {

// Players 101 and 102 are known; every other is not.
class SealedBidKnownPlayers : public MarketsPlayRepository {
public:
    // An empty optional is how a record ends up without a stored player. The envelopes test relies
    // on it for pid 999, so adding ids here can change its count.
    std::optional<MarketsPlayer> player(std::int64_t id) const override {
        if (id != 101 && id != 102) return std::nullopt;
        MarketsPlayer player;
        player.id = id;
        player.name = "Player " + std::to_string(id);
        return player;
    }
    std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t, bool) const override { return std::nullopt; }
};

using MarketsSealedBidRecords = MarketsSealedBidTest;

TEST_F(MarketsSealedBidRecords, AnItemWithoutMarketFieldsTakesEveryDefault) {
    // The first body has a market with an empty round list, the second has no market at all. A
    // market that lacks "rnds" does not decode, as a later test pins down, so the first body has
    // to spell the empty list out.
    for (const char* body : {R"({"mkt":{"rnds":[]}})", "{}"}) {
        SCOPED_TRACE(body);
        const MarketsPlaySealedBidItem item(decodeSealedBidRecord<MarketsPlaySealedBidItemDTO>(body));
        EXPECT_EQ(item.id, "");
        EXPECT_EQ(item.name, "-");
        EXPECT_EQ(item.color, "#FFFFFF");
        EXPECT_EQ(item.division, "A");
        EXPECT_EQ(item.type, MarketsType::sealedBid);
        EXPECT_TRUE(item.rounds.empty());
        EXPECT_FALSE(item.isPaused);
        EXPECT_EQ(item.remainingCredits, 0);
        EXPECT_EQ(item.startingBidType.kind, MarketsStartingBid::Kind::free);
        EXPECT_EQ(item.releasePromiseType, MarketsPromiseFreeAgency::none);
        EXPECT_EQ(item.releasedPlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
        EXPECT_EQ(item.unavailablePlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
        EXPECT_FALSE(item.showSealedBid);
        EXPECT_FALSE(item.allowRepurchaseAfterRelease);
        EXPECT_FALSE(item.allowsAutoBid);
        for (const auto& constraint : {item.rosterOptions.playersConstraint, item.rosterOptions.goalkepersConstraint,
                                       item.rosterOptions.movementPlayersConstraint, item.rosterOptions.defendersConstraint,
                                       item.rosterOptions.midfieldersConstraint, item.rosterOptions.strikersConstraint})
            EXPECT_EQ(constraint.kind, MarketsPlayRosterConstraint::Kind::none);
        EXPECT_EQ(item.rosterOptions.teamCap, 0);
    }
}

TEST_F(MarketsSealedBidRecords, TheMarketsKeysBecomeItsFields) {
    // The body mixes settings at the top level (credits and role limits) with those inside "mkt".
    // The role limits are two parallel arrays, paired by position.
    const MarketsPlaySealedBidItem item(decodeSealedBidRecord<MarketsPlaySealedBidItemDTO>(
        R"({"budg":250,"minrl":[1,8],"maxrl":[1,10],"mkt":{"id":"m1","divis":"B","mType":11,"msDat":"202401311830",)"
        R"("meDat":"2024-02-01 18:30","mLabl":{"title":"Buste","color":"#112233"},"shbid":true,"paftw":true,"pfree":3,)"
        R"("iauvs":{"iaTyp":2},"frees":{"fType":4,"value":80},"frews":{"fType":3},)"
        R"("brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false},)"
        R"("rnds":[{"sDate":"202401311830","id":"r1","lid":"12","roles":[1,1,20,0,17],"eDate":"202402011830"}]}})"));
    EXPECT_EQ(item.id, "m1");
    EXPECT_EQ(item.division, "B");
    EXPECT_EQ(item.type, MarketsType::sealedBid) << "a number naming no kind is this kind";
    EXPECT_EQ(item.name, "Buste");
    // 1706725800 is 2024-01-31 18:30 UTC, so "202401311830" is read without any shift to a local
    // time zone.
    EXPECT_EQ(item.startDate, fnd::Date::fromTimeIntervalSince1970(1706725800)) << "12 digits in UTC";
    EXPECT_EQ(item.remainingCredits, 250);
    EXPECT_TRUE(item.showSealedBid);
    EXPECT_TRUE(item.allowRepurchaseAfterRelease);
    EXPECT_EQ(item.releasePromiseType, MarketsPromiseFreeAgency::plus);
    // The one amount sent with these settings is 80, yet both percentages are expected to be 50.
    // Passing the wire's number through would break these lines.
    EXPECT_EQ(item.startingBidType, (MarketsStartingBid{MarketsStartingBid::Kind::quotationPercentage, 50}));
    EXPECT_EQ(item.releasedPlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::one);
    EXPECT_EQ(item.unavailablePlayersRecoveryValue,
              (MarketsReleasedPlayersRecoveryValue{MarketsReleasedPlayersRecoveryValue::Kind::xevPercentage, 50}));
    EXPECT_FALSE(item.isPaused) << "the matchday option alone does not pause";
    // Position 0 pairs minimum 1 with maximum 1, and equal limits become a fixed count. Position 1
    // pairs 8 with 10 and becomes a range.
    EXPECT_EQ(item.rosterOptions.goalkepersConstraint, MarketsPlayRosterConstraint::fixed(1));
    EXPECT_EQ(item.rosterOptions.defendersConstraint, MarketsPlayRosterConstraint::range(8, 10));
    ASSERT_EQ(item.rounds.size(), 1u);
    EXPECT_EQ(item.rounds[0].id, "r1");
    // Five numbers on the wire leave two roles. The repeated 1 merges in the set, and numbers that
    // give no role are skipped without failing the round.
    EXPECT_EQ(item.rounds[0].roles, (std::set{MarketsPlayerRole::Portiere, MarketsPlayerRole::MOV}));
}

TEST_F(MarketsSealedBidRecords, ARoundWithoutOneOfItsKeysFailsTheWholeItem) {
    // The first body's round lacks its start, the second's its end, and the third market has no
    // "rnds" key. A broken round is not dropped on its own: decoding gives no item at all, so
    // callers never see a shortened round list.
    for (const char* body :
         {R"({"mkt":{"rnds":[{"id":"r1","lid":"1","roles":[],"eDate":"202402011830"}]}})",
          R"({"mkt":{"rnds":[{"sDate":"202401311830","id":"r1","lid":"1","roles":[]}]}})", R"({"mkt":{"divis":"A"}})"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(fnd::json::decode<MarketsPlaySealedBidItemDTO>(body).isSuccess());
    }
}

TEST_F(MarketsSealedBidRecords, EnvelopesTakeTheirDefaultsAndThoseWithoutAStoredPlayerAreLeftOut) {
    // Of the four records, the first is complete, the second has a player but neither id nor cost,
    // the third has no player, and the fourth names a player the repository does not know.
    const auto records = decodeSealedBidRecord<std::vector<MarketsPlaySealedBidDTO>>(
        R"([{"id":"b1","pid":101,"cost":30,"eDate":"202403092005","pidf":55,"cpidf":12},)"
        R"({"pid":102},{"id":"b3","cost":5},{"id":"b4","pid":999,"cost":7}])");
    const auto bids = MarketsPlaySealedBid::list(records, SealedBidKnownPlayers(), true);
    // "b3" and 999 drop out and the other two keep their order, so index 1 below is the record for
    // player 102.
    ASSERT_EQ(bids.size(), 2u);
    EXPECT_EQ(bids[0].id, "b1");
    EXPECT_EQ(bids[0].cost, 30);
    EXPECT_EQ(bids[0].promiseReleasePlayerId, 55);
    EXPECT_EQ(bids[0].promiseReleaseValue, 12);
    EXPECT_TRUE(bids[0].isUserTeam);
    EXPECT_EQ(bids[1].id, "-") << "no id";
    EXPECT_EQ(bids[1].cost, 1) << "no cost is one credit";
    EXPECT_FALSE(bids[1].promiseReleasePlayerId);
}

TEST_F(MarketsSealedBidRecords, TheStateFollowsTheServerClockAndTheRoundsInTheirOrder) {
    const auto now = fnd::Date::fromTimeIntervalSince1970(1709000000);
    setServerNow(now);
    // Dates are written as seconds from the fixed clock: at(-60) is a minute ago and at(0) is the
    // clock itself.
    auto at = [&](double seconds) { return now.addingTimeInterval(seconds); };
    using S = MarketsPlaySealedBidState;
    // endIn is the market's end in seconds from the clock. current holds the expected round's id,
    // or nothing when no round should be found.
    struct Case {
        const char* name;
        double endIn;
        bool paused;
        std::vector<MarketsCreateSealedBidRound> rounds;
        S state;
        std::optional<std::string> current;
    };
    // The cases fix the order of the checks: a reached end wins over a pause, and a pause wins
    // over a running round. A round's start and end are both exclusive, so at the instant where r1
    // ends and r2 starts neither is current. currentRound() ignores the market's state and still
    // gives r1 when it is closed or paused.
    const std::vector<Case> cases = {
        {"end equal to the clock", 0, false, {{"r1", at(-60), at(60), {}}}, S::closed, "r1"},
        {"end equal to the clock, paused", 0, true, {{"r1", at(-60), at(60), {}}}, S::closed, "r1"},
        {"paused with a running round", 60, true, {{"r1", at(-60), at(60), {}}}, S::paused, "r1"},
        {"no rounds", 60, false, {}, S::noCurrentRound, std::nullopt},
        {"touching rounds at the shared instant",
         600,
         false,
         {{"r1", at(-60), at(0), {}}, {"r2", at(0), at(60), {}}},
         S::noCurrentRound,
         std::nullopt},
        {"overlapping rounds: the first listed",
         600,
         false,
         {{"late", at(-10), at(30), {}}, {"early", at(-60), at(20), {}}},
         S::running,
         "late"},
        {"a round starting later", 600, false, {{"r1", at(1), at(60), {}}}, S::noCurrentRound, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarketsPlaySealedBidItem item;
        item.endDate = at(c.endIn);
        item.isPaused = c.paused;
        item.rounds = c.rounds;
        EXPECT_EQ(item.sealedBidState(), c.state);
        const auto current = item.currentRound();
        // Rounds are compared by id, and a missing round becomes an empty optional so that both
        // outcomes fit one expectation.
        EXPECT_EQ(current ? std::optional(current->id) : std::nullopt, c.current);
    }
    // The clock is read at every call: a second later the first round has ended.
    MarketsPlaySealedBidItem item;
    // The market's end is far enough away that the change of state below can come only from the
    // round.
    item.endDate = at(600);
    item.rounds = {{"r1", at(-60), at(1), {}}};
    EXPECT_EQ(item.sealedBidState(), S::running);
    // Moving the test time by one second moves the server clock too. It then equals the round's
    // end, which is already outside the round.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(item.sealedBidState(), S::noCurrentRound);
}

TEST_F(MarketsSealedBidRecords, OfferStepsCompareByKindAndTheChangedAmount) {
    using Step = MarketsPlaySealedBidOfferStep;
    // Only the user step is built with an amount here, so two user steps with different amounts
    // must differ. A comparison by kind alone would miss a changed offer.
    EXPECT_EQ(Step::user(3), Step::user(3));
    EXPECT_NE(Step::user(3), Step::user(4));
    EXPECT_NE(Step::initial(), Step::otherPlayer());
    EXPECT_EQ(Step::initial(), Step::initial());
}

} // namespace
} // namespace drovo::test
