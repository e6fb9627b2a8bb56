// The loading screen's card: the sponsor of the user's team when the stored
// data allow it, else the default card on its blue; and the cards' own rules.
#include <gtest/gtest.h>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Persistence/LatestCalculatedRound.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"
#include "Core/Shell/LoadingScreen/DoubleTeamLoadingView.hpp"
#include "Core/Shell/LoadingScreen/ShirtLoadingView.hpp"
#include "Core/Shell/LoadingScreen/WizardLoadingView.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/ViewControllers/Tracking/TrackingController.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "SampleBackend/StaticData.hpp"

namespace drovo::test {
namespace {

// The defaults are a complete set that earns the sponsor's card, so a case needs to spoil just one
// value to show what that value decides.
struct LoadingCardSponsor {
    std::int64_t sponsorId = 4;
    std::string image = "https://example.org/acme.png";
    std::string shirtSponsor = "acme";
    std::optional<std::string> matchDays; // none: no stored update record
    std::int64_t day = 13;
};

// Lets a case name the values up to the one it changes. The defaults repeat those of the struct
// and have to be changed together with them, as the arguments overwrite all five fields.
LoadingCardSponsor loadingCardSponsor(std::int64_t sponsorId = 4, std::string image = "https://example.org/acme.png",
                                      std::string shirtSponsor = "acme", std::optional<std::string> matchDays = std::nullopt,
                                      std::int64_t day = 13) {
    LoadingCardSponsor data;
    data.sponsorId = sponsorId;
    data.image = std::move(image);
    data.shirtSponsor = std::move(shirtSponsor);
    data.matchDays = std::move(matchDays);
    data.day = day;
    return data;
}

// Start-up with the analytics events the loading screen sent at hand.
class LoadingTest : public StartupTest {
protected:
    // Looks for the exact name among the events recorded so far. It tells neither how often nor in
    // what order they were sent.
    bool sentEvent(const std::string& name) const {
        for (const auto& event : analytics->events())
            if (event.name == name) return true;
        return false;
    }
};

class LoadingCardTest : public LoadingTest {
protected:
    // Stores the login, the team, the sponsor, the timer and, if asked, the update record. The ids
    // are fixed, so a test may call it again for its next case.
    void store(const LoadingCardSponsor& data) {
        storeDemoLogin();
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 70;
        team->nome = "Demo FC";
        team->maglia_sponsor = data.shirtSponsor;
        auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
        meta->sponsor_id = data.sponsorId;
        team->maglia_meta = meta;
        RealmManager::shared().saveObject(team);
        auto sponsor = std::make_shared<RLM_Sponsor>();
        // The stored sponsor is number 4 whatever the case says, while the team's sponsor_id comes
        // from the case. With 0 the team therefore points at no stored sponsor, although one
        // exists.
        sponsor->id = 4;
        sponsor->nome = "Acme Big Sponsor With A Very Long Name";
        sponsor->img = data.image;
        sponsor->colore_back = "112233";
        sponsor->colore_barra = "ff0000";
        sponsor->colore_barra_back = "00ff00";
        RealmManager::shared().saveObject(sponsor);
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 2024;
        timer->giornata = data.day;
        RealmManager::shared().saveObject(timer);
        // An absent value writes nothing and does not remove a record left by an earlier call.
        // Cases without an update record therefore have to run before those with one; an empty
        // text still counts as a record.
        if (data.matchDays) {
            auto update = std::make_shared<RLM_Update>();
            update->id = 0;
            update->matchDays = *data.matchDays;
            RealmManager::shared().saveObject(update);
        }
    }
    // The screen loaded in a window, as the application shows it.
    std::shared_ptr<LoadingScreenController> show() {
        auto screen = LoadingScreenController::instantiate();
        EXPECT_TRUE(screen);
        testWindow = std::make_shared<ui::Window>();
        testWindow->setRootViewController(std::make_shared<MainNavigationController>(screen));
        testWindow->makeKeyAndVisible();
        // Work queued while the view loads and appears is done before the caller looks at the
        // card.
        dispatch::TestMode::runUntilIdle();
        return screen;
    }
    void TearDown() override {
        // The screen leaves its window before the base fixture goes down. Tests that ask for the
        // sponsor without showing a screen have no window, hence the check.
        if (testWindow) testWindow->setRootViewController(nullptr);
        testWindow.reset();
        StartupTest::TearDown();
    }
    // Held by the fixture so that the window outlives show() and the screen stays in it during the
    // checks.
    std::shared_ptr<ui::Window> testWindow;
};

TEST_F(LoadingCardTest, MissingSponsorDataGivesTheDefaultCard) {
    struct Case {
        const char* name;
        LoadingCardSponsor data;
        bool sponsored;
    };
    // The last four cases compare the update record with the timer's day 13: 12 refuses the
    // sponsor, 13 allows it, and a text that is no number does not stand in its way. The first
    // four have no update record and come first for that reason.
    const std::vector<Case> cases = {
        {"complete", loadingCardSponsor(), true},
        {"sponsor_id 0", loadingCardSponsor(0), false},
        {"no img", loadingCardSponsor(4, ""), false},
        {"no maglia_sponsor", loadingCardSponsor(4, "https://example.org/acme.png", ""), false},
        {"matchDays 12 at day 13", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "12", 13), false},
        {"matchDays 13 at day 13", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "13", 13), true},
        {"matchDays empty", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "", 13), true},
        {"matchDays letters", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "abc", 13), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.data);
        // Asks for the choice directly, so the rules are tested without a window or a card.
        EXPECT_EQ(LoadingScreenController::chooseSponsor().sponsor != nullptr, c.sponsored);
    }
}

