// The what-if simulator as a person uses it, against a loopback server and a
// real database file: the results screen from match detail's first result,
// the edit screen, the set-vote popup, the calculation and its failures.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/Projections/ProjectionsTestSupport.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultCoding.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorCoordinator.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorDIContainer.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupController.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Switch.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;
using S = ProjectionsInfoPlayerState;

// Fixture that starts the flow on the results screen of a fixed match between teams 101 and 202,
// with three home players and one away player to edit. Tests drive the real controllers by
// accessibility identifier and check three places: the screen, the recorded requests, and
// editRepository, which is the same object the container hands to the flow.
class WhatIfSimulatorTest : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        // These rows supply the names the results list shows, because the projection answers carry
        // ids. A player id without a row here, such as 1001 in the list test, comes out as "-".
        for (auto [id, name] :
             std::vector<std::pair<std::int64_t, std::string>>{{12, "Rossi"}, {34, "Bianchi"}, {56, "Verdi"}, {78, "Neri"}})
            storePlayer(id, "C", name);
        // One home player for each state. Rossi is notAvailable with a real 6.5 that his goal
        // lifts to 9.5, Bianchi is enabled with an edited bonus of 3, and Verdi is disabled. Neri
        // is the lone away player. Several tests depend on these exact numbers, so changing one
        // here changes the expected request bodies and vote labels further down.
        editRepository = std::make_shared<MatchDetailSimulatorEditDefaultRepository>(
            std::vector<ProjectionsInfoPlayer>{{S::notAvailable(9.5), "Rossi", 12, {E::goalScored}, 6.5, 0},
                                               {S::enabled(6.5), "Bianchi", 34, {}, 6.5, 3},
                                               {S::disabled(), "Verdi", 56, {}, 6, 0}},
            std::vector<ProjectionsInfoPlayer>{{S::enabled(6), "Neri", 78, {E::yellowCard}, 6, 0}});
        container = std::make_shared<MatchDetailSimulatorDIContainer>(nullptr, nullptr, std::make_shared<PlayerRealmRepository>(),
                                                                      std::make_shared<LeagueRealmRepository>(), nullptr, nullptr,
                                                                      editRepository);
        model.competitionId = 5;
        model.leagueDay = 7;
        model.teamIdentifiers = {101, 202};
        // The first result carries team data but no players: the players of a request come from
        // editRepository, while formation and switch fields come from here. Team 101 has a full
        // set of switch values and team 202 has none, so one request shows both the filled and the
        // empty case.
        first.teams.resize(2);
        first.teams[0].id = 101;
        first.teams[0].formation = "343";
        first.teams[0].switchState = 1;
        first.teams[0].switchFieldPlayerId = 11;
        first.teams[0].switchBenchPlayerId = 22;
        first.teams[0].formationAfterSwitch = "352";
        first.teams[1].id = 202;
        first.teams[1].formation = "442";
        // A plain root goes under the flow first, so that popping to the root later removes the
        // results screen and leaves a valid stack.
        show(std::make_shared<BaseViewController>());
        auto coordinator = std::make_shared<MatchDetailSimulatorCoordinator>(navigation, container);
        // The fixture keeps a weak pointer, and the local strong one ends with SetUp. From then on
        // the coordinator lives as long as the flow itself holds it, which is what lets tests use
        // expired() to prove that the flow has ended.
        weakCoordinator = coordinator;
        coordinator->trigger(MatchDetailSimulatorRoute::main(model, first));
        settle();
    }
    void TearDown() override {
        // The current toast is reached through static functions, so it would outlive this test's
        // window and be taken for an answer by the next test. It is dismissed and given time to
        // leave before the base class tears the rest down.
        ToastView::handleTapGesture();
        settle(4);
        MatchDetailTest::TearDown();
    }

    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }
    // Queued work and transitions, then the lists' layout pass, as the run loop would.
    void settle(double seconds = 1) {
        // The base call comes first because it may put new screens in place. The lists are then
        // searched for afresh in each of the two passes, so a list that appears during the first
        // layout still gets laid out in the second.
        MatchDetailTest::settle(seconds);
        if (!window) return;
        for (int pass = 0; pass < 2; ++pass)
            for (const auto& view : UIDriver(window).findAll(
                     [](const ui::View& v) { return dynamic_cast<const ui::CollectionView*>(&v) != nullptr; }))
                view->layoutIfNeeded();
    }
    UIDriver driver() const { return UIDriver(window); }

    // Sets the reply for the projection path. Tests call it again with another body to change the
    // reply between calculations, and a reply stays in force for later calculations until then.
    void answer(const std::string& body, int status = 200) {
        server.route("/v2_legaFormazioni/Proiezione", Route(status, {}, body, "application/json"));
    }
    // A good answer for both teams. The cap string "12;34" names the captain and then the vice,
    // and player 34 is marked as not played with a malus of 0.5. Cutting this text short also
    // serves as the broken body in the failure test.
    std::string twoTeamAnswer() const {
        ProjectionTeamJson home;
        home.total = "72.0";
        home.cap = "12;34";
        home.players = {projectionPlayerJson(12, "6.5"), projectionPlayerJson(34, "6.5", false, "0.5")};
        ProjectionTeamJson away;
        away.id = 202;
        away.total = "68.5";
        away.players = {projectionPlayerJson(78)};
        return projectionEnvelope(projectionJson({home, away}, "2-1"));
    }
    // Taps calculate and waits for the answer to be handled.
    void calculate() {
        // The count is read before the tap, so the wait is for one more request than before. That
        // makes the helper work for a second calculation as well, when the server has already
        // recorded one.
        const auto before = server.requestCount();
        ASSERT_TRUE(driver().tap("MatchDetailSimulatorEditController.calculateButton"));
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() > before; }));
        // The answer is handled: a toast, or the edit screen popped.
        auto edit = top();
        // Success pops the edit screen and failure shows a toast, so either one ends the wait. The
        // outcome is not judged here: callers assert which of the two happened. A toast left from
        // an earlier failure would end the wait at once, so it has to be dismissed before calling
        // this again.
        pumpUntil([&] { return ToastView::currentToast() != nullptr || top() != edit; });
        settle();
    }

    std::shared_ptr<MatchDetailSimulatorEditDefaultRepository> editRepository;
    std::shared_ptr<MatchDetailSimulatorDIContainer> container;
    std::weak_ptr<MatchDetailSimulatorCoordinator> weakCoordinator;
    MatchDetailStaticModel model;
    ProjectionsInfoResult first;
};

