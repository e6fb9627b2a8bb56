// A movements list's row model by its four rules: the box's colours and
// texts, the closing time, the delete button and the under-age badge; and
// the row drawn: the bid in its box under the winning team, or in the box's
// middle when no team shows.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using ListType = MarketsPlayMovementsListType;
using MarketState = MarketsPlayGenericState;
using Row = MarketsPlayMovementCellViewModel;

// Every test builds its rows from these small factories and names only the arguments it is about,
// so a row that comes out wrong points at the argument that was changed. The defaults describe a
// player of 25, a bid of 12 and a movement that is not deleted.
class MarketsPlayMovementRow : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
    }
    // The player's own team is "Velari" while the winner below is "Dinamo", so a row that mixed up
    // the two teams would fail the text checks.
    static MarketsPlayer player(std::int64_t age = 25) {
        MarketsPlayer p;
        p.id = 4;
        p.name = "Rossi";
        p.teamName = "Velari";
        p.age = age;
        p.classicRole = {PlayerRole::A};
        p.velandraRoles = {PlayerRole::A};
        return p;
    }
    // The closing date is a fixed instant rather than an offset from now, so the rows do not
    // depend on when the test runs.
    static MarketsPlayMovement movement(std::int64_t bid = 12, bool deleted = false) {
        MarketsPlayMovement m;
        m.id = "m1";
        m.playerId = 4;
        m.teamId = 7;
        m.winningBid = bid;
        m.endingDate = fnd::Date::fromTimeIntervalSince1970(1700000000);
        m.isDeleted = deleted;
        return m;
    }
    // The parameters come user first and administrator second, while the returned value takes them
    // the other way round. winner(true) is a win of the user's own team, and winner(false, true)
    // is another team's win seen by an administrator.
    static MarketsPlayMovementWinner winner(bool isUser, bool isAdmin = false, std::int64_t age = 25) {
        return {"Dinamo", player(age), LeagueType::classic, isAdmin, isUser};
    }
    // The same relay goes to nearly all the rows, which lets a test compare pointers to prove that
    // a row keeps the relay it was given.
    Row::DeleteRelay relay = std::make_shared<rx::PublishRelay<std::string>>();
};

TEST_F(MarketsPlayMovementRow, TheSharedListsBoxes) {
    // A released player of the user's team.
    Row released(movement(12), winner(true), ListType::releasedPlayers, relay, MarketState::running, MarketsType::sealedBid, 21);
    // The colour follows the user flag of the winner: true gives "D" here, and false gives
    // "primaryContainer" in the purchase below.
    EXPECT_EQ(released.winningBidContainerColor, assetColor("D"));
    EXPECT_EQ(released.winningBidContentColor, assetColor("onPrimary"));
    // The plus sign belongs to credits that come back with a release. The same 12 would carry no
    // sign for a purchase.
    EXPECT_EQ(released.winningBidValue, "+12");
    EXPECT_EQ(released.winningTeamName, "Dinamo");
    EXPECT_FALSE(released.isEndingTimeHidden);
    EXPECT_FALSE(released.endingTimeText.empty());
    EXPECT_EQ(released.playerName, "Rossi");
    EXPECT_EQ(released.teamAbbreviation, "Velari");
    // This compares pointers, so an equal but separate relay would fail.
    EXPECT_EQ(released.deleteButtonRelay, relay);

    // Another team's purchase for nothing.
    Row purchase(movement(0), winner(false), ListType::movements, relay, MarketState::running, MarketsType::sealedBid, 21);
    EXPECT_EQ(purchase.winningBidContainerColor, assetColor("primaryContainer"));
    EXPECT_EQ(purchase.winningBidContentColor, assetColor("primary"));
    // A bid of zero is still a bid: it is written as "0" and keeps its credits icon, unlike the
    // cancelled row, whose value is empty.
    EXPECT_EQ(purchase.winningBidValue, "0");
    EXPECT_FALSE(purchase.isCreditsiconHidden);

    // Cancelled, of the user's own team, seen by an administrator.
    Row cancelled(movement(12, true), winner(true, true), ListType::movements, relay, MarketState::running,
                  MarketsType::smartAuction, 21);
    // Cancellation wins over ownership. The winner is the user's team, which alone would give "D",
    // yet the deleted flag turns the box to "surface2".
    EXPECT_EQ(cancelled.winningBidContainerColor, assetColor("surface2"));
    EXPECT_EQ(cancelled.winningBidContentColor, assetColor("onSurface"));
    EXPECT_EQ(cancelled.winningTeamName, "Annullata dall'admin");
    EXPECT_TRUE(cancelled.winningBidValue.empty());
    EXPECT_TRUE(cancelled.isWinningBidHidden);
    EXPECT_TRUE(cancelled.isCreditsiconHidden);
    EXPECT_TRUE(cancelled.isEndingTimeHidden);
    // An administrator on a running smart auction does get the button, as the first case of the
    // next test shows, so here it is the deleted flag that hides it.
    EXPECT_TRUE(cancelled.isDeleteButtonHidden);
}

