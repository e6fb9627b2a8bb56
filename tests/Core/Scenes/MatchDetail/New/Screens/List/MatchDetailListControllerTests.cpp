// The list tab as a person uses it: shown over a real database file and the
// loopback main host, its rows tapped on either side, an empty side and a
// ghost, the rows that flash when a player's live stamp changes, the live
// button's inset, its band over the rows and what it writes on showing.
#include <gtest/gtest.h>

#include "../MatchDetailTabScreenTestSupport.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSharedLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using ListScreenKind = MatchDetailSharedSectionType::Kind;
using ListScreenAction = MatchDetailSharedActions::Kind;
using ListScreenRow = MatchDetailListDoublePlayerCell;

// The list's sections with every home player stamped as the live file last changed him.
class StampedListSections : public MatchDetailListGetSectionsUseCases {
public:
    using MatchDetailListGetSectionsUseCases::MatchDetailListGetSectionsUseCases;
    std::vector<MatchDetailSharedSection> sections(const MatchDetailStaticModel& staticModel, MatchDetailMatchState matchState,
                                                   const MatchDetailTeamState& home, const MatchDetailTeamState& away,
                                                   bool isCompactMode,
                                                   const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
                                                   const MatchDetailSectionsBuilders& useCases) const override {
        auto stamped = home;
        for (auto& player : stamped.players) player.lastUpdated = stamp;
        return MatchDetailListGetSectionsUseCases::sections(staticModel, matchState, stamped, away, isCompactMode, actionsRelay,
                                                            useCases);
    }
    double stamp = 1;
};

class ListScreenTest : public MatchDetailTabScreenTest {
protected:
    void TearDown() override {
        screen.reset();
        MatchDetailTabScreenTest::TearDown();
    }
    void showList(bool live = false) {
        open(live);
        screen = std::make_shared<MatchDetailListController>(list);
        present(screen);
    }
    std::shared_ptr<ui::CollectionView> collection() const { return screen->collectionView.lock(); }
    std::shared_ptr<ListScreenRow> row(int item) const {
        collection()->scrollToItem({1, item}, false);
        collection()->layoutIfNeeded();
        return std::dynamic_pointer_cast<ListScreenRow>(collection()->cellForItem({1, item}));
    }
    // A person's tap on one half of a row.
    std::vector<std::int64_t> tapSide(int item, bool away) {
        auto cell = row(item);
        EXPECT_TRUE(cell);
        if (!cell) return {};
        actions.clear();
        UIDriver(cell).tapAt({away ? cell->bounds().width() * 0.75 : 60, 30});
        EXPECT_EQ(cell->lastPlayerTapped, away ? ListScreenRow::LastPlayerTapped::away : ListScreenRow::LastPlayerTapped::home);
        EXPECT_TRUE(collection()->tapItem({1, item}));
        settle();
        std::vector<std::int64_t> ids;
        for (const auto& a : sent(ListScreenAction::tapPlayer)) ids.push_back(a.playerId);
        return ids;
    }
    std::shared_ptr<MatchDetailListController> screen;
};

TEST_F(ListScreenTest, RowsPairTheSidesAndATapOpensThePlayerOfTheSideTouched) {
    showList();
    EXPECT_EQ(screen->screenName(), "match_detail_list");
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("is_match_field_last_seen"), false);
    ASSERT_EQ(kinds(screen->sections()), (std::vector<ListScreenKind>{ListScreenKind::header, ListScreenKind::startersList,
                                                                      ListScreenKind::benchList, ListScreenKind::footer}));
    EXPECT_EQ(screen->sections()[1].items.size(), 11u);
    auto sponsor = collection()->supplementaryView(MatchDetailListSponsorView::typeName, {1, 0});
    ASSERT_TRUE(sponsor) << "the sponsor band above the rows";
    EXPECT_EQ(sponsor->layer().zPosition, 3);
    auto first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->layer().zPosition, 4);

    EXPECT_EQ(tapSide(0, false), (std::vector<std::int64_t>{101}));
    EXPECT_EQ(tapSide(0, true), (std::vector<std::int64_t>{201}));
    EXPECT_EQ(tapSide(3, true), (std::vector<std::int64_t>{204}));
}

