// A public league's detail as a person uses it: its texts and roster box
// (or the unlimited view), and the sign-up: refused without a request for a
// league already stored, told and retried after a failure, and on success
// the league becomes current and team creation opens on the same stack.
// The loading overlay always ends.
#include <gtest/gtest.h>

#include "Core/Network/Services/League/EnterOpenLeagueService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupView.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/ShowcaseTestSupport.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamController.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// The same constant routes the stub answer and filters the recorded requests, so the request
// counts below always refer to the routed endpoint.
const char* detailJoinPath = "/v3_lega/unisciLegaOpen";

// The meta part names league 501 in every answer, while the list of leagues holds whatever the
// caller passes. With 501 the joined league is found in the list; with 777 the answer is still a
// success but does not contain it.
std::string detailJoinAnswer(std::int64_t listedLeague) {
    return createLeagueEnvelope(R"({"meta":{"id_lega":501,"invito":true},"utente":)" + std::string(createLeagueUserJson()) +
                                R"(,"drovo":[)" + createLeagueEntryJson(listedLeague, "Lega Aperta", 1) + "]}");
}

// The fixture reaches the detail as a person does, through the list. A test sets its routes and
// stored leagues, calls openDetail, then signs up and checks the requests, the overlay, the toast
// and the current league.
class ShowcaseDetailTest : public ShowcaseScreenTest {
protected:
    void SetUp() override {
        ShowcaseScreenTest::SetUp();
        auto& texts = fnd::LocalizationTable::main();
        texts.setText("open_league.already_participant", "Sei già iscritto");
        texts.setText("leagues_showcase.age_range", "Da %d a %d anni");
        // The stamps stored on the device equal the ones the update route returns (5, 5, 5), so
        // the check after a join finds nothing newer to fetch for league 501.
        storeStamps(501, 5, 5, 5);
        server.route("/v1_lega/update", Route(200, {}, envelopeJson(true, 0, stampsJson(501, 5, 5, 5)), "application/json"));
    }
    void TearDown() override {
        // The detail is released before the shared texts and the base fixture go, so it does not
        // live on into their clean-up.
        detail.reset();
        fnd::LocalizationTable::main().removeAll();
        ShowcaseScreenTest::TearDown();
    }
    void openDetail(const ShowcaseLeagueJson& league = {}) {
        // The page is routed before the list opens, because the list asks for it on opening. It
        // holds one league, so row 0 is the one tapped. The detail is then looked up as a
        // presented controller, since it is not pushed on the stack.
        answerPages(showcasePage(1, 1, {league.text()}));
        auto screen = openList();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->tableView->tapRow({0, 0}));
        settle();
        detail = std::dynamic_pointer_cast<LeaguesShowcaseDetailController>(navigation->presentedViewController());
        ASSERT_TRUE(detail);
    }
    // Taps sign-up and waits until the attempt ended.
    void signUp() {
        ASSERT_TRUE(driver().tap("LeaguesShowcaseDetailController.signup"));
        // The attempt runs asynchronously, so the wait is on the view model's own flag and is
        // bounded in case it never clears. A refused sign-up ends at once and passes straight
        // through. The settle afterwards lets the closing animations and the toast finish.
        pumpUntil([this] { return !detail->viewModel->isJoining(); }, 10);
        settle();
    }
    std::shared_ptr<LeaguesShowcaseDetailController> detail;
};

