// From the simulator button to the simulator: what a tap answers, the request
// built from the two sides (and the simulator's edit store it fills), and the
// whole path through the shared view model to the loopback host and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSceneTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailFormationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailObservePlayersDataUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSharedNavigationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/Projections/ProjectionsTestSupport.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorRepository.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Follows a tap on the simulator button in three stages: the action it answers with, the request
// built from both sides, and the round trip through the shared view model. The first two are
// called directly with handmade models, while the flow fixture joins real use cases to a local
// server and a router that records its routes. The live store and the edit store are shared
// between the tests and the use cases, so a test steers the first and reads what was left in the
// second. In the flow tests open() has to finish before a tap, as it waits for the match and the
// players.
constexpr const char* simulatorEntryPath = "/v2_legaFormazioni/Proiezione";

// A live store with only the three club sets that decide whether the matchday has begun.
class ClubSetsLiveRepository : public LiveRepository {
public:
    bool livePlayersAvailable() const override { return false; }
    std::vector<LiveSerieAPlayer> players() const override { return {}; }
    std::map<std::int64_t, std::size_t> playersIndex() const override { return {}; }
    std::optional<LiveSerieAPlayer> livePlayer(std::int64_t) const override { return std::nullopt; }
    Teams updatedPlayersIds() const override { return {}; }
    Teams postponedTeamIdentifiers() const override { return {}; }
    Teams playedTeamIdentifiers() const override { return played; }
    Teams suspendedTeamIdentifiers() const override { return suspended; }
    Teams playingTeamIdentifiers() const override { return playing; }
    bool update(const std::optional<LiveResponse>&) override { return false; }

    // Public, so a test can move clubs between the sets while the use case goes on holding the
    // same object.
    Teams playing, played, suspended;
};

// The players are default built, because the tap is judged by whether a line-up has any and not by
// who they are.
MatchDetailTeam simulatorLineup(std::int64_t id, std::size_t players) {
    MatchDetailTeam team;
    team.id = id;
    team.players.resize(players);
    return team;
}

// Every player gets a goal event, whatever his state, so the request test can tell the event list,
// which is always passed on, from the bonus total, which is not.
MatchDetailPlayerData simulatorPlayer(std::int64_t id, MatchDetailPlayerState state, double grade, double fantaGrade) {
    MatchDetailPlayerData player;
    player.id = id;
    player.name = "P" + std::to_string(id);
    player.state = state;
    player.grade = grade;
    player.fantaGrade = fantaGrade;
    player.events = {LiveSerieAPlayerEventType::goalScored};
    return player;
}

using PlayerKind = MatchDetailPlayerState::Kind;

TEST(SimulatorEntryTest, ATapAnswersByTheLineupsAndWhetherTheMatchdayHasBegun) {
    auto live = std::make_shared<ClubSetsLiveRepository>();
    MatchDetailGetSimulatorActionUseCase useCase(live);
    MatchDetailStaticModel model;
    live->playing = {3};

    // No line-up with players: a toast, even while Serie A is live.
    for (auto [first, second] : std::vector<std::pair<int, int>>{{-1, -1}, {0, 0}}) {
        // Minus one means no detail at all and zero a detail without players; both have to count
        // as a missing line-up.
        model.firstTeamDetail = first < 0 ? std::nullopt : std::optional(simulatorLineup(1, first));
        model.secondTeamDetail = second < 0 ? std::nullopt : std::optional(simulatorLineup(2, second));
        auto answer = useCase.execute(model, true);
        EXPECT_EQ(answer.kind, MatchDetailSharedActions::Kind::showToast);
        EXPECT_EQ(answer.toastType, ToastView::ToastType::error);
        EXPECT_EQ(answer.toastText, localizedString("projections_info.lineups_not_available.warning"));
        // The flag given to execute comes back in the answer, which ties it to the tab that was
        // tapped.
        EXPECT_TRUE(answer.isField);
    }

    // Only the second side has players: the matchday decides.
    model.firstTeamDetail = simulatorLineup(1, 0);
    model.secondTeamDetail = simulatorLineup(2, 11);
    // All three club sets are now empty, which the use case reads as a matchday that has not
    // begun.
    live->playing.clear();
    auto popup = useCase.execute(model, false);
    ASSERT_EQ(popup.kind, MatchDetailSharedActions::Kind::showPopup);
    ASSERT_TRUE(popup.configuration);
    EXPECT_EQ(popup.configuration->title->string, localizedString("general.warning"));
    EXPECT_EQ(popup.configuration->description->string, localizedString("projections_info.match_not_started.warning"));
    EXPECT_EQ(popup.configuration->defaultButton, ConfirmPopupConfiguration::DefaultButton::singleButton);
    EXPECT_EQ(popup.configuration->buttonTitles, (ConfirmPopupConfiguration::ButtonTitles{"Ok", ""}));

    // Runs the same check through a pointer to each set. All three are emptied first, so the one
    // club belongs to the set under test, and any of them alone must be enough to simulate.
    for (auto set : {&ClubSetsLiveRepository::suspended, &ClubSetsLiveRepository::played, &ClubSetsLiveRepository::playing}) {
        live->playing.clear();
        live->played.clear();
        live->suspended.clear();
        ((*live).*set) = {9};
        auto answer = useCase.execute(model, false);
        EXPECT_EQ(answer.kind, MatchDetailSharedActions::Kind::simulate);
        EXPECT_FALSE(answer.isField);
    }
}

