// The credits-and-roster strip: its five forms (empty, the hub's, live on the
// item's rules, the release cart's, live on the roster market record), the
// error colours only above a limit, and the taps of the model shown last.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// Builds the strip's view model through each of its constructors and compares the texts and
// colours it works out, then feeds such models to the real views to check layout, ink and taps.
// The constructor chosen decides the behaviour: the numbers come from the roster options, from the
// market record or from live counts passed beside them, and only some forms can show errors. The
// helpers below keep the role counts fixed, so a test can tell which source a number came from.
class MarketsPlaySummary : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
    }
    // The role counts stay 3, 8, 8, 6 whatever the number of players, so the two need not add up:
    // 23 players still come with roles totalling 25.
    static MarketsPlayRosterOptions roster(MarketsPlayRosterConstraint size, std::int64_t players) {
        MarketsPlayRosterOptions options;
        options.playersConstraint = size;
        options.playersInRoster = players;
        options.playersPerRole = {3, 8, 8, 6};
        return options;
    }
    // True only when the container, text and icon have all turned to the error colours. False does
    // not prove the normal look, so the table test also checks the container's own colour.
    static bool playersInError(const MarketsPlaySummaryViewModel& m) {
        return m.playersCountContainerColor == assetColor("errorContainer") && m.playersCountTextColor == assetColor("error") &&
               m.playersCountIconColor == assetColor("error");
    }
    static bool creditsInError(const MarketsPlaySummaryViewModel& m) {
        return m.creditsContainerColor == assetColor("errorContainer") && m.creditsTextColor == assetColor("error") &&
               m.creditsIconColor == assetColor("error");
    }
};

TEST_F(MarketsPlaySummary, TheEmptyAndTheHubsStrip) {
    const MarketsPlaySummaryViewModel empty;
    EXPECT_EQ(empty.creditsText, "-");
    EXPECT_EQ(empty.playersCountText, "-");
    EXPECT_EQ(empty.creditsContainerColor, assetColor("surface2"));
    // With no roster to count, the slots are hidden instead of showing zeros.
    EXPECT_TRUE(empty.rosterSummaryViewModel.first.isHidden && empty.rosterSummaryViewModel.fourth.isHidden);
    EXPECT_FALSE(empty.rosterSummaryViewModel.hasPlayersError);

    rx::PublishRelay<MarketsPlayHubAction> relay;
    const MarketsPlaySummaryViewModel hub(250, roster(MarketsPlayRosterConstraint::fixed(25), 23), false, relay);
    EXPECT_EQ(hub.creditsText, "250");
    // A fixed size is shown as a total, 23/25. A range such as 20 to 28 has no single total, so
    // the count stands alone.
    EXPECT_EQ(hub.playersCountText, "23/25");
    EXPECT_EQ(
        MarketsPlaySummaryViewModel(250, roster(MarketsPlayRosterConstraint::range(20, 28), 23), false, relay).playersCountText,
        "23");
    // The slot shows 8 as the options give it; nothing is recomputed from the 23 players.
    EXPECT_EQ(hub.rosterSummaryViewModel.second.playersNumberText, "8") << "the options' own counts";
}

TEST_F(MarketsPlaySummary, OnlyARosterOverItsUpperLimitAndCreditsOverTheRemainingAreErrors) {
    struct Case {
        MarketsPlayRosterConstraint size;
        std::int64_t credits, spent, players;
        const char* creditsText;
        const char* playersText;
        bool creditsError, playersError;
    };
    using C = MarketsPlayRosterConstraint;
    // Each limit is tried on its edge and just past it: 25 of 25 is fine and 26 is not; 29 exceeds
    // a range ending at 28, while 19, below its start of 20, is no error. Spending 250 of 250 is
    // still allowed and 300 is not. With nothing spent the text is the plain "250" instead of
    // "0/250".
    const Case cases[] = {
        {C::fixed(25), 250, 0, 25, "250", "25/25", false, false}, {C::fixed(25), 250, 0, 26, "250", "26/25", false, true},
        {C::range(20, 28), 250, 0, 29, "250", "29", false, true}, {C::range(20, 28), 250, 0, 19, "250", "19", false, false},
        {C::none(), 250, 0, 99, "250", "99", false, false},       {C::none(), 250, 300, 1, "300/250", "1", true, false},
        {C::none(), 250, 250, 1, "250/250", "1", false, false},
    };
    for (const auto& c : cases) {
        // The options say 0 players on purpose: the expected texts can only come from the live
        // count passed after the spent credits.
        const MarketsPlaySummaryViewModel live(c.credits, roster(c.size, 0), false, c.spent, c.players, {3, 8, 8, 6});
        EXPECT_EQ(live.creditsText, c.creditsText);
        EXPECT_EQ(live.playersCountText, c.playersText);
        EXPECT_EQ(creditsInError(live), c.creditsError) << c.creditsText;
        EXPECT_EQ(playersInError(live), c.playersError) << c.playersText;
        if (!c.playersError) {
            EXPECT_EQ(live.playersCountContainerColor, assetColor("surface2"));
        }
    }
}

