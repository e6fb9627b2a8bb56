// The opponent bell over a real database file and the real messaging manager
// with a push service that answers when told: where a bell shows, what a tap
// stores, how the bell follows the topic check, and what stops a change.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/Session/UserDefaultRepository.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/TeamRepository.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSceneTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOpponentNotificationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailOpponentNotificationUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Http/NetworkReachabilityManager.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/Messaging.hpp"
#include "Platform/Services/RecordingMessaging.hpp"
#include "Platform/Services/RecordingUserNotificationCenter.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using BellState = MatchDetailOpponentNotificationState;
using Reachability = http::NetworkReachabilityManager;

// Another user of the same device.
constexpr std::int64_t otherBellUser = 7;

// A team repository held in a map, so a test decides who coaches which side. An id that was never
// added gives nullopt.
class BellTeams : public TeamRepository {
public:
    // With no current team on offer, the user's side can be found only through the coaches of the
    // match's two teams.
    std::optional<Team> currentTeam() const override { return std::nullopt; }
    std::optional<Team> team(std::int64_t id) const override {
        auto found = teams.find(id);
        if (found == teams.end()) return std::nullopt;
        return found->second;
    }
    // Replaces the whole entry, leaving the user as sole coach. Calling it again for the same team
    // therefore takes the team away from the earlier coach.
    void coach(std::int64_t id, std::int64_t user) {
        Team team;
        team.id = id;
        team.coachesId = {user};
        teams[id] = team;
    }
    std::map<std::int64_t, Team> teams;
};

// An available side holding nothing but player ids, which is what the stored request is checked
// against.
MatchDetailTeamState bellSide(std::vector<std::int64_t> ids) {
    MatchDetailTeamState side;
    side.state = MatchDetailTeamState::State::available;
    for (auto id : ids) {
        MatchDetailPlayerData player;
        player.id = id;
        side.players.push_back(player);
    }
    return side;
}

class OpponentBellTest : public MatchDetailSceneTest {
protected:
    void SetUp() override {
        MatchDetailSceneTest::SetUp();
        storeScene();
        // Read after the scene is stored. The check that follows keeps the two users apart,
        // without which the test about another user's request would prove nothing.
        bellUser = UserSessionManager::shared().identifier();
        ASSERT_NE(bellUser, otherBellUser);
        // The shared messaging, notification center and reachability are process-wide, so they are
        // set here and reset in TearDown, or one test's state would reach the next.
        services::Messaging::setShared(messaging);
        center->setAuthorizationStatus(services::NotificationAuthorizationStatus::authorized);
        services::UserNotificationCenter::setShared(center);
        Reachability::resetSystem();
        window = std::make_shared<ui::Window>();
        window->setRootViewController(std::make_shared<ui::ViewController>());
        window->makeKeyAndVisible();
        // The session's user coaches team 1 and the other user team 2, so home is ours and the
        // opponent's bell is the second of each pair.
        teams->coach(1, bellUser);
        capability = std::make_shared<MatchDetailCheckNotificationCapabilityUseCase>(strongRouter());
        setStatus = std::make_shared<MatchDetailSetNotificationStatusUseCase>(repository, users, teams, capability, refresh);
        teams->coach(2, otherBellUser);

        // This key ties the model to the stored requests: stored() and the direct refresh calls
        // look up the same m1.
        model.match.primaryIdentifier = "m1";
        model.match.id = 1;
        model.match.competitionId = 7;
        model.match.championshipDay = 12;
        model.teamIdentifiers = {1, 2};
        model.competitionId = 7;
        model.leagueDay = 12;
        model.isLive = true;
        model.dataState = MatchDetailDataState::loaded;
    }
    void TearDown() override {
        // Assigning an empty bag disposes the streams first, so answering the calls still pending
        // cannot reach them. The clock then runs on by 10 seconds to finish timed work before the
        // window and the shared services go.
        bag = rx::DisposeBag();
        messaging->releaseAll();
        dispatch::TestMode::advance(10);
        window.reset();
        services::Messaging::setShared(nullptr);
        services::UserNotificationCenter::setShared(nullptr);
        Reachability::resetSystem();
        MatchDetailSceneTest::TearDown();
    }

