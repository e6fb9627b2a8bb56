// The proposal card, the sent popup and the wizard slider's formatters: the
// strip of photos, "+N" and credits, the state's texts and colours, the date,
// a reused strip, the popup's sponsor tags, and the value texts.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/StackView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsTradesCard = MarketsTradesTest;
using S = MarketsPlayTradesProposalStatus;

// Ids count up from 100 and each photo address carries its index, so players in one list can be
// told apart. A count of 0 gives an empty list. Names and roles stay at their defaults, since the
// strip is checked by photos and counts only.
std::vector<MarketsPlayer> tradesPlayers(int count) {
    std::vector<MarketsPlayer> players;
    for (int i = 0; i < count; ++i) {
        MarketsPlayer player;
        player.id = 100 + i;
        player.imageURL = "https://img.example/" + std::to_string(i) + ".png";
        players.push_back(player);
    }
    return players;
}

// Only the status varies between calls: team 7 sends, team 40 receives, and the two managers'
// names differ, so a card that swapped its sides would show the wrong name.
MarketsPlayTradesProposal tradesProposal(S status) {
    MarketsPlayTradesProposal proposal;
    proposal.id = "p1";
    proposal.senderTeam = {7, "Rossoneri", "Mario", "https://img.example/7.png", false};
    proposal.receiverTeam = {40, "I Rossi", "Luigi", "https://img.example/40.png", false};
    proposal.status = status;
    // The result is dereferenced unchecked, so text and pattern must stay matched: 202503051407
    // reads as 5 March 2025, 14:07. The test that prints this date sets the current zone to UTC
    // before it calls here.
    proposal.date = *toDate("202503051407", "yyyyMMddHHmm");
    return proposal;
}

} // namespace

TEST_F(MarketsTradesCard, FivePlayersShowThreePhotosAndPlusTwoAndCreditsShowWheneverGiven) {
    // The strip has room for three photos, and the bubble after them counts the rest: 5 - 3 = 2
    // gives "+2". Without credits their container is hidden.
    MarketsPlayTradesProposalPlayersViewModel five(tradesPlayers(5), std::nullopt, true);
    EXPECT_EQ(five.playersViewModel.size(), 3u);
    ASSERT_TRUE(five.otherViewModel);
    EXPECT_EQ(five.otherViewModel->text, "+2");
    EXPECT_EQ(five.otherViewModel->textColor, assetColor("primary"));
    EXPECT_TRUE(five.isCreditsLabelContainerHidden);
    // The constructor's last argument picks the side's colour: true gives "primary" on the photo
    // borders and the "+N" text, false gives "secondary" on the credits container below.
    EXPECT_EQ(five.playersViewModel[0].borderColor, assetColor("primary"));

    // Three players fill the strip exactly, so no "+N" bubble is made. Credits do not take a
    // photo's place: 15 shows as "+15" beside the three players.
    MarketsPlayTradesProposalPlayersViewModel three(tradesPlayers(3), 15, false);
    EXPECT_FALSE(three.otherViewModel);
    EXPECT_EQ(three.creditsText, "+15");
    EXPECT_EQ(three.creditsLabelContainerColor, assetColor("secondary"));
    EXPECT_FALSE(three.isCreditsLabelContainerHidden);
    // Zero credits and no credits are different inputs. A given 0 is written as "+0", while
    // nullopt gives an empty text and a hidden container.
    EXPECT_EQ(MarketsPlayTradesProposalPlayersViewModel({}, 0, true).creditsText, "+0");
    MarketsPlayTradesProposalPlayersViewModel none({}, std::nullopt, true);
    EXPECT_TRUE(none.isCreditsLabelContainerHidden);
    EXPECT_EQ(none.creditsText, "");
    // Four is the smallest count that needs the extra bubble: 4 - 3 = 1.
    EXPECT_EQ(MarketsPlayTradesProposalPlayersViewModel(tradesPlayers(4), std::nullopt, false).otherViewModel->text, "+1");
}

