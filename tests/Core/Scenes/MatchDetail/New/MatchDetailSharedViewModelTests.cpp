// The shared view model over a real database file and the loopback main
// host: what opening and changing matches emit, when the topic check and the
// promotion run, and which actions lead to which routes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Manager/Session/UserDefaultRepository.hpp"
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/PreferencesDefaultRepoitory.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailFormationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailObservePlayersDataUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailOpponentNotificationUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSharedNavigationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "MatchDetailSceneTestSupport.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

// Stands in for the topic check and notes the match key of each run. The base class gets a null
// dependency, which is never reached because execute is overridden and does not call the base.
class RecordingRefresh : public MatchDetailRefreshNotificationUseCase {
public:
    RecordingRefresh() : MatchDetailRefreshNotificationUseCase(nullptr) {}
    void execute(const std::string& matchPk) const override { keys.push_back(matchPk); }
    // Mutable because execute is const in the base class and still has to record.
    mutable std::vector<std::string> keys;
};

// Notes which match an opponent notification tap was for and ignores both team states. As above,
// the null dependencies go unused because the override replaces the whole of execute.
class RecordingSetStatus : public MatchDetailSetNotificationStatusUseCase {
public:
    RecordingSetStatus() : MatchDetailSetNotificationStatusUseCase(nullptr, nullptr, nullptr, nullptr, nullptr) {}
    void execute(const MatchDetailStaticModel& model, const MatchDetailTeamState&, const MatchDetailTeamState&) const override {
        taps.push_back(model.match.primaryIdentifier);
    }
    mutable std::vector<std::string> taps;
};

// What one emission of the model showed.
struct SharedEmission {
    // Kept only to compare identity. The refresh changes the same model object in place, so key
    // and state are copied at the moment of emission; read later through this pointer, both
    // emissions would show the final state.
    const MatchDetailStaticModel* object;
    std::string key;
    MatchDetailDataState state;
};

// Builds the view model from mostly real use cases, with recorders for the router, the topic check
// and the notification tap. Tests call open, wait with refreshed, send actions through post, and
// then read what was recorded.
class SharedViewModelTest : public MatchDetailSceneTest {
protected:
    void SetUp() override {
        MatchDetailSceneTest::SetUp();
        // One test sets this flag to true in the shared defaults, which would suppress the
        // promotion in any test that runs after it.
        fnd::UserDefaults::standard().removeObject(PreferencesDefaultRepoitory::probablePromoPopupKey);
        storeScene();
    }
    void TearDown() override {
        // Ends the subscriptions first, because their callback writes to emissions through this.
        // The view model goes next, and the idle run drains its queued work before the router and
        // the base fixture are taken down.
        bag = rx::DisposeBag();
        viewModel.reset();
        dispatch::TestMode::runUntilIdle();
        MatchDetailSceneTest::TearDown();
    }

