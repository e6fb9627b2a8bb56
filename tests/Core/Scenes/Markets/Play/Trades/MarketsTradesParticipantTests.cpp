// One side of a proposal's detail: a stored proposal's players, counter and
// credits (zero shown, absent hidden), and a side being composed.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Platform/Rx/Forward.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using State = MarketPlayTradesProposalDetailCreditsViewState;
using Participant = MarketsPlayTradesProposalDetailParticipantViewModel;

// Checks the two ways to build one side of a proposal's detail: from a stored proposal, and from a
// team with relays while the side is being composed. The shared proposal() is lopsided on purpose:
// the sender offers two players and no credits, the receiver is asked for three players and zero
// credits. One value therefore covers both sides of the counter's threshold and the difference
// between absent and zero credits.
class MarketsTradesParticipant : public MarketsTradesTest {
protected:
    static MarketsPlayTradesProposal proposal() {
        MarketsPlayTradesProposal value;
        value.senderTeam.name = "Rossoneri";
        value.senderTeam.logoURL = "https://img/7.png";
        value.receiverTeam.name = "I Rossi";
        value.playersOffered = {MarketsPlayer{}, MarketsPlayer{}};
        value.playersRequested = {MarketsPlayer{}, MarketsPlayer{}, MarketsPlayer{}};
        // Zero is set explicitly while creditsOffered is left alone, so the receiver gets a
        // credits view model and the sender gets none.
        value.creditsRequested = 0;
        return value;
    }
};

} // namespace

TEST_F(MarketsTradesParticipant, AStoredSideShowsItsPlayersTheCounterFromThreeAndItsCredits) {
    const auto stored = proposal();
    // The last argument picks the side: true reads the sender's team and the offered players,
    // false the requested ones.
    Participant sender(stored, false, std::nullopt, true);
    EXPECT_EQ(sender.teamName, "Rossoneri");
    EXPECT_EQ(sender.teamLogoURL, "https://img/7.png");
    EXPECT_FALSE(sender.isPlayersViewHidden);
    EXPECT_EQ(sender.playersViewDescription, "Calciatori offerti");
    EXPECT_TRUE(sender.isPlayersCounterHidden) << "two players, no counter";
    EXPECT_TRUE(sender.isCreditsViewHidden) << "no credits offered";
    EXPECT_FALSE(sender.creditsViewModel);

    Participant receiver(stored, false, std::nullopt, false);
    EXPECT_EQ(receiver.playersViewDescription, "Calciatori Richiesti");
    EXPECT_FALSE(receiver.isPlayersCounterHidden);
    EXPECT_EQ(receiver.playersCount, "3");
    ASSERT_TRUE(receiver.creditsViewModel) << "zero credits still show";
    EXPECT_FALSE(receiver.isCreditsViewHidden);
    EXPECT_EQ(first(receiver.creditsViewModel->state()), State::existing(0));

    // Without players a stored side hides the whole players view and builds no view model for it.
    auto empty = proposal();
    empty.playersOffered.clear();
    Participant none(empty, false, std::nullopt, true);
    EXPECT_TRUE(none.isPlayersViewHidden);
    EXPECT_TRUE(none.playersViewDescription.empty());
    EXPECT_FALSE(none.playersViewModel);
}

TEST_F(MarketsTradesParticipant, AComposedSideIsEditableAndNamesTheUserOrTheCounterpart) {
    // Nothing is chosen yet, but a composed side keeps its players view visible so that players
    // can be added, unlike the empty stored side above.
    rx::BehaviorRelay<std::vector<MarketsPlayer>> chosen(std::vector<MarketsPlayer>{});
    rx::PublishRelay<bool> tapped;
    rx::BehaviorRelay<bool> otherFilled(false);
    MarketsTeam counterpart;
    counterpart.name = "I Rossi";
    // With true as the fourth argument the name is "Tu", even though the team passed in is called
    // "I Rossi".
    Participant own(counterpart, false, std::nullopt, true, chosen, tapped, otherFilled.asObservable());
    EXPECT_EQ(own.teamName, "Tu");
    EXPECT_FALSE(own.isPlayersViewHidden);
    EXPECT_TRUE(own.isPlayersCounterHidden);
    ASSERT_TRUE(own.playersViewModel && own.creditsViewModel);
    EXPECT_FALSE(own.isCreditsViewHidden);
    EXPECT_EQ(first(own.creditsViewModel->state()), State::enabled());
    // Once the observable passed in turns true, the same credits view model goes from enabled to
    // disabled, with no need to rebuild the side.
    otherFilled.accept(true);
    EXPECT_EQ(first(own.creditsViewModel->state()), State::disabled());

    Participant other(counterpart, false, std::nullopt, false, chosen, tapped, rx::Observable<bool>::just(false));
    EXPECT_EQ(other.teamName, "I Rossi");
    // A missing team gives "-" as the name and an empty logo URL.
    Participant unknown(std::nullopt, false, std::nullopt, false, chosen, tapped, rx::Observable<bool>::just(false));
    EXPECT_EQ(unknown.teamName, "-");
    EXPECT_TRUE(unknown.teamLogoURL.empty());
}