TEST_F(MarketsTradesCard, EachStateHasItsTextsAndAClosedOneItsDate) {
    // The expected dates hold a clock time, so the zone is pinned before any proposal is built.
    // Passing nullopt at the end clears the setting, and the checks between are non-fatal, so that
    // line is reached even when one fails.
    fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
    struct Case {
        S status;
        bool isSent;
        const char* date;
        const char* state;
        bool iconHidden;
    };
    // For an open offer the date row carries a prompt in place of a date, and the prompt depends
    // on who looks: the sender waits, the receiver is asked to answer. The closed rows show the
    // proposal's own date and name the outcome.
    const Case cases[] = {
        {S::open, true, "In attesa di risposta", "", true},
        {S::open, false, "Rispondi all'offerta", "", true},
        {S::rejected, true, "05/03/25 - 14:07", "Rifiutata", false},
        {S::canceled, false, "05/03/25 - 14:07", "Annullato utente", false},
        {S::accepted, false, "05/03/25 - 14:07", "Accettata", false},
    };
    for (const auto& c : cases) {
        MarketsPlayTradesProposalViewModel card(tradesProposal(c.status), c.isSent);
        EXPECT_EQ(card.dateText, c.date) << c.state;
        EXPECT_EQ(card.stateText, c.state);
        EXPECT_EQ(card.isDateIconHidden, c.iconHidden) << c.state;
        // The state container is hidden for an open offer alone. The date container stays visible
        // in every row, because it also carries the open offer's prompt.
        EXPECT_EQ(card.isStateContainerHidden, c.status == S::open) << c.state;
        EXPECT_FALSE(card.isDateContainerHidden);
    }
    MarketsPlayTradesProposalViewModel accepted(tradesProposal(S::accepted), true);
    // The border takes a list of two colours. An accepted offer uses two different ones, while an
    // open one repeats "surface", so the list keeps its length in both states.
    EXPECT_EQ(accepted.borderColors, (std::vector<ui::Color>{assetColor("accepted1"), assetColor("accepted2")}));
    MarketsPlayTradesProposalViewModel open(tradesProposal(S::open), true);
    EXPECT_EQ(open.borderColors, (std::vector<ui::Color>{assetColor("surface"), assetColor("surface")}));
    EXPECT_EQ(open.senderViewModel.teamName, "Rossoneri");
    EXPECT_EQ(open.receiverViewModel.managerName, "Luigi");
    fnd::TimeZone::setCurrent(std::nullopt);
}

TEST_F(MarketsTradesCard, TheDateRowReadsOnItsFillInEveryState) {
    // The row keeps its state's fill; its text and icon take an ink that reads on it: the
    // state's own where it does (white on the grey of a sent offer), a dark one on the yellows.
    struct Case {
        S status;
        bool isSent;
        bool keepsItsInk;
    };
    // The last value says whether the model's wanted ink survives on the card. Only the sent open
    // offer keeps it; the other three rows expect the card to replace it.
    const Case cases[] = {
        {S::open, true, true}, {S::open, false, false}, {S::rejected, true, false}, {S::accepted, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.status)) + (c.isSent ? " sent" : " received"));
        MarketsPlayTradesProposalViewModel model(tradesProposal(c.status), c.isSent);
        MarketsPlayTradesProposalView card;
        card.configure(model);
        EXPECT_EQ(card.dateContainer->backgroundColor(), model.dateContainerColor);
        const auto ink = card.dateLabel->textColor.light();
        const auto fill = model.dateContainerColor.light();
        // The contrast is measured from the colour the label really has after configure, not from
        // the model's wish, and in the light appearance only.
        EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast);
        // Comparing the label with the model's ink tells a replaced colour from a kept one.
        // Without this, a card that darkened every text would still pass the contrast check.
        EXPECT_EQ(card.dateLabel->textColor == model.dateContentColor, c.keepsItsInk);
        EXPECT_EQ(card.dateIcon->tintColor(), card.dateLabel->textColor) << "the icon in the text's ink";
    }
}

TEST_F(MarketsTradesCard, AReusedStripKeepsNoOldBubble) {
    MarketsPlayTradesProposalPlayersView strip;
    // The first filling is the fullest: three photos and the "+2" bubble make four arranged views,
    // and the 3 credits go to their own label outside that count.
    strip.configure(MarketsPlayTradesProposalPlayersViewModel(tradesPlayers(5), 3, true));
    const auto& bubbles = strip.stackView->arrangedSubviews();
    ASSERT_EQ(bubbles.size(), 4u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayTradesProposalOtherView>(bubbles.back()));
    EXPECT_EQ(strip.creditsLabel->text().value_or(""), "+3");

    // The second filling has neither players nor credits, so anything left over from the first,
    // photos, "+2" or "+3", would show up in the checks that follow.
    strip.configure(MarketsPlayTradesProposalPlayersViewModel({}, std::nullopt, false));
    ASSERT_EQ(strip.stackView->arrangedSubviews().size(), 1u);
    auto blank = std::dynamic_pointer_cast<MarketsPlayTradesProposalCreditsView>(strip.stackView->arrangedSubviews()[0]);
    ASSERT_TRUE(blank) << "a side with nothing keeps one blank bubble";
    EXPECT_FALSE(blank->imageView->image);
    EXPECT_TRUE(strip.creditsLabelContainer->isHidden());
    // The strip's direct children are counted after two calls to configure. A configure that added
    // its containers again instead of refilling them would raise the count above 2.
    EXPECT_EQ(strip.subviews().size(), 2u);
}

