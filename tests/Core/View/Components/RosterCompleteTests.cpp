// The roster-complete card over stored teams, league options and players in
// a real database file: its texts, its grid of dots with badges and counts,
// the grid's layout, and the background tap.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Ruoli.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/View/Components/Lists/ReusableSeparatorView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteCell.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteCollectionLayout.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteConstraintsView.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteController.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteRoleView.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "UIKitTest.hpp"
#include "support/TempDir.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// Counts per role, used both for what a team holds (storeTeam) and for what the league requires
// (storeOptions). The braces fill it in the order p, d, c, a, so {2, 9, 0, 6} means p 2, d 9, c 0
// and a 6, and the classic grid's sections 0 to 3 follow the same order.
struct RosterCounts {
    int p = 0, d = 0, c = 0, a = 0;
};

// The channels are divided by 255.0 rather than 255 because an integer division such as 107 / 255
// would give 0.
const ui::Color rosterTestRed(1, 107 / 255.0, 101 / 255.0);
const ui::Color rosterTestGrey(102 / 255.0, 112 / 255.0, 128 / 255.0);
const ui::Color rosterTestOrange(248 / 255.0, 171 / 255.0, 17 / 255.0);

class RosterComplete : public test::UIKitTest {
protected:
    // The data folder is moved to the temporary directory before the first save, so the login
    // below and the objects a test stores later belong to this test alone. The presenter has to be
    // the window's root before presentCard can present anything on it.
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        fnd::LocalizationTable::main().setText("complete_roster", "Rosa completa");
        fnd::LocalizationTable::main().setText("incomplete_roster", "Rosa incompleta");
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
        // Team 7 of league 40 is the user's own. storeOptions writes under the same league id, and
        // the Velandra test depends on team 7 when it opens the card of team 8.
        auto login = std::make_shared<RLM_Login>();
        login->id = 1;
        login->id_lega = 40;
        login->id_squadra = 7;
        RealmManager::shared().saveObject(login);
    }
    // The league type and the text table are shared by the whole process. Tests that switch to
    // Velandra don't switch back themselves, so without this reset the next test would start with
    // the wrong kind of grid.
    void TearDown() override {
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
        fnd::LocalizationTable::main().removeAll();
        UIKitTest::TearDown();
    }
    // The player list is text with ids separated by semicolons, as in "1;2;". The counts and the
    // list are independent: the classic tests fill only the counts, the Velandra test only the
    // list.
    static void storeTeam(std::int64_t id, bool complete, RosterCounts filled, const std::string& players = "") {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->rosa_completa = complete;
        team->calciatori = players;
        auto roles = std::make_shared<RLM_Fantasquadre_Ruoli>();
        roles->p = filled.p;
        roles->d = filled.d;
        roles->c = filled.c;
        roles->a = filled.a;
        team->ruoli = roles;
        RealmManager::shared().saveObject(team);
    }
    // Passing no required counts leaves calciatori_ruolo unset, which is a different stored state
    // from four zeros. Saving again for league 40 takes the place of the earlier options, which
    // the limits test uses to run several cases against one team.
    static void storeOptions(int minimum, int maximum, std::optional<RosterCounts> required) {
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = 40;
        auto rosters = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
        rosters->id_lega = 40;
        rosters->min_rosa = minimum;
        rosters->max_rosa = maximum;
        if (required) {
            auto counts = std::make_shared<RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo>();
            counts->id_lega = 40;
            counts->p = required->p;
            counts->d = required->d;
            counts->c = required->c;
            counts->a = required->a;
            rosters->calciatori_ruolo = counts;
        }
        options->opzioni_rose = rosters;
        RealmManager::shared().saveObject(options);
    }
    static void storePlayer(std::int64_t id, const std::string& velandraRoles) {
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = id;
        player->r_ma = velandraRoles;
        RealmManager::shared().saveObject(player);
    }
    // Team, options and league type must be in place before this call, since the card is built
    // from the stored team and shows its data at once. The order of steps matters: the clock moves
    // on past the animated presentation, the card is laid out, queued work runs, and only then is
    // the grid laid out so that its cells and badges exist for the checks.
    std::shared_ptr<RosterCompleteController> presentCard(std::int64_t teamId) {
        auto card = std::make_shared<RosterCompleteController>(RLM_Fantasquadre::find(teamId));
        presenter->present(card, true);
        dispatch::TestMode::advance(0.31);
        card->view()->layoutIfNeeded();
        dispatch::TestMode::runUntilIdle();
        card->collectionView.lock()->layoutIfNeeded();
        return card;
    }
    // The colours of a group's dots, in order.
    static std::vector<ui::Color> dots(RosterCompleteController& card, int section) {
        auto grid = card.collectionView.lock();
        // A missing cell, or a dot without a background, is reported as clear. No expected list
        // contains clear, so such a gap shows up as a failed comparison instead of a crash, and it
        // can't be confused with the white dot of an empty group.
        std::vector<ui::Color> colours;
        for (int item = 0; item < grid->numberOfItems(section); ++item) {
            auto cell = std::dynamic_pointer_cast<RosterCompleteCell>(grid->cellForItem({section, item}));
            colours.push_back(cell ? cell->roundView.lock()->backgroundColor().value_or(ui::Color::clear()) : ui::Color::clear());
        }
        return colours;
    }
    // The result is null when the section has no counter or the view is of another type. Classic
    // tests dereference it directly, so they should ask only for sections that exist.
    static std::shared_ptr<RosterCompleteConstraintsView> count(RosterCompleteController& card, int section) {
        return std::dynamic_pointer_cast<RosterCompleteConstraintsView>(
            card.collectionView.lock()->supplementaryView("constraintsView", {section, 0}));
    }
    // Held by the fixture, so the directory object exists from before SetUp until after TearDown.
    test::TempDir dir;
    std::shared_ptr<ui::ViewController> presenter;
};