    // Makes a new view model on each call and replaces the previous one, while emissions, the
    // recorders and the router carry on. A test that opens twice therefore clears what it wants to
    // count afresh.
    void open(const std::string& pk, bool live = false, std::optional<std::int64_t> team = std::nullopt) {
        // The teams store and the live store are each one instance handed to several use cases:
        // what the live update writes is what the players observer reads. Separate instances would
        // cut that link without any error.
        auto teams = std::make_shared<MatchDetailTeamsDefaultRepository>();
        auto liveStore = std::make_shared<LiveNetworkRepository>();
        auto leagues = std::make_shared<LeagueRealmRepository>();
        auto cases = std::make_shared<MatchDetailSharedViewModelUseCases>(
            std::make_shared<MatchDetailObserveStaticModelUseCase>(std::make_shared<MatchRealmRepository>(),
                                                                   std::make_shared<CompetitionRealmRepository>(), leagues),
            std::make_shared<MatchDetailUpdateStaticModelUseCase>(std::make_shared<MatchDetailFormationNetworkRepository>()),
            std::make_shared<MatchDetailObservePlayersDataUseCase>(teams, liveStore, nullptr),
            std::make_shared<MatchDetailUpdateLivePlayersUseCase>(
                liveStore, std::make_shared<MatchDetailOptionsRealmRepository>(), leagues, teams),
            std::make_shared<MatchDetailSharedNavigationUseCase>(strongRouter()),
            std::make_shared<MatchDetailGetSimulatorActionUseCase>(liveStore), nullptr, nullptr,
            std::make_shared<MatchDetailObserveLiveButtonHiddenUseCase>(nullptr), std::make_shared<MatchDetailGoToLiveUseCase>(),
            setStatus, refresh,
            std::make_shared<MatchDetailShowProbablePromoPopupUseCase>(
                std::make_shared<PreferencesDefaultRepoitory>(), std::make_shared<UserDefaultRepository>(), strongRouter()));
        viewModel = MatchDetailSharedViewModel::make({pk, team}, live, cases);
        bag.insert(viewModel->matchStaticData().subscribe([this](const std::shared_ptr<MatchDetailStaticModel>& model) {
            emissions.push_back({model.get(), model->match.primaryIdentifier, model->dataState});
        }));
    }
    // Waits for the refreshed model of that match.
    bool refreshed(const std::string& pk) {
        // Searches the whole list and accepts any state but loading, so a failed refresh would
        // count as well, and so would an older emission for the same match. Clear emissions before
        // waiting for a match that has already been refreshed.
        return pumpUntil([&] {
            return std::any_of(emissions.begin(), emissions.end(),
                               [&](const SharedEmission& e) { return e.key == pk && e.state != MatchDetailDataState::loading; });
        });
    }
    // Keeps the order and the repeats, so a test sees which refreshes finished and in what
    // sequence.
    std::vector<std::string> refreshedKeys() const {
        std::vector<std::string> out;
        for (const auto& e : emissions)
            if (e.state != MatchDetailDataState::loading) out.push_back(e.key);
        return out;
    }
    // Settles before returning, so the effects can be checked on the next line. To have two
    // actions overlap, write to the relay directly instead.
    void post(const MatchDetailSharedActions& action) {
        viewModel->actionsRelay().accept(action);
        settle();
    }

    // The recorders belong to the fixture and not to a view model, so their lists run on across
    // several calls of open.
    std::shared_ptr<RecordingRefresh> refresh = std::make_shared<RecordingRefresh>();
    std::shared_ptr<RecordingSetStatus> setStatus = std::make_shared<RecordingSetStatus>();
    std::shared_ptr<MatchDetailSharedViewModel> viewModel;
    std::vector<SharedEmission> emissions;
    rx::DisposeBag bag;
};

TEST_F(SharedViewModelTest, OpeningEmitsTheStoredModelThenTheSameObjectRefreshed) {
    serveLineups();
    open("m1");
    ASSERT_TRUE(refreshed("m1"));
    // Exactly two: the model from the database, shown at once as loading, and the refreshed one
    // after the line-ups answer. A third would mean the scene redraws for nothing.
    ASSERT_EQ(emissions.size(), 2u);
    EXPECT_EQ(emissions[0].object, emissions[1].object);
    EXPECT_EQ(emissions[0].state, MatchDetailDataState::loading);
    EXPECT_EQ(emissions[1].state, MatchDetailDataState::loaded);
    // The recorder replaces the topic check and sends nothing, so this counts the line-ups request
    // alone.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(refresh->keys, (std::vector<std::string>{"m1"}));
    EXPECT_TRUE(router->routes.empty()) << "no promotion outside live mode";
    EXPECT_FALSE(viewModel->isLive());
    // Before any change of match, the selected match is the one the view model was opened with.
    EXPECT_EQ(viewModel->selectedMatchIdentifier().value(), viewModel->matchIdentifier());
}

