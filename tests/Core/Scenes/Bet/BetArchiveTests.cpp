// The archived matchdays: a page's winners and coupon rows with their
// colours, and the archive screen's pages, titles and banner room.
#include <gtest/gtest.h>

#include "BetTestSupport.hpp"
#include "Core/Scenes/Bet/BetArchiveCells.hpp"
#include "Core/Scenes/Bet/BetArchiveController.hpp"
#include "Core/Scenes/Bet/BetArchivePage.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Shared/Views/CarouselSwitchCell.hpp"
#include "Core/Scenes/Shared/Views/CarouselView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/NavigationBar.hpp"

namespace drovo::test {
namespace {

class BetArchiveTest : public BetTest {
protected:
    void SetUp() override {
        BetTest::SetUp();
        storeCompetition();
        for (auto [id, name] : std::vector<std::pair<std::int64_t, std::string>>{
                 {1, "Aquile"}, {2, "Bisonti"}, {3, "Cobra"}, {4, "Delfini"}, {5, "Elefanti"}, {9, "Ippogrifi"}})
            storeTeam(id, name);
        // League day 7: match 20 "1", a resting match between, match 22 "2".
        storeCalendar({{7, 9, {{22, 3, 4, "2"}, {21, 5, -1, ""}, {20, 1, 2, "1"}}}});
    }

    // Builds a played coupon in memory, for the user's team, without touching the database. The
    // column holds one sign per match, and calculated is 1 once the results count, 0 before; the
    // winners go in separately because they belong to the day and not to the coupon.
    static std::shared_ptr<BetDay> day(std::int64_t number, const std::string& column, std::int64_t calculated,
                                       std::vector<BetWinner> winners = {}) {
        BetArchiveElement bet;
        bet.teamIdentifier = userTeam;
        bet.day = number;
        bet.column = column;
        bet.isCalculated = calculated;
        auto made = std::make_shared<BetDay>(number, bet);
        made->winners = std::move(winners);
        return made;
    }

    std::shared_ptr<BetArchivePage> makePage() {
        // A page is as large as the carousel that holds it.
        auto page = std::make_shared<BetArchivePage>(home->view()->bounds());
        home->view()->addSubview(page);
        return page;
    }

    // Gives "none" when the header is absent or of another class, so a wrong table fails the
    // comparison of texts and does not crash the test.
    static std::string headerText(ui::TableView& table, int section) {
        auto header = std::dynamic_pointer_cast<BetHeaderView>(table.headerView(section));
        return header ? labelText(header->headerLabel) : "none";
    }

