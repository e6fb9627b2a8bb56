// The top-team screen over the loopback server: the decoded answer in the
// header and rows, the event icons, a failed answer and the team picker.
#include <gtest/gtest.h>

#include "Core/Scenes/Players/Statistics/StatisticsCoding.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsTopTeamController.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "StatisticsTestSupport.hpp"

namespace drovo::test {
namespace {

// Checks the top-team screen from request to drawn row, then its row layout and event expansion on
// their own. The first test stores the league's teams and sets the answer before it pushes the
// controller, because the request goes out as the screen opens; it then swaps the answer and picks
// another team. The second builds a cell without a table and measures its labels. The third calls
// the expansion function directly, with no screen or server answer.
const char* const statisticsTopTeamPath = "v1_Statistiche/TopTeam";
// The figures are picked so that formatting shows: the formation has no dashes, the total has
// seven digits, and seq holds a zero between two counts.
const char* const statisticsTopTeamAnswer =
    R"({"m":"3412","tot":1234567,"team":[{"r":"A","nome":"Rossi","voto":6,"fv":7.5,"tot_B":3,"tot_M":-0.5,"sq":"Verona","id_c":10,"seq":[1,0,2]}]})";

class StatisticsTopTeamScreenTest : public StatisticsTest {
protected:
    // Gives one name per item of the strip. A missing cell, an image view that is gone, an empty
    // image or a hidden view all give "none", so a blank icon shows up in the comparison instead
    // of shortening the list.
    static std::vector<std::string> icons(StatisticsTopTeamCell& cell) {
        std::vector<std::string> names;
        auto& strip = *cell.collectionView;
        for (int i = 0; i < strip.numberOfItems(0); ++i) {
            auto item = std::dynamic_pointer_cast<MatchDetailPlayerImagesCollectionCell>(strip.cellForItem({0, i}));
            auto image = item ? item->eventImageView.lock() : nullptr;
            names.push_back(image && image->image && !image->isHidden() ? image->image->name() : "none");
        }
        return names;
    }
};

TEST_F(StatisticsTopTeamScreenTest, ShowsTheFormationTotalRowsAndEventIcons) {
    storeLeague({{userTeam, "Elefanti"}, {8, "Aquile"}, {9, "Bisonti"}});
    answer(statisticsTopTeamPath, envelope(statisticsTopTeamAnswer));
    auto screen = push(std::make_shared<StatisticsTopTeamController>());
    ASSERT_EQ(requestsTo(statisticsTopTeamPath).size(), 1u);
    EXPECT_EQ(requestsTo(statisticsTopTeamPath).front().query, "id_squadra=5");
    EXPECT_EQ(screen->screenName(), "league_stats_top_team");
    EXPECT_EQ(text(screen->formationLabel), "3-4-1-2");
    // Six significant digits are kept, so 1234567 turns into 1.23457e+06.
    EXPECT_EQ(text(screen->totalTopTeamLabel), "1.23457e+06");
    ASSERT_EQ(screen->tableView->numberOfRows(0), 1);
    auto row = std::dynamic_pointer_cast<StatisticsTopTeamCell>(screen->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->teamLabel), "VERONA");
    EXPECT_EQ(
        text(row->gradeLabel) + " " + text(row->fantasyGradeLabel) + " " + text(row->bonusLabel) + " " + text(row->malusLabel),
        "6.0 7.5 3.0 -0.5");
    // The counts [1,0,2] read by position: one icon of the first kind, none of the second, two of
    // the third.
    EXPECT_EQ(icons(*row), (std::vector<std::string>{"Ammonito", "GolFatto", "GolFatto"}));
    EXPECT_EQ(screen->tableView->alpha(), 1);