TEST_F(MarketsPlaySummary, TheReleaseCartKeepsTheRecordsCreditsAndNeverErrs) {
    MarketsPlayRosterMarketInfoDTO dto;
    dto.budg = 80;
    // Equal lower and upper sizes make a fixed constraint. The ASSERT below guards this, since
    // "23/25" depends on it.
    dto.msltc = 25;
    dto.xsltc = 25;
    dto.rstln = std::vector<std::int64_t>{3, 8, 8, 6};
    const MarketsPlayRosterMarketInfo info(dto);
    ASSERT_EQ(info.playersConstraint, MarketsPlayRosterConstraint::fixed(25));
    // Without a spent amount this is the release form: the credits are the record's 80 as they
    // stand. The role counts are the cart's (3 + 7 + 7 + 6 = 23), so the second slot reads 7, not
    // the record's 8.
    const MarketsPlaySummaryViewModel release(info, false, 23, {3, 7, 7, 6});
    EXPECT_EQ(release.creditsText, "80");
    EXPECT_EQ(release.playersCountText, "23/25");
    EXPECT_FALSE(playersInError(release));
    EXPECT_FALSE(release.rosterSummaryViewModel.hasPlayersError);
    EXPECT_EQ(release.rosterSummaryViewModel.second.playersNumberText, "7");

    // One more number, the spent 100 before the player count, selects the live form on the same
    // record. Now 100 of 80 and 26 of 25 are both over, and both parts turn to the error colours.
    const MarketsPlaySummaryViewModel purchase(info, false, 100, 26, {3, 9, 8, 6});
    EXPECT_EQ(purchase.creditsText, "100/80");
    EXPECT_TRUE(creditsInError(purchase));
    EXPECT_TRUE(playersInError(purchase));
}

// The role chips keep their circles whole and inside their slots even when a
// layout pass gives the strip less room than the four of them (a cell measured
// before it has its width), and each letter reads on its role's colour.
TEST_F(MarketsPlaySummary, TheRoleChipsKeepTheirCirclesInANarrowStripAndTheirLettersRead) {
    rx::PublishRelay<MarketsPlayHubAction> relay;
    const MarketsPlaySummaryViewModel hub(250, roster(MarketsPlayRosterConstraint::fixed(25), 25), false, relay);
    // Four circles of 22 points need at least 88, so 0 and 60 are too narrow and 240 has room.
    for (const double width : {0.0, 60.0, 240.0}) {
        MarketsPlayRosterSummaryView strip(ui::Rect{0, 0, width, 40});
        strip.configure(hub.rosterSummaryViewModel);
        // The frames have their final values only after this pass.
        strip.layoutIfNeeded();
        for (const auto& slot : strip.slots) {
            ASSERT_FALSE(slot.container->isHidden());
            EXPECT_DOUBLE_EQ(slot.roundView->frame().width(), 22) << width;
            EXPECT_GE(slot.roundView->frame().minX(), 0) << "the circle inside its slot at width " << width;
            EXPECT_GE(slot.container->frame().width(), 22) << width;
        }
        if (width >= 240) {
            const auto& last = *strip.slots[3].container;
            // The chip's right edge is converted to the strip's coordinates, because its frame is
            // relative to its own parent. In the narrower strips the chips can't all fit, so this
            // holds only at 240.
            EXPECT_LE(last.convert(ui::Point{last.bounds().maxX(), 0}, &strip).x, width)
                << "with room, the fourth chip ends inside the strip";
        }
    }
    // Colours don't depend on layout, so this strip needs neither a size nor a layout pass.
    MarketsPlayRosterSummaryView strip;
    strip.configure(hub.rosterSummaryViewModel);
    const MarketsPlayRosterSummaryViewModel::Slot* slots[] = {
        &hub.rosterSummaryViewModel.first, &hub.rosterSummaryViewModel.second, &hub.rosterSummaryViewModel.third,
        &hub.rosterSummaryViewModel.fourth};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(strip.slots[i].roleLabel->textColor, readableInk(slots[i]->color)) << i;
        // Guards against a letter drawn in its circle's own colour, which would vanish.
        EXPECT_FALSE(strip.slots[i].roleLabel->textColor == slots[i]->color) << i;
    }
}

TEST_F(MarketsPlaySummary, TenConfigurationsAndOneTapSendOneActionToTheLastModel) {
    MarketsPlaySummaryView view;
    // One relay and one list for each configuration, so an action can be traced to the model that
    // sent it.
    std::vector<rx::PublishRelay<MarketsPlayHubAction>> relays(10);
    std::vector<std::vector<MarketsPlayHubAction>> heard(10);
    rx::DisposeBag bag;
    for (std::size_t i = 0; i < relays.size(); ++i) {
        // The index is captured by value because the loop variable changes; the list by reference,
        // so it must outlive the bag declared after it.
        bag.insert(relays[i].asObservable().subscribe([&heard, i](const MarketsPlayHubAction& a) { heard[i].push_back(a); }));
        view.configure(MarketsPlaySummaryViewModel(10, roster(MarketsPlayRosterConstraint::none(), 1), false, relays[i]));
    }
    // Each recognizer is tapped once after ten configurations. Had each configure added its
    // handler to the earlier ones, this tap would be heard in several lists.
    ASSERT_TRUE(view.rulesGestureRecognizer->tap());
    ASSERT_TRUE(view.rosterGestureRecognizer->tap());
    // The bound leaves out the last list, which is the one allowed to hold actions.
    for (std::size_t i = 0; i + 1 < heard.size(); ++i) EXPECT_TRUE(heard[i].empty()) << i;
    // Exactly two actions, in the order of the taps: a doubled handler on the last model would
    // show here as a longer list.
    EXPECT_EQ(heard.back(),
              (std::vector<MarketsPlayHubAction>{MarketsPlayHubAction::openRosterRules, MarketsPlayHubAction::openRoster}));
    EXPECT_EQ(*view.creditsLabel->text(), "10");
    EXPECT_EQ(view.creditsIcon->tintColor(), assetColor("primary"));
}

} // namespace
} // namespace drovo::test