// Follows one calculation from end to end: edit screen, request line, request body, then the
// results screen filled from the answer. The body is decoded with the app's own result type, so
// the checks are on values and do not depend on key order.
TEST_F(WhatIfSimulatorTest, CalculatingSendsTheEditedMatchAndShowsTheNewResult) {
    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorResultsController>(top()));
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the header's back button takes its place";
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorEditController>(top()));

    answer(twoTeamAnswer());
    calculate();
    auto requests = server.requests();
    // Exactly one request also shows that opening the results and edit screens asks the server for
    // nothing.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v2_legaFormazioni/Proiezione");
    EXPECT_EQ(requests[0].query, "id_comp=5&giornata=7");
    EXPECT_FALSE(requests[0].hasHeader("state"));
    auto body = fnd::json::decode<ProjectionsInfoResult>(requests[0].body);
    ASSERT_TRUE(body.isSuccess()) << requests[0].body;
    const auto& teams = body.value().teams;
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].id, 101);
    EXPECT_EQ(teams[0].formation, "343");
    EXPECT_EQ(teams[0].switchState, 1);
    EXPECT_EQ(teams[0].switchFieldPlayerId, 11);
    EXPECT_EQ(teams[0].switchBenchPlayerId, 22);
    EXPECT_EQ(teams[0].formationAfterSwitch, "352");
    EXPECT_EQ(teams[1].formationAfterSwitch, "") << "sent empty, never left out";
    // Checked on the raw text, because decoding into the result type would not reveal a key that
    // should have stayed out.
    EXPECT_EQ(requests[0].body.find("\"adv\""), std::string::npos);
    ASSERT_EQ(teams[0].players.size(), 3u);
    struct Expected {
        std::int64_t id;
        double rank;
        double totBM;
        bool played;
        std::vector<E> bm;
    };
    // How each state is sent. Rossi goes with his plain 6.5 and his goal as an event, not with
    // 9.5, so the goal is not counted twice. Bianchi goes with 6.5 and the edited 3 in totBM.
    // Verdi goes with rank 56, the marker for not playing; that it equals his id is a coincidence.
    // Among these, played is true just for the one with a real grade.
    const std::vector<Expected> expected{{12, 6.5, 0, true, {E::goalScored}}, {34, 6.5, 3, false, {}}, {56, 56, 0, false, {}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& p = teams[0].players[i];
        EXPECT_EQ(p.id, expected[i].id);
        EXPECT_EQ(p.rank, expected[i].rank) << p.id;
        EXPECT_EQ(p.totBM, expected[i].totBM) << p.id;
        EXPECT_EQ(p.played, expected[i].played) << p.id;
        EXPECT_EQ(p.malus, 0);
        EXPECT_EQ(p.bm, expected[i].bm) << p.id;
    }
    ASSERT_EQ(teams[1].players.size(), 1u);
    // Neri is enabled at 6 with no bonus edited, so his yellow card travels as an event and leaves
    // the rank untouched.
    EXPECT_EQ(teams[1].players[0].rank, 6);
    EXPECT_EQ(teams[1].players[0].bm, (std::vector<E>{E::yellowCard}));

    // The edit screen is gone; the results screen shows the answer.
    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorResultsController>(top()));
    EXPECT_EQ(driver().text("MatchDetailSimulatorHeaderView.goalsLabel"), "2-1");
    // A whole total loses its decimals and a half keeps them: "72.0" is shown as 72, "68.5" as
    // 68.5.
    EXPECT_EQ(driver().text("MatchDetailSimulatorHeaderView.pointsLabel"), "72 - 68.5");
    EXPECT_EQ(driver().text("MatchDetailSimulatorHeaderView.homeModuleLabel"), "3-4-3");
    // Captain and vice use the same image view identifier, and rows of other players carry it too
    // but hidden. Counting the visible ones therefore gives one for each marked player.
    auto captains = driver().findAll([](const ui::View& v) {
        return v.accessibilityIdentifier == std::optional<std::string>("leftCaptainImageView") && !v.isHidden();
    });
    EXPECT_EQ(captains.size(), 2u) << "12 captain, 34 vice";

    // A second calculation starts from the new result and still sends no state.
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    // The reply set earlier is still in force, so this run succeeds without another call to
    // answer.
    calculate();
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(server.requests()[1].hasHeader("state"));
}