TEST(SimulatorEntryTest, TheRequestCarriesBothSidesAndFillsTheEditStore) {
    // Filled as a side effect of execute, which returns the request and writes the players of both
    // sides here.
    auto edits = std::make_shared<MatchDetailSimulatorEditDefaultRepository>();
    MatchDetailGetSimulatorRequestUseCase useCase(edits);
    MatchDetailStaticModel model;
    model.teamIdentifiers = {101, 202};
    auto home = simulatorLineup(101, 1);
    home.captainInfo = "1;2";
    home.switchState = MatchDetailSwitchState::executedWithFormationChange;
    home.switchFieldPlayerId = 4;
    home.switchBenchPlayerId = 5;
    home.switchFormation = "352";
    model.firstTeamDetail = home;

    MatchDetailTeamState first;
    // The side's formation is taken from this live state, while the captains and the switch come
    // from the stored detail above.
    first.formation = "343";
    first.players = {
        simulatorPlayer(1,
                        MatchDetailPlayerState::hasNotPlayedYet(
                            {MatchDetailPlayerState::MatchDetailPlayerAvailabilityState::Kind::starter, 80}),
                        0, 0),
        simulatorPlayer(2, MatchDetailPlayerState::of(PlayerKind::deferred), 0, 0),
        simulatorPlayer(3, MatchDetailPlayerState::of(PlayerKind::isPlaying), 6.5, 9.5),
        simulatorPlayer(4, MatchDetailPlayerState::of(PlayerKind::didNotPlay), 56, 56),
    };
    MatchDetailTeamState second;
    second.formation = "442";
    second.players = {simulatorPlayer(7, MatchDetailPlayerState::of(PlayerKind::hasPlayed), 7, 10)};

    auto request = useCase.execute(model, first, second);
    ASSERT_EQ(request.teams.size(), 2u);
    EXPECT_TRUE(request.result.empty());
    EXPECT_TRUE(request.sign.empty());
    EXPECT_TRUE(request.message.empty());
    EXPECT_FALSE(request.advertisment);

    const auto& side = request.teams[0];
    EXPECT_EQ(side.id, 101);
    EXPECT_EQ(side.formation, "343");
    EXPECT_EQ(side.captains, "1;2");
    // The switch state travels as its number; a side without a detail sends 0, as the second one
    // does below.
    EXPECT_EQ(side.switchState, 3);
    EXPECT_EQ(side.switchFieldPlayerId, 4);
    EXPECT_EQ(side.switchBenchPlayerId, 5);
    EXPECT_EQ(side.formationAfterSwitch, "352");
    ASSERT_EQ(side.players.size(), 4u);
    // Still to play or deferred: grade 6 and not played; otherwise the grade as it stands, played,
    // with the bonus and malus of his live events (fantasy grade less grade), but for the "did not
    // play" marker (56), which goes as it is, never as played and with nothing more.
    struct Expected {
        double rank;
        bool played;
        double totBM;
    };
    // The first two go in with grade 0 and come out as 6. The third has 9.5 less 6.5, a bonus
    // total of 3, and the fourth keeps the 56 with no bonus.
    const std::vector<Expected> expected{{6, false, 0}, {6, false, 0}, {6.5, true, 3}, {56, false, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(side.players[i].id, first.players[i].id);
        EXPECT_EQ(side.players[i].rank, expected[i].rank);
        EXPECT_EQ(side.players[i].played, expected[i].played);
        EXPECT_EQ(side.players[i].totBM, expected[i].totBM);
        // The whole difference between the two grades goes into the bonus total, and the separate
        // malus stays 0.
        EXPECT_EQ(side.players[i].malus, 0);
        EXPECT_EQ(side.players[i].bm, first.players[i].events);
    }

    // No line-up record for the second side: its switch fields are empty.
    const auto& away = request.teams[1];
    // The id comes from the model's team identifiers, so it is known even though this side has no
    // detail.
    EXPECT_EQ(away.id, 202);
    EXPECT_EQ(away.formation, "442");
    EXPECT_EQ(away.captains, "");
    EXPECT_EQ(away.switchState, 0);
    EXPECT_EQ(away.formationAfterSwitch, "");
    ASSERT_EQ(away.players.size(), 1u);
    EXPECT_EQ(away.players[0].rank, 7);
    // Fantasy grade 10 less grade 7.
    EXPECT_EQ(away.players[0].totBM, 3);

    ASSERT_EQ(edits->homePlayers().size(), 4u);
    // Players still to play start as editable at 6. The one on the pitch is locked, and his state
    // carries the fantasy grade 9.5 while the plain 6.5 stays in its own field.
    EXPECT_EQ(edits->homePlayers()[0].state, ProjectionsInfoPlayerState::enabled(6.0));
    EXPECT_EQ(edits->homePlayers()[1].state, ProjectionsInfoPlayerState::enabled(6.0));
    EXPECT_EQ(edits->homePlayers()[2].state, ProjectionsInfoPlayerState::notAvailable(9.5));
    EXPECT_EQ(edits->homePlayers()[2].grade, 6.5);
    EXPECT_EQ(edits->homePlayers()[2].name, "P3");
    EXPECT_EQ(edits->homePlayers()[2].totalBonus, 3) << "kept for the simulator's later calculations";
    EXPECT_EQ(edits->homePlayers()[3].totalBonus, 0);
    ASSERT_EQ(edits->awayPlayers().size(), 1u);
    EXPECT_EQ(edits->awayPlayers()[0].id, 7);

    // A battle royale opened for a team: the second side is a placeholder.
    model.battleRoyaleState = {MatchDetailBattleRoyalState::Kind::battleRoyaleContainer, 202};
    auto container = useCase.execute(model, first, second);
    ASSERT_EQ(container.teams.size(), 2u);
    // The second state is still passed in with its 442 and its player, but neither is used: the
    // placeholder has id 0, plays 343 and has nobody, and the away edits of the call before are
    // emptied.
    EXPECT_EQ(container.teams[1].id, 0);
    EXPECT_EQ(container.teams[1].formation, "343");
    EXPECT_TRUE(container.teams[1].players.empty());
    EXPECT_TRUE(edits->awayPlayers().empty());

    // One team, and a side without players: one side, nothing away.
    model.battleRoyaleState = {};
    model.isOneTeamMatch = true;
    // The second side has a player and is still not sent. Both edit lists are replaced by the
    // call, so nobody from the earlier requests lingers in them.
    auto single = useCase.execute(model, MatchDetailTeamState{}, second);
    ASSERT_EQ(single.teams.size(), 1u);
    EXPECT_TRUE(single.teams[0].players.empty());
    EXPECT_TRUE(edits->homePlayers().empty());
    EXPECT_TRUE(edits->awayPlayers().empty());
}

// The shared view model with the simulator's use cases over the loopback host.
class SimulatorFlowTest : public MatchDetailSceneTest {
protected:
    void SetUp() override {
        MatchDetailSceneTest::SetUp();
        storeScene();
        serveLineups();
        // One suspended club is enough for the matchday to have begun, so taps go on to simulate.
        // Clearing this set is how a test gets the warning instead.
        live->suspended = {5};
        // The warning is presented on the root view controller, so the window must have one and be
        // visible before the router is handed it.
        window = std::make_shared<ui::Window>();
        window->setRootViewController(std::make_shared<ui::ViewController>());
        window->makeKeyAndVisible();
        router->controller = window->rootViewController();
    }
    void TearDown() override {
        // The subscriptions go first because their callbacks write into this fixture, then the
        // view model.
        bag = rx::DisposeBag();
        viewModel.reset();
        // Moves the test clock on while the window still exists, so work that falls due in that
        // span does not run after the window is gone.
        dispatch::TestMode::advance(10);
        window.reset();
        MatchDetailSceneTest::TearDown();
    }

    // Builds the view model over the stored match "m1", subscribes to its model, players and
    // actions, and returns once a loaded model and a first set of players have arrived.
    void open() {
        auto teams = std::make_shared<MatchDetailTeamsDefaultRepository>();
        auto leagues = std::make_shared<LeagueRealmRepository>();
        // The null entries are use cases that these flows do not need. The live and edit stores
        // are the fixture's own, so a change a test makes after opening is seen by the next tap.
        auto cases = std::make_shared<MatchDetailSharedViewModelUseCases>(
            std::make_shared<MatchDetailObserveStaticModelUseCase>(std::make_shared<MatchRealmRepository>(),
                                                                   std::make_shared<CompetitionRealmRepository>(), leagues),
            std::make_shared<MatchDetailUpdateStaticModelUseCase>(std::make_shared<MatchDetailFormationNetworkRepository>()),
            std::make_shared<MatchDetailObservePlayersDataUseCase>(teams, live, nullptr), nullptr,
            std::make_shared<MatchDetailSharedNavigationUseCase>(strongRouter()),
            std::make_shared<MatchDetailGetSimulatorActionUseCase>(live),
            std::make_shared<MatchDetailGetSimulatorRequestUseCase>(edits),
            std::make_shared<MatchDetailSimulateResultUseCase>(std::make_shared<MatchDetailSimulatorNetworkRepository>()),
            nullptr, nullptr, nullptr, nullptr, nullptr);
        viewModel = MatchDetailSharedViewModel::make({"m1", std::nullopt}, false, cases);
        bag.insert(viewModel->matchStaticData().subscribe([this](const std::shared_ptr<MatchDetailStaticModel>& model) {
            loaded = model->dataState == MatchDetailDataState::loaded;
        }));
        bag.insert(viewModel->playersData().subscribe([this](const MatchDetailSharedViewModel::Teams&) { players = true; }));
        bag.insert(viewModel->actionsRelay().asObservable().subscribe(
            [this](const MatchDetailSharedActions& action) { actions.push_back(action); }));
        ASSERT_TRUE(pumpUntil([&] { return loaded && players; }));
    }
    // Counts by path, so the line-up requests made while opening do not figure in the number.
    std::size_t simulations() const {
        std::size_t out = 0;
        for (const auto& request : server.requests()) out += request.path == simulatorEntryPath;
        return out;
    }
    // Searches from the newest action backwards. The pointer leads into the vector and is good
    // just until another action is appended.
    const MatchDetailSharedActions* last(MatchDetailSharedActions::Kind kind) const {
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

    // Reads the first label of the toast being shown. No toast, no label and a label without text
    // all give an empty string.
    static std::string toastOnScreen() {
        auto box = ToastView::currentToast();
        if (!box) return {};
        auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        return labels.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ClubSetsLiveRepository> live = std::make_shared<ClubSetsLiveRepository>();
    std::shared_ptr<MatchDetailSimulatorEditDefaultRepository> edits =
        std::make_shared<MatchDetailSimulatorEditDefaultRepository>();
    std::shared_ptr<MatchDetailSharedViewModel> viewModel;
    std::vector<MatchDetailSharedActions> actions;
    bool loaded = false;
    bool players = false;
    rx::DisposeBag bag;
};

TEST_F(SimulatorFlowTest, ATapPostsTheMatchOnceAndOpensTheSimulatorWithTheAnswer) {
    ProjectionTeamJson team;
    team.players = {projectionPlayerJson(10)};
    server.route(simulatorEntryPath, Route(200, {}, projectionEnvelope(projectionJson({team})), "application/json"));
    open();
    // The indicator is shared by the whole process, so the test compares it with its value before
    // the tap and does not assume zero.
    const auto overlayBefore = ActivityIndicatorView::shared()->counter();

    // Two quick taps: one request.
    viewModel->actionsRelay().accept(MatchDetailSharedActions::simulatorTapped(true));
    viewModel->actionsRelay().accept(MatchDetailSharedActions::simulatorTapped(true));
    ASSERT_TRUE(pumpUntil([&] { return !router->routes.empty(); }));
    // Gives a second request or route the time to turn up before the counts are checked.
    settle();
    EXPECT_EQ(simulations(), 1u);
    ASSERT_EQ(router->kinds(), (std::vector{MatchDetailRoute::Kind::simulator}));
    ASSERT_TRUE(router->routes[0].response);
    EXPECT_EQ(router->routes[0].response->teams.at(0).totalPoints, 72.0);
    EXPECT_EQ(router->routes[0].staticModel->match.primaryIdentifier, "m1");
    // Back at the earlier value: whatever the tap added to the counter has been taken off again
    // once the answer came.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), overlayBefore);

    // The last request received, so nothing may be sent after the simulation for these checks to
    // hold.
    const auto sent = server.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.query, "id_comp=7&giornata=12");
    // Player 10 belongs to the first line-up and player 20 to the second, so the body must carry
    // both sides.
    EXPECT_NE(sent.body.find("\"id\":10"), std::string::npos) << sent.body;
    EXPECT_NE(sent.body.find("\"id\":20"), std::string::npos) << sent.body;
    ASSERT_EQ(edits->homePlayers().size(), 1u);
    EXPECT_EQ(edits->homePlayers()[0].id, 10);
    ASSERT_EQ(edits->awayPlayers().size(), 1u);

    // Once answered, a tap simulates again.
    viewModel->actionsRelay().accept(MatchDetailSharedActions::simulatorTapped(false));
    ASSERT_TRUE(pumpUntil([&] { return router->routes.size() == 2; }));
    EXPECT_EQ(simulations(), 2u);
}

TEST_F(SimulatorFlowTest, AFailedSimulationIsAnErrorToastAndNoRoute) {
    // The failure comes back as an action on the same relay that carried the tap, which is where
    // the test waits for it.
    server.route(simulatorEntryPath, Route(500, {}, "{}", "application/json"));
    open();
    const auto overlayBefore = ActivityIndicatorView::shared()->counter();
    viewModel->actionsRelay().accept(MatchDetailSharedActions::simulatorTapped(true));
    ASSERT_TRUE(pumpUntil([&] { return last(MatchDetailSharedActions::Kind::showToast) != nullptr; }));
    settle();
    // Looked up again after settling, since an action added in the meantime could have moved the
    // vector's storage.
    const auto* toast = last(MatchDetailSharedActions::Kind::showToast);
    EXPECT_EQ(toast->toastType, ToastView::ToastType::error);
    EXPECT_FALSE(toast->toastText.empty());
    // The action alone is not enough: its text must also be the one shown to the user.
    EXPECT_EQ(toastOnScreen(), toast->toastText);
    EXPECT_TRUE(toast->isField);
    EXPECT_TRUE(router->routes.empty());
    EXPECT_EQ(simulations(), 1u);
    // The counter has to come back on the failing path too, or the overlay would stay over the
    // scene.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), overlayBefore);

    // Before the matchday: the warning, nothing sent.
    live->suspended.clear();
    viewModel->actionsRelay().accept(MatchDetailSharedActions::simulatorTapped(false));
    ASSERT_TRUE(pumpUntil([&] { return last(MatchDetailSharedActions::Kind::showPopup) != nullptr; }));
    settle();
    // Still the one request of the failed run, so the tap that led to the warning posted nothing.
    EXPECT_EQ(simulations(), 1u);
    EXPECT_TRUE(window->rootViewController()->presentedViewController()) << "the warning is on screen";
}

} // namespace
} // namespace drovo::test
