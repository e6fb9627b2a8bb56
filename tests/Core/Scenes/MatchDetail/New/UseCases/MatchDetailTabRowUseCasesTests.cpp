// The tabs' navigation row and floating other-matches button: what the row
// shows of the stored league and competition, when sharing is offered, and
// when the button is offered on a live scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Manager/Timer/TimerDefaultRepository.hpp"
#include "Core/Manager/Timer/TimerRepository.hpp"
#include "Core/Persistence/Repositories/CompetitionRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetOtherMatchInformationUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

// In-memory leagues in which only storedLeague() answers, while currentLeague() and league() give
// nothing. A use case that asked either of those would find no name or logo, so the tests below
// also pin which lookup it relies on.
class RowLeagues : public LeagueRepository {
public:
    std::optional<League> currentLeague() const override { return std::nullopt; }
    std::optional<League> league(std::int64_t) const override { return std::nullopt; }
    std::optional<League> storedLeague(std::int64_t leagueId) const override {
        auto found = stored.find(leagueId);
        // An id that is not in the map gives nullopt, not an empty league; the dash test depends
        // on this case.
        if (found == stored.end()) return std::nullopt;
        return found->second;
    }
    // Filled directly by the tests. The key has to be 12, the league id of rowModel(), or the
    // lookup misses.
    std::map<std::int64_t, League> stored;
};

// The same idea for competitions: the lookup by id reads the map, and both list queries are empty,
// so a name can reach the row only through the id.
class RowCompetitions : public CompetitionRepository {
public:
    std::optional<Competition> competition(std::int64_t id) const override {
        auto found = stored.find(id);
        if (found == stored.end()) return std::nullopt;
        return found->second;
    }
    std::vector<Competition> competitions(CompetitionStatus) const override { return {}; }
    std::vector<Competition> competitions(std::int64_t) const override { return {}; }
    std::map<std::int64_t, Competition> stored;
};

// A timer with no server dates and a fixed day, so that between two calls the answer can change
// only through the phase.
class RowTimer : public TimerRepository {
public:
    MatchdayPhase matchdayPhase() const override { return phase; }
    std::optional<ServerDates> serverDates() const override { return std::nullopt; }
    std::int64_t currentDay() const override { return 20; }
    // Read again at each matchdayPhase() call: a test can change it between two otherMatches()
    // calls and keep the same timer.
    MatchdayPhase phase;
};

// A scene of league 12 and competition 7, the keys the tests store under. By default it is live
// and has two teams.
MatchDetailStaticModel rowModel(bool live = true, bool oneTeam = false) {
    MatchDetailStaticModel model;
    model.leagueId = 12;
    model.competitionId = 7;
    model.isLive = live;
    model.isOneTeamMatch = oneTeam;
    return model;
}

// The row tests vary a team by its state alone and set no players, so what they see about sharing
// follows from the state.
MatchDetailTeamState teamState(MatchDetailTeamState::State state) { return MatchDetailTeamState::empty(state); }

} // namespace

// GoogleTest builds a new fixture for each test, so a league stored or a phase set in one test is
// gone in the next.
class MatchDetailTabRowTest : public ::testing::Test {
protected:
    // Builds the use case afresh over the shared stores and returns the cell's model, which may be
    // null. A caller that reads several fields checks the pointer first with ASSERT_TRUE.
    std::shared_ptr<const MatchDetailNavigationBarCellViewModel> row(const MatchDetailStaticModel& model,
                                                                     MatchDetailTeamState::State first,
                                                                     MatchDetailTeamState::State second, bool isField = true,
                                                                     bool isCompact = false) {
        MatchDetailGetNavigationBarCellUseCase useCase(leagues, competitions);
        auto cell = useCase.execute(model, teamState(first), teamState(second), actions, isField, isCompact);
        // ASSERT macros return without a value and cannot be used in a function that returns one,
        // so a wrong kind is recorded here and the test goes on.
        EXPECT_EQ(cell.kind, MatchDetailSharedCellType::Kind::navigationBar);
        return cell.navigationBarModel;
    }