// Checks the geometry of the whole list through its layout attributes, then the content of three
// rows: the captain, a player left out with a malus, and a player with no database row.
TEST_F(WhatIfSimulatorTest, TheResultsListStacksStartersBenchAndFooterWithOneRoleMarkPerPlayer) {
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    // Thirteen home players (two on the bench, only the first two stored), one away player.
    ProjectionTeamJson home;
    home.cap = "12";
    home.players = {projectionPlayerJson(12, "7"), projectionPlayerJson(34, "6.5", false, "0.5")};
    // With 12 and 34 in front, these eleven fill places 2 to 12. The first eleven places are
    // starters, so 1001 to 1009 start while 1010 and 1011 go to the bench.
    for (int id = 1001; id <= 1011; ++id) home.players.push_back(projectionPlayerJson(id));
    ProjectionTeamJson away;
    away.id = 202;
    away.players = {projectionPlayerJson(78)};
    answer(projectionEnvelope(projectionJson({home, away})));
    calculate();
    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorResultsController>(top()));

    auto collection = driver().findAll([](const ui::View& v) { return dynamic_cast<const ui::CollectionView*>(&v) != nullptr; });
    ASSERT_EQ(collection.size(), 1u);
    auto& list = static_cast<ui::CollectionView&>(*collection[0]);
    // The teams' header at its full height, so the first row starts under
    // it; the bench header of an estimated 42 points, rows of 60, the footer
    // 100, one under the other.
    struct Placed {
        ui::IndexPath path;
        std::string kind;
        double y, height;
    };
    // The positions add up from the top. The header takes 0 to 220 and starter n begins at 220 +
    // 60n, so the eleventh is at 820 and ends at 880. The bench header ends at 922, the two bench
    // rows start at 922 and 982, and the footer runs from 1042 to 1142.
    const std::vector<Placed> expected{
        {{0, 0}, "MatchDetailSimulatorHeaderView", 0, 220},   {{0, 0}, "", 220, 60}, {{0, 10}, "", 820, 60},
        {{1, 0}, "MatchDetailSimulatorBenchHeader", 880, 42}, {{1, 1}, "", 982, 60}, {{2, 0}, "", 1042, 100}};
    // The rectangle is much taller than the content, so attributes come back for rows below the
    // visible part too, which have no cell to inspect.
    const auto all = list.collectionViewLayout()->layoutAttributesForElements({0, 0, 1000, 5000});
    for (const auto& e : expected) {
        auto found = std::find_if(all.begin(), all.end(), [&](const ui::CollectionViewLayoutAttributes& a) {
            // The path alone is ambiguous: section 0, item 0 names both the teams' header and the
            // first starter. The kind tells them apart and is empty for an ordinary cell.
            return a.indexPath == e.path && a.representedElementKind == e.kind;
        });
        ASSERT_NE(found, all.end()) << e.kind << " " << e.path.section << "/" << e.path.item;
        EXPECT_EQ(found->frame.origin.y, e.y) << e.kind << " " << e.path.section << "/" << e.path.item;
        EXPECT_EQ(found->frame.size.height, e.height) << e.kind;
        EXPECT_EQ(found->frame.size.width, list.bounds().size.width) << e.kind;
    }
    EXPECT_EQ(list.collectionViewLayout()->collectionViewContentSize().height, 1142);

    // The captain's row: one mark in his first role's colour, no letters, the compact view hidden.
    auto first = list.cellForItem({0, 0});
    ASSERT_TRUE(first);
    UIDriver row(first);
    // Each team takes half of the row, whatever the list's width.
    EXPECT_EQ(row.find("leftPlayerView")->frame().width(), first->bounds().width() / 2);
    EXPECT_EQ(row.find("rightPlayerView")->frame().minX(), first->bounds().width() / 2);
    EXPECT_EQ(row.text("leftPlayerLabel"), "Rossi");
    EXPECT_EQ(row.text("leftVoteLabel"), "7");
    auto strip = row.find("leftRole");
    ASSERT_TRUE(strip);
    UIDriver marks(strip);
    auto mark = marks.find<ui::Label>("MatchDetailRolesView.label0");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(mark->text(), "");
    EXPECT_EQ(mark->backgroundColor(), color(PlayerRole::C));
    // The strip has three labels for up to three roles. A player with a single role must leave the
    // other two both hidden and without colour, or a mark from an earlier use of the view could
    // remain.
    for (const char* other : {"MatchDetailRolesView.label1", "MatchDetailRolesView.label2"}) {
        auto label = marks.find(other);
        ASSERT_TRUE(label) << other;
        EXPECT_TRUE(label->isHidden()) << other;
        EXPECT_EQ(label->backgroundColor(), ui::Color::clear()) << other;
    }
    EXPECT_TRUE(row.find("leftCompactRole")->isHidden());
    // The malus marker is switched through its alpha, not through isHidden, so a check of isHidden
    // would say nothing about it.
    EXPECT_EQ(row.find("leftMalus")->alpha(), 0);
    EXPECT_FALSE(row.find("leftCaptainImageView")->isHidden());

    // A player left out with a malus: dimmed, the marker shown; the away side has run out.
    auto second = list.cellForItem({0, 1});
    ASSERT_TRUE(second);
    UIDriver secondRow(second);
    EXPECT_EQ(secondRow.find("leftPlayerView")->alpha(), 0.5);
    EXPECT_EQ(secondRow.find("leftMalus")->alpha(), 1);
    // The away team has one player, so from the second row on the right half has nobody to show.
    // It keeps its place with dashes at half strength instead of collapsing the row.
    EXPECT_EQ(secondRow.text("rightPlayerLabel"), "-");
    EXPECT_EQ(secondRow.text("rightVoteLabel"), "-");
    EXPECT_EQ(secondRow.find("rightPlayerView")->alpha(), 0.5);
    EXPECT_TRUE(secondRow.find("rightRole")->isHidden());

    // A player missing from the database: "-" and no role mark.
    auto third = list.cellForItem({0, 2});
    ASSERT_TRUE(third);
    UIDriver thirdRow(third);
    // Id 1001 is in the answer but was not stored. The row is still built, so a gap in the
    // database costs the name and role mark and not the list.
    EXPECT_EQ(thirdRow.text("leftPlayerLabel"), "-");
    EXPECT_TRUE(UIDriver(thirdRow.find("leftRole")).find("MatchDetailRolesView.label0")->isHidden());
}

