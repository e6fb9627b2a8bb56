// The sample back-end's scenarios reached through the program's console:
// each serves what the default season never gets to.
#include "TourSupport.hpp"

#include <cctype>
#include <optional>
#include <string>

#include "SampleBackend/Scenarios.hpp"

namespace drovo::tour {
namespace scenarios_tour {

sample::SampleBackend::Options scenario(const std::string& name) {
    sample::SampleBackend::Options options;
    options.scenario = name;
    return options;
}

class QuotationMarketsTour : public TourTest {
protected:
    QuotationMarketsTour() : TourTest(scenario("quotation-markets")) {}
};

class NoLeagueTour : public TourTest {
protected:
    NoLeagueTour() : TourTest(scenario("no-league")) {}

    // From the onboarding to the screen the login lands on.
    Screen logIn() {
        start();
        run("wait 4");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
        run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
        run("tap Login.login");
        return run("wait 4");
    }

    // From the landing screen to the private league's entry.
    void openEntry() {
        run("tap JoinLeague.enter");
        run("wait 2");
        run("tap JoinChoice.private");
        run("wait 2");
    }

    // The open league entered: it asks for the new team, and a restart lands
    // in the league, its championship on the home.
    void expectEnteredForGood(Screen screen) {
        EXPECT_EQ(screen.name(), "CreateTeamController") << screen.text;
        EXPECT_TRUE(screen.shows("Lega Aperta")) << screen.text;
        EXPECT_FALSE(screen.showsError()) << screen.text;
        restart();
        screen = run("wait 6");
        EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
        EXPECT_TRUE(screen.shows("Campionato Aperto")) << screen.text;
    }
};

class ShootOutTour : public TourTest {
protected:
    ShootOutTour() : TourTest(scenario(sample::scenarios::shootOut)) {}
};

class PostponedMatchTour : public TourTest {
protected:
    PostponedMatchTour() : TourTest(scenario(sample::scenarios::postponedMatch)) {}
};

class BattleRoyaleTour : public TourTest {
protected:
    BattleRoyaleTour() : TourTest(scenario(sample::scenarios::battleRoyale)) {}
};

class NewFeatureTour : public TourTest {
protected:
    NewFeatureTour() : TourTest(scenario(sample::scenarios::newFeature)) {}
};

class StartUpScenariosTour : public TourTest {};

} // namespace scenarios_tour

using scenarios_tour::BattleRoyaleTour;
using scenarios_tour::NewFeatureTour;
using scenarios_tour::NoLeagueTour;
using scenarios_tour::PostponedMatchTour;
using scenarios_tour::QuotationMarketsTour;
using scenarios_tour::ShootOutTour;
using scenarios_tour::StartUpScenariosTour;

// A league whose players may be on several rosters creates its markets by
// quotation: the create menu offers that kind alone, and it opens its wizard.
TEST_F(QuotationMarketsTour, TheCreateMenuOffersTheQuotationKind) {
    login();
    openFromSideMenu("Mercati");
    waitFor("Mercato di settembre", 10);
    auto menu = run("tap MarketsListCreateButton.button");
    menu = run("wait 1");
    // The menu's entries, as the console lists them under its button.
    EXPECT_EQ(menu.linesWith("entry \"").size(), 1u) << "the quotation kind alone\n" << menu.text;
    EXPECT_FALSE(menu.linesWith("entry \"A quotazione\"").empty()) << menu.text;
    EXPECT_TRUE(menu.linesWith("entry \"Standard\"").empty()) << "a kind of separate rosters\n" << menu.text;
    run("tap A quotazione");
    const auto wizard = run("wait 2");
    EXPECT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    EXPECT_FALSE(wizard.showsError()) << wizard.text;
}

// The demo user in no league yet: a login lands on joining one, and the open
// league's invite code enters it for good.
TEST_F(NoLeagueTour, ALoginLandsOnJoiningALeagueAndTheInviteCodeEntersTheOpenOne) {
    auto screen = logIn();
    EXPECT_EQ(screen.name(), "JoinLeagueController") << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
    openEntry();
    run("type EnterLeagueInvite.code APERTA0011");
    run("tap EnterLeagueInvite.proceed");
    expectEnteredForGood(run("wait 4"));
}

// The open league's name and passphrase enter it for good too.
TEST_F(NoLeagueTour, ThePassphraseEntersTheOpenLeague) {
    ASSERT_EQ(logIn().name(), "JoinLeagueController");
    openEntry();
    run("tap Parola d'ordine");
    run("wait 2");
    run("type EnterLeaguePassphrase.league Lega Aperta");
    run("type EnterLeaguePassphrase.passphrase fantacalcio");
    run("tap EnterLeaguePassphrase.proceed");
    expectEnteredForGood(run("wait 4"));
}

// The cup's tie level after the match: its calendar row tells the shoot-out's
// score, and the match's penalties list each pair of kicks in order.
TEST_F(ShootOutTour, ACupTieLevelOnGoalsShowsItsShootOut) {
    const auto& season = backend().season();
    const auto& league = season.leagues().front();
    const auto& cup = league.competitions.at(1);
    // The user's own tie, first in the calendar's first round.
    std::optional<sample::scenarios::ShootOut> shootOut;
    for (const auto& m : cup.matches)
        if (!shootOut && (m.teamA == league.userTeamId || m.teamB == league.userTeamId))
            shootOut = sample::scenarios::shootOutOf(season, cup, m, season.lineupOf(league, m.teamA, m.day),
                                                     season.lineupOf(league, m.teamB, m.day));
    ASSERT_TRUE(shootOut) << "the demo user's first cup tie is not level on goals";
    const std::string score = std::to_string(shootOut->homeScore) + " - " + std::to_string(shootOut->awayScore) + " d.c.r.";
    login();
    switchCompetition(cup.name);
    waitFor(score, 10);
    run("tap " + score);
    const auto detail = run("wait 3");
    ASSERT_EQ(detail.name(), "MatchDetailTabBarController") << detail.text;
    run("tap MatchDetailDoubleTeamHeaderCell.penaltiesDetail");
    const auto penalties = run("wait 2");
    ASSERT_EQ(penalties.name(), "MatchDetailPenaltiesController") << penalties.text;
    // Six pairs of kicks, the first takers by name.
    for (const char* position : {"1°", "2°", "3°", "4°", "5°", "6°"})
        EXPECT_TRUE(penalties.shows(position)) << position << "\n" << penalties.text;
    for (const auto* side : {&shootOut->home, &shootOut->away}) {
        const auto* taker = season.player(side->front().first);
        ASSERT_NE(taker, nullptr);
        EXPECT_FALSE(penalties.linesWith(taker->name.substr(0, taker->name.find(' '))).empty()) << taker->name << "\n"
                                                                                                << penalties.text;
    }
    run("back");
    EXPECT_EQ(run("wait 1").name(), "MatchDetailTabBarController");
}

// A match of the current matchday postponed: the calculation of that day
// offers its default grades, and the match chosen there shows on the day.
TEST_F(PostponedMatchTour, TheCalculationOffersTheDefaultGradeOfThePostponedMatch) {
    const auto* match = sample::scenarios::postponed(backend().season());
    ASSERT_NE(match, nullptr);
    const auto& season = backend().season();
    const auto label = [](const std::string& name) {
        std::string out = name.substr(0, 3);
        for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string text = label(season.club(match->home)->name) + " - " + label(season.club(match->away)->name);
    login();
    openFromSideMenu("Calcolo giornate");
    // The days run from the last one down: the current one a few screens below.
    const std::string current = std::to_string(sample::Season::currentDay) + "ª giornata";
    auto days = run("wait 2");
    for (int i = 0; i < 10 && !days.shows(current); ++i) days = run("scroll CalculationController.tableView 300");
    run("tap " + current);
    auto day = run("wait 2");
    ASSERT_EQ(day.name(), "CalculationDetailController") << day.text;
    run("tap 6 d'ufficio");
    auto grades = run("wait 2");
    ASSERT_EQ(grades.name(), "CalculationDefaultGradeController") << grades.text;
    EXPECT_TRUE(grades.shows(text)) << text << "\n" << grades.text;
    // A tap on the row ticks it.
    run("tap " + text);
    run("tap Assegna");
    day = run("wait 2");
    EXPECT_EQ(day.name(), "CalculationDetailController") << day.text;
    EXPECT_TRUE(day.shows(text)) << "the match chosen shows on the day\n" << day.text;
}

// A battle royale: its calendar row of a team opens that team's matches of the day, one against each other team.
TEST_F(BattleRoyaleTour, ATeamsRowOpensItsMatchesOfTheDay) {
    const auto& league = backend().season().leagues().front();
    const auto& royale = league.competitions.back();
    ASSERT_EQ(royale.type, 3);
    login();
    switchCompetition(royale.name);
    // The calendar opens on the current day, its matches still to play; the
    // played days above tell each team's wins, draws and losses.
    auto calendar = waitFor(royale.name, 10);
    for (int i = 0; i < 8 && calendar.linesWith(" V - ").empty(); ++i) calendar = run("scroll CalendarController.tableView -300");
    ASSERT_FALSE(calendar.linesWith(" V - ").empty()) << calendar.text;
    int played = 0;
    for (const auto& line : calendar.linesWith(" V - ")) played += line.find("\"0 V - 0 N - 0 P\"") == std::string::npos;
    EXPECT_GT(played, 0) << calendar.text;
    const auto& team = *league.team(league.userTeamId);
    run("tap " + team.name);
    const auto day = run("wait 2");
    ASSERT_EQ(day.name(), "CalendarBattleRoyaleController") << day.text;
    for (const auto& other : league.teams)
        if (other.id != team.id) {
            EXPECT_TRUE(day.shows(other.name)) << other.name << "\n" << day.text;
        }
}

// The home shows the new features' pages once, and not again after "Ho capito".
TEST_F(NewFeatureTour, TheHomeShowsTheNewFeaturesOnce) {
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    run("tap Login.login");
    auto popup = waitFor("Le aste a tempo", 5);
    ASSERT_EQ(popup.name(), "PopupNewFeatureController") << popup.text;
    // "Ho capito" comes with the last page.
    popup = run("swipe PopupNewFeature.collection left");
    EXPECT_TRUE(run("wait 1").shows("La chat della lega")) << popup.text;
    run("tap PopupNewFeature.understood");
    EXPECT_EQ(run("wait 1").name(), "MainTabBarController");
    restart();
    EXPECT_EQ(run("wait 6").name(), "MainTabBarController") << "the pages were seen";
}

// The start-up's own scenarios: maintenance shows its page until the service
// is back; an update that must be installed warns before anything else.
TEST_F(StartUpScenariosTour, MaintenanceAndAForcedUpdateStopTheStart) {
    ASSERT_TRUE(backend().applyScenario("maintenance"));
    start();
    auto page = run("wait 6");
    EXPECT_EQ(page.name(), "MaintenanceController") << page.text;
    ASSERT_TRUE(backend().reset());
    run("wait 15");
    run("tap Maintenance.refresh");
    page = run("wait 6");
    EXPECT_EQ(page.name(), "OnBoardingChoiceController") << "the service is back\n" << page.text;

    ASSERT_TRUE(backend().applyScenario("forced-update"));
    restart();
    const auto warning = run("wait 6");
    EXPECT_EQ(warning.name(), "WarningController") << warning.text;
    EXPECT_TRUE(warning.shows("Aggiorna Drovo per continuare.")) << warning.text;
    // Its button opens the program's own page in the store.
    const std::string tapped = program().run("tap Aggiorna");
    EXPECT_NE(tapped.find("opened: itms-apps://"), std::string::npos) << tapped;
    EXPECT_NE(tapped.find("/it/app/id1100000001"), std::string::npos) << tapped;
    // It offers no way past it: back stays on it, as does the window's Escape.
    EXPECT_NE(runExpectingError("back").text.find("no way back"), std::string::npos);
    EXPECT_EQ(run("wait 2").name(), "WarningController");
}

} // namespace drovo::tour
