// The team list as a person uses it: the rows of the stored teams (own team
// first), the search by team or coach name, the competition segment, the
// empty state, live reloads and the tap that opens a team.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Teams/Detail/TeamDetailController.hpp"
#include "Core/Scenes/Teams/List/TeamListCell.hpp"
#include "Core/Scenes/Teams/List/TeamListCellViewModel.hpp"
#include "Core/Scenes/Teams/List/TeamListController.hpp"
#include "Core/Scenes/Teams/List/TeamListViewModel.hpp"
#include "Core/Scenes/Teams/TeamsTestSupport.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SegmentedControl.hpp"

namespace drovo::test {
namespace {

class TeamListTest : public TeamsTest {
protected:
    // Teams and the league have to be stored before this call when a test expects them in the
    // first rows. The caller keeps the returned pointer, as the helpers below take the screen by
    // reference.
    std::shared_ptr<TeamListController> open() {
        auto screen = std::make_shared<TeamListController>();
        show(screen);
        return screen;
    }
    // The names are read from the labels of the real cells, so a wrong binding shows up as well as
    // a wrong order. Rows that are not a TeamListCell are skipped, and a table that is gone gives
    // an empty list.
    static std::vector<std::string> names(TeamListController& screen) {
        std::vector<std::string> out;
        auto table = screen.tableView.lock();
        if (!table) return out;
        for (int row = 0; row < table->numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<TeamListCell>(table->cellForRow({0, row})))
                out.push_back(labelText(cell->teamNameLabel));
        return out;
    }
    // The bar is cleared first because typing adds to what is there. An empty text therefore means
    // clearing the search. A failed assertion here leaves the helper, not the calling test.
    static void search(TeamListController& screen, const std::string& text) {
        auto bar = screen.searchBar.lock();
        ASSERT_TRUE(bar);
        bar->clear();
        if (!text.empty()) bar->type(text);
        settle();
    }
    // Index 0 is the competition's teams, where the screen starts, and index 1 the whole league.
    static void segment(TeamListController& screen, std::size_t index) {
        screen.segmentedControl.lock()->select(index);
        settle();
    }
    static bool emptyShown(TeamListController& screen) { return !screen.emptyView.lock()->isHidden(); }
};

TEST_F(TeamListTest, OwnTeamFirstThenDivisionThenNameWithoutCase) {
    save(makeTeam(1, "Zeta", {{10, "Mario Rossi"}}, "A"));
    save(makeTeam(2, "Beta", {}, "A"));
    save(makeTeam(3, "alfa", {}, "A"));
    save(makeTeam(4, "Aaa", {}, "B"));
    // The first argument is the own team and the list holds the competition's teams. Team 4 is in
    // division B and still comes first because it is the own team. The rest follow as alfa, Beta,
    // Zeta; a comparison by character code would put the lower-case alfa last.
    enterLeague(4, 5, {1, 2, 3, 4});
    auto screen = open();
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Aaa", "alfa", "Beta", "Zeta"}));
    auto table = screen->tableView.lock();
    auto own = std::dynamic_pointer_cast<TeamListCell>(table->cellForRow({0, 0}));
    auto other = std::dynamic_pointer_cast<TeamListCell>(table->cellForRow({0, 1}));
    EXPECT_FALSE(own->indicator.lock()->isHidden());
    EXPECT_TRUE(other->indicator.lock()->isHidden());
    EXPECT_EQ(labelText(other->divisionLabel), "Div A");
}

// What stands between the competition bar and the segments is the search
// bar a person sees: a pale field with its placeholder, the segments under it.
TEST_F(TeamListTest, TheSearchBarShowsItsFieldAndPlaceholderAboveTheSegments) {
    save(makeTeam(1, "Zeta", {}, "A"));
    enterLeague(1, 5, {1});
    auto screen = open();
    // The frames compared below are valid only after a layout pass.
    screen->view()->layoutIfNeeded();
    auto bar = screen->searchBar.lock();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->placeholder(), localizedString("team_list.search_placeholder"));
    ASSERT_TRUE(bar->backgroundColor());
    EXPECT_NE(*bar->backgroundColor(), ui::Color::white()) << "the field stands out of the white page";
    const auto field = bar->searchTextField();
    EXPECT_GT(field->frame().height(), 30);
    EXPECT_GT(field->frame().width(), bar->frame().width() - 20);
    const auto segments = screen->segmentedControl.lock()->frame();
    // The gap is measured from the bar's lower edge to the top of the segments: 8 points, give or
    // take half a point.
    EXPECT_NEAR(segments.minY() - bar->frame().maxY(), 8, 0.5) << "no empty band before the segments";
    // The chosen segment's title is white on its blue, the other's black.
    auto control = screen->segmentedControl.lock();
    const auto selected = control->titleTextAttributes(ui::controlStateSelected);
    ASSERT_TRUE(selected && selected->foregroundColor);
    EXPECT_EQ(*selected->foregroundColor, ui::Color::white());
    EXPECT_EQ(selected->font, latoFont(LatoFace::semiBold, 14));
    const auto normal = control->titleTextAttributes(ui::controlStateNormal);
    ASSERT_TRUE(normal && normal->foregroundColor);
    EXPECT_EQ(*normal->foregroundColor, ui::Color::black());
    EXPECT_EQ(control->selectedSegmentTintColor, assetColor("azul"));
}

TEST_F(TeamListTest, SearchMatchesTeamOrCoachLowerCasedWithoutAccentFolding) {
    save(makeTeam(1, "Aquile", {{10, "Mario Rossi"}, {11, "Anna"}}));
    save(makeTeam(2, "Città", {{12, "Luca"}}));
    save(makeTeam(3, "Rossoneri", {{13, "Pia"}}));
    enterLeague(0, 5, {1, 2, 3});
    auto screen = open();
    // Upper-case input finds the coach Mario Rossi of Aquile. Rossoneri shares only the letters
    // "ross" with it and must stay out.
    search(*screen, "ROSSI");
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Aquile"})) << "by the coach's name alone";
    // Case is ignored but accents are not, so "citta" misses Città while "città" below finds it.
    search(*screen, "citta");
    EXPECT_TRUE(names(*screen).empty());
    EXPECT_FALSE(emptyShown(*screen)) << "an empty search shows no message";
    search(*screen, "città");
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Città"}));
    // Clearing the text must bring back all three teams, not filter the previous result further.
    search(*screen, "");
    EXPECT_EQ(names(*screen).size(), 3u);
}

TEST_F(TeamListTest, SegmentsNarrowToTheCompetitionsTeams) {
    save(makeTeam(1, "Aquile"));
    save(makeTeam(2, "Lupi"));
    // Both teams are stored but the competition lists only team 2, so Aquile appears only after
    // the switch to the second segment.
    enterLeague(0, 5, {2});
    auto screen = open();
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Lupi"}));
    segment(*screen, 1);
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Aquile", "Lupi"}));
}

TEST_F(TeamListTest, ACompetitionWithoutTeamsShowsNoRowsAndNoMessage) {
    // The league has a team although the competition has none. That is what separates this case
    // from the next test, where no team is stored and the message does appear.
    save(makeTeam(1, "Aquile"));
    enterLeague(0, 5, {});
    auto screen = open();
    EXPECT_TRUE(names(*screen).empty());
    EXPECT_FALSE(emptyShown(*screen));
    segment(*screen, 1);
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Aquile"}));
}

TEST_F(TeamListTest, ALeagueWithoutTeamsShowsTheMessage) {
    enterLeague(0, 5, {});
    auto screen = open();
    EXPECT_TRUE(emptyShown(*screen));
    EXPECT_EQ(labelText(screen->emptyView.lock()->label), "Nessuna competizione disponibile");
}

TEST_F(TeamListTest, AStoredRenameOfTheOwnTeamReloads) {
    save(makeTeam(1, "Aquile"));
    save(makeTeam(2, "Lupi"));
    enterLeague(1, 5, {1, 2});
    auto screen = open();
    ASSERT_EQ(names(*screen), (std::vector<std::string>{"Aquile", "Lupi"}));
    auto realm = RealmManager::shared().realm();
    // Only the stored object is changed and nobody asks the screen to reload, so the new name must
    // arrive through its observation of the store. Zanzare sorts after Lupi by name but keeps the
    // first row, because team 1 is the own team.
    RealmManager::updateFields(*realm, [&] { RLM_Fantasquadre::find(1, realm)->nome = "Zanzare"; });
    settle();
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"Zanzare", "Lupi"}));
}