// Follows an edit from the popup to the edit row and the repository, then through three failed
// calculations, a return to the results and a second visit, and at last to the end of the flow.
TEST_F(WhatIfSimulatorTest, ThePopupEditsOnePlayerAndFailuresKeepTheEdits) {
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    auto edit = std::dynamic_pointer_cast<MatchDetailSimulatorEditController>(top());
    ASSERT_TRUE(edit);

    // A player with a real grade opens nothing.
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorEditPlayersCell.homePlayer.12"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());

    ASSERT_TRUE(driver().tap("MatchDetailSimulatorEditPlayersCell.homePlayer.34"));
    settle();
    auto popup = std::dynamic_pointer_cast<MatchDetailSimulatorSetVotePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    UIDriver popupDriver(popup->view());
    EXPECT_EQ(popupDriver.text("MatchDetailSimulatorSetVotePopupController.voteLabel"), "6.5");
    EXPECT_EQ(popupDriver.text("MatchDetailSimulatorSetVotePopupController.bonusLabel"), "3");
    EXPECT_EQ(popupDriver.text("MatchDetailSimulatorSetVotePopupController.playerNameLabel"), "Bianchi");
    // The grade has 3.5 to climb from 6.5, so any step of 0.35 or more reaches the limit within
    // ten taps. The taps left over must change nothing.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(popupDriver.tap("MatchDetailSimulatorSetVotePopupController.plusVoteButton"));
    EXPECT_EQ(popupDriver.text("MatchDetailSimulatorSetVotePopupController.voteLabel"), "10") << "the grade stops at 10";
    ASSERT_TRUE(popupDriver.tap("MatchDetailSimulatorSetVotePopupController.applyButton"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    std::weak_ptr<ui::ViewController> weakPopup = popup;
    // The test's own strong reference has to go first. After that an expired weak pointer proves
    // that neither the navigation stack nor the edit screen still holds the dismissed popup.
    popup.reset();
    settle();
    EXPECT_TRUE(weakPopup.expired());

    auto button = driver().find("MatchDetailSimulatorEditPlayersCell.homePlayer.34");
    ASSERT_TRUE(button);
    // The button covers one player's half of the row, so its parent is the view to search. A
    // search from the window could return another player's leftVoteLabel.
    auto half = button->superview();
    ASSERT_TRUE(half);
    UIDriver row(half);
    // The row shows grade plus bonus, 10 + 3 = 13, while the state in the repository holds the
    // grade of 10 alone.
    EXPECT_EQ(row.text("leftVoteLabel"), "13");
    auto vote = row.find<ui::Label>("leftVoteLabel");
    EXPECT_EQ(vote->textColor, assetColor("onPrimary"));
    EXPECT_EQ(row.find("leftVoteView")->backgroundColor(), assetColor("primary"));
    EXPECT_EQ(editRepository->player(34)->state, S::enabled(10));

    // Failures of every kind toast and keep the screen and the edits.
    for (auto [status, body] :
         std::vector<std::pair<int, std::string>>{{500, "{}"}, {200, "not json"}, {200, twoTeamAnswer().substr(0, 40)}}) {
        // The three replies fail at different points: an error status with valid JSON, a good
        // status with text that is not JSON, and a good answer cut off after 40 characters. A good
        // status alone must not close the screen.
        answer(body, status);
        calculate();
        // Compared with the controller from before the failures, so a new edit screen pushed in
        // its place would not pass.
        EXPECT_EQ(top(), edit) << body;
        EXPECT_TRUE(ToastView::currentToast()) << body;
        EXPECT_EQ(editRepository->player(34)->state, S::enabled(10));
        // The toast rests clear of the button, which takes a finger's tap at
        // once to calculate again.
        if (auto toast = ToastView::currentToast()) {
            auto button = driver().find("MatchDetailSimulatorEditController.calculateButton");
            ASSERT_TRUE(button);
            const auto buttonTop = button->convertToWindow({0, 0}).y, buttonBottom = buttonTop + button->bounds().height();
            EXPECT_LE(buttonBottom, toast->convertToWindow({0, 0}).y) << body << ": the button stands above the toast";
            const auto middle = button->convertToWindow({button->bounds().width() / 2, button->bounds().height() / 2});
            // hitTest returns the deepest view at the point, which may be a label inside the
            // button. The loop climbs the parents until it meets the button, and a toast lying
            // over it would lead up a different chain.
            auto hit = window->hitTest(middle);
            bool onButton = false;
            for (auto v = hit; v && !onButton; v = v->superview()) onButton = v == button;
            EXPECT_TRUE(onButton) << body << ": a tap on the button reaches "
                                  << (hit ? std::string(hit->accessibilityIdentifier) : std::string("nothing"));
        }
        // The toast has to be gone before the next round, because calculate takes any current
        // toast as the sign that its answer has arrived.
        ToastView::handleTapGesture();
        settle(1);
    }

    // Back and in again: the same edits.
    navigation->popViewController(false);
    settle();
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    auto again = driver().find("MatchDetailSimulatorEditPlayersCell.homePlayer.34");
    ASSERT_TRUE(again && again->superview());
    // The edit screen was popped and a new one built. The 13 can survive because the edits live in
    // the repository and not in the controller.
    EXPECT_EQ(UIDriver(again->superview()).text("leftVoteLabel"), "13");

    // Popping the results screen ends the flow.
    navigation->popToRootViewController(false);
    settle();
    EXPECT_TRUE(weakCoordinator.expired());
}

// Match detail's stack is its opener's: letting it go with the results on it
// ends the flow's screens and, once no one else holds it, the coordinator; a
// route meanwhile does nothing and completes.
TEST_F(WhatIfSimulatorTest, TheStackLetGoWithTheResultsOnItTakesScreensAndCoordinatorAlong) {
    // Checked before taking the weak pointer, so that what is later seen to expire really is the
    // results screen.
    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorResultsController>(top()));
    std::weak_ptr<ui::ViewController> results = top();
    // This strong reference keeps the coordinator alive past its screens, so a route can be
    // triggered on it when there is no stack left to show anything.
    auto held = weakCoordinator.lock();
    std::weak_ptr<ui::NavigationController> stack = navigation;
    // Both the window and the fixture hold the stack. Each has to let go before expiry can tell
    // whether the coordinator holds it as well.
    window->setRootViewController(nullptr);
    navigation.reset();
    settle();
    EXPECT_TRUE(stack.expired()) << "the coordinator does not hold the stack";
    EXPECT_TRUE(results.expired());

    bool completed = false;
    held->trigger(MatchDetailSimulatorRoute::main(model, first), [&] { completed = true; });
    // Read straight after the trigger with no settling in between, so the completion must run
    // within the call itself when there is no stack.
    EXPECT_TRUE(completed);
    EXPECT_EQ(held->viewController(), nullptr);
    held.reset();
    settle();
    EXPECT_TRUE(weakCoordinator.expired());
}

// The vote's row of the player a label names, on the screen shown.
std::string simulatorVoteOf(const UIDriver& screen, const std::string& name) {
    // Climbs from the name to the nearest ancestor that also contains a vote label, which is that
    // player's own row. It reads the left side alone, so it serves home players. A label without
    // text gives an empty string, and a missing name gives a readable message for the failed
    // comparison.
    for (auto view = screen.findByText(name); view; view = view->superview())
        if (auto vote = UIDriver(view).find<ui::Label>("leftVoteLabel")) return vote->text().value_or("");
    return "<no row of " + name + ">";
}

// Follows a disabled player through popup, edit row, request and results. His vote reads "SV" on
// the edit screen and "-" in the results.
TEST_F(WhatIfSimulatorTest, APlayerSwitchedOffIsSentAsNotPlayedAndShownWithoutAGrade) {
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorEditPlayersCell.homePlayer.34"));
    settle();
    auto popup = std::dynamic_pointer_cast<MatchDetailSimulatorSetVotePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    UIDriver popupDriver(popup->view());
    ASSERT_TRUE(popupDriver.tap("MatchDetailSimulatorSetVotePopupController.deployedPlayerSwitch"));
    EXPECT_FALSE(popupDriver.find<ui::Button>("MatchDetailSimulatorSetVotePopupController.plusVoteButton")->isEnabled())
        << "no vote to step for a player left out";
    ASSERT_TRUE(popupDriver.tap("MatchDetailSimulatorSetVotePopupController.applyButton"));
    settle();
    EXPECT_EQ(editRepository->player(34)->state, S::disabled());
    EXPECT_EQ(simulatorVoteOf(driver(), "Bianchi"), "SV");

    // The server leaves him out of the total and answers his "did not play" marker.
    ProjectionTeamJson home;
    home.total = "62.5";
    // The second argument is the grade and 56 there is the marker for not playing. In the last
    // entry the id is 56 as well, which has nothing to do with the marker.
    home.players = {projectionPlayerJson(12, "6.5"), projectionPlayerJson(34, "56", false),
                    projectionPlayerJson(56, "56", false)};
    ProjectionTeamJson away;
    away.id = 202;
    away.total = "68.5";
    away.players = {projectionPlayerJson(78)};
    answer(projectionEnvelope(projectionJson({home, away}, "1-2")));
    calculate();
    ASSERT_EQ(server.requests().size(), 1u);
    auto body = fnd::json::decode<ProjectionsInfoResult>(server.requests()[0].body);
    ASSERT_TRUE(body.isSuccess());
    const auto& sent = body.value().teams.at(0).players.at(1);
    EXPECT_EQ(sent.id, 34);
    EXPECT_EQ(sent.rank, 56) << "the marker, never a grade";
    EXPECT_FALSE(sent.played);
    // Bianchi began with a bonus of 3. Switching him off must drop it from the request, or the
    // server could add points for someone who does not play.
    EXPECT_EQ(sent.totBM, 0);

    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorResultsController>(top()));
    EXPECT_EQ(simulatorVoteOf(driver(), "Bianchi"), "-");
    EXPECT_EQ(simulatorVoteOf(driver(), "Rossi"), "6.5");
    EXPECT_EQ(driver().text("MatchDetailSimulatorHeaderView.pointsLabel"), "62.5 - 68.5");
    // Searches the whole screen for a visible label reading exactly "56". Hidden labels are passed
    // over, since they show nothing to the user.
    EXPECT_TRUE(driver()
                    .findAll([](const ui::View& v) {
                        auto label = dynamic_cast<const ui::Label*>(&v);
                        return label && !label->isHidden() && label->text() == std::optional<std::string>("56");
                    })
                    .empty())
        << "the marker is never shown as a grade";
}

