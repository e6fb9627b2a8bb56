// The dashboard's double-team card, the team cards' live colours and timer,
// and the sections' identities.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardSectionModel.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCardLiveState.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// Holds the match, the live phase and the footer relay that each card under test is built from. A
// test changes the match before it builds a card, and drives the live phase afterwards.
class DashboardCardsTest : public ShellTest {
protected:
    // The card's day and the current day decide between future, current and past. The opponent and
    // isVictory stay at their defaults, so a test that needs them sets them on the returned value.
    DashboardDoubleTeamCellInput input(std::int64_t day, std::int64_t current, int kind = 1) {
        DashboardDoubleTeamCellInput in;
        in.serieADay = day;
        in.currentSerieADay = current;
        in.kind = kind;
        in.match = match;
        in.liveInfo = live.asObservable();
        in.footerActions = footer;
        return in;
    }
    // Reads the value a stream gives during subscription. A stream that gives nothing at once
    // leaves the optional empty, and value() then throws, which fails the test.
    static bool first(const rx::Observable<bool>& stream) {
        std::optional<bool> value;
        stream.take(1).subscribe([&](bool v) { value = v; });
        return value.value();
    }

    std::shared_ptr<RLM_Calendario_Incontri_Incontri> match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
    // Replays its latest value to a new subscriber, so a card built after an accept starts from
    // that phase.
    rx::BehaviorRelay<LiveInfo> live{LiveInfo{}};
    // Keeps nothing for late subscribers, so a test subscribes before it taps.
    rx::PublishRelay<DashboardFooterAction> footer;
};

TEST_F(DashboardCardsTest, TheVersusMarkShowsForFutureMatchesAndFollowsTheLivePhaseOnLiveCards) {
    // Day 10 while day 9 is current lies ahead, so the mark shows. On day 10 itself, and once day
    // 11 is current, an ordinary card hides it.
    EXPECT_FALSE(first(DashboardDoubleTeamCellViewModel(input(10, 9)).vsHidden));
    EXPECT_TRUE(first(DashboardDoubleTeamCellViewModel(input(10, 10)).vsHidden));
    EXPECT_TRUE(first(DashboardDoubleTeamCellViewModel(input(10, 11)).vsHidden));

    // The same day 10 of 10, but as a live card, where the phase decides and not the day alone.
    DashboardDoubleTeamCellViewModel card(input(10, 10, DashboardDoubleTeamCellInput::liveKind));
    std::vector<bool> hidden;
    auto subscription = card.vsHidden.subscribe([&](bool v) { hidden.push_back(v); });
    live.accept(LiveInfo{false, true, false});
    live.accept(LiveInfo{true, false, false});
    // The first entry comes at subscription from the empty phase. Waiting then shows the mark, and
    // going live hides it again.
    EXPECT_EQ(hidden, (std::vector<bool>{true, false, true}));
    subscription.dispose();
}

TEST_F(DashboardCardsTest, TheOpponentIsTheTeamRecordOrTheGhost) {
    auto in = input(10, 9);
    auto opponent = std::make_shared<RLM_Fantasquadre>();
    opponent->nome = "Leoni";
    in.opponent = opponent;
    DashboardDoubleTeamCellViewModel named(in);
    EXPECT_EQ(named.secondTeamName, "Leoni");
    EXPECT_FALSE(named.secondTeamShirtLogoViewModel.isGhost);

    // The id -2 stands for the ghost, and input() leaves the opponent unset, so the name has to
    // come from the id.
    match->id_squadra_b = -2;
    DashboardDoubleTeamCellViewModel ghost(input(10, 9));
    EXPECT_EQ(ghost.secondTeamName, "Ghost");
    EXPECT_TRUE(ghost.secondTeamShirtLogoViewModel.isGhost);

    // An ordinary id without a team record is not a ghost: the name stays empty and there is no
    // shirt to load.
    match->id_squadra_b = 12;
    DashboardDoubleTeamCellViewModel unknown(input(10, 9));
    EXPECT_EQ(unknown.secondTeamName, "");
    EXPECT_FALSE(unknown.secondTeamShirtLogoViewModel.isGhost || unknown.secondTeamShirtLogoViewModel.shirtURL);
}