    // Runs the use case to its end and returns its single value. Two values, none, or a stream
    // left open each fail the test that called it.
    MatchDetailOtherMatchesFloatingViewModel otherMatches(const MatchDetailStaticModel& model) {
        MatchDetailGetOtherMatchInformationUseCase useCase(leagues, timer);
        std::vector<MatchDetailOtherMatchesFloatingViewModel> received;
        bool completed = false;
        // The callbacks write to locals of this function and are checked straight after, so the
        // value and the completion have to arrive during the subscribe call itself.
        useCase.execute(model, scrolling)
            .subscribe([&](const MatchDetailOtherMatchesFloatingViewModel& value) { received.push_back(value); },
                       [](const fnd::Error&) {}, [&] { completed = true; });
        EXPECT_EQ(received.size(), 1u);
        EXPECT_TRUE(completed);
        // front() on an empty vector is undefined, so a missing value, already recorded as a
        // failure above, becomes a default model.
        return received.empty() ? MatchDetailOtherMatchesFloatingViewModel{} : received.front();
    }

    std::shared_ptr<RowLeagues> leagues = std::make_shared<RowLeagues>();
    std::shared_ptr<RowCompetitions> competitions = std::make_shared<RowCompetitions>();
    std::shared_ptr<RowTimer> timer = std::make_shared<RowTimer>();
    // Handed to the use case by row(); what is sent through the returned model has to come out
    // here.
    rx::PublishRelay<MatchDetailSharedActions> actions;
    // Begins at false, and a behavior relay repeats its latest value to a new subscriber; the
    // scrolling test counts on that first false.
    rx::BehaviorRelay<bool> scrolling{false};
};

TEST_F(MatchDetailTabRowTest, RowShowsTheStoredLeagueAndCompetition) {
    League league;
    league.id = 12;
    league.name = "Lega Amici";
    league.logoURL = "https://img.example/12.png";
    leagues->stored[12] = league;
    Competition competition;
    competition.id = 7;
    competition.name = "Campionato";
    competitions->stored[7] = competition;

    using State = MatchDetailTeamState::State;
    // The two flags are the reverse of the helper's defaults. With the next test each is seen both
    // true and false, and swapping them on the way to the model would fail.
    auto model = row(rowModel(), State::available, State::available, false, true);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->titleViewModel.leagueName, "Lega Amici");
    EXPECT_EQ(model->titleViewModel.competitionName, "Campionato");
    ASSERT_TRUE(model->titleViewModel.leagueLogoURL);
    EXPECT_EQ(model->titleViewModel.leagueLogoURL->absoluteString(), "https://img.example/12.png");
    EXPECT_FALSE(model->isField);
    EXPECT_TRUE(model->isCompact);
}

// Nothing is stored, so both lookups miss: the names turn into dashes, and the logo is absent
// instead of being a URL made from a dash.
TEST_F(MatchDetailTabRowTest, RowShowsADashForWhatIsNotStored) {
    using State = MatchDetailTeamState::State;
    auto model = row(rowModel(), State::available, State::available);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->titleViewModel.leagueName, "-");
    EXPECT_EQ(model->titleViewModel.competitionName, "-");
    EXPECT_FALSE(model->titleViewModel.leagueLogoURL);
    EXPECT_TRUE(model->isField);
    EXPECT_FALSE(model->isCompact);
}

TEST_F(MatchDetailTabRowTest, SharingNeedsALineUp) {
    using State = MatchDetailTeamState::State;
    // With two teams one available side is enough, whichever it is; hidden and unavailable both
    // count as no line-up.
    EXPECT_TRUE(row(rowModel(), State::available, State::hidden)->isShareButtonEnabled);
    EXPECT_TRUE(row(rowModel(), State::hidden, State::available)->isShareButtonEnabled);
    EXPECT_FALSE(row(rowModel(), State::hidden, State::unavailable)->isShareButtonEnabled);
    // A one-team match shares only its team's line-up.
    EXPECT_TRUE(row(rowModel(true, true), State::available, State::unavailable)->isShareButtonEnabled);
    // The second team's line-up does not help in a one-team match: ghost with available is
    // refused, although the same available second team is enough in a two-team match.
    EXPECT_FALSE(row(rowModel(true, true), State::ghost, State::available)->isShareButtonEnabled);
}