// A server that scores as the back-end does: the eleven on the field count
// their grade and bonus total, a player marked as not playing nothing, and
// each player's answered grade is the one he scores.
std::optional<Route> simulatorScoringServer(const RecordedRequest& request) {
    // Any other path gives nullopt, which means this handler has no reply for it.
    if (request.path != "/v2_legaFormazioni/Proiezione") return std::nullopt;
    auto sent = fnd::json::decode<ProjectionsInfoResult>(request.body);
    if (!sent.isSuccess()) return Route(400, {}, "{}", "application/json");
    auto answer = sent.value();
    for (auto& team : answer.teams) {
        // The total sent by the app is thrown away and counted again from the players, so the
        // points shown in the test come from the grades in the request.
        team.totalPoints = 0;
        for (std::size_t i = 0; i < team.players.size(); ++i) {
            auto& player = team.players[i];
            // A rank of 55 or more marks a player who did not play. He keeps his rank as sent and
            // adds nothing to the total.
            if (player.rank >= 55) continue;
            player.rank += player.totBM;
            // The bonus goes into the rank of bench players too, but only the first eleven places
            // add to the total. A 6 with a totBM of 1 is answered as 7 and counts 7 if he starts.
            if (i < 11) team.totalPoints += player.rank;
        }
    }
    // The score is a fixed text and does not follow from the totals, so tests using this server
    // should check the points instead.
    answer.result = "1-0";
    auto body = fnd::json::encode(answer);
    if (!body.isSuccess()) return Route(500, {}, "{}", "application/json");
    return Route(200, {}, projectionEnvelope(body.value()), "application/json");
}

