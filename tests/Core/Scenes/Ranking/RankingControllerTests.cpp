// The standings tab as a person uses it, over a real database file and the
// virtual clock: group headers and footers, the view-settings panel by
// format, the compact switch and the range slider, a header's sort, the
// empty state, and a row tap opening a stored team's detail.
#include <gtest/gtest.h>

#include <map>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Ranking/RankingCells.hpp"
#include "Core/Scenes/Ranking/RankingController.hpp"
#include "Core/Scenes/Ranking/RankingViewModel.hpp"
#include "Core/Scenes/Shared/Ranking/RankingHeaderViews.hpp"
#include "Core/Scenes/Teams/Detail/TeamDetailController.hpp"
#include "Core/View/Components/Buttons/SortButton.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "RankingScreenTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Adds the standings screen to the fixture. The screen hands out its views as weak pointers, so
// the helpers here work only after showRanking and while that screen is alive.
class RankingControllerTest : public RankingScreenTest {
protected:
    void showRanking() {
        // Each test starts in the full view, whatever an earlier one left stored.
        fnd::UserDefaults::standard().removeObject(RankingViewModel::compactModeKey);
        // Each call builds a new controller, so a test may call it again to get the screen in its
        // initial state, with the panel collapsed.
        ranking = std::make_shared<RankingController>();
        show(ranking);
    }
    std::shared_ptr<ui::TableView> table() const { return ranking->tableView.lock(); }
    bool hidden(const std::weak_ptr<ui::View>& weak) const { return weak.lock()->isHidden(); }
    // Reads the names in the order shown. Rows in the full view pass the cast to the base cell
    // too, so this works in both views; a row of another kind would be left out rather than
    // reported.
    std::vector<std::string> names(int section) const {
        std::vector<std::string> out;
        for (int row = 0; row < table()->numberOfRows(section); ++row)
            if (auto cell = std::dynamic_pointer_cast<RankingBaseCell>(table()->cellForRow({section, row})))
                out.push_back(labelText(cell->nameLabel));
        return out;
    }

    std::shared_ptr<RankingController> ranking;
};

// Nine teams in two groups of unequal size, 5 and 4, so that the last rows fall on different
// stripe colours. The second number is the position within the group: k = 6 gives team 6, first in
// group b, with 14 points and a total of 64.
std::vector<RankingRow> rankingControllerGroups() {
    std::vector<RankingRow> rows;
    for (int k = 1; k <= 5; ++k) rows.push_back({k, k, 20.0 - k, 70.0 - k, "a"});
    for (int k = 6; k <= 9; ++k) rows.push_back({k, k - 5, 20.0 - k, 70.0 - k, "b"});
    return rows;
}