TEST_F(ListScreenTest, AnEmptySideOpensNothing) {
    serveElevens(5);
    showList();
    ASSERT_EQ(screen->sections()[1].items.size(), 11u);
    EXPECT_EQ(tapSide(4, true), (std::vector<std::int64_t>{205}));
    EXPECT_TRUE(tapSide(6, true).empty()) << "the away side has five players";
    EXPECT_EQ(tapSide(6, false), (std::vector<std::int64_t>{107}));
}

TEST_F(ListScreenTest, ARowFlashesOnlyWhenItsPlayersStampChangedSinceHeWasLastShown) {
    auto stamped = std::make_shared<StampedListSections>(std::make_shared<LeagueRealmRepository>());
    listSections = stamped;
    open();
    screen = std::make_shared<MatchDetailListController>(list);
    show(screen);
    ASSERT_TRUE(pumpUntil([&] { return screen->sections().size() > 2; }));
    // Shown once, the clock still: a rising blink would be under way now.
    auto homeBlink = [&] { return row(0)->homePlayer.blinkView.lock(); };
    auto awayBlink = [&] { return row(0)->awayPlayer.blinkView.lock(); };
    ASSERT_TRUE(homeBlink() && awayBlink());
    EXPECT_EQ(homeBlink()->runningAnimationCount(), 0u) << "the first sight only records him";

    auto rebuild = [&](bool compact) {
        shared->actionsRelay().accept(MatchDetailSharedActions::setCompactMode(compact, false));
        ASSERT_TRUE(pumpUntil([&] { return list->isCompactMode().value() == compact; }));
        dispatch::TestMode::runUntilIdle();
        collection()->layoutIfNeeded();
    };
    rebuild(true);
    EXPECT_EQ(homeBlink()->runningAnimationCount(), 0u) << "the same stamp again";
    stamped->stamp = 2;
    rebuild(false);
    EXPECT_EQ(homeBlink()->runningAnimationCount(), 1u) << "a new stamp flashes the row's home half";
    EXPECT_EQ(awayBlink()->runningAnimationCount(), 0u) << "an away player without a stamp never flashes";
    settle(2);
    rebuild(true);
    EXPECT_EQ(homeBlink()->runningAnimationCount(), 0u) << "not again until the stamp changes";
}

// The last rows scroll clear of the whole band, not of the button alone.
TEST_F(ListScreenTest, TheLiveButtonInsetIsItsBandsHeightAndTheFloatingButtonIsPlacedOnAppearing) {
    setDeadline(-60);
    showList();
    auto button = screen->liveButton.lock();
    ASSERT_TRUE(button);
    auto liveBand = screen->liveButtonContainer.lock();
    EXPECT_FALSE(liveBand->isHidden());
    EXPECT_GT(liveBand->bounds().height(), button->bounds().height());
    EXPECT_DOUBLE_EQ(collection()->contentInset.bottom, liveBand->bounds().height());
    screen->adsBannerViewWithHeightDidChangeTo(50);
    EXPECT_DOUBLE_EQ(collection()->contentInset.bottom, liveBand->bounds().height());
    auto floating = screen->squaredOtherMatchesView();
    EXPECT_EQ(floating->superview(), screen->view());
    EXPECT_DOUBLE_EQ(floating->frame().maxY(), screen->liveButtonContainer.lock()->frame().maxY() - 20);

    // The rows pass under the button's band, not through the button, and its
    // title reads on its fill; the formations read on the header's violet.
    window->layoutIfNeeded();
    auto rowsUnder = 0;
    const auto band = screen->liveButtonContainer.lock()->convertToWindow({0, 0}).y;
    for (const auto& cell : collection()->visibleCells())
        if (cell->convertToWindow({0, 0}).y + cell->bounds().height() > band) ++rowsUnder;
    EXPECT_GT(rowsUnder, 0) << "a row reaches under the band";
    std::string faults;
    for (const auto& fault : ui::checkLooks(*window))
        if (fault.kind != "placeholder" && fault.view.find("MatchDetail") != std::string::npos) // no artwork drawn here
            faults += fault.kind + " " + fault.view + " " + fault.detail + "\n";
    EXPECT_EQ(faults, "");

    actions.clear();
    UIDriver driver(screen->view());
    ASSERT_TRUE(driver.tap("MatchDetailListController.liveButton"));
    settle();
    EXPECT_EQ(sent(ListScreenAction::goToLiveTapped).size(), 1u);
}