// Eleven starters of a live match: the first has played with his grade and
// fantasy grade, the other ten are still to play.
MatchDetailTeamState simulatorLiveTeam(std::int64_t firstId, double grade, double fantaGrade) {
    MatchDetailTeamState team;
    team.formation = "343";
    // Ids run on from firstId, so a team starting at 300 uses 300 to 310. The two teams of a match
    // need starting ids at least eleven apart.
    for (int i = 0; i < 11; ++i) {
        MatchDetailPlayerData player;
        player.id = firstId + i;
        player.name = "P" + std::to_string(player.id);
        if (i == 0) {
            player.state = MatchDetailPlayerState::of(MatchDetailPlayerState::Kind::hasPlayed);
            player.grade = grade;
            player.fantaGrade = fantaGrade;
            // The event is picked to agree with the grades: 6 and 7 give an assist, 6 and 5 a
            // yellow card. Equal grades would fall to the yellow card as well.
            player.events = {fantaGrade > grade ? E::assist : E::yellowCard};
        } else {
            player.state = MatchDetailPlayerState::hasNotPlayedYet({});
        }
        team.players.push_back(std::move(player));
    }
    return team;
}

// Guards the bonus of a live match on its way through the request and back. The server counts only
// what totBM carries, so an event sent without its points would lower or raise the total.
TEST_F(WhatIfSimulatorTest, PlayersWhoHavePlayedKeepTheirLiveBonusAndMalusInTheResults) {
    // Orsini has played for a 6 and an assist (7), Nyberg for a 6 and a yellow card (5);
    // everyone else is still to play and counts 6.
    storePlayer(300, "C", "Orsini");
    storePlayer(400, "C", "Nyberg");
    MatchDetailGetSimulatorRequestUseCase entry(editRepository);
    // Fills the repository the flow already uses with the live teams, in place of the players from
    // SetUp. It has to run before the edit screen is opened, which then works from these players.
    entry.execute(model, simulatorLiveTeam(300, 6, 7), simulatorLiveTeam(400, 6, 5));
    server.setFallback(simulatorScoringServer);

    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorEditController>(top()));
    calculate();
    ASSERT_TRUE(std::dynamic_pointer_cast<MatchDetailSimulatorResultsController>(top()));
    // Home is 7 + 10 x 6 = 67 and away is 5 + 10 x 6 = 65. If the bonus and malus were lost on the
    // way, both sides would show 66.
    EXPECT_EQ(driver().text("MatchDetailSimulatorHeaderView.pointsLabel"), "67 - 65");
    EXPECT_EQ(simulatorVoteOf(driver(), "Orsini"), "7");
    auto nyberg = driver().findByText("Nyberg");
    ASSERT_TRUE(nyberg);
    // The same climb as in simulatorVoteOf, but for the right half, where the away players stand.
    // It stops at the first ancestor with a vote label, because higher ones hold other rows too.
    for (auto view = nyberg; view; view = view->superview())
        if (auto vote = UIDriver(view).find<ui::Label>("rightVoteLabel")) {
            EXPECT_EQ(vote->text(), "5");
            break;
        }

    // A second calculation keeps them too.
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    calculate();
    // The answered ranks already include the bonus. Had they become the new base grades with the
    // bonus added again, this would read 68 - 64.
    EXPECT_EQ(driver().text("MatchDetailSimulatorHeaderView.pointsLabel"), "67 - 65");
}