    MatchDetailObserveNotificationButtonStateUseCase bells() const {
        return MatchDetailObserveNotificationButtonStateUseCase(users, teams, repository);
    }
    // The two bells' latest states, as the headers would draw them.
    std::pair<BellState, BellState> watch(bool isAvailable = true) {
        // Each watch records into its own pair, which its callbacks keep alive. Streams from
        // earlier watches stay in the bag but write to their own vectors and cannot disturb the
        // latest result.
        auto seen = std::make_shared<std::pair<std::vector<BellState>, std::vector<BellState>>>();
        auto streams = bells().execute(model, isAvailable);
        bag.insert(streams.first.subscribe([seen](BellState s) { seen->first.push_back(s); }));
        bag.insert(streams.second.subscribe([seen](BellState s) { seen->second.push_back(s); }));
        watched = seen;
        settle();
        // The newest value counts; a stream that has emitted nothing reads as hidden.
        return {seen->first.empty() ? BellState::hidden : seen->first.back(),
                seen->second.empty() ? BellState::hidden : seen->second.back()};
    }
    // Reads the second stream of the latest watch, so it means the opponent's bell only while the
    // user coaches the home side. Without an earlier watch() it returns hidden.
    BellState opponentBell() {
        settle();
        return watched && !watched->second.empty() ? watched->second.back() : BellState::hidden;
    }
    // Passes both sides with different players, 10 and 11 for home, 20 and 21 for away, so the
    // stored ids reveal which side was chosen. The same call turns a request on or off, depending
    // on what is stored.
    void tap() {
        setStatus->execute(model, bellSide({10, 11}), bellSide({20, 21}));
        settle();
    }
    // The user is optional because a default argument cannot name a non-static member such as
    // bellUser; left out, it means the session's user.
    std::shared_ptr<OpponentNotificationObject> stored(std::optional<std::int64_t> user = std::nullopt) const {
        return OpponentNotificationObject::find("m1", user.value_or(bellUser));
    }
    // The text of the toast on screen, then lets it go.
    static std::string takeToast() {
        // Returns an empty string when no toast is up, which the tests use to assert that nothing
        // was shown. The clock is advanced either way, so the next call cannot read the same toast
        // again.
        auto box = ToastView::currentToast();
        std::string text;
        if (box) {
            auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
            if (!labels.empty()) text = std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
        }
        dispatch::TestMode::advance(10);
        return text;
    }
    static std::string networkToast() { return localizedString("match_detail_opponent_notifications_network_error"); }
    // Answers all waiting push calls, successfully without an error and as failures with one. The
    // number answered is returned, so a test can tell that something was really waiting.
    std::size_t releaseAll(std::optional<fnd::Error> error = std::nullopt) {
        const auto count = messaging->releaseAll(error);
        settle();
        return count;
    }

    std::shared_ptr<services::RecordingMessaging> messaging = std::make_shared<services::RecordingMessaging>();
    std::shared_ptr<services::RecordingUserNotificationCenter> center =
        std::make_shared<services::RecordingUserNotificationCenter>();
    std::shared_ptr<UserDefaultRepository> users = std::make_shared<UserDefaultRepository>();
    std::shared_ptr<BellTeams> teams = std::make_shared<BellTeams>();
    std::shared_ptr<MatchDetailOpponentNotificationRealmRepository> repository =
        std::make_shared<MatchDetailOpponentNotificationRealmRepository>();
    // Members are initialised in the order they are declared, so repository has to stay above this
    // line, which copies its pointer.
    std::shared_ptr<MatchDetailRefreshNotificationUseCase> refresh =
        std::make_shared<MatchDetailRefreshNotificationUseCase>(repository);
    // Made once the fixture's router exists.
    std::shared_ptr<MatchDetailCheckNotificationCapabilityUseCase> capability;
    std::shared_ptr<MatchDetailSetNotificationStatusUseCase> setStatus;
    std::shared_ptr<ui::Window> window;
    MatchDetailStaticModel model;
    // The session's user, whom the requests are stored for.
    std::int64_t bellUser = 0;
    std::shared_ptr<std::pair<std::vector<BellState>, std::vector<BellState>>> watched;
    rx::DisposeBag bag;
};