    struct PlayedRow {
        std::string left, right, final, played;
        ui::Color colour;
    };
    static PlayedRow playedRow(ui::TableView& table, int section, int row) {
        auto cell = std::dynamic_pointer_cast<BetPlayedTeamCell>(table.cellForRow({section, row}));
        // Without a fitting cell the row is all empty texts, which differ from the signs and team
        // names the tests expect.
        if (!cell) return {};
        return {labelText(cell->leftTeamLabel), labelText(cell->rightTeamLabel), labelText(cell->finalValueLabel),
                labelText(cell->playedValueLabel),
                cell->playedValueContainerView.lock()->backgroundColor().value_or(ui::Color())};
    }
};

TEST_F(BetArchiveTest, ACalculatedCouponShowsEachResultBesideThePlayedSign) {
    auto page = makePage();
    // The second argument shows or hides the status strip, the third is the room kept at the
    // bottom of the table.
    page->configure(day(7, "1X", 1), false, 0);
    auto table = page->tableView.lock();
    ASSERT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(headerText(*table, 0), "La tua schedina");
    // The resting match is left out: the second sign belongs to match 22.
    ASSERT_EQ(table->numberOfRows(0), 2);
    // Match 20 is listed last in SetUp and still comes first here. So the column 1X gives its 1 to
    // match 20 and its X to match 22.
    auto first = playedRow(*table, 0, 0);
    EXPECT_EQ(first.left, "Aquile");
    EXPECT_EQ(first.right, "Bisonti");
    EXPECT_EQ(first.final, "1");
    EXPECT_EQ(first.played, "1");
    EXPECT_EQ(first.colour, rgb(61, 179, 158));
    auto second = playedRow(*table, 0, 1);
    EXPECT_EQ(second.left, "Cobra");
    EXPECT_EQ(second.final, "2");
    EXPECT_EQ(second.played, "X");
    // X was played and 2 came out, a miss; the row above has 1 on both sides and the other colour.
    EXPECT_EQ(second.colour, rgb(225, 88, 77));
    EXPECT_TRUE(page->statusView.lock()->isHidden());
}

TEST_F(BetArchiveTest, AnUncalculatedOrUnreadableSignIsGrey) {
    auto page = makePage();
    page->configure(day(7, "1X", 0), true, 0);
    auto table = page->tableView.lock();
    for (int row = 0; row < 2; ++row) {
        auto shown = playedRow(*table, 0, row);
        // Both matches have a stored result, 1 and 2, yet a dash is shown while the day is not
        // calculated. The played sign stays readable, as row 1 shows with its X.
        EXPECT_EQ(shown.final, "-");
        EXPECT_EQ(shown.colour, rgb(189, 204, 212));
    }
    EXPECT_EQ(playedRow(*table, 0, 1).played, "X");
    EXPECT_FALSE(page->statusView.lock()->isHidden());
    EXPECT_EQ(labelText(page->statusLabel), "In attesa del calcolo della giornata");
    EXPECT_EQ(page->statusView.lock()->backgroundColor(), rgb(188, 210, 238));

    // "1Z" reads first, none; a column shorter than the matches leaves "-" too.
    for (const std::string& column : {std::string("1Z"), std::string("1")}) {
        SCOPED_TRACE(column);
        page->configure(day(7, column, 1), false, 0);
        ASSERT_EQ(table->numberOfRows(0), 2);
        // The first sign is judged on its own, 1 against 1, whatever becomes of the second.
        EXPECT_EQ(playedRow(*table, 0, 0).colour, rgb(61, 179, 158));
        auto unread = playedRow(*table, 0, 1);
        EXPECT_EQ(unread.played, "-");
        EXPECT_EQ(unread.final, "2");
        EXPECT_EQ(unread.colour, rgb(189, 204, 212));
    }
    // A longer column is cut to the matches.
    page->configure(day(7, "1X2X", 1), false, 0);
    // Four signs against two matches: the 2 and X at the end have no match and get no row.
    EXPECT_EQ(table->numberOfRows(0), 2);
}

TEST_F(BetArchiveTest, WinnersComeFirstUnderTheirOwnHeader) {
    auto page = makePage();
    auto table = page->tableView.lock();
    // Nothing before the first configuration.
    EXPECT_EQ(table->numberOfSections(), 0);
    // Three winners and a coupon give two sections, with the coupon moved from section 0 to 1. The
    // 40 comes back as the table's bottom inset.
    page->configure(day(7, "12", 1, {{userTeam, 25}, {9, 25}, {77, 5}}), false, 40);
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(headerText(*table, 0), "Vincitori");
    EXPECT_EQ(headerText(*table, 1), "La tua schedina");
    ASSERT_EQ(table->numberOfRows(0), 3);
    std::vector<std::pair<std::string, std::string>> winners;
    for (int row = 0; row < 3; ++row) {
        auto cell = std::dynamic_pointer_cast<BetWinnerTeamCell>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        winners.emplace_back(labelText(cell->teamLabel), labelText(cell->winnedLabel));
    }
    // Team 77 is not stored: no name.
    EXPECT_EQ(winners, (std::vector<std::pair<std::string, std::string>>{{"Elefanti", "25"}, {"Ippogrifi", "25"}, {"", "5"}}));
    EXPECT_EQ(table->numberOfRows(1), 2);
    EXPECT_EQ(table->contentInset.bottom, 40);
}

TEST_F(BetArchiveTest, TheArchiveScreenShowsEveryDayTitledByItsNumber) {
    storeCalendar({{2, 4, {{1, 1, 2, "1"}}}, {5, 7, {{1, 1, 2, "X"}}}, {7, 9, {{1, 1, 2, "2"}}}});
    auto archive = std::make_shared<BetArchiveController>();
    // Filled before the push, so the screen has its three days when it is built. Each has one
    // match in the calendar and a column of one sign.
    archive->dataModel = {day(2, "1", 1), day(5, "1", 1), day(7, "2", 0)};
    navigation->pushViewController(archive, false);
    settle();
    window->layoutIfNeeded(); // laid out as the screen is drawn
    EXPECT_EQ(archive->screenName(), std::optional<std::string>("lumbretta_archive"));
    auto carousel = archive->carouselView.lock();
    ASSERT_TRUE(carousel);
    auto titles = carousel->switchCollectionView();
    ASSERT_EQ(titles->numberOfItems(0), 3);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        auto cell = std::dynamic_pointer_cast<CarouselSwitchCell>(titles->cellForItem({0, i}));
        ASSERT_TRUE(cell);
        shown.push_back(labelText(cell->titleLabel));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2ª DI LEGA", "5ª DI LEGA", "7ª DI LEGA"}));
    // The controller gives the title with a small "di"; the capitals read from the switch cells
    // above are added on the way to the label. Item 2 is the third day, number 7.
    EXPECT_EQ(archive->carouselControllerTitleForPage(*carousel, {0, 2}), "7ª di LEGA");
    auto page = std::dynamic_pointer_cast<BetArchivePage>(carousel->dataCollectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(page);
    // The page shows the very object of the list, not a day built again from it.
    EXPECT_EQ(page->model, archive->dataModel[0]);
    EXPECT_TRUE(page->statusView.lock()->isHidden());
    // Swiping to the last page shows day 7.
    carousel->dataCollectionView()->drag({carousel->dataCollectionView()->frame().size.width * 2, 0});
    settle();
    // A drag of two page widths from page 0 ends on index 2.
    EXPECT_EQ(carousel->currentIndex(), 2);
    auto last = std::dynamic_pointer_cast<BetArchivePage>(carousel->dataCollectionView()->cellForItem({0, 2}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->model->day, 7);
    // The title bar names the league and the archive; the back button pops.
    EXPECT_TRUE(titleShows(*archive, "Lega 12"));
    EXPECT_TRUE(titleShows(*archive, "Archivio schedine"));
    EXPECT_TRUE(archive->navigationItem().rightBarButtonItems.empty());
    // Its back button pops it, and it goes.
    std::shared_ptr<ui::View> back;
    for (const auto& item : archive->navigationItem().leftBarButtonItems)
        if (item->customView && item->customView->accessibilityIdentifier == "navigation.back") back = item->customView;
    ASSERT_TRUE(back);
    ASSERT_TRUE(UIDriver(back).tap("navigation.back"));
    settle();
    EXPECT_EQ(navigation->topViewController(), home);
    // A weak pointer does not keep the screen. The test lets go of its pages and of the screen
    // itself, but carousel, titles and back are still held, so expiry also shows that those views
    // do not own their controller.
    std::weak_ptr<BetArchiveController> gone = archive;
    page.reset();
    last.reset();
    archive.reset();
    settle();
    EXPECT_TRUE(gone.expired());
}

TEST_F(BetArchiveTest, TheBannerHeightIsKeptWithTheBottomSafeArea) {
    auto archive = std::make_shared<BetArchiveController>();
    archive->dataModel = {day(7, "1X", 1)};
    navigation->pushViewController(archive, false);
    settle();
    archive->adsBannerViewWithHeightDidChangeTo(50);
    // With a bottom safe area of, say, 34, a banner of 50 gives 84. Height 0 gives 0 and not 34,
    // so the safe area counts only while there is a banner.
    EXPECT_EQ(archive->currentOffset, 50 + archive->view()->safeAreaInsets().bottom);
    archive->adsBannerViewWithHeightDidChangeTo(0);
    EXPECT_EQ(archive->currentOffset, 0);
    EXPECT_EQ(archive->carouselView.lock()->dataCollectionView()->contentOffset().x, 0);
}

} // namespace
} // namespace drovo::test