TEST_F(LoadingCardTest, TheDefaultCardShowsOnTheBlueWithItsEvent) {
    // A sponsor_id of 0 is enough to rule the sponsor out, though the rest of the data is
    // complete.
    store(loadingCardSponsor(0));
    auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(UIDriver(screen->view()).find("WizardLoadingView"));
    EXPECT_EQ(screen->view()->backgroundColor(), colorFromHex("01417f"));
    EXPECT_TRUE(sentEvent("event_no_sponsor_progress_load_tap"));
    EXPECT_FALSE(sentEvent("event_sponsor_progress"));
}

TEST_F(LoadingCardTest, TheSponsorsCardTakesItsColoursAndNamesItInTheEvents) {
    store(loadingCardSponsor());
    auto screen = show();
    ASSERT_TRUE(screen);
    UIDriver card(screen->view());
    EXPECT_TRUE(card.find("ShirtLoadingView"));
    EXPECT_EQ(card.text("ShirtLoadingView.teamName"), "Demo FC");
    EXPECT_EQ(screen->view()->backgroundColor(), colorFromHex("112233"));
    EXPECT_TRUE(sentEvent("event_sponsor_progress"));
    EXPECT_TRUE(sentEvent("event_sponsor_progress_Acme_Big_Sponsor")) << "blanks become _ and 39 characters stay";
    // The prefix event_sponsor_progress_ takes 23 characters and Acme_Big_Sponsor the other 16,
    // which makes 39. The rest of the name and the _4 at its end fall to the cut, so long names
    // with the same beginning give the same event.
    EXPECT_EQ(LoadingScreenController::eventName("event sponsor progress Acme Big Sponsor With A Very Long Name_4"),
              "event_sponsor_progress_Acme_Big_Sponsor");
}

TEST_F(LoadingCardTest, LatestCalculatedDayIsTheHighestCalculatedOne) {
    storeDemoLogin();
    auto calendar = std::make_shared<RLM_Calendario>();
    calendar->id = 101;
    // Day 5 is the highest but not calculated, so the answer must be 4. Taking the last round, or
    // the first calculated one, would give 5 or 3.
    for (auto [day, calculated] : {std::pair<std::int64_t, bool>{3, true}, {4, true}, {5, false}}) {
        auto round = std::make_shared<RLM_Calendario_Incontri>();
        round->id = "101_" + std::to_string(day);
        round->giornata_serie_a = day;
        round->calcolata = calculated;
        calendar->calendario_incontri.append(round);
    }
    auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
    detail->id = 101;
    detail->id_lega = 7;
    detail->calendario = calendar;
    RealmManager::shared().saveObject(detail);
    ASSERT_TRUE(RLM_Calendario::forCompetition(101)) << "stored";
    auto explicitIds = latestCalculated(7, 101);
    ASSERT_TRUE(explicitIds);
    EXPECT_EQ(explicitIds->giornata_serie_a(), 4);
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto login = RLM_Login::current(realm);
    ASSERT_TRUE(login);
    // The call without ids reads league and competition from the stored login, so both are set
    // before it. The explicit call above names them itself.
    RealmManager::updateFields(*realm, [&] {
        login->id_lega = 7;
        login->id_competizione = 101;
    });
    auto latest = latestCalculated();
    ASSERT_TRUE(latest) << "the ids default to the stored login's";
    EXPECT_EQ(latest->giornata_serie_a(), 4);
    // A competition that has no stored calendar gives an empty result rather than some other
    // competition's round.
    EXPECT_FALSE(latestCalculated(7, 999));
}

