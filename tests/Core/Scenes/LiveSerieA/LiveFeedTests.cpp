// The live file: decoding of its records (defaults, codes, events and clips,
// the stored-role fallback, what fails the whole file) and the display
// values of a match on the server clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Scenes/Shared/Live/LiveService.hpp"
#include "LiveSerieATestSupport.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;

class LiveFeedDecoding : public LiveSerieATest {
protected:
    // Both arguments are comma-joined JSON records without the surrounding brackets. The default
    // match is a good one, so a failure in a player test comes from the player's record.
    static fnd::Result<LiveService::ResponseModel> decode(const std::string& players,
                                                          const std::string& matches = LiveMatchJson{}.json()) {
        return LiveService{}.decodeResponse(liveFileJson(players, matches));
    }
    // Returns a default player after recording a failure, because ASSERT macros cannot be used in
    // a function that returns a value. The caller's checks then run on without touching a missing
    // record.
    static LiveSerieAPlayer onePlayer(const std::string& json) {
        auto decoded = decode(json);
        EXPECT_TRUE(decoded.isSuccess()) << (decoded.isFailure() ? decoded.error().domain() : "");
        // The order matters: failure is tested before value(), value() before data, and data
        // before front().
        if (decoded.isFailure() || !decoded.value().data || decoded.value().data->players.empty()) return {};
        return decoded.value().data->players.front();
    }
};

// The stored role text "D;C" holds two roles and the first one, D, is taken.
TEST_F(LiveFeedDecoding, APlayerWithOnlyTheRequiredKeysTakesTheDefaultsAndHisStoredRole) {
    storePlayer(10, "D;C");
    const std::string bare = R"({"id":10,"id_s":5,"v":56,"t":1.0,"sto":666,"i":1,"min":[12,30],"bm":[1,22]})";
    auto player = onePlayer(bare);
    EXPECT_EQ(player.id, 10);
    EXPECT_EQ(player.name, "");
    EXPECT_EQ(player.percentage, 0);
    EXPECT_EQ(player.probableState, LiveSerieAPlayer::ProbableState::dataNotAvailable);
    // A sto of 666 reads as notPlayed, whereas a sto of 7 fails the whole file in a later test, so
    // unknown codes do not simply fall back to this status.
    EXPECT_EQ(player.status, LivePLayerStatus::notPlayed);
    EXPECT_EQ(player.grade, 56);
    EXPECT_EQ(player.teamId, 5);
    EXPECT_EQ(player.substitutionId, 0);
    EXPECT_EQ(player.role, PlayerRole::D);
    // Events are made by pairing "min" and "bm" by index: 12 with code 1 is a yellow card, 30 with
    // code 22 an assist. The two raw lists are also kept on the player next to the paired events.
    ASSERT_EQ(player.events.size(), 2u);
    EXPECT_EQ(player.events[0], (LiveSerieAPlayerEvent{12, E::yellowCard, std::nullopt}));
    EXPECT_EQ(player.events[1], (LiveSerieAPlayerEvent{30, E::assist, std::nullopt}));
    EXPECT_EQ(player.eventsMinutes, (std::vector<std::int64_t>{12, 30}));
    EXPECT_EQ(player.eventsArray, (std::vector<E>{E::yellowCard, E::assist}));

    // Not stored, or stored without a role: P. A null "r" is a missing one.
    storePlayer(11, "");
    EXPECT_EQ(onePlayer(R"({"id":12,"id_s":5,"v":6,"t":1,"sto":1,"i":1,"min":[],"bm":[]})").role, PlayerRole::P);
    EXPECT_EQ(onePlayer(R"({"id":11,"id_s":5,"v":6,"t":1,"sto":1,"i":1,"min":[],"bm":[],"r":null})").role, PlayerRole::P);
    // A role in the file wins over the stored one.
    EXPECT_EQ(onePlayer(R"({"id":10,"id_s":5,"v":6,"t":1,"sto":1,"i":1,"min":[],"bm":[],"r":"A"})").role, PlayerRole::A);
}

// Player 2's A is the telling value: P is also what a player missing from the store gets, as
// player 3 shows, so only an A proves that each record is looked up by its own id.
TEST_F(LiveFeedDecoding, EveryPlayerWithoutRoleOfOneFileReadsTheStore) {
    storePlayer(1, "P");
    storePlayer(2, "A");
    auto decoded = decode(livePlayerJson(1, 5, "") + "," + livePlayerJson(2, 5, "") + "," + livePlayerJson(3, 5, ""));
    ASSERT_TRUE(decoded.isSuccess());
    const auto& players = decoded.value().data->players;
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].role, PlayerRole::P);
    EXPECT_EQ(players[1].role, PlayerRole::A);
    EXPECT_EQ(players[2].role, PlayerRole::P);
}