// The results, first measured when a scroll reaches the end, count at their
// estimate until then: one taller than it moves the end further down after
// the scroll, and both line-ups' dates stood under the live button's band.
TEST_F(ListScreenTest, AtTheEndTheResultsWithBothDatesStandWholeAboveTheLiveBand) {
    setDeadline(-60);
    showList();
    screen->adsBannerViewWithHeightDidChangeTo(0); // no ad: the band rests on the screen's foot
    ASSERT_TRUE(UIDriver(screen->view()).scroll("MatchDetailListController.collectionView", 5000));
    window->layoutIfNeeded();
    const auto last = collection()->numberOfSections() - 1;
    auto results = collection()->cellForItem({last, 0});
    ASSERT_TRUE(results);
    UIDriver read(results);
    EXPECT_NE(read.text("MatchDetailDoubleTeamPartialResultsCell.homeLineupDate"), "");
    EXPECT_NE(read.text("MatchDetailDoubleTeamPartialResultsCell.awayLineupDate"), "");
    const double band = screen->liveButtonContainer.lock()->convertToWindow({0, 0}).y;
    EXPECT_LE(results->convertToWindow({0, results->bounds().height()}).y, band + 0.5);
    EXPECT_LE(results->bounds().height(), MatchDetailSharedLayoutProvider::footerSectionLayout().group.size.height.value)
        << "measured taller than its estimate";
}

// Once the matchday is calculated the list ends on the final totals, on the
// winner's green and the loser's red, a draw's both on the brand's blue: each
// figure in an ink that reads there (on the blue its own ink, not black).
TEST_F(ListScreenTest, TheFinalTotalsReadOnTheirBoxes) {
    storeScene(true);
    setDeadline(-60);
    for (const char* result : {"0-0", "1-0"}) {
        SCOPED_TRACE(result);
        auto match = lineupMatchJson("1", {elevenTeam(1, "442", 101), elevenTeam(2, "343", 201)});
        match.replace(match.find("\"r\":\"1-0\""), 9, std::string("\"r\":\"") + result + "\"");
        server.route(matchDetailLineupsPath, Route(200, {}, lineupsReply({match}), "application/json"));
        showList();
        ASSERT_TRUE(UIDriver(screen->view()).scroll("MatchDetailListController.collectionView", 5000));
        window->layoutIfNeeded();
        auto results = collection()->cellForItem({collection()->numberOfSections() - 1, 0});
        ASSERT_TRUE(results);
        UIDriver read(results);
        const std::string p = "MatchDetailDoubleTeamFinalResultsCell.";
        for (const char* side : {"home", "away"}) {
            SCOPED_TRACE(side);
            auto total = read.find<ui::Label>(p + side + "PointsLabel");
            auto box = read.find(p + side + "PointsContainer");
            ASSERT_TRUE(total && box) << read.dump();
            EXPECT_FALSE(total->text().value_or("").empty());
            const auto fill = box->backgroundColor().value_or(ui::Color()).light();
            const auto ink = total->textColor.light();
            if (fill == assetColor("primary").light()) {
                EXPECT_EQ(ink, assetColor("onPrimary").light());
            }
            EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast);
        }
        EXPECT_EQ(
            read.find(p + "homePointsContainer")->backgroundColor() == read.find(p + "awayPointsContainer")->backgroundColor(),
            std::string(result) == "0-0")
            << "only a draw shares a colour";
    }
}

TEST_F(ListScreenTest, ALiveSceneNamesItselfLive) {
    setDeadline(-60);
    showList(true);
    EXPECT_EQ(screen->screenName(), "live_match_detail_list");
    EXPECT_TRUE(screen->liveButtonContainer.lock()->isHidden());
}

} // namespace
} // namespace drovo::test
