// The game's home screen over the loopback server and a real database file:
// the archive's totals, the two carousel pages, the archive button, the
// header and the countdown ring.
#include <gtest/gtest.h>

#include "BetTestSupport.hpp"
#include "Core/Scenes/Bet/BetArchiveController.hpp"
#include "Core/Scenes/Bet/BetArchivePage.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Bet/BetMainController.hpp"
#include "Core/Scenes/Bet/BetPlayPage.hpp"
#include "Core/Scenes/Bet/BetTimerRing.hpp"
#include "Core/Scenes/Shared/Views/CarouselSwitchCell.hpp"
#include "Core/Scenes/Shared/Views/CarouselView.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/NavigationBar.hpp"

namespace drovo::test {
namespace {

// Three coupons on two days: for day 3 one of team 9 and one of team 5, for day 5 one of team 5.
// Team 9's comes first, ahead of the user's own, so grouping by day and ordering the winners
// cannot rest on the order of the reply. A change to the sums here changes the totals the tests
// expect.
const char* const betMainArchiveReply =
    R"({"success":true,"update":true,"data":[)"
    R"({"id":1,"id_squadra":9,"giornata":3,"colonna":"1X2","colonna_vincente":"1X2","vincente":true,"pagato":10,"calcolata":1,"vincita":25},)"
    R"({"id":2,"id_squadra":5,"giornata":5,"colonna":"111","colonna_vincente":"X12","vincente":false,"pagato":10,"calcolata":0,"vincita":0},)"
    R"({"id":3,"id_squadra":5,"giornata":3,"colonna":"1X2","colonna_vincente":"1X2","vincente":true,"pagato":10,"calcolata":1,"vincita":25}]})";

class BetMainControllerTest : public BetTest {
protected:
    // League days 3, 5 and 6 are Serie A matchdays 10, 12 and 13.
    void storeLeague(std::int64_t serieADay) {
        storeCompetition();
        storeTeam(userTeam, "Elefanti");
        storeTeam(9, "Ippogrifi");
        storeTeam(1, "Aquile");
        storeTeam(2, "Bisonti");
        storeTeam(3, "Cobra");
        // Day 3 has results, days 5 and 6 have none yet. The three matches of each day fit the
        // three signs of the columns in the replies.
        storeCalendar({{3, 10, {{1, 1, 2, "1"}, {2, 3, 9, "X"}, {3, userTeam, 1, "2"}}},
                       {5, 12, {{1, 1, 2, ""}, {2, 3, 9, ""}, {3, userTeam, 1, ""}}},
                       {6, 13, {{1, 1, 2, ""}, {2, 3, 9, ""}, {3, userTeam, 1, ""}}}});
        // The Serie A day stored here settles which league day is current: 12 leads to league day
        // 5, 13 to day 6.
        storeTimer(serieADay);
    }
    // Has to be called before the screen is pushed, because the push sends the request.
    void answerArchive(const std::string& body) {
        server.route("/v1_legaschedina/archivio", Route(200, {{"timestamp", "90"}}, body, "application/json"));
    }

    // The screen made with its plain initialiser and pushed; its archive answered.
    std::shared_ptr<BetMainController> open() {
        // Counted before the push, so that a second screen opened in the same test waits for its
        // own request and is not satisfied by an earlier one.
        const auto sent = server.requests().size();
        auto screen = std::make_shared<BetMainController>();
        navigation->pushViewController(screen, false);
        // The overlay is up as soon as the push returns. Below, the request must have arrived and
        // the overlay be gone again before the screen is handed out.
        EXPECT_EQ(overlayCount(), 1);
        EXPECT_TRUE(waitFor([&] { return server.requests().size() > sent && overlayCount() == 0; }));
        settle();
        return screen;
    }