TEST_F(SharedViewModelTest, ChangingMatchesRefreshesTheLatestOnlyAndChecksTopicsPerNewMatch) {
    serveLineups();
    open("m1");
    ASSERT_TRUE(refreshed("m1"));
    // Two quick changes: the first one's refresh is abandoned.
    viewModel->actionsRelay().accept(MatchDetailSharedActions::changeMatch({"m2", std::nullopt}));
    // Sent without settling in between, so "m3" arrives while the refresh of "m2" is still
    // pending. Using post here would let "m2" finish first and the test would lose its point.
    viewModel->actionsRelay().accept(MatchDetailSharedActions::changeMatch({"m3", std::nullopt}));
    ASSERT_TRUE(refreshed("m3"));
    // Gives a late answer for "m2" time to turn up; without it, its absence below would prove
    // little.
    settle();
    EXPECT_EQ(refreshedKeys(), (std::vector<std::string>{"m1", "m3"}));
    // The abandoned match gets no topic check either, so the check is tied to a match that stays
    // selected and not to every tap.
    EXPECT_EQ(refresh->keys, (std::vector<std::string>{"m1", "m3"}));

    // The same match again reloads it, without a second topic check.
    const auto before = emissions.size();
    post(MatchDetailSharedActions::changeMatch({"m3", std::nullopt}));
    // Counts from the size noted before, since the abandoned "m2" may or may not have shown its
    // stored model. A reload adds two emissions, loading and then loaded.
    ASSERT_TRUE(pumpUntil([&] { return emissions.size() == before + 2; }));
    EXPECT_EQ(emissions.back().state, MatchDetailDataState::loaded);
    EXPECT_EQ(refresh->keys, (std::vector<std::string>{"m1", "m3"}));

    // Back to the first match: its topics are checked again.
    post(MatchDetailSharedActions::changeMatch({"m1", std::nullopt}));
    // The keys are now m1, m3, m1. Only a repeat of the match just checked is skipped; a match
    // seen earlier is checked again when the user returns to it.
    ASSERT_TRUE(pumpUntil([&] { return refresh->keys.size() == 3; }));
    EXPECT_EQ(refresh->keys.back(), "m1");
    EXPECT_TRUE(router->routes.empty()) << "the scene stays";
}

TEST_F(SharedViewModelTest, TheProbableLineupsPromotionRunsOnlyWhenConfiguredOnceAndOnlyLive) {
    serveLineups();
    // No picture named by the configuration: nothing to promote.
    for (const char* picture : std::initializer_list<const char*>{"", nullptr}) {
        // A null picture stands for a configuration without the entry, so both ways of naming no
        // picture are covered.
        configure(picture ? ServerConfigurationEntries{{"promo_probable_live", picture}} : ServerConfigurationEntries{});
        // Each round has a new view model, so the limit of one promotion per view model cannot be
        // what keeps the router quiet.
        open("m1", true);
        ASSERT_TRUE(refreshed("m1"));
        settle();
        EXPECT_TRUE(router->routes.empty()) << (picture ? "an empty picture" : "no entry");
        // Without this, refreshed("m1") in the next round would return at once on the emission of
        // this one.
        emissions.clear();
    }
    configure({{"promo_probable_live", server.url("/promo.png")}});
    open("m1", true);
    ASSERT_TRUE(refreshed("m1"));
    settle();
    EXPECT_EQ(router->kinds(), (std::vector{MatchDetailRoute::Kind::probablePromo}));
    // Same view model, live mode and picture, but another match: the list of routes must stay at
    // one entry.
    post(MatchDetailSharedActions::changeMatch({"m2", std::nullopt}));
    ASSERT_TRUE(refreshed("m2"));
    settle();
    EXPECT_EQ(router->routes.size(), 1u) << "once per view model";

    // Shown once on this installation: a new live scene does not offer it.
    fnd::UserDefaults::standard().set(PreferencesDefaultRepoitory::probablePromoPopupKey, fnd::Value(true));
    router->routes.clear();
    emissions.clear();
    // The picture is still configured and the view model is new, so only the stored flag can hold
    // the promotion back.
    open("m3", true);
    ASSERT_TRUE(refreshed("m3"));
    settle();
    EXPECT_TRUE(router->routes.empty());
}

TEST_F(SharedViewModelTest, ActionsBeforeAModelAreLostAndLaterOnesReachTheirHandlers) {
    serveLineups();
    // No match is stored under this key, so no model is ever emitted. Actions are handled together
    // with the current model, and an action sent before there is one is not kept for later.
    open("missing");
    post(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::back));
    EXPECT_TRUE(emissions.empty());
    EXPECT_TRUE(router->routes.empty()) << "no model: the action is lost";

    emissions.clear();
    // The new view model must not replay the back action sent to the previous one; the route list
    // below starts with the single back posted after this refresh.
    open("m1", false, 4);
    ASSERT_TRUE(refreshed("m1"));
    post(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::back));
    post(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::goToLiveTapped));
    post(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::opponentNotificationTapped));
    post(MatchDetailSharedActions::shareTapped(true));
    post(MatchDetailSharedActions::setCompactMode(true, true));
    // Five actions give two routes. The notification tap goes to its own use case, and the share
    // tap and compact mode lead to no route by themselves. This is an ASSERT because the next line
    // reads the second entry.
    ASSERT_EQ(router->kinds(), (std::vector{MatchDetailRoute::Kind::back, MatchDetailRoute::Kind::main}));
    const auto& live = router->routes[1];
    EXPECT_EQ(live.matchIdentifier.matchPK, "m1");
    // The scene was opened as not live, so the flag comes from the action and not from the current
    // scene.
    EXPECT_TRUE(live.isLive);
    EXPECT_EQ(setStatus->taps, (std::vector<std::string>{"m1"}));
}