// The sponsor's card by the competition and the calendar around matchday 13.
struct LoadingCardCalendar {
    // The cases below use 1 for head to head, 2 for one versus all, 3 for formula one and 11 for
    // highlander.
    std::int64_t type = 1;       // the competition's kind
    bool listed = true;          // the user's team among its teams
    // Two days in milliseconds: 2 × 24 × 3600 × 1000 = 172800000. Exactly two days still counts as
    // two days; the case with 172799999 falls on the other side.
    double deadline = 172800000; // the timer's termine_inserimento
    bool calculatedDay12 = true;
    bool restingDay12 = false; // a side of day 12's match rests
    bool matchDay13 = true;
};

class LoadingCardRulesTest : public LoadingCardTest {
protected:
    // Starts from the complete sponsor data, so the choice between cards depends on the calendar
    // alone. The login and timer written by store() must exist before they are changed here. A
    // failed ASSERT leaves just this helper, and the test that called it carries on.
    void storeCalendar(const LoadingCardCalendar& c) {
        store(loadingCardSponsor());
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        RealmManager::updateFields(*realm, [&] {
            auto login = RLM_Login::current(realm);
            login->id_lega = 7;
            login->id_competizione = 101;
            login->id_squadra = 70;
        });
        if (auto timer = RLM_Timer::latest(realm))
            RealmManager::updateFields(*realm, [&] { timer->termine_inserimento = c.deadline; });
        auto opponent = std::make_shared<RLM_Fantasquadre>();
        opponent->id = 71;
        opponent->nome = "Rivali";
        RealmManager::shared().saveObject(opponent);
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = 101;
        competition->id_lega = 7;
        competition->nome = "Campionato Demo";
        competition->tipo = c.type;
        // Without this row the competition has no teams at all, which puts the user's team outside
        // the ranking.
        if (c.listed) {
            auto row = std::make_shared<RLM_Competizioni_Squadre>();
            row->id = 70;
            competition->squadre.append(row);
        }
        auto league = std::make_shared<RLM_Lega>();
        league->id = 7;
        league->competizioni.append(competition);
        RealmManager::shared().saveObject(league);
        auto calendar = std::make_shared<RLM_Calendario>();
        calendar->id = 101;
        // Day 12 is the matchday before the timer's day 13. Leaving day 13 out of the calendar
        // gives the case with no next match.
        for (std::int64_t day : {12, 13}) {
            if (day == 13 && !c.matchDay13) continue;
            auto round = std::make_shared<RLM_Calendario_Incontri>();
            round->id = "101_" + std::to_string(day);
            // The league's own count runs two behind: day 12 is its round 10 and day 13 its round
            // 11.
            round->giornata_lega = day - 2;
            round->giornata_serie_a = day;
            // Day 13 stays uncalculated in all cases, so it can serve as the next match but not as
            // the last calculated day.
            round->calcolata = day == 12 && c.calculatedDay12;
            auto match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
            match->pk = "m" + std::to_string(day);
            // The user's team is side a on both days. The card must thus show Rivali as the away
            // name, and the 2 of 2-1 as the home goals.
            match->id_squadra_a = 70;
            match->id_squadra_b = 71;
            match->riposo_b = day == 12 && c.restingDay12;
            if (day == 12) match->risultato = "2-1";
            round->incontri.append(match);
            calendar->calendario_incontri.append(round);
        }
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = 101;
        detail->id_lega = 7;
        // The kind is stored in the detail as well as in the competition, and the two have to
        // agree for a case to mean one thing.
        detail->tipo = c.type;
        detail->calendario = calendar;
        RealmManager::shared().saveObject(detail);
    }
};