TEST_F(LiveFeedDecoding, ProbableStatesOutsideTheirCodesAreNotAvailable) {
    using P = LiveSerieAPlayer::ProbableState;
    // The first text is raw JSON appended to the record, so the empty one stands for a missing
    // key. Codes just outside the range, -1 and 5, and a null all end as not available instead of
    // failing the file.
    const std::pair<std::string, P> cases[] = {
        {"", P::dataNotAvailable},           {",\"sp\":5", P::dataNotAvailable},    {",\"sp\":-2", P::dataNotAvailable},
        {",\"sp\":-1", P::dataNotAvailable}, {",\"sp\":0", P::fromBench},           {",\"sp\":1", P::starter},
        {",\"sp\":4", P::notCalled},         {",\"sp\":null", P::dataNotAvailable},
    };
    for (const auto& [extra, expected] : cases)
        EXPECT_EQ(onePlayer(livePlayerJson(1, 5, ",\"r\":\"C\"" + extra)).probableState, expected) << extra;
}

TEST_F(LiveFeedDecoding, ClipsGoWithTheirEventsByPosition) {
    // Position 0 has the clip "0", which means no clip. Position 1 has a clip but no entry in the
    // shorter "cl_t", so the clip is kept and only its provider is unknown.
    auto two = onePlayer(livePlayerJson(1, 5, R"(,"r":"C","min":[3,-40],"bm":[3,22],"cl":["0","x7"],"cl_t":["1"])"));
    ASSERT_EQ(two.events.size(), 2u);
    EXPECT_FALSE(two.events[0].video);
    ASSERT_TRUE(two.events[1].video);
    EXPECT_EQ(*two.events[1].video, (LiveSerieAVideo{"x7", LiveSerieAVideoProvider::unknown}));
    EXPECT_EQ(two.events[1].minute, -40);

    auto dazn = onePlayer(livePlayerJson(1, 5, R"(,"r":"C","min":[3],"bm":[3],"cl":["x7"],"cl_t":["2"])"));
    ASSERT_EQ(dazn.events.size(), 1u);
    EXPECT_EQ(dazn.events[0].video->provider, LiveSerieAVideoProvider::dazn);
    // An empty clip id gives no video even though a type is present for it.
    auto empty = onePlayer(livePlayerJson(1, 5, R"(,"r":"C","min":[3],"bm":[3],"cl":[""],"cl_t":["1"])"));
    EXPECT_FALSE(empty.events.at(0).video);

    // A shorter "min" ends the events; both lists stay as they came.
    auto shortMinutes = onePlayer(livePlayerJson(1, 5, R"(,"r":"C","min":[12],"bm":[1,22,3])"));
    // Three codes against one minute make one event, the yellow card of code 1. The codes 22 and 3
    // survive only in eventsArray, so that list may be longer than events.
    ASSERT_EQ(shortMinutes.events.size(), 1u);
    EXPECT_EQ(shortMinutes.events[0].eventType, E::yellowCard);
    EXPECT_EQ(shortMinutes.eventsArray.size(), 3u);
    EXPECT_EQ(shortMinutes.eventsMinutes, (std::vector<std::int64_t>{12}));
}