TEST_F(RankingControllerTest, GroupsAreTitledSectionsWithColumnTitlesOnlyFirstAndFootersOfTheLastRowsColour) {
    storeRanking(1, CompetitionType::groups, rankingControllerGroups(), {});
    makeRankingCurrent(1);
    showRanking();
    auto tv = table();
    ASSERT_EQ(tv->numberOfSections(), 2);
    EXPECT_EQ(tv->numberOfRows(0), 5);
    EXPECT_EQ(tv->numberOfRows(1), 4);
    // The first header is taller because it also carries the column titles; the second has the
    // group's title alone.
    EXPECT_EQ(ranking->heightForHeader(*tv, 0), 60);
    EXPECT_EQ(ranking->heightForHeader(*tv, 1), 28);
    auto first = std::dynamic_pointer_cast<GroupExtendedRankingHeaderView>(tv->headerView(0));
    auto second = std::dynamic_pointer_cast<GroupExtendedRankingHeaderView>(tv->headerView(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(labelText(first->groupLabel), "Gruppo A");
    EXPECT_EQ(labelText(second->groupLabel), "Gruppo B");
    EXPECT_FALSE(first->labelsView.lock()->isHidden());
    EXPECT_TRUE(second->labelsView.lock()->isHidden());

    auto footer5 = std::dynamic_pointer_cast<RankingFooterView>(tv->footerView(0));
    auto footer4 = std::dynamic_pointer_cast<RankingFooterView>(tv->footerView(1));
    ASSERT_TRUE(footer5 && footer4);
    // Rows alternate white and grey from a white first row. The fifth row of group A is therefore
    // white and the fourth of group B grey, and each footer has to continue the colour above it or
    // the card would show a seam.
    EXPECT_EQ(footer5->roundedView.lock()->backgroundColor(), ui::Color::white());
    EXPECT_EQ(footer4->roundedView.lock()->backgroundColor(), ui::Color::hex(0xF5F7FA));
    EXPECT_EQ(ranking->heightForFooter(*tv, 0), 10);

    // Section 1, row 3 is team 9, whose position is 9 - 5 = 4: the label shows the place in the
    // group, not in the whole list.
    auto cell = std::dynamic_pointer_cast<RankingExtendedCell>(tv->cellForRow({1, 3}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rowBackgroundView.lock()->backgroundColor(), ui::Color::hex(0xF5F7FA)) << "the last of four rows";
    EXPECT_EQ(labelText(cell->positionLabel), "4");
    auto firstRow = std::dynamic_pointer_cast<RankingBaseCell>(tv->cellForRow({0, 0}));
    ASSERT_TRUE(firstRow);
    EXPECT_EQ(firstRow->rowBackgroundView.lock()->backgroundColor(), ui::Color::white());

    // Compact: group-base headers, base rows.
    UIDriver ui(window);
    // The panel starts collapsed, so it has to be opened before the switch can be reached.
    ASSERT_TRUE(ui.tap("RankingController.viewSettingsButton"));
    settle();
    ASSERT_TRUE(ui.tap("RankingController.compactViewSwitch"));
    settle();
    // Header and cell are asked for again, since the pointers taken above belong to the full view.
    EXPECT_TRUE(std::dynamic_pointer_cast<GroupBaseRankingHeaderView>(tv->headerView(0)));
    EXPECT_EQ(tv->cellForRow({0, 0})->className(), "RankingBaseCell");
}

// One screen stays up for the whole test while the current competition changes beneath it, so this
// covers the panel's update on a change as well as its first state.
TEST_F(RankingControllerTest, ThePanelOffersTheRangeRowOnlyWhereTheFormatHasNoCompactMode) {
    storeRanking(1, CompetitionType::oneVersusAll, {{1, 1, 0, 70}, {2, 2, 0, 60}}, {});
    storeRanking(2, CompetitionType::calendar, {{1, 1, 3, 70}, {2, 2, 0, 60}}, {});
    storeRanking(3, CompetitionType::directClash, {{1, 1, 3, 70}}, {});
    makeRankingCurrent(1);
    showRanking();
    UIDriver ui(window);
    EXPECT_FALSE(hidden(ranking->viewSettingsHeader));
    EXPECT_TRUE(hidden(ranking->viewSettingsRange)) << "collapsed at first";
    EXPECT_TRUE(hidden(ranking->viewSettingsCompactSwitch));
    ASSERT_TRUE(ui.tap("RankingController.viewSettingsButton"));
    settle();
    EXPECT_FALSE(hidden(ranking->viewSettingsRange));
    EXPECT_TRUE(hidden(ranking->viewSettingsCompactSwitch));
    // Both the hidden flag and the alpha are checked: a row that is not hidden but still
    // transparent would pass on the flag alone.
    EXPECT_EQ(ranking->viewSettingsRange.lock()->alpha(), 1);

    // No tap here: the panel was left open, so the change of competition alone must bring in the
    // compact switch.
    makeRankingCurrent(2);
    settle();
    EXPECT_FALSE(hidden(ranking->viewSettingsRange));
    EXPECT_FALSE(hidden(ranking->viewSettingsCompactSwitch)) << "a calendar has compact mode";
    ASSERT_TRUE(ui.tap("RankingController.viewSettingsButton"));
    settle();
    EXPECT_TRUE(hidden(ranking->viewSettingsRange));
    EXPECT_TRUE(hidden(ranking->viewSettingsCompactSwitch));
    EXPECT_EQ(ranking->viewSettingsRange.lock()->alpha(), 0);

    // Opened, then a format without compact mode: the range row stays.
    ASSERT_TRUE(ui.tap("RankingController.viewSettingsButton"));
    // There is no settle between the tap and this change, so the new format arrives before the
    // test has given the opening any time to finish. The range row must still end up shown and the
    // compact switch hidden.
    makeRankingCurrent(1);
    settle();
    EXPECT_FALSE(hidden(ranking->viewSettingsRange));
    EXPECT_TRUE(hidden(ranking->viewSettingsCompactSwitch));

    // A direct clash: no panel, its message instead of the table.
    makeRankingCurrent(3);
    settle();
    EXPECT_TRUE(hidden(ranking->viewSettingsHeader));
    auto empty = ranking->emptyView.lock();
    EXPECT_FALSE(empty->isHidden());
    EXPECT_TRUE(table()->isHidden());
    EXPECT_EQ(labelText(empty->label), localizedString("direct_clash_competition_ranking_alert"));
    // The message reads between the competition's title and the screen's foot.
    const auto message = empty->label.lock();
    // The label, the title and the screen's view each have their own coordinates, so all edges are
    // converted to the window's before they are compared.
    const auto top = message->convertToWindow({0, 0});
    const auto foot = message->convertToWindow({0, message->bounds().height()});
    const auto title = ranking->competitionLabel.lock();
    // A label without height could satisfy both bounds below while showing nothing.
    EXPECT_GT(message->bounds().height(), 0);
    EXPECT_GE(top.y, title->convertToWindow({0, title->bounds().height()}).y);
    EXPECT_LE(foot.y, ranking->view()->convertToWindow({0, ranking->view()->bounds().height()}).y);
}

// Team 1 leads the stored ranking, but day 1 alone was won by team 2, 70 to 60. The stored totals
// 900 and 800 are not the sums of the three days, which are 215 and 181, so a figure read from the
// table tells whether it was stored or recomputed.
TEST_F(RankingControllerTest, TheSliderRecomputesAndAHeaderTapSorts) {
    storeTeam(1, "Alfa");
    storeTeam(2, "Beta");
    storeRanking(
        1, CompetitionType::calendar, {{1, 1, 6, 900}, {2, 2, 3, 800}},
        {{1, true, {rankingWin(2, 1, 70, 60)}}, {2, true, {rankingWin(1, 2, 75, 61)}}, {3, true, {rankingWin(1, 2, 80, 50)}}});
    // The second argument is the user's team, here Beta, whose row is checked for its mark and
    // colour further down.
    makeRankingCurrent(1, 2);
    showRanking();
    auto slider = ranking->dayRangeSlider.lock();
    ASSERT_TRUE(slider);
    // The bounds come from the three stored days, and the upper handle starts on the last of them.
    EXPECT_EQ(slider->minValue(), 1);
    EXPECT_EQ(slider->maxValue(), 3);
    EXPECT_EQ(slider->selectedMaxValue(), 3);
    EXPECT_EQ(names(0), (std::vector<std::string>{"Alfa", "Beta"}));

    // A drag must be refused while the slider is out of sight; the same handle is moved by touch
    // once the panel is open.
    EXPECT_FALSE(slider->drag(ui::RangeSliderHandle::upper, 1)) << "the panel is collapsed";
    UIDriver ui(window);
    ASSERT_TRUE(ui.tap("RankingController.viewSettingsButton"));
    settle();
    // A finger on the upper handle, moved to where day 1 is drawn.
    window->layoutIfNeeded();
    // The slider itself says where it draws a day, so the touch points hold at any width.
    const ui::Rect all{0, 0, slider->bounds().width(), slider->bounds().height()};
    const auto grip = slider->convertToWindow({slider->handleCentreX(all, 3), slider->lineY(all)});
    const auto dayOne = slider->convertToWindow({slider->handleCentreX(all, 1), slider->lineY(all)});
    // The finger ends 30 points left of day 1 and 5 below the line. The handle must stop at 1,
    // where the lower one stands, and must keep following a finger that has left the line.
    ui::TouchInput(window).stroke(grip, {dayOne.x - 30, dayOne.y + 5}, {});
    EXPECT_EQ(slider->selectedMaxValue(), 1) << "stopped at the lower handle";
    EXPECT_FALSE(slider->draggedHandle()) << "the lift ends the touches";
    settle();
    EXPECT_EQ(names(0), (std::vector<std::string>{"Beta", "Alfa"})) << "day 1 alone: Beta won";
    auto beta = std::dynamic_pointer_cast<RankingBaseCell>(table()->cellForRow({0, 0}));
    // Beta's own score on day 1, not the stored 800.
    EXPECT_EQ(labelText(beta->totalPointsLabel), "70");
    EXPECT_FALSE(beta->teamIndicator.lock()->isHidden()) << "the user's team";
    EXPECT_EQ(beta->nameLabel.lock()->textColor, ui::Color::hex(0x2E6BE6));

    // The total column ascending, from the header.
    auto header = std::dynamic_pointer_cast<BaseRankingHeaderView>(table()->headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(ranking->heightForHeader(*table(), 0), 40);
    // The first tap on a column sorts it ascending. With day 1 alone Alfa has 60 and Beta 70, so
    // the order turns round.
    ASSERT_TRUE(header->totalPointsButton.lock()->tap());
    settle();
    EXPECT_EQ(names(0), (std::vector<std::string>{"Alfa", "Beta"})) << "60 before 70";
    // The header shown now points its arrow up on the sorted column, and
    // draws it, in a column as narrow as the played games' too.
    header = std::dynamic_pointer_cast<BaseRankingHeaderView>(table()->headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->totalPointsButton.lock()->currentState, SortButton::SortingState::ascending);
    // Both teams have played one game in this range, so this sort proves nothing about the rows;
    // what matters is the state and the arrow of the button.
    ASSERT_TRUE(header->playedGamesButton.lock()->tap());
    settle();
    header = std::dynamic_pointer_cast<BaseRankingHeaderView>(table()->headerView(0));
    ASSERT_TRUE(header);
    auto total = header->playedGamesButton.lock();
    EXPECT_EQ(total->currentState, SortButton::SortingState::ascending);
    ASSERT_NE(total->currentImage(), nullptr);
    // Drawn, the arrow adds ink to the column's title (counted at the screen's
    // scale, with the pictures the program draws).
    installImageCatalogue();
    // The button took its picture before the catalogue was installed, so the arrow is looked up
    // and set again to get the drawn one.
    total->setImage(ui::Image::named("sort_arrow_ascending"), ui::controlStateNormal);
    // Renders the window and counts the dark pixels within the button's rectangle. A pixel counts
    // when its three channels average below 160: 100, 100, 100 counts, white does not. Points
    // become pixels by the scale, so a button from x 10.5 to 30.5 covers pixels 31 to 90.
    auto ink = [&] {
        window->layoutIfNeeded();
        constexpr int scale = 3;
        const auto picture = ui::renderWindow(*window, ui::Screen::main().bounds().size, scale);
        const auto origin = total->convertToWindow({0, 0});
        int dark = 0;
        for (int y = static_cast<int>(origin.y * scale); y < static_cast<int>((origin.y + total->bounds().height()) * scale); ++y)
            for (int x = static_cast<int>(origin.x * scale); x < static_cast<int>((origin.x + total->bounds().width()) * scale);
                 ++x) {
                const auto* px = const_cast<ui::Bitmap&>(picture).at(x, y);
                if (px[0] + px[1] + px[2] < 3 * 160) ++dark;
            }
        return dark;
    };
    // Measured while the arrow is set; the second count follows once it has been removed. The
    // frames below are also read before the removal, which may move the title.
    const int withArrow = ink();
    // Beside its title, not over it.
    const auto arrow = total->imageView()->frame();
    const auto title = total->titleLabel()->frame();
    // Either order is accepted, arrow before title or after it, as long as the two do not overlap.
    EXPECT_TRUE(arrow.maxX() <= title.minX() || title.maxX() <= arrow.minX()) << "the arrow covers the title";
    total->setImage(nullptr, ui::controlStateNormal);
    // The margin of 40 pixels is about 4.4 square points at scale 3, so a few pixels that differ
    // because the title moved do not pass for an arrow.
    EXPECT_GT(withArrow, ink() + 40) << "the arrow is not to be seen";
}

// Reads a row as a person does: the figure under each of the header's shown
// titles ("(none)" for a title over an empty column).
std::map<std::string, std::string> rankingControllerFiguresByTitle(const BaseRankingHeaderView& header,
                                                                   const ui::TableViewCell& cell) {
    // Matches by geometry instead of by property: a figure belongs to a title when the middle of
    // the title's button lies within the label's width. A value written into the wrong label, or a
    // column that is out of line, therefore shows up as a wrong entry.
    std::map<std::string, std::string> out;
    for (const auto& weak : *header.sortButtons) {
        auto button = weak.lock();
        if (!button || button->isHidden()) continue;
        // Entered before the search, so a title with no label beneath it stays in the result
        // instead of vanishing.
        out[button->currentTitle().value_or("?")] = "(none)";
        const auto middle = button->convertToWindow({button->bounds().size.width / 2, 0}).x;
        // Looks only at labels placed directly in the cell's content view; one nested in another
        // view would not be found.
        for (const auto& view : cell.contentView()->subviews()) {
            auto label = std::dynamic_pointer_cast<ui::Label>(view);
            if (!label || label->isHidden()) continue;
            const auto left = label->convertToWindow({0, 0}).x;
            // The left edge counts and the right one does not, so where two labels meet at 140, a
            // middle of 140 belongs to the second alone.
            if (left <= middle && middle < left + label->bounds().size.width)
                out[button->currentTitle().value_or("?")] = label->text().value_or("");
        }
    }
    return out;
}

TEST_F(RankingControllerTest, EveryFigureStandsUnderItsColumnsTitle) {
    storeTeam(1, "Alfa");
    // The figures agree with each other: 11 wins and 8 draws make 3 * 11 + 8 = 41 points, and 11 +
    // 8 + 0 = 19 games. They all differ, so two swapped columns cannot go unnoticed.
    RankingRow row{1, 1, 41, 1327, "-", 0, 0, 19};
    row.v = 11, row.n = 8, row.pr = 0, row.gf = 25, row.gs = 9;
    storeRanking(1, CompetitionType::calendar, {row}, {});
    makeRankingCurrent(1);
    showRanking();
    auto header = std::dynamic_pointer_cast<BaseRankingHeaderView>(table()->headerView(0));
    auto cell = table()->cellForRow({0, 0});
    ASSERT_TRUE(header && cell);
    using Figures = std::map<std::string, std::string>;
    // The whole map is compared, so a missing or an additional title fails as well as a wrong
    // figure.
    EXPECT_EQ(
        rankingControllerFiguresByTitle(*header, *cell),
        (Figures{{"G", "19"}, {"V", "11"}, {"N", "8"}, {"P", "0"}, {"GF", "25"}, {"GS", "9"}, {"Pt", "41"}, {"PtT", "1327"}}));

    // Compact rows keep the played games and both points under their titles,
    // and the header titles nothing else.
    UIDriver ui(window);
    ASSERT_TRUE(ui.tap("RankingController.viewSettingsButton"));
    settle();
    ASSERT_TRUE(ui.tap("RankingController.compactViewSwitch"));
    settle();
    header = std::dynamic_pointer_cast<BaseRankingHeaderView>(table()->headerView(0));
    cell = table()->cellForRow({0, 0});
    ASSERT_TRUE(header && cell);
    ASSERT_EQ(cell->className(), "RankingBaseCell");
    // Hidden buttons are skipped by the helper, so the five titles that compact mode drops must be
    // hidden, not merely left without a figure.
    EXPECT_EQ(rankingControllerFiguresByTitle(*header, *cell), (Figures{{"G", "19"}, {"Pt", "41"}, {"PtT", "1327"}}));
}

// At a phone's and at a tablet's width the figures stay under their titles
// at the card's trailing edge, a total such as 1252.5 shows whole and a long
// team name has the rest of the row.
TEST_F(RankingControllerTest, TheColumnsFollowTheTablesWidthWithTotalsWholeAndNamesInTheRest) {
    // The screen is shared by the whole test program, so its bounds are kept here and put back at
    // the end.
    const auto screenBounds = ui::Screen::main().bounds();
    storeTeam(1, "Atletico Bar Sport");
    RankingRow row{1, 1, 28, 1252.5, "-", 0, 0, 19};
    row.v = 8, row.n = 4, row.pr = 7, row.gf = 12, row.gs = 14;
    storeRanking(1, CompetitionType::calendar, {row}, {});
    makeRankingCurrent(1);
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        // Screen and window take the new size before the controller is built, so each pass lays
        // out a fresh screen at its own width.
        ui::Screen::main().setBounds({0, 0, size.width, size.height});
        window->setFrame({0, 0, size.width, size.height});
        showRanking();
        auto header = std::dynamic_pointer_cast<BaseRankingHeaderView>(table()->headerView(0));
        auto cell = std::dynamic_pointer_cast<RankingBaseCell>(table()->cellForRow({0, 0}));
        ASSERT_TRUE(header && cell);
        // Frames are valid only after layout, and the helper below reads positions, so header and
        // cell are laid out first.
        header->layoutIfNeeded();
        cell->layoutIfNeeded();
        using Figures = std::map<std::string, std::string>;
        EXPECT_EQ(
            rankingControllerFiguresByTitle(*header, *cell),
            (Figures{
                {"G", "19"}, {"V", "8"}, {"N", "4"}, {"P", "7"}, {"GF", "12"}, {"GS", "14"}, {"Pt", "28"}, {"PtT", "1252.5"}}));
        const double width = table()->bounds().width();
        const auto card = cell->rowBackgroundView.lock()->frame();
        // The card keeps 8 points free on both sides: in a table 390 wide it runs from 8 to 382
        // and is 374 wide. Header and footer must have the same width for the three to read as one
        // card.
        EXPECT_DOUBLE_EQ(card.minX(), 8);
        EXPECT_DOUBLE_EQ(card.maxX(), width - 8);
        EXPECT_DOUBLE_EQ(header->containerView.lock()->frame().width(), card.width()) << "the header's card is the rows'";
        auto footer = std::dynamic_pointer_cast<RankingFooterView>(table()->footerView(0));
        ASSERT_TRUE(footer);
        footer->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(footer->roundedView.lock()->frame().width(), card.width()) << "and the footer's";
        const auto total = cell->totalPointsLabel.lock();
        // A label at least as wide as its natural width neither shrinks its text nor cuts it.
        EXPECT_LE(total->intrinsicContentSize().width, total->frame().width()) << "1252.5 at its full size";
        EXPECT_LE(total->frame().maxX(), card.maxX());
        const auto name = cell->nameLabel.lock();
        // The name may shrink as far as its minimum scale: with a factor of 0.5, a name 200 wide
        // would still fit whole in 100.
        EXPECT_LE(name->intrinsicContentSize().width * name->minimumScaleFactor, name->frame().width()) << "the name whole";
        EXPECT_LE(name->frame().maxX(), cell->playedGamesLabel.lock()->frame().minX());
        // True for the 820 pass alone. There the name must fit without shrinking, and the spare
        // width must go to it rather than spread between the columns.
        if (size.width > 600) {
            EXPECT_GE(name->frame().width(), name->intrinsicContentSize().width) << "the tablet's row has room";
            EXPECT_GT(cell->playedGamesLabel.lock()->frame().minX(), width / 3) << "the name column has the rest";
            EXPECT_NEAR(total->frame().maxX(), card.maxX() - 4, 0.5) << "the total at the card's trailing edge";
        }
        // Takes this pass's screen off the window before the next size is set, so the old one is
        // not laid out at the new width.
        window->setRootViewController(nullptr);
        settle();
    }
    ui::Screen::main().setBounds(screenBounds);
    window->setFrame(screenBounds);
}

// Team 2 has a row in the ranking but no stored team. Its tap is still accepted by the table, and
// the stack must stay as it was; it is tried first, while the ranking is on top.
TEST_F(RankingControllerTest, ARowTapPushesOnlyAStoredTeamsDetail) {
    storeTeam(1, "Alfa");
    storeRanking(1, CompetitionType::calendar, {{1, 1, 6, 900}, {2, 2, 3, 800}}, {});
    makeRankingCurrent(1);
    showRanking();
    ASSERT_TRUE(table()->tapRow({0, 1}));
    settle();
    EXPECT_EQ(navigation->topViewController(), ranking) << "team 2 is not stored";
    ASSERT_TRUE(table()->tapRow({0, 0}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamDetailController>(navigation->topViewController()));
}

TEST_F(RankingControllerTest, NoStoredCompetitionShowsThePlaceholderAndTheMessage) {
    storeRanking(2, CompetitionType::calendar, {}, {});
    makeRankingCurrent(2);
    // This competition is made current without being written to the database, so the screen knows
    // an id for which nothing is stored.
    auto orphan = std::make_shared<RLM_Competizioni>();
    orphan->id = 9;
    orphan->id_lega = 12;
    LeagueInfo::shared().switchCompetition(*orphan);
    showRanking();
    auto tv = table();
    // The table keeps one section without rows. Its header has a height of 1 but no view, so code
    // that asks for the header view has to accept null here.
    ASSERT_EQ(tv->numberOfSections(), 1);
    EXPECT_EQ(tv->numberOfRows(0), 0);
    EXPECT_EQ(ranking->heightForHeader(*tv, 0), 1);
    EXPECT_EQ(ranking->heightForFooter(*tv, 0), 0);
    EXPECT_FALSE(tv->headerView(0));
    EXPECT_FALSE(ranking->emptyView.lock()->isHidden());
}

} // namespace
