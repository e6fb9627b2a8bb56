// The trades use cases over the stored league: proposals without both teams
// dropped (the sender looked up first), unknown players skipped in order,
// credits copied, and the date each bundle takes.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The use cases are members, so they and their repositories are built before SetUp stores the
// league and logs in. What they return has to come from the store at the time of the call.
class MarketsTradesUseCases : public MarketsTradesTest {
protected:
    void SetUp() override {
        MarketsTradesTest::SetUp();
        storeLeague();
    }
    MarketsPlayTradesProposalsListUseCases lists{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                 std::make_shared<RealmMarketsPlayRepository>(),
                                                 std::make_shared<DefaultMarketsUserRepository>()};
    MarketsPlayTradesHubUseCases hub{std::make_shared<DefaultMarketsLeagueRepository>(),
                                     std::make_shared<RealmMarketsPlayRepository>()};
};

} // namespace

// Player 11 is not stored: the offered 10, 11, 12 become 10 and 12, and the requested list becomes
// empty without dropping the proposal.
TEST_F(MarketsTradesUseCases, UnknownPlayersAreSkippedInOrder) {
    auto proposal = lists.proposal(decodeTradesRecord<MarketsPlayTradesProposalDTO>(
        R"({"id":"p1","senId":7,"recId":40,"pofed":[10,11,12],"preqe":[11],"offed":0})"));
    ASSERT_TRUE(proposal);
    ASSERT_EQ(proposal->playersOffered.size(), 2u);
    EXPECT_EQ(proposal->playersOffered[0].id, 10);
    EXPECT_EQ(proposal->playersOffered[1].id, 12);
    EXPECT_TRUE(proposal->playersRequested.empty());
    // An explicit 0 is kept as a value, while the missing requested credits stay empty.
    EXPECT_EQ(proposal->creditsOffered, std::optional<std::int64_t>(0));
    EXPECT_FALSE(proposal->creditsRequested);
    EXPECT_EQ(proposal->receiverTeam.name, "I Rossi");
}

TEST_F(MarketsTradesUseCases, AProposalWithoutBothTeamsIsDroppedAndTheOrderKept) {
    // Record "b" has an unknown sender, 5, and "c" an unknown receiver, 9. The remaining "a" and
    // "d" keep their order.
    auto records = decodeTradesRecord<std::vector<MarketsPlayTradesProposalDTO>>(
        R"([{"id":"a","senId":7,"recId":40},{"id":"b","senId":5,"recId":40},{"id":"c","senId":40,"recId":9},{"id":"d","senId":40,"recId":7}])");
    auto proposals = lists.proposals(records);
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].id, "a");
    EXPECT_EQ(proposals[1].id, "d");

    // The hub applies the same rules to its lighter records: "x" goes because team 99 is unknown,
    // and "y" stays with player 10 alone.
    auto items = std::vector<MarketsPlayTradesItemProposal>{itemProposal("x", 7, 99), itemProposal("y", 40, 7, {10, 11})};
    auto resolved = hub.proposals(items);
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0].id, "y");
    EXPECT_EQ(resolved[0].playersOffered.size(), 1u);
}

TEST_F(MarketsTradesUseCases, TheListsDateByAcceptanceAndTheHubByProposal) {
    // Taken before the conversion, so the fallback date can be checked as not earlier than this;
    // its exact moment is not known.
    const auto before = fnd::Date::now();
    auto record =
        decodeTradesRecord<MarketsPlayTradesProposalDTO>(R"({"senId":7,"recId":40,"pDate":"20240131153000","status":4})");
    auto listed = lists.proposal(record);
    ASSERT_TRUE(listed);
    EXPECT_GE(listed->date, before) << "no aDate: the moment of conversion";
    EXPECT_EQ(listed->status, MarketsPlayTradesProposalStatus::accepted);
    EXPECT_EQ(listed->id, "");

    // The same record gives the hub its "pDate" to the second, though the list conversion above
    // did not use it.
    auto light = MarketsPlayTradesItemProposal(record);
    auto resolved = hub.proposals({light});
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0].date, *toDate("20240131153000", "yyyyMMddHHmmss"));
}

// The league logs in as team 7, so the proposal from 7 to 40 counts as sent and the one from 40 to
// 7 does not. With no user at all, nothing counts as sent.
TEST_F(MarketsTradesUseCases, TheUserIsTheSenderOnlyWithHisOwnTeam) {
    auto proposals = hub.proposals({itemProposal("s", 7, 40), itemProposal("r", 40, 7)});
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_TRUE(lists.isSentByUser(proposals[0]));
    EXPECT_FALSE(lists.isSentByUser(proposals[1]));
    EXPECT_FALSE(marketsPlayTradesIsSent(proposals[0], nullptr));
}