// At the phone's size and at the tablet's, as a person sees them: the results
// header's back button is drawn and its teams keep to their sides; the edit
// list scrolled to its end shows its last row above the calculate button; the
// popup's opaque card is centred on the dimmed screen.
TEST_F(WhatIfSimulatorTest, TheScreensKeepTheirControlsInViewAtThePhonesAndTheTabletsSize) {
    // Turns a view's bounds into window coordinates, so that frames of views with different
    // parents can be compared.
    auto inWindow = [](const std::shared_ptr<ui::View>& v) {
        const auto origin = v->convertToWindow({0, 0});
        return ui::Rect{origin.x, origin.y, v->bounds().width(), v->bounds().height()};
    };
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        // The window is resized while the results screen is showing, so the second round also
        // checks that a screen already built adapts. Each round must end on the results screen,
        // where the next one begins.
        window->setFrame({0, 0, size.width, size.height});
        settle();
        auto back = driver().find<ui::Button>("MatchDetailSimulatorHeaderView.sponsorBackButton");
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->currentImage()) << "the back button shows its chevron";
        const auto home = inWindow(driver().find("MatchDetailSimulatorHeaderView.homeLogoImageView"));
        const auto away = inWindow(driver().find("MatchDetailSimulatorHeaderView.awayLogoImageView"));
        EXPECT_LT(home.midX(), size.width / 3);
        EXPECT_GT(away.midX(), size.width * 2 / 3);
        EXPECT_LE(away.maxX(), size.width);

        ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
        settle();
        auto list = driver().find<ui::CollectionView>("MatchDetailSimulatorEditController.collectionView");
        ASSERT_TRUE(list);
        const auto inset = list->adjustedContentInset();
        // The furthest offset is content height plus bottom inset minus visible height: 900 + 100
        // - 844 gives 156. Content shorter than the list would give a negative number, which is
        // held at 0.
        list->setContentOffset({0, std::max(0.0, list->contentSize().height + inset.bottom - list->bounds().height())});
        settle();
        const auto button = inWindow(driver().find("MatchDetailSimulatorEditController.calculateButton"));
        EXPECT_LE(button.maxX(), size.width);
        double lowest = 0;
        for (const auto& label :
             driver().findAll([](const ui::View& v) { return v.accessibilityIdentifier == "leftPlayerLabel"; }))
            if (!label->isHidden()) lowest = std::max(lowest, inWindow(label).maxY());
        // Without this, finding no visible label would leave lowest at 0 and the next check would
        // pass without having tested anything.
        EXPECT_GT(lowest, 0);
        EXPECT_LE(lowest, button.minY()) << "the last row scrolls up above the button";

        // Back at the list's top, where the first players are.
        list->setContentOffset({0, -inset.top});
        settle();
        ASSERT_TRUE(driver().tap("MatchDetailSimulatorEditPlayersCell.homePlayer.34"));
        settle();
        auto popup = std::dynamic_pointer_cast<MatchDetailSimulatorSetVotePopupController>(navigation->presentedViewController());
        ASSERT_TRUE(popup);
        popup->view()->layoutIfNeeded();
        const auto card = inWindow(popup->popBackground);
        // One point of tolerance leaves room for rounding when the card's size does not divide
        // evenly.
        EXPECT_NEAR(card.midX(), size.width / 2, 1);
        EXPECT_NEAR(card.midY(), size.height / 2, 1);
        ASSERT_TRUE(popup->popBackground->backgroundColor());
        // The colour is resolved for the light style first, because a dynamic colour has no single
        // alpha until a style is chosen.
        EXPECT_EQ(popup->popBackground->backgroundColor()->resolved(ui::UserInterfaceStyle::light).alpha, 1)
            << "the card hides the list under it";
        ASSERT_TRUE(popup->view()->backgroundColor());
        EXPECT_GT(popup->view()->backgroundColor()->resolved(ui::UserInterfaceStyle::light).alpha, 0)
            << "the screen under it is dimmed";
        // Each control must lie wholly inside the card. One that stuck out would be drawn over the
        // dimmed list, outside the area that belongs to the popup.
        for (const auto& control : {popup->applyButton, popup->plusVoteButton, popup->minusBonusButton}) {
            const auto frame = inWindow(control);
            EXPECT_TRUE(frame.minX() >= card.minX() && frame.maxX() <= card.maxX() && frame.minY() >= card.minY() &&
                        frame.maxY() <= card.maxY())
                << control->accessibilityIdentifier;
        }
        // A tap on the card keeps the popup.
        ASSERT_TRUE(UIDriver(window).tapAt({card.minX() + 4, card.midY()}));
        settle();
        EXPECT_TRUE(navigation->presentedViewController());
        // Popup and edit screen are closed without animation, and the local reference is dropped,
        // so the next size opens new ones on a clean results screen.
        popup->dismiss(false);
        popup.reset();
        navigation->popViewController(false);
        settle();
    }
}