// Decoding is all or nothing: one record that cannot be read costs the good ones too. The cases
// cover players and matches, with unknown codes, missing keys and a null where a text is required.
TEST_F(LiveFeedDecoding, OneBadRecordFailsTheWholeFile) {
    LiveMatchJson suspended;
    suspended.status = 7;
    std::string withoutDate = LiveMatchJson{}.json();
    // Cuts the key together with its leading comma and value, so the rest is still valid JSON and
    // only the missing date can fail it. The cut has the length of the sample date, so a default
    // date of another length would break the JSON instead.
    withoutDate.replace(withoutDate.find(",\"d\":"), std::string(",\"d\":\"2024-03-09T17:00:00\"").size(), "");
    std::string nullName = LiveMatchJson{}.json();
    // 6 is the length of "Home" with its quotes; they have to go too, or the value would be the
    // text "null" and not a JSON null.
    nullName.replace(nullName.find("\"Home\""), 6, "null");
    struct Case {
        const char* name;
        std::string players;
        std::string matches;
    };
    const Case cases[] = {
        {"player sto 7", livePlayerJson(1, 5, ",\"r\":\"C\",\"sto\":7"), LiveMatchJson{}.json()},
        {"unknown role", livePlayerJson(1, 5, ",\"r\":\"X\""), LiveMatchJson{}.json()},
        {"unknown event", livePlayerJson(1, 5, ",\"r\":\"C\",\"min\":[1],\"bm\":[5]"), LiveMatchJson{}.json()},
        {"player without grade", R"({"id":1,"id_s":5,"t":1,"sto":1,"i":1,"min":[],"bm":[]})", LiveMatchJson{}.json()},
        {"match without d", livePlayerJson(1, 5), withoutDate},
        {"match sto 7", livePlayerJson(1, 5), suspended.json()},
        {"match name null", livePlayerJson(1, 5), nullName},
    };
    for (const auto& c : cases) {
        // The good records around the bad one change nothing.
        auto decoded = decode(livePlayerJson(9, 5) + "," + c.players, LiveMatchJson{8, 9}.json() + "," + c.matches);
        EXPECT_TRUE(decoded.isFailure()) << c.name;
    }
    // The envelope is strict as well: players given as an object instead of a list, no player list
    // at all, and text that is not JSON each fail.
    EXPECT_TRUE(LiveService{}.decodeResponse(R"({"success":true,"update":true,"data":{"pl":{},"inc":[]}})").isFailure());
    EXPECT_TRUE(LiveService{}.decodeResponse(R"({"success":true,"update":true,"data":{"inc":[]}})").isFailure());
    EXPECT_TRUE(LiveService{}.decodeResponse("not json").isFailure());
}

// Home and away values differ throughout, so two swapped keys would show. Status code 4 reads as
// endedGame, which in turn gives FT and minute 90 without any starting time.
TEST_F(LiveFeedDecoding, AMatchReadsEveryKey) {
    LiveMatchJson json{3, 4, 4, "Roma", "Lazio", 2, 1};
    auto decoded = decode("", json.json());
    ASSERT_TRUE(decoded.isSuccess());
    const auto& match = decoded.value().data->serieAMatches.at(0);
    EXPECT_EQ(match.homeTeamId, 3);
    EXPECT_EQ(match.awayTeamId, 4);
    EXPECT_EQ(match.status, LiveSerieAStatus::endedGame);
    EXPECT_EQ(match.homeTeamName, "Roma");
    EXPECT_EQ(match.awayFormation, "442");
    EXPECT_EQ(match.formalStartingDate, "2024-03-09T17:00:00");
    EXPECT_EQ(match.scoreText(), "2 - 1");
    EXPECT_EQ(match.timeText(), "FT");
    EXPECT_EQ(match.currentMinute(), 90);
}

TEST(LiveFeedEvents, IconsAndCompanionsOfEventTypes) {
    // The count has to change together with the list of types, so adding one without listing it is
    // noticed here.
    EXPECT_EQ(allLiveSerieAPlayerEventTypes().size(), 27u);
    EXPECT_EQ(imageName(E::substitute), "Sostituzione2");
    EXPECT_EQ(imageName(E::injured), "Infortunio");
    EXPECT_EQ(imageName(E::yellowCard), "Ammonito");
    EXPECT_EQ(imageName(E::liveAvailable), "late_vote.icon");
    EXPECT_EQ(imageName(E::cleanSheet), "");
    EXPECT_EQ(imageName(E::malusEvent), "");
    // The vectors are compared with their order: for a substitution the injury comes before the
    // player taken off, which is also the precedence on the score sheet. A goal's list has no
    // injury in it, although the sheet does show an injury of the same minute beside a goal.
    EXPECT_EQ(relatedEventTypes(E::goalScored), (std::vector<E>{E::assist, E::softAssist, E::goldAssist}));
    EXPECT_EQ(relatedEventTypes(E::substitute), (std::vector<E>{E::injured, E::substituted}));
    EXPECT_EQ(relatedEventTypes(E::penaltyMissed), (std::vector<E>{E::penaltySaved}));
    EXPECT_TRUE(relatedEventTypes(E::assist).empty());
}

// ---- display values on the server clock