    // A role that is no role fails the answer: the rows stay.
    answer(
        statisticsTopTeamPath,
        envelope(
            R"({"m":"343","tot":1,"team":[{"r":"X","nome":"A","voto":6,"fv":6,"tot_B":0,"tot_M":0,"sq":"B","id_c":1,"seq":[]}]})"));
    // The failing answer is already in place here, because picking a team sends the next request.
    ASSERT_TRUE(UIDriver(screen).tap("StatisticsTopTeamController.changeTeam"));
    auto picker = openedPicker();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->dataModel.size(), 3u);
    EXPECT_EQ(picker->dataModel[0]->title(), "Aquile");
    picker->tableView.lock()->tapRow({0, 0});
    waitUntilIdle(2);
    // The picked title is Aquile, stored with id 8, so the query has to carry 8 and no longer the
    // user's own 5.
    EXPECT_EQ(requestsTo(statisticsTopTeamPath).back().query, "id_squadra=8");
    // The team's name changes although its answer failed, while the formation and the row stay
    // those of the first answer.
    EXPECT_EQ(text(screen->teamLabel), "Aquile");
    EXPECT_NE(toastText(), "");
    EXPECT_EQ(text(screen->formationLabel), "3-4-1-2");
    EXPECT_EQ(screen->tableView->numberOfRows(0), 1);
}

// A row at a phone's and a tablet's width: the four figures in columns of
// their own at its end, each whole, none running into the next or the name.
TEST_F(StatisticsTopTeamScreenTest, ARowKeepsItsFiguresApartAtEitherWidth) {
    for (double width : {390.0, 820.0}) {
        SCOPED_TRACE(width);
        auto cell = std::make_shared<StatisticsTopTeamCell>();
        StatisticsTopTeamPlayer player;
        player.name = "Dragan Riccardo Maria";
        player.team = "Sarno";
        player.role = PlayerRole::A;
        player.bonus = 36;
        player.malus = -11.5;
        player.grade = 6.33;
        player.fantasyGrade = 18.25;
        cell->configure(player);
        // No table sizes this cell, so the test gives it a frame and lays it out by hand before
        // reading any label's frame.
        cell->setFrame({0, 0, width, 70});
        cell->layoutIfNeeded();
        const std::shared_ptr<ui::Label> order[] = {cell->playerNameLabel, cell->bonusLabel, cell->malusLabel, cell->gradeLabel,
                                                    cell->fantasyGradeLabel};
        // The right edge of the label before. Starting at 0 also keeps the name from beginning
        // left of the row.
        double end = 0;
        for (const auto& label : order) {
            const auto frame = label->frame();
            EXPECT_GE(frame.minX(), end) << text(label);
            // No figure is a million points wide, so the fitted size is the text's natural width;
            // half a point is allowed for rounding.
            if (label != cell->playerNameLabel) // a long name ends in an ellipsis
                EXPECT_GE(frame.width(), label->textSizeFitting(1e6).width - 0.5) << text(label) << " is cut";
            end = frame.maxX();
        }
        EXPECT_LE(end, width) << "the last figure inside the row";
        // The margin is 16 points: the last figure ends at 374 in a 390-point row and at 804 in an
        // 820-point one.
        EXPECT_NEAR(cell->fantasyGradeLabel->frame().maxX(), width - 16, 0.5) << "the figures keep to the row's end";
    }
}

TEST_F(StatisticsTopTeamScreenTest, EventCountsExpandByKindAndOutOfRangeCountsAreClamped) {
    // The position picks the kind and the value says how often it repeats, so thirteen zeros put
    // the single 1 at index 13.
    std::vector<std::int64_t> assist(13, 0);
    assist.push_back(1);
    EXPECT_EQ(statisticsTopTeamEvents(assist), (std::vector<PlayerEvent>{PlayerEvent::assist}));
    EXPECT_EQ(statisticsTopTeamEvents({0, 1}), (std::vector<PlayerEvent>{PlayerEvent::banned}));
    // Indices 15 and 16 stand for no event, so even a count of 4 there adds nothing.
    std::vector<std::int64_t> long_(17, 0);
    long_[15] = 4;
    long_[16] = 4;
    EXPECT_TRUE(statisticsTopTeamEvents(long_).empty());
    // A negative count gives no events, and a count of 1000 is cut to 99.
    EXPECT_TRUE(statisticsTopTeamEvents({-3, 0}).empty());
    EXPECT_EQ(statisticsTopTeamEvents({1000}).size(), 99u);
}

} // namespace
} // namespace drovo::test