// Tries the limits of grade and bonus on a player who starts disabled, then leaves by the
// background to show that the popup works on its own copy until apply is tapped.
TEST_F(WhatIfSimulatorTest, ThePopupKeepsItsLimitsAndABackgroundTapChangesNothing) {
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorHeaderView.editButton"));
    settle();
    ASSERT_TRUE(driver().tap("MatchDetailSimulatorEditPlayersCell.homePlayer.56"));
    settle();
    auto popup = std::dynamic_pointer_cast<MatchDetailSimulatorSetVotePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    UIDriver popupDriver(popup->view());
    const std::string p = "MatchDetailSimulatorSetVotePopupController.";
    EXPECT_FALSE(popupDriver.find<ui::Switch>(p + "deployedPlayerSwitch")->isOn()) << "a player left out";
    // A disabled state carries no grade, so the 6 shown here comes from the player's own grade
    // field.
    EXPECT_EQ(popupDriver.text(p + "voteLabel"), "6");
    EXPECT_EQ(popupDriver.text(p + "bonusLabel"), "0");
    // The grade and bonus controls answer only for a player who plays.
    ASSERT_TRUE(popupDriver.tap(p + "deployedPlayerSwitch"));
    settle();
    ASSERT_TRUE(popupDriver.find<ui::Switch>(p + "deployedPlayerSwitch")->isOn());
    // The results of these taps are ignored on purpose, since most of them may come after the
    // limit is reached. Going from 0 to 20 in 60 taps works with any step of at least a third of a
    // point.
    for (int i = 0; i < 60; ++i) popupDriver.tap(p + "plusBonusButton");
    EXPECT_EQ(popupDriver.text(p + "bonusLabel"), "20");
    for (int i = 0; i < 120; ++i) popupDriver.tap(p + "minusBonusButton");
    EXPECT_EQ(popupDriver.text(p + "bonusLabel"), "-10");
    for (int i = 0; i < 40; ++i) popupDriver.tap(p + "minusVoteButton");
    // The lowest grade is compared with itself after one more tap, so the test asks that a floor
    // exists without fixing its value.
    const auto lowest = popupDriver.text(p + "voteLabel");
    popupDriver.tap(p + "minusVoteButton");
    EXPECT_EQ(popupDriver.text(p + "voteLabel"), lowest) << "the grade has a floor";

    // A tap on the dimmed background closes the popup and sends nothing.
    ASSERT_TRUE(UIDriver(window).tapAt({4, 300}));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // The popup had the player switched on with a bonus of -10 when it was closed. The repository
    // still has him disabled with 0, so none of the taps wrote through.
    EXPECT_EQ(editRepository->player(56)->state, S::disabled());
    EXPECT_EQ(editRepository->player(56)->totalBonus, 0);
}

} // namespace
} // namespace drovo::test