TEST_F(OpponentBellTest, ABellShowsOnlyOnTheOpponentsHeaderOfALiveLoadedTwoTeamMatch) {
    // The pair is home, then away. The second call changes just the availability flag, and that
    // alone hides both bells.
    EXPECT_EQ(watch(), std::make_pair(BellState::hidden, BellState::enable));
    EXPECT_EQ(watch(false), std::make_pair(BellState::hidden, BellState::hidden));

    // Each case breaks one condition of a model that otherwise shows a bell, so a failure points
    // at that condition.
    struct Case {
        const char* what;
        std::function<void(MatchDetailStaticModel&)> change;
    };
    const Case hidden[] = {
        {"not live", [](MatchDetailStaticModel& m) { m.isLive = false; }},
        {"one team", [](MatchDetailStaticModel& m) { m.isOneTeamMatch = true; }},
        {"still loading", [](MatchDetailStaticModel& m) { m.dataState = MatchDetailDataState::loading; }},
        {"a resting opponent", [](MatchDetailStaticModel& m) { m.teamStates.second = MatchTeamState::resting; }},
        {"a ghost opponent", [](MatchDetailStaticModel& m) { m.teamStates.second = MatchTeamState::ghost; }},
        {"coaching neither side",
         [](MatchDetailStaticModel& m) {
             // Team 3 is unknown to the repository and team 2 belongs to the other user, so
             // neither side is ours.
             m.teamIdentifiers = {3, 2};
         }},
    };
    for (const auto& c : hidden) {
        SCOPED_TRACE(c.what);
        // The model is copied before the change and put back afterwards, otherwise the cases would
        // add up and hide each other.
        const auto saved = model;
        c.change(model);
        EXPECT_EQ(watch(), std::make_pair(BellState::hidden, BellState::hidden));
        model = saved;
    }

    // Coaching the away side puts the bell on the home header.
    teams->coach(1, otherBellUser);
    // Both entries are replaced, which swaps the sides: the opponent is now the home team.
    teams->coach(2, bellUser);
    EXPECT_EQ(watch(), std::make_pair(BellState::enable, BellState::hidden));
}

TEST_F(OpponentBellTest, ATapStoresARequestAboutTheOpponentAndTheBellFollowsTheTopicCheck) {
    watch();
    // The bell's state names what a tap would do: enable while no request stands, disable once one
    // does, and pending while topics are being checked.
    EXPECT_EQ(opponentBell(), BellState::enable);
    tap();
    auto record = stored();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isActive());
    std::vector<std::int64_t> players;
    for (auto id : record->opponentPlayersId.get()) players.push_back(id);
    // These are the away side's ids, so the request is about the opponent and not the user's own
    // players.
    EXPECT_EQ(players, (std::vector<std::int64_t>{20, 21}));
    // The subscriptions have been sent but not answered, and that is what keeps the bell pending
    // below.
    ASSERT_GT(messaging->pendingCount(), 0u);
    for (const auto& call : messaging->calls()) EXPECT_EQ(call.kind, services::RecordingMessaging::Kind::subscribe);
    EXPECT_EQ(opponentBell(), BellState::pending);

    // While the check runs, another refresh starts nothing.
    const auto calls = messaging->calls().size();
    refresh->execute("m1");
    settle();
    EXPECT_EQ(messaging->calls().size(), calls);

    // Success for the waiting subscriptions ends the check: the record becomes synchronized and
    // the bell offers to turn the request off.
    releaseAll();
    EXPECT_EQ(opponentBell(), BellState::disable);
    EXPECT_TRUE(stored()->isSynchronized());

    // Off again: the topics go, the bell offers the request anew.
    tap();
    // Turning off keeps the record and clears its active flag, so stored() still finds it here.
    EXPECT_FALSE(stored()->isActive());
    EXPECT_EQ(opponentBell(), BellState::pending);
    // A count above zero shows that the removal was waiting on the push service, so the bell was
    // pending for a reason.
    EXPECT_GT(releaseAll(), 0u);
    EXPECT_EQ(opponentBell(), BellState::enable);
    EXPECT_EQ(messaging->calls().back().kind, services::RecordingMessaging::Kind::unsubscribe);
}

