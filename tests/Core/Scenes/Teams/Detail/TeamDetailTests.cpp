// A team's detail as a person sees it: the header from the stored team, the
// roster card behind the roster area, the two pages, and the standings' way in.
#include <gtest/gtest.h>

#include "Core/Scenes/Calendar/Team/TeamCalendarController.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterController.hpp"
#include "Core/Scenes/Teams/Detail/TeamDetailController.hpp"
#include "Core/Scenes/Teams/TeamsTestSupport.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"

namespace drovo::test {
namespace {

// Opens a team's detail through showTeamDetail on a navigation stack and checks the page that ends
// up on top. Tests store the teams and enter the league first, since the detail is filled from the
// store and a team that is not stored pushes nothing. openDetail hands back the controller, whose
// labels, tabs and pages are then read directly, and tapRosterOpensTheCard taps its roster area
// and reports whether the card was presented.
class TeamDetailTest : public TeamsTest {
protected:
    std::shared_ptr<TeamDetailController> openDetail(std::int64_t teamId) {
        auto root = std::make_shared<BaseViewController>();
        show(root);
        // A failed expectation does not stop the helper. The cast below then yields null, because
        // the plain root is still on top, and this is why callers assert the result before using
        // it.
        EXPECT_TRUE(showTeamDetail(*root, teamId));
        settle();
        return std::dynamic_pointer_cast<TeamDetailController>(navigation->topViewController());
    }
    bool tapRosterOpensTheCard(TeamDetailController& detail) {
        detail.rosterTapRecognizer->tap();
        settle();
        auto card = std::dynamic_pointer_cast<RosterCompleteController>(navigation->presentedViewController());
        // The card is dismissed without animation and settled, so a later call starts with nothing
        // presented and can't mistake this card for its own.
        if (card) {
            navigation->dismiss(false);
            settle();
        }
        return card != nullptr;
    }
};

TEST_F(TeamDetailTest, TheHeaderShowsTheStoredTeam) {
    auto team = makeTeam(7, "Aquile", {{1, "Mario"}, {2, "Luigi", 1}});
    // This flag picks the indicator's picture: set for team 7 it gives "lineup-set", while team 8,
    // left as made, gives "roster-incomplete".
    team->rosa_completa = true;
    save(team);
    auto incomplete = makeTeam(8, "Lupi");
    save(incomplete);
    enterLeague(7, 5, {7, 8});
    auto detail = openDetail(7);
    ASSERT_TRUE(detail);
    EXPECT_EQ(labelText(detail->teamLabel), "Aquile");
    EXPECT_EQ(labelText(detail->playerLabel), "Mario & Luigi");
    EXPECT_EQ(labelText(detail->creditsValueLabel), "0");
    EXPECT_EQ(detail->completeRosterIndicator.lock()->image->name(), "lineup-set");
    auto other = openDetail(8);
    EXPECT_EQ(other->completeRosterIndicator.lock()->image->name(), "roster-incomplete");
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

// The header's texts in their two columns under the bar: the badge with the
// credits under it at the leading edge, the names beside the badge out to the
// trailing margin, the roster's entry at that margin on the credits' line.
TEST_F(TeamDetailTest, TheHeaderPlacesItsTextsInTwoColumnsUnderTheBar) {
    save(makeTeam(7, "Aquile", {{1, "Mario"}}));
    enterLeague(7, 5, {7});
    auto detail = openDetail(7);
    ASSERT_TRUE(detail);
    auto root = detail->view();
    // Heights are measured from the bottom of the top safe area, so the expected numbers below
    // hold whatever the bar's height.
    const double top = root->safeAreaInsets().top, width = root->bounds().width();
    auto placed = [&](const std::shared_ptr<ui::View>& view) {
        // A view's frame is in its superview's coordinates, so the origin is converted from there
        // to the root view. Without this, views nested at different depths could not be compared.
        const ui::Point origin = view->superview()->convert(view->frame().origin, root.get());
        return ui::Rect{origin.x, origin.y - top, view->frame().width(), view->frame().height()};
    };
    const auto badge = placed(detail->shirtLogoView.lock());
    const auto name = placed(detail->teamLabel.lock());
    const auto coaches = placed(detail->playerLabel.lock());
    const auto caption = placed(detail->creditsLabel.lock());
    const auto credits = placed(detail->creditsValueLabel.lock());
    // The entry is the view around the indicator, so its superview is measured and not the small
    // picture.
    const auto roster = placed(detail->completeRosterIndicator.lock()->superview());
    EXPECT_EQ(badge, (ui::Rect{16, 20, 72, 40}));
    // The badge spans 16 to 88, and a gap of 12 puts the names at 100.
    EXPECT_EQ(name.origin, (ui::Point{100, 16}));
    EXPECT_EQ(name.maxX(), width - 16);
    // The coaches' line is checked relative to the name's lower edge, which a name of no height
    // would satisfy too, so the height is checked by itself.
    EXPECT_GT(name.height(), 0);
    EXPECT_EQ(coaches.origin, (ui::Point{100, name.maxY() + 4}));
    EXPECT_EQ(coaches.width(), name.width());
    EXPECT_EQ(caption.origin, (ui::Point{16, 90}));
    EXPECT_EQ(credits.origin, (ui::Point{16, caption.maxY() + 2}));
    // At a width of 390 the entry would start at 230 and end at 374, which leaves the same margin
    // of 16 as the leading side. Its top at 90 is the caption's.
    EXPECT_EQ(roster, (ui::Rect{width - 16 - 144, 90, 144, 56}));
}

TEST_F(TeamDetailTest, TheRosterCardOpensOnlyWhereRostersAreVisible) {
    save(makeTeam(7, "Aquile"));
    save(makeTeam(8, "Lupi"));
    enterLeague(7, 5, {7, 8});
    storeRosterOptions(true);
    // The pointer returned by openDetail lives until the whole expression ends, so the controller
    // outlasts the tap made through the reference.
    EXPECT_FALSE(tapRosterOpensTheCard(*openDetail(8))) << "another user's team";
    EXPECT_TRUE(tapRosterOpensTheCard(*openDetail(7))) << "the user's own";
    storeRosterOptions(false);
    EXPECT_TRUE(tapRosterOpensTheCard(*openDetail(8)));
}

TEST_F(TeamDetailTest, PagesAreTheRosterAndTheCalendar) {
    save(makeTeam(7, "Aquile"));
    enterLeague(7, 5, {7});
    auto detail = openDetail(7);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->tabs->items(), (std::vector<std::string>{"Rosa", "Calendario e risultati"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamRosterController>(detail->page(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamCalendarController>(detail->page(1)));
    // Errors may have been recorded earlier, so one more than this count is expected, not a total
    // of one.
    const auto before = crash->errors().size();
    // Index 2 lies past the two tabs. The calendar is returned as a fallback, and the slip is
    // recorded as a single error.
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamCalendarController>(detail->page(2)));
    auto errors = crash->errors();
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_EQ(errors.back().domain(), "Indice > 1 in TeamDetail");
    EXPECT_EQ(errors.back().code(), 0);
}

TEST_F(TeamDetailTest, TheStandingsPushNothingForATeamNotStored) {
    auto root = std::make_shared<BaseViewController>();
    show(root);
    EXPECT_FALSE(showTeamDetail(*root, 404));
    settle();
    EXPECT_EQ(navigation->topViewController(), root);
}

} // namespace
} // namespace drovo::test