TEST_F(LoadingCardRulesTest, TheSponsorsCardFollowsTheCompetitionAndTheMatchdaysAround) {
    struct Case {
        const char* name;
        LoadingCardCalendar calendar;
        const char* card; // the card's identifier
        const char* day;  // the caption of a two-team card
    };
    // The variants are copied from one another so that each differs from its source in one field.
    // For instance, unlisted is one versus all without the team's row, and falls from the ranking
    // card to the shirt card.
    LoadingCardCalendar oneVersusAll;
    oneVersusAll.type = 2;
    LoadingCardCalendar unlisted = oneVersusAll;
    unlisted.listed = false;
    LoadingCardCalendar uncalculated = oneVersusAll;
    uncalculated.calculatedDay12 = false;
    LoadingCardCalendar formulaOne = oneVersusAll;
    formulaOne.type = 3;
    LoadingCardCalendar calendarKind;
    LoadingCardCalendar resting;
    resting.restingDay12 = true;
    LoadingCardCalendar early;
    early.deadline = 172799999;
    // Built on the resting case: the rest rules out day 12's match and the missing round rules out
    // day 13's, so the shirt card is what remains.
    LoadingCardCalendar nothingNext = resting;
    nothingNext.matchDay13 = false;
    LoadingCardCalendar highlander;
    highlander.type = 11;
    // Read together, the cases give the order of choice. One versus all and formula one show the
    // ranking if the team is listed and the last day calculated. Head to head shows the previous
    // match, or the next one when a side rested or less than two days remain. The shirt card
    // serves when none of these fits.
    const std::vector<Case> cases = {
        {"one versus all after a calculated day: the last day's ranking", oneVersusAll, "LastDayRankingLoadingView.competition",
         ""},
        {"formula one likewise", formulaOne, "LastDayRankingLoadingView.competition", ""},
        {"a team outside the ranking", unlisted, "ShirtLoadingView", ""},
        {"the last day not calculated", uncalculated, "ShirtLoadingView", ""},
        {"head to head, two days to the deadline: the previous match", calendarKind, "DoubleTeamLoadingView",
         DoubleTeamLoadingView::previousDayText},
        {"a resting side: the next match", resting, "DoubleTeamLoadingView", DoubleTeamLoadingView::nextDayText},
        {"less than two days to the deadline: the next match", early, "DoubleTeamLoadingView",
         DoubleTeamLoadingView::nextDayText},
        {"no next match either", nothingNext, "ShirtLoadingView", ""},
        {"highlander: never a match card", highlander, "ShirtLoadingView", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeCalendar(c.calendar);
        auto screen = show();
        ASSERT_TRUE(screen);
        UIDriver card(screen->view());
        EXPECT_TRUE(card.find(c.card));
        // An empty caption marks a card without two teams, so the names and goals are looked at
        // just for the match cards.
        if (*c.day) {
            EXPECT_EQ(card.text("DoubleTeamLoadingView.day"), c.day);
            EXPECT_EQ(card.text("DoubleTeamLoadingView.awayName"), "Rivali");
            // The played previous match tells its score, goals and dash; the next one none.
            const bool scored = std::string(c.day) == DoubleTeamLoadingView::previousDayText;
            for (const char* part :
                 {"DoubleTeamLoadingView.homeGoals", "DoubleTeamLoadingView.scoreDash", "DoubleTeamLoadingView.awayGoals"}) {
                auto shown = card.find(part);
                ASSERT_TRUE(shown) << part;
                // The score labels must exist on both kinds of match card and differ in being
                // hidden. A label that is missing altogether stops the test at the ASSERT above.
                EXPECT_EQ(shown->isHidden(), !scored) << part;
            }
            if (scored) {
                EXPECT_EQ(card.text("DoubleTeamLoadingView.homeGoals") + "-" + card.text("DoubleTeamLoadingView.awayGoals"),
                          "2-1");
            }
        }
        // Takes the finished screen out of its window and drains its queued work, so that it does
        // not react while the next case rewrites the records.
        testWindow->setRootViewController(nullptr);
        dispatch::TestMode::runUntilIdle();
    }
}

// Runs the application's start-up as a whole, from launch to the tab bar, instead of placing a
// screen in a window of its own as the card tests do.
class LoadingFlowTest : public LoadingTest {};

TEST_F(LoadingFlowTest, AUserWhoHasNotAnsweredTheTrackingQuestionIsAskedBeforeTheTabBar) {
    storeDemoLogin();
    // Set before the launch because the status decides what follows the loading. The other tests
    // of this suite start with authorized and reach the tab bar without the question.
    tracking->setStatus(services::TrackingAuthorizationStatus::notDetermined);
    launch();
    loadToEnd();
    auto prompt = std::dynamic_pointer_cast<TrackingController>(presented());
    ASSERT_TRUE(prompt) << "asked once the loading ends";
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingScreenController>(rootStack()->topViewController()))
        << "the loading screen stays under the question";
    // The question comes in two steps: the button on the application's own page brings up the
    // tracking prompt, and only then can it be answered. The settle() between them lets the prompt
    // appear.
    ASSERT_TRUE(UIDriver(prompt).tap("Tracking.next"));
    settle();
    ASSERT_TRUE(tracking->isPromptShowing());
    ASSERT_TRUE(tracking->answerPrompt(services::TrackingAuthorizationStatus::denied));
    // Virtual time has to pass before the loading screen gives way, so the stack is checked after
    // two seconds and not straight after the answer.
    advance(2);
    settle();
    EXPECT_FALSE(presented());
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()))
        << "the answer given, the decision goes on";
}