TEST_F(MarketsTradesCard, ThePopupLogsTheSponsorsTagsAndOpensItsLink) {
    auto analytics = std::make_shared<services::RecordingAnalytics>();
    // The recorder replaces the shared analytics before the popup loads, so events logged while
    // loading are caught as well as those of the tap. The last line of the test takes it out
    // again.
    services::Analytics::setShared(analytics);
    SectionSponsorItem sponsor(RemoteImage{fnd::URL::fromString(server.url("/popup.png")), std::nullopt});
    // The two tags exercise two rules of event names: the spaces of "a b c" become underscores,
    // and the tap's 50 letters are cut to 39.
    sponsor.analyticsTag = "a b c";
    SectionSponsorItemTap tap;
    tap.analyticsTag = std::string(50, 'x');
    tap.link = fnd::URL::fromString("https://sponsor.example/trades");
    sponsor.tap = tap;
    auto model = std::make_shared<MarketsPlayTradesProposalPopupViewModel>(
        MarketsPlayTradesProposalPlayersViewModel({}, 5, true),
        MarketsPlayTradesProposalPlayersViewModel(tradesPlayers(2), std::nullopt, false), sponsor);
    auto popup = std::make_shared<MarketsPlayTradesProposalPopupController>(model);
    popup->loadViewIfNeeded();
    EXPECT_EQ(popup->titleLabel->text().value_or(""), "Proposta di scambio inviata!");
    EXPECT_EQ(popup->receivedPlayersView->stackView->arrangedSubviews().size(), 2u);
    // The application object is shared and its list of opened addresses may already hold some, so
    // the test compares the size before and after the tap instead of expecting 1.
    const auto before = ui::Application::shared().openedURLs().size();
    popup->tapOnSponsor();
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), before + 1);
    std::vector<std::string> names;
    // Names are gathered after both the loading and the tap, and each tag is searched for anywhere
    // in the list, so other events and their order do not matter.
    for (const auto& event : analytics->events()) names.push_back(event.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "a_b_c"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), std::string(39, 'x')), names.end());

    // A popup without a sponsor still loads, and its sponsor handler can still be called. The tap
    // then opens nothing, so the list of addresses keeps its size.
    auto bare =
        std::make_shared<MarketsPlayTradesProposalPopupController>(std::make_shared<MarketsPlayTradesProposalPopupViewModel>(
            MarketsPlayTradesProposalPlayersViewModel({}, std::nullopt, true),
            MarketsPlayTradesProposalPlayersViewModel({}, std::nullopt, false), std::nullopt));
    bare->loadViewIfNeeded();
    const auto opened = ui::Application::shared().openedURLs().size();
    bare->tapOnSponsor();
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), opened);
    services::Analytics::setShared(nullptr);
}

TEST_F(MarketsTradesCard, TheSliderFormattersWriteNumbersAndDurations) {
    // Minutes are not carried into hours, so 3600 seconds read "60:00". Seconds are padded to two
    // digits and minutes are not: 90 is 1 * 60 + 30, written "1:30", and 0 is "0:00".
    const std::pair<std::int64_t, const char*> durations[] = {{90, "1:30"}, {600, "10:00"}, {3600, "60:00"}, {0, "0:00"}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(MarketsCreateWizardSliderPopupViewModel::durationValueText(seconds), text) << seconds;
    // A plain value is written without a unit or a plus sign, and a negative one keeps its minus.
    const std::pair<std::int64_t, const char*> plains[] = {{0, "0"}, {12, "12"}, {-3, "-3"}};
    for (const auto& [value, text] : plains) EXPECT_EQ(MarketsCreateWizardSliderPopupViewModel::plainValueText(value), text);
}