TEST_F(DashboardCardsTest, AVictoryCardSharesItsMatchAtEachTap) {
    std::vector<DashboardFooterAction> actions;
    auto subscription = footer.asObservable().subscribe([&](const DashboardFooterAction& a) { actions.push_back(a); });
    auto in = input(10, 11);
    in.isVictory = true;
    DashboardDoubleTeamCellViewModel victory(in);
    victory.shareButtonTapped.accept({});
    victory.shareButtonTapped.accept({});
    // Each tap counts by itself: two taps give two actions and two analytics events, with no
    // merging of equal ones.
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].kind, DashboardFooterAction::Kind::shareWinCard);
    EXPECT_EQ(actions[0].match, match);
    ASSERT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(analytics->events()[0].name, "event_card_win_share_tap");

    // Without isVictory the tap reaches neither the footer relay nor the analytics, so both counts
    // stay at 2.
    DashboardDoubleTeamCellViewModel plain(input(10, 11));
    plain.shareButtonTapped.accept({});
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_EQ(analytics->events().size(), 2u);
    subscription.dispose();
}

TEST_F(DashboardCardsTest, ActionColourAndTimerFollowTheLivePhase) {
    const ui::Color blue(0, 170 / 255.0, 229 / 255.0), green(82 / 255.0, 178 / 255.0, 119 / 255.0),
        bright(76 / 255.0, 229 / 255.0, 131 / 255.0);
    std::vector<ui::Color> colours;
    auto subscription = DashboardTeamCardLiveState::actionColor(10, 10, live.asObservable()).subscribe([&](const ui::Color& c) {
        colours.push_back(c);
    });
    live.accept(LiveInfo{false, true, false});
    live.accept(LiveInfo{true, false, false});
    live.accept(LiveInfo{false, false, true});
    // One colour for each phase in turn: blue at subscription, green while waiting, the bright
    // green when live, and green again once ended.
    EXPECT_EQ(colours, (std::vector<ui::Color>{blue, green, bright, green}));
    subscription.dispose();

    std::vector<ui::Color> past;
    // The relay still holds the ended phase, which would give green on the current day. Day 9 is
    // past while day 10 is current, so the phase is ignored and blue comes out.
    DashboardTeamCardLiveState::actionColor(9, 10, live.asObservable()).subscribe([&](const ui::Color& c) { past.push_back(c); });
    EXPECT_EQ(past, (std::vector<ui::Color>{blue}));

    // Three cases: a past day hides the timer, the current day hides it while waiting, and the
    // current day shows it once live.
    EXPECT_TRUE(first(DashboardTeamCardLiveState::timerHidden(9, 10, live.asObservable())));
    live.accept(LiveInfo{false, true, false});
    EXPECT_TRUE(first(DashboardTeamCardLiveState::timerHidden(10, 10, live.asObservable())));
    live.accept(LiveInfo{true, false, false});
    EXPECT_FALSE(first(DashboardTeamCardLiveState::timerHidden(10, 10, live.asObservable())));
}

TEST(DashboardSections, IdentitiesAreTheHeadersOrTheCasesNames) {
    using K = DashboardSectionModel::Kind;
    EXPECT_EQ((DashboardSectionModel{K::news, "n1"}.identity()), "n1");
    EXPECT_EQ((DashboardSectionModel{K::news, "n1"}.identity()), (DashboardSectionModel{K::news, "n1"}.identity()));
    EXPECT_EQ((DashboardSectionModel{K::userInfo, "u"}.identity()), "u");
    // An empty header falls back to the name of the case, so a section without a header still has
    // an identity.
    EXPECT_EQ((DashboardSectionModel{K::generic, ""}.identity()), "generic");
    EXPECT_EQ((DashboardSectionModel{K::sections, ""}.identity()), "sections");
    // A header that spells the name of a case gives the same identity as that case without a
    // header. Code that compares identities cannot tell two such sections apart.
    EXPECT_EQ((DashboardSectionModel{K::userInfo, "apps"}.identity()), (DashboardSectionModel{K::apps, ""}.identity()))
        << "identities are not made unique across cases";
}

} // namespace
} // namespace drovo::test
