// The players stream of a scene: the data states of its models, and, in a
// live scene, every poll of the live file (a real loopback live host on the
// virtual clock) taken into the live store and merged into the team states.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailObservePlayersDataUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using Teams = MatchDetailObservePlayersDataUseCase::Teams;

// Team 21 fields players 1 (club 10) and 2 (club 20).
MatchDetailTeam observeTeam() {
    MatchDetailTeam team;
    team.id = 21;
    team.modules = "343";
    team.visible = 1;
    for (std::int64_t id : {1, 2}) {
        MatchDetailPlayer p;
        p.id = id;
        // The club follows from the id, 1 giving 10 and 2 giving 20, and must match the clubs the
        // live file uses for these players and its match.
        p.championshipTeamId = id * 10;
        // The static grade of 6 differs from the live grades served below, 7, 6.5 and 5.5, so an
        // expected value tells which source it came from.
        p.vote = 6;
        p.fantaVote = 6;
        team.players.push_back(p);
    }
    return team;
}

// Only the first side is filled, with a second id of 0 and the one team flag set, which is why the
// tests read just the first of the two team states. A new object comes back from each call.
std::shared_ptr<MatchDetailStaticModel> observeModel(bool live, MatchDetailDataState state) {
    auto model = std::make_shared<MatchDetailStaticModel>(MatchDetailStaticModel{{21, 0}});
    model->match.primaryIdentifier = "7_1_21_0";
    model->isLive = live;
    model->isOneTeamMatch = true;
    model->firstTeamDetail = observeTeam();
    model->dataState = state;
    return model;
}

// One player entry of the live file. The grade goes into v and the stamp into t; std::to_string
// writes 6.5 as 6.500000, which is still a valid JSON number.
std::string observePlayer(std::int64_t id, std::int64_t club, double grade, double stamp) {
    return "{\"id\":" + std::to_string(id) + ",\"id_s\":" + std::to_string(club) + ",\"v\":" + std::to_string(grade) +
           ",\"t\":" + std::to_string(stamp) + ",\"sto\":3,\"i\":1,\"min\":[],\"bm\":[],\"r\":\"C\"}";
}

class ObservePlayers : public MatchDetailTest {
protected:
    // Both callbacks capture the fixture, so they are cut off before the base class dismantles the
    // server and the clock they depend on.
    void TearDown() override {
        subscription.dispose();
        relaySubscription.dispose();
        MatchDetailTest::TearDown();
    }
    // Joins the two use cases the way a scene would. They share the teams and live repositories,
    // so what the observer stores is what the merge reads.
    void subscribe(const std::shared_ptr<LiveDataSource>& source,
                   rx::Observable<std::shared_ptr<MatchDetailStaticModel>> models) {
        MatchDetailObservePlayersDataUseCase observe(teams, live, source);
        auto merge = std::make_shared<MatchDetailUpdateLivePlayersUseCase>(
            live, std::make_shared<MatchDetailOptionsRealmRepository>(), std::make_shared<LeagueRealmRepository>(), teams);
        // The emitted value itself is ignored. It serves as a signal to run the merge, and emitted
        // keeps the merge's results, one for each signal.
        subscription = observe.execute(models).subscribe([this, merge](const Teams&) { emitted.push_back(merge->execute()); });
    }
    // Lets the virtual clock run; true when the server got one more request meanwhile and its answer was relayed.
    bool poll(double seconds) {
        // Both counters are read before the clock moves, or an answer arriving during the advance
        // would already be included.
        const auto before = server.requestCount();
        const auto published = relayed;
        dispatch::TestMode::advance(seconds);
        // Equality demands exactly one more of each: from 2 requests the wait ends at 3. A second
        // request would make the condition false again.
        return pumpUntil([&] { return server.requestCount() == before + 1 && relayed == published + 1; });
    }

    std::shared_ptr<LiveNetworkRepository> live = std::make_shared<LiveNetworkRepository>();
    std::shared_ptr<MatchDetailTeamsDefaultRepository> teams = std::make_shared<MatchDetailTeamsDefaultRepository>();
    std::vector<Teams> emitted;
    // Counts publications of the live relay, whether or not they lead to an emission.
    std::size_t relayed = 0;
    rx::Disposable subscription;
    rx::Disposable relaySubscription;
};

TEST_F(ObservePlayers, ASceneThatIsNotLiveEmitsOncePerDataState) {
    // A behavior subject replays its current value to a new subscriber, so the loading model is
    // emitted during subscribe().
    rx::BehaviorSubject<std::shared_ptr<MatchDetailStaticModel>> models(observeModel(false, MatchDetailDataState::loading));
    // A scene that is not live has no live source, so null is passed.
    subscribe(nullptr, models.asObservable());
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].first.state, MatchDetailTeamState::State::unavailable);
    auto loaded = observeModel(false, MatchDetailDataState::loaded);
    models.onNext(loaded);
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted[1].first.state, MatchDetailTeamState::State::available);
    // The grade is the team's own vote, as no live data takes part.
    EXPECT_EQ(emitted[1].first.players[0].grade, 6);
    // The same object again: the same data state, no live change, nothing new.
    models.onNext(loaded);
    EXPECT_EQ(emitted.size(), 2u);
    EXPECT_FALSE(live->livePlayersAvailable()) << "the empty live answer has no payload";
    // The same object is changed in place and sent again. It counts as new because its data state
    // differs, so comparing pointers would not be enough.
    loaded->dataState = MatchDetailDataState::unavailable;
    models.onNext(loaded);
    EXPECT_EQ(emitted.size(), 3u);
    loaded->dataState = MatchDetailDataState::loaded;
    // The state and the match identifier both change before one onNext, and that gives one
    // emission. Sending the model again unchanged gives none.
    loaded->match.primaryIdentifier = "other";
    models.onNext(loaded);
    EXPECT_EQ(emitted.size(), 4u);
    models.onNext(loaded);
    EXPECT_EQ(emitted.size(), 4u);
}