    static std::shared_ptr<CarouselView> carousel(BetMainController& screen) { return screen.carouselView.lock(); }
    static std::shared_ptr<BetArchivePage> lastBetPage(BetMainController& screen) {
        return std::dynamic_pointer_cast<BetArchivePage>(carousel(screen)->dataCollectionView()->cellForItem({0, 0}));
    }
    // A person swipes to the second page.
    static std::shared_ptr<BetPlayPage> playPage(BetMainController& screen) {
        auto pages = carousel(screen)->dataCollectionView();
        // One page width to the right puts item 1 in view; the cell is asked for after the
        // carousel has settled.
        pages->drag({pages->frame().size.width, 0});
        settle();
        return std::dynamic_pointer_cast<BetPlayPage>(pages->cellForItem({0, 1}));
    }
    // Joins played, won and balance with single blanks. Three empty labels therefore read as two
    // blanks, which the case of the broken reply expects.
    static std::string totals(BetMainController& screen) {
        return labelText(screen.totalPlayedLabel) + " " + labelText(screen.totalWinLabel) + " " + labelText(screen.balanceLabel);
    }
};

TEST_F(BetMainControllerTest, TheArchiveGivesTheTotalsTheDaysAndTheLatestPage) {
    storeLeague(12);
    answerArchive(betMainArchiveReply);
    auto screen = open();
    ASSERT_EQ(server.requests().size(), 1u);
    // The 7 is the stored competition's identifier; without a stored competition the request
    // carries 0, as a later test shows.
    EXPECT_EQ(server.requests().front().query, "id_competizione=7");
    EXPECT_EQ(server.requests().front().method, "GET");
    ASSERT_EQ(screen->dataModel.size(), 2u);
    EXPECT_EQ(screen->dataModel[0]->day, 3);
    EXPECT_EQ(screen->dataModel[1]->day, 5);
    // Team 5 stands before team 9 although the reply has them the other way round.
    EXPECT_EQ(screen->dataModel[0]->winners, (std::vector<BetWinner>{{5, 25}, {9, 25}}));
    // Just the user's two coupons count: 10 + 10 played, 25 won, 25 - 20 = 5. Adding team 9's
    // coupon would give 30 played and 50 won.
    EXPECT_EQ(totals(*screen), "20 25 5");
    EXPECT_EQ(screen->currentLeagueDay, 5);
    EXPECT_EQ(labelText(screen->competitionNameLabel), "Serie Lumbretta");
    EXPECT_EQ(labelText(screen->currentDayLabel), "5ª di Lega - 12ª di Serie A");
    EXPECT_EQ(screen->screenName(), std::optional<std::string>("lumbretta_home"));
    EXPECT_TRUE(titleShows(*screen, "Lega degli amici"));
    EXPECT_TRUE(titleShows(*screen, "Lumbretta"));

    // The "lastBet" page: day 5, waiting for its calculation.
    auto latest = lastBetPage(*screen);
    ASSERT_TRUE(latest);
    ASSERT_TRUE(latest->model);
    EXPECT_EQ(latest->model->day, 5);
    EXPECT_FALSE(latest->statusView.lock()->isHidden());
    // The titles of the switch.
    auto title = std::dynamic_pointer_cast<CarouselSwitchCell>(carousel(*screen)->switchCollectionView()->cellForItem({0, 1}));
    ASSERT_TRUE(title);
    EXPECT_EQ(labelText(title->titleLabel), "GIOCA");

    // The play page shows day 5's coupon as editable.
    auto play = playPage(*screen);
    ASSERT_TRUE(play);
    // Day 5's column 111 is read as three times the first sign.
    EXPECT_EQ(play->currentColumn, std::vector<BetCase>(3, BetCase::first));
    EXPECT_EQ(labelText(play->statusLabel), "Schedina giocata: puoi modificarla fino alla chiusura");

    // The archive button opens every played day.
    auto archiveItem = screen->navigationItem().rightBarButtonItems;
    ASSERT_EQ(archiveItem.size(), 1u);
    EXPECT_EQ(archiveItem.front()->accessibilityIdentifier, "BetMainController.archive");
    ASSERT_TRUE(archiveItem.front()->tap());
    settle();
    auto archive = std::dynamic_pointer_cast<BetArchiveController>(navigation->topViewController());
    ASSERT_TRUE(archive);
    // The days are compared as shared pointers, so the archive screen has to hold the same
    // objects, in the same order.
    EXPECT_EQ(archive->dataModel, screen->dataModel);
}

TEST_F(BetMainControllerTest, AfterTheCurrentDayMovesOnThePagesShowNoPendingCoupon) {
    storeLeague(13);
    answerArchive(betMainArchiveReply);
    auto screen = open();
    EXPECT_EQ(screen->currentLeagueDay, 6);
    auto latest = lastBetPage(*screen);
    ASSERT_TRUE(latest && latest->model);
    EXPECT_EQ(latest->model->day, 5);
    // Day 5 is still uncalculated in the reply, but it is no longer the current day, and the
    // waiting strip goes with that.
    EXPECT_TRUE(latest->statusView.lock()->isHidden());
    auto play = playPage(*screen);
    ASSERT_TRUE(play);
    EXPECT_EQ(labelText(play->statusLabel), "Schedina non ancora giocata");
}

TEST_F(BetMainControllerTest, WithoutWinningsTheBalanceIsNegative) {
    storeLeague(12);
    answerArchive(
        R"({"success":true,"update":true,"data":[)"
        R"({"id":2,"id_squadra":5,"giornata":5,"colonna":"111","colonna_vincente":"X12","vincente":false,"pagato":10,"calcolata":0,"vincita":0},)"
        R"({"id":3,"id_squadra":5,"giornata":3,"colonna":"1X2","colonna_vincente":"XX2","vincente":false,"pagato":10,"calcolata":1,"vincita":0}]})");
    auto screen = open();
    // 10 + 10 played and nothing won: 0 - 20 = -20.
    EXPECT_EQ(totals(*screen), "20 0 -20");
}

TEST_F(BetMainControllerTest, AnEmptyOrBrokenArchiveLeavesNothingToOpen) {
    struct Case {
        std::string name;
        std::string body;
        std::string totals;
        // An empty text means no toast may show; any other text stands for some toast, whose words
        // are not compared.
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"empty", R"({"success":true,"update":true,"data":[]})", "0 0 0", ""},
        {"no data", R"({"success":true,"update":true})", "0 0 0", ""},
        {"an element without vincita",
         R"({"success":true,"update":true,"data":[{"id":2,"id_squadra":5,"giornata":5,"colonna":"111",)"
         R"("colonna_vincente":"X12","vincente":false,"pagato":10,"calcolata":0}]})",
         "  ", "not empty"},
    };
    // The league is stored once and serves the cases in turn; the reply alone changes.
    storeLeague(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerArchive(c.body);
        auto screen = open();
        EXPECT_TRUE(screen->dataModel.empty());
        EXPECT_EQ(totals(*screen), c.totals);
        EXPECT_EQ(overlayCount(), 0);
        if (c.toast.empty()) {
            EXPECT_EQ(toastText(), "");
        } else {
            EXPECT_NE(toastText(), "");
        }
        auto latest = lastBetPage(*screen);
        ASSERT_TRUE(latest);
        EXPECT_FALSE(latest->model);
        // The archive button does nothing.
        screen->archiveButtonPressed();
        settle();
        EXPECT_EQ(navigation->topViewController(), screen);
        // A toast still on show would be read as the next case's, and the pop lets the next push
        // start from the home screen.
        ToastView::hideBanner(false);
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(BetMainControllerTest, WithoutCompetitionTimerOrLeagueTheLabelsStayEmpty) {
    answerArchive(R"({"success":true,"update":true,"data":[]})");
    auto screen = open();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().query, "id_competizione=0");
    EXPECT_EQ(labelText(screen->competitionNameLabel), "");
    EXPECT_EQ(labelText(screen->currentDayLabel), "");
    EXPECT_EQ(screen->currentLeagueDay, 0);
    // No server clock: no countdown.
    EXPECT_TRUE(screen->timerView.lock()->isHidden());
    EXPECT_TRUE(screen->timerDescriptionLabel.lock()->isHidden());
}

TEST_F(BetMainControllerTest, AScreenLeftBeforeTheArchiveAnswersGoesAndTheOverlayStillHides) {
    storeLeague(12);
    answerArchive(betMainArchiveReply);
    // Pushed by hand, since open() would wait for the very answer this test leaves behind.
    auto screen = std::make_shared<BetMainController>();
    navigation->pushViewController(screen, false);
    EXPECT_EQ(overlayCount(), 1);
    navigation->popViewController(false);
    std::weak_ptr<BetMainController> gone = screen;
    screen.reset();
    settle();
    // The pop drops the navigation's hold and the reset this test's own, so a request that still
    // kept the screen would show here.
    EXPECT_TRUE(gone.expired());
    // The screen is gone, so hiding the overlay cannot depend on it; the archive is still asked
    // for just once.
    EXPECT_TRUE(waitFor([&] { return server.requests().size() == 1 && overlayCount() == 0; }));
    EXPECT_EQ(toastText(), "");
}

TEST(BetTimerRingTests, PercentageAndStrokeEndOfAnAngle) {
    struct Case {
        double angle, percentage, strokeEnd;
    };
    for (const auto& c : std::vector<Case>{{360, 100, 1}, {90, 25, 0.25}, {180, 50, 0.5}, {0, 0, 0}, {450, 25, 0.25}}) {
        SCOPED_TRACE(c.angle);
        // A full turn stays 100 and is not folded to 0, while beyond it the extra turn is dropped:
        // 450 - 360 = 90, and 90 / 360 gives 25 percent, a stroke end of 0.25.
        EXPECT_DOUBLE_EQ(betRingPercentage(c.angle), c.percentage);
        EXPECT_DOUBLE_EQ(betRingStrokeEnd(betRingPercentage(c.angle)), c.strokeEnd);
    }
}

TEST_F(BetMainControllerTest, TheCountdownRingFollowsTheDeadline) {
    storeLeague(12);
    answerArchive(R"({"success":true,"update":true,"data":[]})");
    // Two days ahead: a full ring in the calm colour.
    setDeadline(2 * 24 * 3600);
    auto screen = open();
    auto ring = screen->timerView.lock();
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->isHidden());
    EXPECT_FALSE(screen->timerDescriptionLabel.lock()->isHidden());
    EXPECT_EQ(ring->ringPercentual(), 100);
    EXPECT_EQ(ring->progressRingLayer()->strokeEnd, 1);
    EXPECT_EQ(ring->progressRingColor(), rgb(0, 170, 229));
    EXPECT_EQ(ring->progressRingLayer()->strokeColor, std::optional<ui::Color>(rgb(0, 170, 229)));
    EXPECT_EQ(labelText(screen->timerDescriptionLabel), "2g 0h");
    navigation->popViewController(false);
    settle();

    // Nine hours ahead: a quarter of the ring.
    setDeadline(9 * 3600);
    screen = open();
    // Read through the new screen: ring still points to the first screen's view, which was checked
    // at 100.
    EXPECT_DOUBLE_EQ(screen->timerView.lock()->ringPercentual(), 25);
    EXPECT_DOUBLE_EQ(screen->timerView.lock()->progressRingLayer()->strokeEnd, 0.25);
    navigation->popViewController(false);
    settle();

    // The deadline now: every component 0, ring and text hidden.
    setDeadline(0);
    screen = open();
    EXPECT_TRUE(screen->timerView.lock()->isHidden());
    EXPECT_TRUE(screen->timerDescriptionLabel.lock()->isHidden());
}

} // namespace
} // namespace drovo::test