// The demo's own records, as the sample back-end serves them and the first
// start stores them: the user's team wears the league sponsor, so the next
// loading shows the sponsor's card, on its colours, with the championship's
// next match of the user's team.
TEST_F(LoadingFlowTest, TheDemosRecordsGiveTheSponsorsCardOfTheNextMatch) {
    // The first loading stores the back-end's records, and a second loading screen is then pushed
    // to show the card they lead to. No record is written by hand except the login.
    storeDemoLogin();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    launch();
    loadToEnd();
    ASSERT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()));
    const auto choice = LoadingScreenController::chooseSponsor();
    ASSERT_TRUE(choice.sponsor) << "the demo user's team wears the sponsor";
    EXPECT_EQ(choice.sponsor->id(), sample::demoSponsorId);
    auto splash = LoadingScreenController::instantiate();
    ASSERT_TRUE(splash);
    // Turned off before the push, since the screen comes up with it. The card is then built from
    // what the first start stored.
    splash->shouldLoadInitialData = false;
    rootStack()->pushViewController(splash, false);
    settle();
    UIDriver card(splash->view());
    EXPECT_TRUE(card.find("DoubleTeamLoadingView"));
    EXPECT_FALSE(card.find("WizardLoadingView"));
    EXPECT_EQ(card.text("DoubleTeamLoadingView.day"), DoubleTeamLoadingView::nextDayText);
    // The expected name is taken from the back-end's season, not written out. The user's team may
    // play at home or away in the next match, so either side may carry it.
    const auto* league = backend.season().league(7);
    ASSERT_TRUE(league);
    const auto* team = league->team(league->userTeamId);
    ASSERT_TRUE(team);
    EXPECT_TRUE(card.text("DoubleTeamLoadingView.homeName") == team->name ||
                card.text("DoubleTeamLoadingView.awayName") == team->name);
    EXPECT_EQ(splash->view()->backgroundColor(), colorFromHex(choice.sponsor->colore_back()));
    EXPECT_TRUE(sentEvent("event_sponsor_progress"));
    // Lets the second loading screen run to its end and leave before the fixture is taken down.
    loadToEnd();
    advance(2);
    settle();
}

TEST_F(LoadingFlowTest, AReloadPostsTheDashboardsReloadOnceAndFadesAway) {
    storeDemoLogin();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    launch();
    loadToEnd();
    ASSERT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()));
    int posts = 0;
    // Registered after the first start has reached the tab bar, so a post made during that start
    // is not counted and the expected 1 belongs to the second loading alone.
    auto observer = fnd::NotificationCenter::defaultCenter().addObserver(
        LoadingScreenController::reloadServiceNotification, nullptr, [&posts](const fnd::Notification&) { ++posts; });
    auto splash = LoadingScreenController::instantiate();
    ASSERT_TRUE(splash);
    splash->shouldLoadInitialData = false;
    rootStack()->pushViewController(splash, false);
    settle();
    loadToEnd();
    advance(2);
    settle();
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController())) << "it fades away";
    // One controller left means that the loading screen went away and uncovered the tab bar
    // already there. A second tab bar on top would pass the check above but make the count larger.
    EXPECT_EQ(rootStack()->viewControllers().size(), 1u);
}

} // namespace
} // namespace drovo::test