TEST_F(OpponentBellTest, OfflineOrRefusedPermissionChangesNothing) {
    watch();
    // Proves that no toast is left from setup before the network toasts are checked.
    EXPECT_EQ(takeToast(), "");
    Reachability::setSystemStatus(Reachability::Status::notReachable);
    tap();
    EXPECT_EQ(takeToast(), networkToast());
    // The argument tells whether the request is to be turned on; false asks about turning it off.
    EXPECT_FALSE(capability->execute(false)) << "turning off needs the network too";
    EXPECT_EQ(takeToast(), networkToast());
    Reachability::resetSystem();
    // A reachability manager that cannot be created is treated like a missing network: the same
    // toast and no change.
    Reachability::setCreationFails(true);
    tap();
    EXPECT_EQ(takeToast(), networkToast());
    Reachability::resetSystem();
    EXPECT_TRUE(capability->execute(false));
    // Three failed attempts have left no record, no push call and no route behind.
    EXPECT_FALSE(stored());
    EXPECT_TRUE(messaging->calls().empty());
    EXPECT_TRUE(router->routes.empty());

    // Refused: the alert that leads to the settings, nothing stored.
    center->setAuthorizationStatus(services::NotificationAuthorizationStatus::denied);
    tap();
    EXPECT_FALSE(stored());
    // The one route so far also shows that the network failures before it raised no alert.
    EXPECT_EQ(router->kinds(), (std::vector{MatchDetailRoute::Kind::notificationsAlert}));
    EXPECT_FALSE(capability->execute(true));
    settle();
    EXPECT_EQ(router->routes.size(), 2u) << "one alert per refusal";
    // Emptied so that the check at the end of the test covers just the steps from here on.
    router->routes.clear();

    // Not asked yet counts as allowed; turning off needs no permission.
    center->setAuthorizationStatus(services::NotificationAuthorizationStatus::notDetermined);
    tap();
    ASSERT_TRUE(stored());
    // The subscriptions are answered before the next tap, so turning off starts from a finished
    // check.
    releaseAll();
    center->setAuthorizationStatus(services::NotificationAuthorizationStatus::denied);
    // Permission is denied by now, yet the record is switched off with no alert and no toast,
    // because the permission matters only when turning on.
    tap();
    EXPECT_FALSE(stored()->isActive());
    EXPECT_TRUE(router->routes.empty());
    EXPECT_EQ(takeToast(), "");
}

TEST_F(OpponentBellTest, AnotherUsersRequestIsNotOursAndAFailedCheckIsRetriedByTheNextRefresh) {
    OpponentNotificationObject::MatchRequest request;
    request.matchPk = "m1";
    request.opponentPlayersId = {20};
    // Same match but stored under the other user's id, so a lookup by match alone would wrongly
    // find it.
    OpponentNotificationObject::add(request, OpponentNotificationScope{otherBellUser, 0, 0});
    watch();
    EXPECT_EQ(opponentBell(), BellState::enable);
    refresh->execute("m1");
    settle();
    // Refreshing the match starts no topic calls, since the session's user has no request of their
    // own.
    EXPECT_TRUE(messaging->calls().empty());

    tap();
    ASSERT_TRUE(stored());
    EXPECT_TRUE(stored(otherBellUser)) << "the other user's request stays";
    // All waiting subscriptions fail together. The record stays active but not synchronized, which
    // is the state the next refresh acts on.
    releaseAll(fnd::Error("com.push", 7));
    EXPECT_EQ(takeToast(), networkToast());
    EXPECT_FALSE(stored()->isSynchronized());
    EXPECT_EQ(opponentBell(), BellState::disable) << "the request stands, its topics wait";

    const auto calls = messaging->calls().size();
    refresh->execute("m1");
    settle();
    // New calls prove the retry. A refresh during a running check starts nothing, but here the
    // failed check is over, so the subscriptions are sent again.
    EXPECT_GT(messaging->calls().size(), calls);
    releaseAll();
    EXPECT_TRUE(stored()->isSynchronized());
}

} // namespace
} // namespace drovo::test