class LiveMatchTimes : public LiveSerieATest {
protected:
    // The home side has one goal whatever the status, so a text such as "-" shows that the status,
    // not the goals, decided it.
    static LiveSerieAModel match(LiveSerieAStatus status, const std::string& firstHalf = "", const std::string& secondHalf = "") {
        LiveSerieAModel m;
        m.status = status;
        m.homeTeamGoals = 1;
        m.firstHalfStartingTime = firstHalf;
        m.secondHalfStartingTime = secondHalf;
        return m;
    }
};

TEST_F(LiveMatchTimes, MinutesAndTextsFollowTheHalfInPlay) {
    using S = LiveSerieAStatus;
    // All starting times below are read against this server time. The minute shown is the whole
    // minutes elapsed plus one, with 45 more in the second half.
    setServerNow("2024-03-09T18:00:00");
    struct Case {
        LiveSerieAModel match;
        std::int64_t minute;
        const char* text;
    };
    // For example, a first half begun at 17:16:00 has run 44 minutes, so it is minute 45 and still
    // without added time. A second half begun at 17:13:00 has run 47, so 45 + 47 + 1 = 93, written
    // as 90' + 3. A start in the future is held at minute 1, an unreadable one at 0.
    const Case cases[] = {
        {match(S::firstTime, "2024-03-09T17:09:40"), 51, "45' + 6"}, // 50 min 20 s ago
        {match(S::firstTime, "2024-03-09T17:16:00"), 45, "45'"},
        {match(S::firstTime, "2024-03-09T17:59:59"), 1, "1'"},
        {match(S::secondTime, "", "2024-03-09T17:13:00"), 93, "90' + 3"},
        {match(S::secondTime, "", "2024-03-09T17:30:00"), 76, "76'"},
        {match(S::halfTime), 45, "HT"},
        {match(S::endedGame), 90, "FT"},
        {match(S::notStarted), 0, ""},
        {match(S::suspended, "2024-03-09T17:00:00"), 0, ""},
        {match(S::postponed), 0, ""},
        // A start that does not read as a date, or one still to come.
        {match(S::firstTime, "17:00"), 0, "0'"},
        {match(S::firstTime, "2024-03-09T18:05:00"), 1, "1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match.firstHalfStartingTime + c.match.secondHalfStartingTime);
        EXPECT_EQ(c.match.currentMinute(), c.minute);
        EXPECT_EQ(c.match.timeText(), c.text);
    }

    // The minute moves with the clock.
    auto live = match(S::firstTime, "2024-03-09T17:16:00");
    // The server time runs on with the virtual clock: 120 seconds turn 44 elapsed minutes into 46,
    // so minute 47. The same model object gives the new value, since nothing is stored at
    // construction.
    dispatch::TestMode::advance(120);
    EXPECT_EQ(live.currentMinute(), 47);
    EXPECT_EQ(live.timeText(), "45' + 2");
}

TEST_F(LiveMatchTimes, AHalfAcrossMidnightOnTheDeviceClockKeepsCounting) {
    // No server time: the device clock (virtual, just after 2024-01-01T00:00:00Z).
    auto m = match(LiveSerieAStatus::firstTime, "2023-12-31T23:50:00");
    // Ten whole minutes have passed since 23:50, so it is minute 11. The full dates have to be
    // compared: the hours and minutes alone would give a negative span after midnight.
    EXPECT_EQ(m.currentMinute(), 11);
}

TEST_F(LiveMatchTimes, ScoreAndColourByState) {
    using S = LiveSerieAStatus;
    // A match not started shows a dash even though the model has a goal, while a suspended one
    // shows its score.
    EXPECT_EQ(match(S::notStarted).scoreText(), "-");
    EXPECT_EQ(match(S::suspended).scoreText(), "1 - 0");
    EXPECT_EQ(match(S::firstTime).timeColor(), ui::Color(76 / 255.0, 237 / 255.0, 104 / 255.0));
    EXPECT_EQ(match(S::halfTime).timeColor(), ui::Color(248 / 255.0, 171 / 255.0, 17 / 255.0));
    // A postponed match has no time to show, so its colour is fully transparent.
    EXPECT_EQ(match(S::postponed).timeColor().light().alpha, 0);
    EXPECT_EQ(match(S::endedGame).timeColor().light(), ui::Color::named("outline").light());
    EXPECT_EQ(match(S::notStarted).timeColor().light(), ui::Color::named("primary").light());
}

} // namespace
} // namespace drovo::test