TEST_F(MarketsPlayMovementRow, TheDeleteButtonAndTheUnderBadge) {
    // The name serves only the failure message; the other fields are the inputs of the rule and
    // the expected answer.
    struct Case {
        const char* name;
        bool admin;
        ListType list;
        MarketState state;
        MarketsType kind;
        bool hidden;
    };
    // The first two cases show the button and the others each take away one condition. The closed
    // market differs from the case before it only in its state, and the last three differ from the
    // first only in the kind of market.
    for (const auto& c : std::vector<Case>{
             {"administrator, smart auction", true, ListType::movements, MarketState::running, MarketsType::smartAuction, false},
             {"administrator, hidden releases, paused", true, ListType::movements, MarketState::paused,
              MarketsType::hiddenReleases, false},
             {"closed market", true, ListType::movements, MarketState::closed, MarketsType::hiddenReleases, true},
             {"released players list", true, ListType::releasedPlayers, MarketState::running, MarketsType::sealedBid, true},
             {"not an administrator", false, ListType::movements, MarketState::running, MarketsType::sealedBid, true},
             {"standard market", true, ListType::movements, MarketState::running, MarketsType::standard, true},
             {"player quotation market", true, ListType::movements, MarketState::running, MarketsType::playerQuotation, true},
             {"roster market", true, ListType::movements, MarketState::running, MarketsType::admin, true}}) {
        // The movement is not deleted and there is no age limit, so neither can influence the
        // result.
        Row row(movement(), winner(false, c.admin), c.list, relay, c.state, c.kind, std::nullopt);
        EXPECT_EQ(row.isDeleteButtonHidden, c.hidden) << c.name;
    }
    // The roster market's lists never delete, and always show the time.
    Row roster(movement(5, true), winner(false, true), ListType::movements, std::nullopt);
    // This shorter constructor is given no state and no kind of market, and a null option in place
    // of a relay.
    EXPECT_TRUE(roster.isDeleteButtonHidden);
    // The movement is deleted, which hides the time in the cancelled row of the test above; here
    // the time stays.
    EXPECT_FALSE(roster.isEndingTimeHidden);
    // The row still has a relay of its own, so code that binds the button needs no null check for
    // these lists.
    EXPECT_NE(roster.deleteButtonRelay, nullptr);

    // The limit is inclusive: with a limit of 21, a player of 21 gets the badge and one of 22 does
    // not. Without a limit not even a player of 18 gets it.
    for (auto [age, limit, badge] : std::vector<std::tuple<int, std::optional<std::int64_t>, bool>>{
             {21, 21, true}, {22, 21, false}, {18, std::nullopt, false}}) {
        Row row(movement(), winner(false, false, age), ListType::movements, relay, MarketState::running, MarketsType::sealedBid,
                limit);
        EXPECT_EQ(row.underViewModel.has_value(), badge) << age;
        if (badge) {
            EXPECT_EQ(*row.underViewModel, MarketsPlayUnderViewModel(21, false));
        }
    }
}