TEST_F(RosterComplete, ClassicGroupsShowFilledDotsOfRequiredSlotsWithBadgesAndCounts) {
    // The four groups cover one case each: too few (2 of 3), too many (9 of 8), nothing required
    // or held (0 of 0) and an exact match (6 of 6).
    storeTeam(7, false, {2, 9, 0, 6});
    storeOptions(23, 30, RosterCounts{3, 8, 0, 6});
    auto card = presentCard(7);
    auto grid = card->collectionView.lock();
    ASSERT_EQ(grid->numberOfSections(), 4);
    const auto ice = assetColor("iceBlueTwo");

    // Three dots for three required slots: two held ones in the role's colour, then 3 - 2 = 1 free
    // slot in ice blue.
    EXPECT_EQ(dots(*card, 0), (std::vector<ui::Color>{rosterTestOrange, rosterTestOrange, ice}));
    EXPECT_EQ(count(*card, 0)->label.lock()->text(), "2/3");
    EXPECT_EQ(count(*card, 0)->label.lock()->textColor, rosterTestRed);

    EXPECT_EQ(dots(*card, 1), std::vector<ui::Color>(8, color(PlayerRole::D))) << "more than required: only the required dots";
    EXPECT_EQ(count(*card, 1)->label.lock()->text(), "9/8");
    // Red marks any difference from the required number, so one player too many is coloured like
    // one too few. Only the exact match and the group without a requirement are grey.
    EXPECT_EQ(count(*card, 1)->label.lock()->textColor, rosterTestRed);

    EXPECT_EQ(dots(*card, 2), std::vector<ui::Color>{ui::Color::white()}) << "none required, none held";
    // The escaped bytes are the infinity sign in UTF-8. A requirement of 0 is shown as no limit,
    // not as "0/0".
    EXPECT_EQ(count(*card, 2)->label.lock()->text(), "0/\xE2\x88\x9E");
    EXPECT_EQ(count(*card, 2)->label.lock()->textColor, rosterTestGrey);

    EXPECT_EQ(count(*card, 3)->label.lock()->text(), "6/6");
    EXPECT_EQ(count(*card, 3)->label.lock()->textColor, rosterTestGrey);

    auto badge = std::dynamic_pointer_cast<RosterCompleteRoleView>(grid->supplementaryView("roleView", {0, 0}));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->label.lock()->text(), "P");
    EXPECT_EQ(badge->roundView.lock()->backgroundColor(), color(PlayerRole::P));

    test::UIDriver driver(card);
    EXPECT_EQ(driver.text("RosterComplete.description"), "Rosa incompleta");
    EXPECT_EQ(card->completeIcon.lock()->image->name(), "roster-incomplete");
    // The limits come from the stored minimum and maximum and not from the role counts, which here
    // add up to 3 + 8 + 0 + 6 = 17.
    EXPECT_EQ(driver.text("RosterComplete.limits"), "Totale: Min 23 - Max 30");
    EXPECT_FALSE(card->limitsContainer.lock()->isHidden());
    EXPECT_EQ(card->screenName(), "fantateam_roster_detail_info");
    EXPECT_EQ(card->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(card->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
}

TEST_F(RosterComplete, TheLimitsTextAndItsVisibility) {
    struct Case {
        int minimum, maximum;
        LeagueType league;
        std::string text;
        bool hidden;
    };
    // With equal limits the text is still set but its container is hidden. A maximum of 0 is
    // written as infinity, and the Velandra league adds the goalkeeper note after the numbers.
    const std::vector<Case> cases{
        {25, 25, LeagueType::classic, "Totale: Min 25 - Max 25", true},
        {23, 0, LeagueType::classic, "Totale: Min 23 - Max \xE2\x88\x9E", false},
        {23, 30, LeagueType::velandra, "Totale: Min 23 - Max 30 (almeno 2 POR)", false},
    };
    storeTeam(7, true, {3, 8, 8, 6});
    for (const auto& c : cases) {
        // League type and options change before the card is created, so each round's card starts
        // from its own case. The team stays the same throughout.
        LeagueInfo::shared().setLeagueType(c.league);
        storeOptions(c.minimum, c.maximum, std::nullopt);
        auto card = presentCard(7);
        test::UIDriver driver(card);
        EXPECT_EQ(driver.text("RosterComplete.limits"), c.text);
        EXPECT_EQ(card->limitsContainer.lock()->isHidden(), c.hidden) << c.text;
        EXPECT_EQ(driver.text("RosterComplete.description"), "Rosa completa");
        EXPECT_EQ(card->completeIcon.lock()->image->name(), "lineup-set");
        // The presenter must be free again before the next round presents its card. The dismissal
        // isn't animated, so running the queued work is enough and the clock needn't move.
        card->dismiss(false);
        dispatch::TestMode::runUntilIdle();
    }
}

TEST_F(RosterComplete, MissingOptionsAndCountsStandInAsZeros) {
    // Only the id is set: the team has no role counts, and no options are stored for the league.
    // The card must show four groups all the same, each with a single white dot.
    auto team = std::make_shared<RLM_Fantasquadre>();
    team->id = 7;
    RealmManager::shared().saveObject(team);
    auto card = presentCard(7);
    for (int section = 0; section < 4; ++section) {
        EXPECT_EQ(dots(*card, section), std::vector<ui::Color>{ui::Color::white()});
        EXPECT_EQ(count(*card, section)->label.lock()->text(), "0/\xE2\x88\x9E");
    }
    test::UIDriver driver(card);
    EXPECT_EQ(driver.text("RosterComplete.limits"), "Totale: Min 0 - Max \xE2\x88\x9E");
    // Minimum and maximum are both 0 here, so they are equal as in the 25 and 25 case, and the
    // limits are hidden.
    EXPECT_TRUE(card->limitsContainer.lock()->isHidden());
}

TEST_F(RosterComplete, VelandraListsTheOwnRosterGoalkeepersFirstThenFreeSlots) {
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    // 20 listed players: three goalkeepers among them, one whose first role
    // has no rank (Cs), and one more without any role (left out).
    std::string roster;
    // Ids 4, 11 and 19 are goalkeepers, 2 starts with the unranked role, 21 has none and the rest
    // are defenders. No goalkeeper comes first in the stored order, so orange dots at the front
    // can only come from sorting.
    for (int id = 1; id <= 21; ++id) {
        std::string roles = (id == 4 || id == 11 || id == 19) ? "Por" : id == 2 ? "Cs;C" : id == 21 ? "" : "Dc;Dd";
        storePlayer(id, roles);
        // Each id is followed by a semicolon, so the list also ends in one, and the empty piece
        // after it must not count as a player.
        roster += std::to_string(id) + ";";
    }
    storeTeam(7, false, {}, roster);
    storeTeam(8, false, {}, "4"); // another team: the grid still shows the user's own roster
    storeOptions(23, 30, std::nullopt);
    auto card = presentCard(8);
    auto grid = card->collectionView.lock();
    ASSERT_EQ(grid->numberOfSections(), 1);
    // resize takes the new total and not the number to add: 3 orange dots, then 17 green ones up
    // to 20, then 3 free slots up to 23. The grid therefore fills up to the minimum of 23, not to
    // the maximum of 30.
    std::vector<ui::Color> expected(3, rosterTestOrange);
    expected.resize(20, assetColor("greenAppleTwo"));
    expected.resize(23, assetColor("iceBlueTwo"));
    EXPECT_EQ(dots(*card, 0), expected);
    EXPECT_EQ(grid->supplementaryView("roleView", {0, 0}), nullptr);
    EXPECT_EQ(grid->supplementaryView("constraintsView", {0, 0}), nullptr);
}

TEST_F(RosterComplete, TheClassicGridInsetsBadgesCountsAndSeparators) {
    storeTeam(7, false, {2, 9, 0, 6});
    storeOptions(23, 30, RosterCounts{3, 8, 0, 6});
    auto card = presentCard(7);
    auto grid = card->collectionView.lock();
    auto layout = card->collectionViewLayout();
    const double width = layout->collectionViewContentSize().width;
    // The insets make room for the views beside the dots. On the left the badge covers 16 to 34,
    // which leaves 16 points before the first dot at 50. On the right the counter takes the last
    // 50 points, 8 away from the dots' area.
    EXPECT_EQ(layout->sectionInset, (ui::EdgeInsets{16, 50, 16, 58}));
    auto first = grid->layoutAttributesForItem({0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frame, (ui::Rect{50, 16, 8, 8}));
    auto badge = grid->supplementaryView("roleView", {0, 0});
    auto counter = grid->supplementaryView("constraintsView", {0, 0});
    ASSERT_TRUE(badge && counter);
    // Badge and counter are centred on the first row of dots. That row runs from 16 to 24 with its
    // middle at 20, so the 18 point badge starts at 11 and the 22 point counter at 9.
    EXPECT_EQ(badge->frame(), (ui::Rect{16, first->frame.midY() - 9, 18, 18}));
    EXPECT_EQ(counter->frame().midX(), width - 25);
    EXPECT_EQ(counter->frame().midY(), first->frame.midY());
    EXPECT_EQ(counter->frame().size, (ui::Size{50, 22}));

    auto separators = grid->visibleDecorationViews();
    // One separator for each group, including the last one and the one that requires nobody.
    ASSERT_EQ(separators.size(), 4u);
    for (const auto& separator : separators) EXPECT_TRUE(std::dynamic_pointer_cast<ReusableSeparatorView>(separator));
    // Three goalkeepers are required, so item 2 is the last of the group, and the separator hangs
    // on that item's index path. It lies the bottom inset of 16 below the dot and stops 16 points
    // short of either edge.
    auto lastOfGoalkeepers = grid->layoutAttributesForItem({0, 2});
    auto separator = layout->layoutAttributesForDecorationView("separator", {0, 2});
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->frame, (ui::Rect{16, lastOfGoalkeepers->frame.maxY() + 16, width - 32, 1}));
    EXPECT_FALSE(layout->layoutAttributesForSupplementaryView("roleView", {0, 1})) << "only the first item of a group";
    EXPECT_FALSE(layout->layoutAttributesForSupplementaryView("another", {0, 0}));

    // The grid is as high as its content.
    EXPECT_GT(grid->contentSize().height, 0);
    EXPECT_EQ(card->collectionViewHeightContraint.lock()->constant(), grid->contentSize().height);
    // And the card ends 24 points below it: no blank band under the counts.
    card->view()->layoutIfNeeded();
    // The card's height is compared with the grid's lower edge, so a height constraint that no
    // longer matched the content would show here as a gap or an overlap.
    auto box = test::UIDriver(card->view()).find("RosterComplete.card");
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->bounds().height(), grid->frame().maxY() + 24);
}