TEST_F(TeamListTest, ATappedRowPushesItsDetailAndADeletedTeamNothing) {
    save(makeTeam(1, "Aquile"));
    save(makeTeam(2, "Lupi"));
    enterLeague(0, 5, {1, 2});
    auto screen = open();
    // Rows are sorted by name here, so row 1 is Lupi, whose id is 2.
    ASSERT_TRUE(screen->tableView.lock()->tapRow({0, 1}));
    settle();
    auto detail = std::dynamic_pointer_cast<TeamDetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->team->id(), 2);
    navigation->popViewController(false);
    settle();

    RealmManager::shared().deleteObject(RLM_Fantasquadre::find(1));
    // The id is sent straight to the relay, since the table may already have dropped the deleted
    // team's row. The lookup finds no team, and the list must stay on top.
    screen->viewModel->teamSelected().accept(1);
    settle();
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST(TeamListRowsTest, CreditsAndDivisionTexts) {
    // The object is never added to a store, so the row's texts are tested without a screen or a
    // login.
    RLM_Fantasquadre team;
    team.id = 3;
    team.nome = "Aquile";
    // A negative number with four digits shows that the minus is kept and that no thousands
    // separator is added.
    team.crediti = -1250;
    // The second argument is the own team's id; it equals team.id, so the row is highlighted.
    TeamListCellViewModel row(team, 3);
    EXPECT_TRUE(row.isHighlited);
    EXPECT_EQ(row.credits, "-1250");
    // With no division set the prefix remains, including its trailing space.
    EXPECT_EQ(row.division, "Div ");
    EXPECT_EQ(row.logoURL, "");
}

} // namespace
} // namespace drovo::test