// Two more ways to build a row are covered: from a sealed-bid movement with its own status and
// state, and from a movement with a player but no winner.
TEST_F(MarketsPlayMovementRow, SealedBidRoundsAndPendingReleases) {
    // One object is reused and only its status changes between the parts, so the differences
    // between the rows come from the status or from the state passed beside it.
    MarketsPlaySealedBidMovement sealed;
    sealed.id = "s1";
    sealed.player = player();
    sealed.teamName = "Dinamo";
    sealed.winningBid = 30;
    sealed.isUserTeam = true;
    sealed.isAdmin = true;
    // The status decides before ownership does: the team is the user's and the bid is 30, yet the
    // box is neutral and the bid hidden. The button is hidden too, although the user is an
    // administrator and the state is running.
    sealed.status = MarketsPlaySealedBidMovement::Status::unassaigned;
    Row unassigned(sealed, false, relay, MarketsPlaySealedBidState::running, std::nullopt);
    EXPECT_EQ(unassigned.winningTeamName, "Non assegnata");
    EXPECT_EQ(unassigned.winningBidContainerColor, assetColor("surface2"));
    EXPECT_TRUE(unassigned.isWinningBidHidden);
    EXPECT_TRUE(unassigned.isDeleteButtonHidden);
    EXPECT_TRUE(unassigned.isEndingTimeHidden);

    sealed.status = MarketsPlaySealedBidMovement::Status::assigned;
    for (auto state : {MarketsPlaySealedBidState::running, MarketsPlaySealedBidState::noCurrentRound,
                       MarketsPlaySealedBidState::paused, MarketsPlaySealedBidState::closed}) {
        Row assigned(sealed, false, relay, state, std::nullopt);
        EXPECT_EQ(assigned.winningBidContainerColor, assetColor("D"));
        EXPECT_EQ(assigned.winningBidContentColor, assetColor("onPrimary"));
        // An assigned round is a purchase, so 30 is written without a plus.
        EXPECT_EQ(assigned.winningBidValue, "30");
        // Of the four states only closed takes the button away; having no current round does not.
        EXPECT_EQ(assigned.isDeleteButtonHidden, state == MarketsPlaySealedBidState::closed);
    }
    sealed.status = MarketsPlaySealedBidMovement::Status::deleted;
    EXPECT_EQ(Row(sealed, false, relay, MarketsPlaySealedBidState::running, std::nullopt).winningTeamName,
              "Annullata dall'admin");

    // No winner is passed, so there is no team name to show and the box keeps the colours of a row
    // that is not the user's. The bid has the plus of a release.
    Row pending(movement(8), player(), false, relay, MarketState::paused, std::nullopt);
    EXPECT_EQ(pending.winningBidContainerColor, assetColor("primaryContainer"));
    EXPECT_EQ(pending.winningBidContentColor, assetColor("primary"));
    EXPECT_EQ(pending.winningBidValue, "+8");
    EXPECT_TRUE(pending.isWinningTeamNameHidden);
    EXPECT_TRUE(pending.isEndingTimeHidden);
    EXPECT_FALSE(pending.isDeleteButtonHidden);
    // These two rows each change one thing that hides the button: first the closed state, then the
    // deleted flag.
    EXPECT_TRUE(Row(movement(8), player(), false, relay, MarketState::closed, std::nullopt).isDeleteButtonHidden);
    EXPECT_TRUE(Row(movement(8, true), player(), false, relay, MarketState::running, std::nullopt).isDeleteButtonHidden);
}

TEST_F(MarketsPlayMovementRow, TheBidSitsInTheMiddleOfItsBoxWhenNoTeamShows) {
    // One cell serves all three checks, so what an earlier row left in its layout would show up in
    // a later one.
    auto cell = std::make_shared<MarketsPlayMovementCell>();
    cell->setFrame({0, 0, 390, 64});
    // Configures the cell, lays it out and only then reads the label's frame, so that the frame
    // belongs to the row just given. The middle is the top edge plus half the height: a label from
    // 20 to 40 gives 30.
    auto bidMiddle = [&](const Row& row) {
        cell->configure(row);
        cell->layoutIfNeeded();
        const auto bid = cell->winningBidLabel->frame();
        return bid.minY() + bid.height() / 2;
    };
    // Measured once, before any row is configured, and used as the common reference for the three
    // positions.
    const double boxMiddle = [&] {
        cell->layoutIfNeeded();
        return cell->winningBidContainer->bounds().height() / 2;
    }();
    // A pending hidden release: "+8" alone in its box.
    Row pending(movement(8), player(), false, relay, MarketState::running, std::nullopt);
    // A precondition for the check that follows: if the name showed, the position would say
    // nothing about a lone bid.
    ASSERT_TRUE(pending.isWinningTeamNameHidden);
    // The half point of tolerance leaves room for rounding in the layout.
    EXPECT_NEAR(bidMiddle(pending), boxMiddle, 0.5);
    // A won movement: the team's name on top, the bid under it.
    Row won(movement(12), winner(false), ListType::movements, relay, MarketState::running, MarketsType::sealedBid, 21);
    ASSERT_FALSE(won.isWinningTeamNameHidden);
    // Only the direction is checked, so the spacing between name and bid can change without
    // touching this test.
    EXPECT_GT(bidMiddle(won), boxMiddle);
    // And back: a recycled row centres the lone bid again.
    EXPECT_NEAR(bidMiddle(pending), boxMiddle, 0.5);
}

} // namespace
} // namespace drovo::test
