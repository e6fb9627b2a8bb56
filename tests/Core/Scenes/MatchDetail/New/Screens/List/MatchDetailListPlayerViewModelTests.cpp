// A player as a list row draws him: the pill of his state and grades, his
// event icons with the switch last, the captain badge and transparency.
#include <gtest/gtest.h>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"

namespace drovo::test {
namespace {

using Pill = MatchDetailVerticalPillViewState;
using PlayerKind = MatchDetailPlayerState::Kind;
using Availability = MatchDetailPlayerState::MatchDetailPlayerAvailabilityState;

MatchDetailPlayerData listPlayer(MatchDetailPlayerState state, double grade = 6, double fantaGrade = 7.5) {
    MatchDetailPlayerData p;
    p.id = 9;
    p.name = "Nove";
    p.grade = grade;
    p.fantaGrade = fantaGrade;
    p.state = state;
    return p;
}

TEST(MatchDetailListPlayerViewModel, GradeTextsOverTheMarkers) {
    const std::tuple<double, double, std::string, std::string> cases[] = {{56, 7, "-", "-"},          {55, 100, "SV", "SV"},
                                                                          {55, 3, "SV", "3"},         {6, 7.5, "6", "7.5"},
                                                                          {6.5, 9.25, "6.5", "9.25"}, {-1, -0.5, "-1", "-0.5"}};
    for (const auto& [grade, fanta, vote, fantaVote] : cases)
        EXPECT_EQ(matchDetailGradeTexts(grade, fanta), (std::pair<std::string, std::string>{vote, fantaVote}))
            << grade << " " << fanta;
}

TEST(MatchDetailListPlayerViewModel, PillFollowsTheStateAndTheMatch) {
    const auto live = MatchDetailMatchState::live;
    struct Case {
        MatchDetailPlayerState state;
        MatchDetailMatchState match;
        Pill expected;
    };
    const Case cases[] = {
        {MatchDetailPlayerState::hasNotPlayedYet({Availability::Kind::starter, 61}), live,
         Pill::hasNotPlayedYet(61, false, true)},
        {MatchDetailPlayerState::hasNotPlayedYet({Availability::Kind::fromBench, 90}), live,
         Pill::hasNotPlayedYet(90, true, true)},
        {MatchDetailPlayerState::hasNotPlayedYet({}), live, Pill::of(Pill::Kind::playerWithoutVote, true)},
        {MatchDetailPlayerState::unavailable(MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason::injured), live,
         Pill::of(Pill::Kind::injured)},
        {MatchDetailPlayerState::unavailable(MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason::disqualified), live,
         Pill::of(Pill::Kind::sentOff)},
        {MatchDetailPlayerState::unavailable(MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason::other), live,
         Pill::of(Pill::Kind::playerWithoutVote, true)},
        {MatchDetailPlayerState::of(PlayerKind::didNotPlay), live, Pill::of(Pill::Kind::didNotPlay)},
        {MatchDetailPlayerState::of(PlayerKind::didNotPlay), MatchDetailMatchState::finalResult,
         Pill::of(Pill::Kind::playerWithoutVote, true)},
        {MatchDetailPlayerState::of(PlayerKind::didNotGetVote), live, Pill::of(Pill::Kind::didNotGetVote, true)},
        {MatchDetailPlayerState::of(PlayerKind::isPlaying), live, Pill::graded(Pill::Kind::isPlaying, "6", "7.5", true)},
        {MatchDetailPlayerState::of(PlayerKind::hasPlayed), live, Pill::graded(Pill::Kind::played, "6", "7.5", true)},
        {MatchDetailPlayerState::of(PlayerKind::deferred), live, Pill::of(Pill::Kind::matchPostponed)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchDetailListPlayerViewModel::player(listPlayer(c.state), true, c.match).pillState, c.expected)
            << static_cast<int>(c.state.kind);
}

TEST(MatchDetailListPlayerViewModel, SwitchIconComesLastAndOnlyTheFinalResultFadesPlayers) {
    auto p = listPlayer(MatchDetailPlayerState::of(PlayerKind::hasPlayed));
    p.events = {LiveSerieAPlayerEventType::goalScored, LiveSerieAPlayerEventType::yellowCard};
    p.switchState = MatchDetailPlayerSwitchState::executed;
    p.captainState = MatchDetailPlayerCaptainState::viceCaptain;
    p.lastUpdated = 12.5;
    auto model = MatchDetailListPlayerViewModel::player(p, false, MatchDetailMatchState::live);
    EXPECT_EQ(model.events, (std::vector<LiveSerieAPlayerEventType>{LiveSerieAPlayerEventType::goalScored,
                                                                    LiveSerieAPlayerEventType::yellowCard,
                                                                    LiveSerieAPlayerEventType::switchExecuted}));
    EXPECT_EQ(model.numberOfEvents, 3);
    EXPECT_EQ(model.captainImageName, "match_detail_vice_captain_icon");
    EXPECT_FALSE(model.isCaptainImageHidden);
    EXPECT_FALSE(model.isTransparent);
    EXPECT_EQ(model.lastUpdated, 12.5);
    EXPECT_FALSE(model.playerImageURL);
    EXPECT_TRUE(MatchDetailListPlayerViewModel::player(p, false, MatchDetailMatchState::finalResult).isTransparent);
    p.isPartOfFinalResult = true;
    EXPECT_FALSE(MatchDetailListPlayerViewModel::player(p, false, MatchDetailMatchState::finalResult).isTransparent);
    p.switchState = MatchDetailPlayerSwitchState::notApplicable;
    p.captainState = MatchDetailPlayerCaptainState::none;
    model = MatchDetailListPlayerViewModel::player(p, false, MatchDetailMatchState::live);
    EXPECT_EQ(model.numberOfEvents, 2);
    EXPECT_TRUE(model.isCaptainImageHidden);
    EXPECT_EQ(model.captainImageName, "");
}

TEST(MatchDetailListPlayerViewModel, DoubleRowShowsAPlaceholderWhereASideIsEmpty) {
    MatchDetailGhostPlayer ghost{7, "Ghost", {PlayerRole::P}};
    auto row = MatchDetailListDoublePlayerCellViewModel::make(MatchDetailListPlayerViewModelType::ghost(ghost),
                                                              MatchDetailListPlayerViewModelType::normal(std::nullopt), false,
                                                              MatchDetailMatchState::live, true, true);
    ASSERT_TRUE(row.homePlayerModel);
    EXPECT_TRUE(row.homePlayerModel->isGhost);
    EXPECT_EQ(row.homePlayerModel->pillState, Pill::of(Pill::Kind::empty));
    EXPECT_EQ(row.homePlayerModel->numberOfEvents, 0);
    EXPECT_FALSE(row.isHomePlayerHidden);
    EXPECT_TRUE(row.isHomePlayerEmptyViewHidden);
    EXPECT_FALSE(row.awayPlayerModel);
    EXPECT_TRUE(row.isAwayPlayerHidden);
    EXPECT_FALSE(row.isAwayPlayerEmptyViewHidden);
    EXPECT_FALSE(row.isBottomLineVisible);
    EXPECT_FALSE(row.isCentralLineVisible);
    EXPECT_FALSE(row.arePlayerImagesHidden);
    EXPECT_TRUE(MatchDetailListDoublePlayerCellViewModel::make(MatchDetailListPlayerViewModelType::ghost(ghost),
                                                               MatchDetailListPlayerViewModelType::ghost(ghost), true,
                                                               MatchDetailMatchState::live, false, true)
                    .arePlayerImagesHidden);
}

} // namespace
} // namespace drovo::test