TEST_F(MatchDetailTabRowTest, RowActionsGoToTheScenesRelay) {
    using State = MatchDetailTeamState::State;
    auto model = row(rowModel(), State::available, State::available);
    int received = 0;
    // Subscribed before the action is sent, because a publish relay does not repeat earlier values
    // to late subscribers.
    auto subscription = actions.asObservable().subscribe([&](const MatchDetailSharedActions&) { ++received; });
    model->actionsRelay.accept(MatchDetailSharedActions::shareTapped(true));
    EXPECT_EQ(received, 1);
    subscription.dispose();
}

TEST_F(MatchDetailTabRowTest, OtherMatchesAreOfferedBetweenTheDeadlineAndTheMatchdayEnd) {
    League league;
    league.id = 12;
    league.logoURL = "https://img.example/12.png";
    leagues->stored[12] = league;

    // Value-initialised, so no flag is set: the deadline has not passed and the button stays
    // hidden.
    timer->phase = {};
    EXPECT_TRUE(otherMatches(rowModel()).isHidden);

    timer->phase.deployEnded = true;
    timer->phase.deployClosed = true;
    auto shown = otherMatches(rowModel());
    EXPECT_FALSE(shown.isHidden);
    EXPECT_EQ(shown.leagueLogoURL, "https://img.example/12.png");

    // The deadline flags stay set from the step above, so the end of the live wins over them.
    timer->phase.liveEnded = true;
    EXPECT_TRUE(otherMatches(rowModel()).isHidden);
}

// The phase is the one that shows the button in the test above; the scene not being live is what
// hides it.
TEST_F(MatchDetailTabRowTest, OtherMatchesAreNeverOfferedOutsideTheLive) {
    timer->phase.deployEnded = true;
    timer->phase.deployClosed = true;
    auto model = otherMatches(rowModel(false));
    EXPECT_TRUE(model.isHidden);
    EXPECT_EQ(model.leagueLogoURL, "");
}

TEST_F(MatchDetailTabRowTest, OtherMatchesButtonFollowsTheScrolling) {
    timer->phase.deployEnded = true;
    auto model = otherMatches(rowModel());
    std::vector<bool> received;
    // Subscribing gives the current false at once and accept(true) adds the second value, hence
    // {false, true}. A model holding a copy of the flag, not the stream, would miss the change.
    auto subscription = model.isScrolling.asObservable().subscribe([&](bool value) { received.push_back(value); });
    scrolling.accept(true);
    EXPECT_EQ(received, (std::vector<bool>{false, true}));
    subscription.dispose();
}

// The same rule over the stored timer on the virtual clock.
class MatchDetailOtherMatchesClockTest : public MatchDetailSelectionTest {
protected:
    // Asks for the model directly, without a stream, and builds new repositories each time, so
    // that each call reads the stored timer at the clock's present position.
    bool hidden(bool live) {
        MatchDetailGetOtherMatchInformationUseCase useCase(std::make_shared<LeagueRealmRepository>(),
                                                           std::make_shared<TimerDefaultRepository>());
        return useCase.model(*sceneModel("m1", 7, live), scrolling).isHidden;
    }
    rx::BehaviorRelay<bool> scrolling{false};
};

// The deadline is set 60 ahead. Advancing 61 passes it by one and shows the button; 3600 more
// brings the clock to 3661, where the matchday is over and it hides again.
TEST_F(MatchDetailOtherMatchesClockTest, HiddenBeforeTheDeadlineShownAfterHiddenOnceTheMatchdayEnds) {
    storeLeague(12, "Lega Alfa", "https://img.example/12.png");
    setDeadline(60, "2024-03-09T13:00:00");
    EXPECT_TRUE(hidden(true)) << "before the deadline";
    dispatch::TestMode::advance(61);
    EXPECT_FALSE(hidden(true)) << "after the deadline";
    // Same clock and same timer as the line above, with only the live flag changed.
    EXPECT_TRUE(hidden(false)) << "never when not live";
    dispatch::TestMode::advance(3600);
    EXPECT_TRUE(hidden(true)) << "after the matchday's end";
}

} // namespace drovo::test
