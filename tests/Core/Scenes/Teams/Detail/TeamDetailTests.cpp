// A team's detail as a person sees it: the header from the stored team, the
// roster card behind the roster area, the two pages, and the standings' way in.
#include <gtest/gtest.h>

#include "Core/Scenes/Calendar/Team/TeamCalendarController.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterController.hpp"
#include "Core/Scenes/Teams/Detail/TeamDetailController.hpp"
#include "Core/Scenes/Teams/TeamsTestSupport.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"

namespace drovo::test {
namespace {

class TeamDetailTest : public TeamsTest {
protected:
    std::shared_ptr<TeamDetailController> openDetail(std::int64_t teamId) {
        auto root = std::make_shared<BaseViewController>();
        show(root);
        EXPECT_TRUE(showTeamDetail(*root, teamId));
        settle();
        return std::dynamic_pointer_cast<TeamDetailController>(navigation->topViewController());
    }
    bool tapRosterOpensTheCard(TeamDetailController& detail) {
        detail.rosterTapRecognizer->tap();
        settle();
        auto card = std::dynamic_pointer_cast<RosterCompleteController>(navigation->presentedViewController());
        if (card) {
            navigation->dismiss(false);
            settle();
        }
        return card != nullptr;
    }
};

TEST_F(TeamDetailTest, TheHeaderShowsTheStoredTeam) {
    auto team = makeTeam(7, "Aquile", {{1, "Mario"}, {2, "Luigi", 1}});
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

TEST_F(TeamDetailTest, TheRosterCardOpensOnlyWhereRostersAreVisible) {
    save(makeTeam(7, "Aquile"));
    save(makeTeam(8, "Lupi"));
    enterLeague(7, 5, {7, 8});
    storeRosterOptions(true);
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
    const auto before = crash->errors().size();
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
