// The sealed-bid purchase an inbox message opens, built from the markets
// record over the stored players and teams: what a missing part gives, and
// the winning offers.
#include <gtest/gtest.h>

#include "AnnouncementsTestSupport.hpp"
#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo::test {
namespace {

// Decodes a markets record from JSON and lets makeSealedBidMovementDetail() turn it into the
// detail that is shown. The record carries only the identifiers of players and teams; their names
// come from the database, which SetUp() fills before build() reads it through the repositories.
// The first test follows a full record field by field, the second the statuses and the missing
// parts that give no detail.
class SealedBidDetailTest : public CommunicationsTest {
protected:
    void SetUp() override {
        CommunicationsTest::SetUp();
        storeAnnouncementPlayer(12, "Barella");
        storeAnnouncementTeam(120, "Real Bosco", 3, "Mario");
    }
    // Returns nothing both for JSON that does not decode and for a record without a needed part.
    // The expectation on the decoding tells the two apart, as only the first fails the test by
    // itself.
    static std::optional<MarketsPlaySealedBidMovementDetail> build(const std::string& json) {
        auto dto = fnd::json::decode<MarketsPlaySealedBidMovementDetailDTO>(json);
        EXPECT_TRUE(dto.isSuccess()) << json;
        if (dto.isFailure()) return std::nullopt;
        MarketsPlayMovementDetailUseCases useCases{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                   std::make_shared<DefaultMarketsUserRepository>(),
                                                   std::make_shared<RealmMarketsPlayRepository>()};
        return makeSealedBidMovementDetail(dto.value(), useCases);
    }
};

TEST_F(SealedBidDetailTest, TheEnvelopeAndItsOffersWithTheWinningTeamMarked) {
    // The three offers are one from the envelope's team, one from another team and one without a
    // team. The envelope ends at 12:00 and its offer at 11:00, so mixed-up dates would be noticed.
    auto detail = build(
        R"({"sealedBidEnvelope":{"rndid":"R1","pid":12,"tid":120,"cost":30,"eDate":"20240301120000","status":2,"del":true},)"
        R"("sealedBids":[{"tid":120,"cost":30,"eDate":"20240301110000","pidf":5,"cpidf":3},{"tid":121},{"cost":4}]})");
    ASSERT_TRUE(detail);
    const auto& bid = detail->bid;
    EXPECT_EQ(bid.player.id, 12);
    EXPECT_EQ(bid.player.name, "Barella");
    EXPECT_EQ(bid.roundId, "R1");
    EXPECT_EQ(bid.id, "-") << "no identifier sent";
    EXPECT_EQ(bid.status, MarketsPlaySealedBidMovement::Status::unassaigned);
    EXPECT_TRUE(bid.isDeleted);
    EXPECT_EQ(bid.teamName, "Real Bosco");
    EXPECT_TRUE(bid.isUserTeam) << "team 120 is the user's";
    EXPECT_EQ(bid.winningBid, 30);
    EXPECT_EQ(bid.endDate, *toDate("20240301120000", "yyyyMMddHHmmss"));
    ASSERT_EQ(detail->bids.size(), 3u);
    EXPECT_TRUE(detail->bids[0].isWinningBid);
    // The released player comes from pidf and the value from cpidf; the second offer sends neither
    // and has no released player.
    EXPECT_EQ(detail->bids[0].releasedPlayerId, 5);
    EXPECT_EQ(detail->bids[0].releasedPlayerValue, 3);
    EXPECT_EQ(detail->bids[0].endDate, *toDate("20240301110000", "yyyyMMddHHmmss"));
    EXPECT_FALSE(detail->bids[1].isWinningBid);
    EXPECT_EQ(detail->bids[1].value, 1) << "no credits sent count as 1";
    EXPECT_FALSE(detail->bids[1].releasedPlayerId);
    EXPECT_FALSE(detail->bids[2].isWinningBid) << "a team on one side only";
    // A missing team reads as 0, which must not count as the envelope's team.
    EXPECT_EQ(detail->bids[2].teamId, 0);
}

TEST_F(SealedBidDetailTest, StatusesAndTheMissingPartsThatOpenNothing) {
    // The optional status is also the expectation for the whole detail: an empty one means that no
    // detail is built. An absent status gives assigned, 9 gives deleted and 7 gives error; the
    // last three records lack the round, a stored player and the envelope.
    const std::vector<std::pair<std::string, std::optional<MarketsPlaySealedBidMovement::Status>>> cases{
        {R"({"sealedBidEnvelope":{"rndid":"R1","pid":12}})", MarketsPlaySealedBidMovement::Status::assigned},
        {R"({"sealedBidEnvelope":{"rndid":"R1","pid":12,"status":9}})", MarketsPlaySealedBidMovement::Status::deleted},
        {R"({"sealedBidEnvelope":{"rndid":"R1","pid":12,"status":7}})", MarketsPlaySealedBidMovement::Status::error},
        {R"({"sealedBidEnvelope":{"pid":12}})", std::nullopt},
        {R"({"sealedBidEnvelope":{"rndid":"R1","pid":99}})", std::nullopt},
        {R"({"sealedBids":[{"tid":120}]})", std::nullopt},
    };
    for (const auto& [json, status] : cases) {
        auto detail = build(json);
        // Has to stop the test on a mismatch, since the lines below read both the detail and the
        // status.
        ASSERT_EQ(detail.has_value(), status.has_value()) << json;
        if (!detail) continue;
        EXPECT_EQ(detail->bid.status, *status) << json;
        EXPECT_TRUE(detail->bids.empty()) << "no offers sent, none shown";
        EXPECT_EQ(detail->bid.teamName, "") << "no winning team stored";
    }
}

} // namespace
} // namespace drovo::test