TEST_F(ShowcaseDetailTest, TheDetailShowsItsTextsOverFullScreen) {
    openDetail();
    EXPECT_EQ(detail->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(detail->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(driver().text("LeaguesShowcaseDetailController.ageRange"), "Da 18 a 40 anni");
    EXPECT_EQ(driver().text("LeaguesShowcaseDetailController.description"), "Descrizione");
    EXPECT_EQ(driver().text("LeaguesShowcaseDetailHeaderView.participantsCount"), "4/10");
    EXPECT_EQ(driver().text("LeaguesShowcaseDetailHeaderView.location"), "MILANO");
    // No wording is registered in this fixture for these two texts, so the expected value is the
    // key itself.
    EXPECT_EQ(detail->viewModel->equalPlayersText(), "leagues_showcase.equal_players_enabled");
    EXPECT_EQ(detail->viewModel->rankingSourceText(), "open_league.ranking_source_statistic");
    EXPECT_EQ(driver().text("LeaguesShowcaseDetailLineupView.goalKeeper"), "3");
    EXPECT_EQ(driver().text("LeaguesShowcaseDetailLineupView.striker"), "6");
    EXPECT_TRUE(detail->unlimitedLineupView.lock()->isHidden());
    auto scroll = detail->scrollView.lock();
    EXPECT_EQ(detail->scrollViewHeight, scroll->contentSize().height);
    // Setting the content size by hand stands for texts that grow after the first layout. The
    // stored height has to follow without the screen being opened again.
    scroll->setContentSize({358, 900});
    EXPECT_EQ(detail->scrollViewHeight, 900) << "the height follows the content";
    ASSERT_TRUE(driver().tap("LeaguesShowcaseDetailController.close"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
}

// Unlimited needs four counts that are all zero. One non-zero count, as in {0,0,0,1}, is enough
// for a limited roster. A short list is filled up with zeros, so {3} reads 3, 0, 0, 0. An empty
// list also reads as four zeros and yet is not unlimited, because the counts themselves are
// absent.
TEST_F(ShowcaseDetailTest, TheRosterBoxReadsFourCountsAndIsUnlimitedOnlyWhenAllAreZero) {
    struct Case {
        std::vector<std::int64_t> counts;
        LeagueType type;
        bool unlimited;
        std::vector<std::string> classic;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, LeagueType::classic, true, {"0", "0", "0", "0"}},
        {{3, 8, 8, 6}, LeagueType::classic, false, {"3", "8", "8", "6"}},
        {{0, 0, 0, 1}, LeagueType::classic, false, {"0", "0", "0", "1"}},
        {{3}, LeagueType::classic, false, {"3", "0", "0", "0"}},
        {{}, LeagueType::classic, false, {"0", "0", "0", "0"}},
        {{2, 23, 0, 0}, LeagueType::velandra, false, {"2", "23", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.counts));
        LeaguesShowcaseModel league;
        league.lineupStructure = c.counts;
        league.gameType = c.type;
        LeaguesShowcaseDetailViewModel model(league, std::nullopt, EnterOpenLeagueService{});
        // The unlimited view and the roster box exclude each other: whatever hides one shows the
        // other, so the detail never has both or neither.
        EXPECT_EQ(model.unlimitedLineupViewHidden(), !c.unlimited);
        auto box = std::make_shared<LeaguesShowcaseDetailLineupView>(ui::Rect{0, 0, 358, 112});
        box->bind(model.lineupViewModel());
        EXPECT_EQ(box->isHidden(), c.unlimited);
        UIDriver shown(std::static_pointer_cast<ui::View>(box));
        // The classic labels are filled for both game types: the velandra case still reads 2, 23,
        // 0, 0 there. The game type only decides which group of labels is visible.
        EXPECT_EQ(
            (std::vector<std::string>{
                shown.text("LeaguesShowcaseDetailLineupView.goalKeeper"), shown.text("LeaguesShowcaseDetailLineupView.defender"),
                shown.text("LeaguesShowcaseDetailLineupView.midFielder"), shown.text("LeaguesShowcaseDetailLineupView.striker")}),
            c.classic);
        const bool velandra = c.type == LeagueType::velandra;
        // One label of each group stands for its whole group. In the velandra case the movement
        // label takes the second count, 23.
        EXPECT_EQ(box->classicLabelViews[0].lock()->isHidden(), velandra);
        EXPECT_EQ(box->velandraLabelViews[1].lock()->isHidden(), !velandra);
        if (velandra) {
            EXPECT_EQ(shown.text("LeaguesShowcaseDetailLineupView.velandraMovement"), "23");
        }
    }
}

TEST_F(ShowcaseDetailTest, ALeagueAlreadyStoredIsRefusedWithoutARequest) {
    // The league is stored before the sign-up, with the same identifier 501 as the row that
    // openDetail serves; that match is what causes the refusal.
    storeEntry(501);
    openDetail();
    signUp();
    EXPECT_EQ(toastText(), "Sei già iscritto");
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(navigation->presentedViewController(), detail) << "the popup stays";
    // The first banner is removed so that the second toast must come from the second tap and
    // cannot be a leftover of the first.
    ToastView::hideBanner(false);
    signUp();
    EXPECT_EQ(toastText(), "Sei già iscritto");
    // Two taps and no request at all: the refusal is decided from the stored leagues, before the
    // network is touched.
    EXPECT_TRUE(sent(detailJoinPath).empty());
}

TEST_F(ShowcaseDetailTest, AFailedJoinIsToldAndTheNextTapJoinsMakesTheLeagueCurrentAndOpensTeamCreation) {
    server.route(detailJoinPath, Route(503, {}, "", "text/plain"));
    openDetail();
    // The taps are made directly and not through signUp, which would wait for the first attempt to
    // end. Nothing is pumped between them, so the second one meets a join that is still running.
    ASSERT_TRUE(driver().tap("LeaguesShowcaseDetailController.signup"));
    ASSERT_TRUE(driver().tap("LeaguesShowcaseDetailController.signup")) << "ignored while the first runs";
    EXPECT_EQ(overlayCount(), 1);
    pumpUntil([this] { return !detail->viewModel->isJoining(); }, 10);
    settle();
    // One request after two taps shows that the second was dropped and not queued. The overlay
    // count of 1 above shows the same for the overlay, and 0 here shows that a failure takes it
    // down.
    EXPECT_EQ(sent(detailJoinPath).size(), 1u);
    EXPECT_FALSE(toastText().empty());
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(navigation->presentedViewController(), detail);
    ToastView::hideBanner(false);

    // The league's profile is current on the device: the refresh downloads nothing.
    storeProfile(501, 1, {{7, "Campionato"}});
    // The new route replaces the failing one, and its answer lists league 501. The popup is still
    // open, so the retry uses the same detail.
    server.route(detailJoinPath, Route(200, {}, detailJoinAnswer(501), "application/json"));
    signUp();
    auto joins = sent(detailJoinPath);
    // The record of requests is cumulative: index 0 is the failed join and index 1 the retry.
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[1].method, "POST");
    EXPECT_EQ(joins[1].body, R"({"id_lega":501,"nome_lega":"Lega Aperta"})");
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(login()->id_lega(), 501) << "the joined league is current";
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 501) << "and the context follows it";
    EXPECT_EQ(sent("/v1_lega/update").size(), 1u) << "its stored data checked";
    EXPECT_FALSE(navigation->presentedViewController()) << "the popup closed";
    EXPECT_TRUE(std::dynamic_pointer_cast<CreateTeamController>(top())) << "team creation on the same stack";
}

// The server accepts the join but lists league 777 where 501 is expected, so there is no joined
// league to switch to. The current league stays, the popup stays open and no message appears; only
// the overlay has to go.
TEST_F(ShowcaseDetailTest, AJoinWhoseAnswerDoesNotListTheLeagueOnlyEndsTheOverlay) {
    server.route(detailJoinPath, Route(200, {}, detailJoinAnswer(777), "application/json"));
    openDetail();
    // The current league comes from the base fixture, so it is read before the sign-up and not
    // written as a fixed number.
    const auto before = login()->id_lega();
    signUp();
    EXPECT_EQ(sent(detailJoinPath).size(), 1u);
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(login()->id_lega(), before);
    EXPECT_EQ(navigation->presentedViewController(), detail);
    EXPECT_TRUE(toastText().empty());
}

} // namespace
} // namespace drovo::test