TEST_F(RosterComplete, VelandraGridIsInset24OnBothSides) {
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    storeTeam(7, false, {});
    // The team has no players, so the minimum of 3 supplies the free slots. Without them there
    // might be no item whose position could be checked.
    storeOptions(3, 30, std::nullopt);
    auto card = presentCard(7);
    EXPECT_EQ(card->collectionViewLayout()->sectionInset, (ui::EdgeInsets{16, 24, 16, 24}));
    EXPECT_EQ(card->collectionView.lock()->layoutAttributesForItem({0, 0})->frame.minX(), 24);
    EXPECT_EQ(card->collectionView.lock()->visibleDecorationViews().size(), 1u);
}

TEST_F(RosterComplete, OnlyATapBesideTheCardReachesTheBackgroundRecogniser) {
    storeTeam(7, false, {2, 9, 0, 6});
    storeOptions(23, 30, RosterCounts{3, 8, 0, 6});
    auto card = presentCard(7);
    // Watches the card without owning it, for the release check at the end.
    std::weak_ptr<RosterCompleteController> weak = card;
    test::UIDriver driver(card);
    auto panel = driver.find("RosterComplete.card")->frame();
    // A point 90 below the panel's upper edge is on the card, while the later one, 40 above that
    // edge, is on the background. The clock moves on after both taps, so that a dismissal wrongly
    // started by the first would be finished and noticed.
    ASSERT_TRUE(driver.tapAt({panel.midX(), panel.minY() + 90}));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(presenter->presentedViewController(), card) << "a tap on the card stays there";
    ASSERT_TRUE(driver.tapAt({panel.midX(), panel.minY() - 40}));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    // Drops the test's own reference. The weak pointer expires only if nothing else owns the card,
    // so a tap handler that captured it strongly would fail the next check.
    card.reset();
    EXPECT_TRUE(weak.expired()) << "the dismissed card is released";
}

TEST_F(RosterComplete, TheCloseButtonDismisses) {
    // No options are stored: the card can be presented and closed without them.
    storeTeam(7, false, {});
    auto card = presentCard(7);
    test::UIDriver driver(card);
    ASSERT_TRUE(driver.tap("RosterComplete.close"));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

} // namespace
} // namespace drovo