// Calls the static mapping from action to route directly with a model made by hand, so no view
// model, request or waiting is involved.
TEST_F(SharedViewModelTest, ActionsLeadToTheirRoutes) {
    auto model = std::make_shared<MatchDetailStaticModel>();
    model->match.primaryIdentifier = "m9";
    // The legend action carries no live flag of its own; its route is expected to be live for this
    // model.
    model->isLive = true;
    rx::PublishRelay<MatchDetailSharedActions> relay;
    using A = MatchDetailSharedActions;
    using R = MatchDetailRoute::Kind;
    auto sections = std::make_shared<const MatchDetailSharedSections>(1);
    // Holds the model by reference, so the battle royale state changed in the loop below is seen
    // by the next call.
    auto route = [&](const A& action) { return MatchDetailSharedNavigationUseCase::route(action, model, relay); };

    auto share = route(A::share(sections, true));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->kind, R::share);
    // Compares pointers: the route passes on the very same sections object and does not build
    // another.
    EXPECT_EQ(share->sections, sections);
    EXPECT_TRUE(share->isField);
    EXPECT_EQ(route(A::goToSimulator(nullptr))->kind, R::simulator);
    EXPECT_EQ(route(A::goToSimulator(nullptr))->staticModel, model);
    EXPECT_EQ(route(A::tapPlayer(77))->playerId, 77);
    EXPECT_EQ(route(A::of(A::Kind::showMatchSelector))->kind, R::matchSelection);
    // The selection screen needs a way to send the chosen match back, so its route carries the
    // relay given to the mapping.
    EXPECT_TRUE(route(A::of(A::Kind::showMatchSelector))->actionsRelay.has_value());
    EXPECT_EQ(route(A::of(A::Kind::back))->kind, R::back);
    EXPECT_TRUE(route(A::of(A::Kind::showLegend))->isLive);
    EXPECT_EQ(route(A::of(A::Kind::goToPenaltiesDetail))->staticModel, model);

    // Going live keeps a battle royale's team only for a container.
    const std::pair<MatchDetailBattleRoyalState, std::optional<std::int64_t>> live[] = {
        {{MatchDetailBattleRoyalState::Kind::battleRoyaleContainer, 31}, 31},
        {{MatchDetailBattleRoyalState::Kind::battleRoyaleMatch, 31}, std::nullopt},
        {{MatchDetailBattleRoyalState::Kind::none, 0}, std::nullopt}};
    // The first two cases have the same team id, 31, and differ only in kind, so it is the kind
    // that decides: the container keeps 31, the single match drops it.
    for (const auto& [state, team] : live) {
        model->battleRoyaleState = state;
        auto main = route(A::of(A::Kind::goToLive));
        ASSERT_TRUE(main);
        EXPECT_EQ(main->kind, R::main);
        EXPECT_EQ(main->matchIdentifier.matchPK, "m9");
        EXPECT_EQ(main->matchIdentifier.battleRoyaleTeamId, team);
        EXPECT_TRUE(main->isLive);
    }
    // These kinds map to no route directly. goToLiveTapped still ended in the main route in the
    // test above, because a handler acts on the tap first; only goToLive is mapped here. A new
    // kind belongs either in this list or among the routes above.
    for (auto kind :
         {A::Kind::changeMatch, A::Kind::shareTapped, A::Kind::setCompactMode, A::Kind::simulatorTapped, A::Kind::showToast,
          A::Kind::showPopup, A::Kind::simulate, A::Kind::goToLiveTapped, A::Kind::opponentNotificationTapped})
        EXPECT_FALSE(route(A::of(kind))) << static_cast<int>(kind);
}

} // namespace
} // namespace drovo::test