TEST_F(ObservePlayers, ALiveSceneMergesEveryPollThatChangesSomething) {
    LiveMatchJson match;
    match.home = 10;
    match.away = 20;
    // With status 3 the two clubs are expected among the playing teams; with 4, later on, among
    // those that have played.
    match.status = 3;
    serveLive(liveFileJson(observePlayer(1, 10, 7, 1) + "," + observePlayer(2, 20, 5.5, 1), match.json()));
    // The first two arguments decide the file asked for: 5 and 19 give /live/19/live_5.json.
    auto source = LiveNetworkDataSource::make(5, 19, http::CachePolicy::reloadRevalidatingCacheData, 2);
    relaySubscription = source->liveRelay().asObservable().subscribe([this](const LiveEnvelope&) { ++relayed; });
    // The source must hold the first file before the scene subscribes, since the live grades are
    // expected right away with no further poll.
    ASSERT_TRUE(pumpUntil([&] { return relayed >= 2; }));
    EXPECT_EQ(server.requests().front().path, "/live/19/live_5.json");

    rx::BehaviorSubject<std::shared_ptr<MatchDetailStaticModel>> models(observeModel(true, MatchDetailDataState::loaded));
    subscribe(source, models.asObservable());
    ASSERT_FALSE(emitted.empty());
    const auto first = emitted.back().first;
    ASSERT_EQ(first.players.size(), 2u);
    EXPECT_EQ(first.players[0].grade, 7) << "live grades after the first poll";
    EXPECT_EQ(first.players[1].grade, 5.5);
    EXPECT_EQ(first.players[0].state, MatchDetailPlayerState::of(MatchDetailPlayerState::Kind::isPlaying));
    EXPECT_EQ(live->playingTeamIdentifiers(), (std::set<std::int64_t>{10, 20}));
    // The number of emissions so far is not fixed, so the later checks count from this baseline.
    const auto count = emitted.size();

    // The same file ten seconds later: nothing new.
    ASSERT_TRUE(poll(10));
    // poll() has confirmed that an answer was relayed, so the unchanged count means it was dropped
    // as a repeat, not that it never came.
    EXPECT_EQ(emitted.size(), count);

    // A new time stamp, and the match has ended.
    match.status = 4;
    // Player 1 gets stamp 2 and a new grade while player 2 is sent exactly as before, so just id 1
    // may appear among the updated players.
    serveLive(liveFileJson(observePlayer(1, 10, 6.5, 2) + "," + observePlayer(2, 20, 5.5, 1), match.json()));
    ASSERT_TRUE(poll(10));
    // A new grade and a new match status in one file still make a single emission.
    ASSERT_EQ(emitted.size(), count + 1);
    EXPECT_EQ(emitted.back().first.players[0].grade, 6.5);
    EXPECT_EQ(live->playedTeamIdentifiers(), (std::set<std::int64_t>{10, 20}));
    EXPECT_TRUE(live->playingTeamIdentifiers().empty());
    EXPECT_EQ(live->updatedPlayersIds(), (std::set<std::int64_t>{1}));
}

TEST_F(ObservePlayers, ALiveSceneWaitsForItsLineups) {
    serveLive(liveFileJson(observePlayer(1, 10, 7, 1), LiveMatchJson{}.json()));
    auto source = LiveNetworkDataSource::make(5, 19, http::CachePolicy::reloadRevalidatingCacheData, 2);
    relaySubscription = source->liveRelay().asObservable().subscribe([this](const LiveEnvelope&) { ++relayed; });
    ASSERT_TRUE(pumpUntil([&] { return relayed >= 2; }));
    rx::BehaviorSubject<std::shared_ptr<MatchDetailStaticModel>> models(observeModel(true, MatchDetailDataState::loading));
    subscribe(source, models.asObservable());
    // The file is already in the source, yet the loading model yields its own emission and nothing
    // for the live data.
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_FALSE(live->livePlayersAvailable()) << "the store is fed only once loaded";
    // Another model object, now loaded, releases the live data already polled: the grade of 7
    // appears without advancing the clock.
    models.onNext(observeModel(true, MatchDetailDataState::loaded));
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted.back().first.players[0].grade, 7);
    EXPECT_TRUE(live->livePlayersAvailable());
}

} // namespace
} // namespace drovo::test
