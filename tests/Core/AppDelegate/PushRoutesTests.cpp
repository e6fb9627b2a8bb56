// An opened notification of a player (types 2 and 7) or of an announcement
// (type 5), on the tab bar of the demo league: where it leads, which
// confirmation it asks for first, and what it reports.
#include <gtest/gtest.h>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"

namespace drovo::test {
namespace {

// The object is returned unsaved. SetUp appends it to its league, and saving the league is the
// only save made. The id_lega given here must match the id of the league it is appended to.
std::shared_ptr<RLM_Competizioni> pushCompetition(std::int64_t id, std::int64_t league, const char* name, std::int64_t first,
                                                  std::int64_t last) {
    auto c = std::make_shared<RLM_Competizioni>();
    c->id = id;
    c->id_lega = league;
    c->nome = name;
    c->tipo = 1;
    c->giornata_inizio = first;
    c->giornata_fine = last;
    return c;
}

// Each test starts from the state SetUp leaves: league 7 current and two leagues, two teams and
// two follow records stored. push() builds a payload, handlePush takes it, confirmation() reads
// the popup that results, and closeWhatShows() brings the screen back to the tab bar for the next
// push.
class PushRoutesTest : public StartupTest {
protected:
    // On the tab bar of league 7 (team 70) at the sample season's matchday; the current
    // competition ends at day 5, the cup runs from day 6; league 9 (team 90)
    // has a tournament. Player 500 plays for team 70, player 900 for team 90;
    // the user follows player 701 of an opponent in the cup and player 702 in
    // the other league's tournament.
    void SetUp() override {
        StartupTest::SetUp();
        // The login has to be stored before launch, so that loading ends on the tab bar rather
        // than in the onboarding.
        storeDemoLogin();
        tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
        launch();
        loadToEnd();
        ASSERT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()));
        const auto day = TimerManager::shared().currentDay();
        // Competition 101 covers days 1 to 5 and 102 days 6 to 38. On day 5 or earlier the current
        // competition would still cover the day, and the cases that expect the question about the
        // cup would lose their ground.
        ASSERT_GE(day, 6) << "the cup's days";
        for (auto [id, name, competitions] :
             {std::tuple{
                  7, "Lega Demo",
                  std::vector{pushCompetition(101, 7, "Campionato Demo", 1, 5), pushCompetition(102, 7, "Coppa Demo", 6, 38)}},
              std::tuple{9, "Lega Amici", std::vector{pushCompetition(201, 9, "Torneo Amici", 1, 38)}}}) {
            auto league = std::make_shared<RLM_Lega>();
            league->id = id;
            league->nome = name;
            for (const auto& c : competitions) league->competizioni.append(c);
            RealmManager::shared().saveObject(league);
        }
        // Player ids are joined by semicolons, so "500;501" puts two players in team 70. Player
        // 333, used by the cases below, is in neither team.
        for (auto [team, players] : {std::pair{70, "500;501"}, std::pair{90, "900"}}) {
            auto stored = std::make_shared<RLM_Fantasquadre>();
            stored->id = team;
            stored->calciatori = players;
            RealmManager::shared().saveObject(stored);
        }
        // The keys differ so that two records are stored. Both carry the current season and
        // matchday. 701 points at competition 102 of the current league and so leads to the
        // competition question, while 702 points at league 9 and leads to the league question.
        for (auto [key, player, league, competition] : {std::tuple{"a", 701, 7, 102}, std::tuple{"b", 702, 9, 201}}) {
            auto alert = std::make_shared<OpponentNotificationObject>();
            alert->_id = key;
            alert->leagueId = league;
            alert->competitionId = competition;
            alert->userId = 3;
            alert->seasonId = TimerManager::shared().seasonId();
            alert->matchDay = day;
            (void)alert->opponentPlayersId.set(std::vector<std::int64_t>{player});
            RealmManager::shared().saveObject(alert);
        }
    }
    // Every value is stored as text, ids included. Without values the payload holds the type
    // alone, as push("7") does for the case with no player.
    static fnd::Value::Object push(const char* type, std::vector<std::pair<const char*, const char*>> values = {}) {
        fnd::Value::Object payload{{"type", fnd::Value(type)}};
        for (const auto& [key, value] : values) payload[key] = fnd::Value(value);
        return payload;
    }
    // Null when nothing is presented, and also when the presented controller is of another kind.
    std::shared_ptr<GenericConfirmPopupController> confirmation() const {
        return std::dynamic_pointer_cast<GenericConfirmPopupController>(presented());
    }
    void closeWhatShows() {
        // One popup may uncover another, so the loop goes on until nothing is presented. Settling
        // after each dismissal lets it take effect before presented() is asked again.
        while (auto shown = presented()) {
            shown->dismiss(false);
            settle();
        }
        ToastView::hideBanner(false);
        // Takes the inbox off the stack when a case has opened it.
        rootStack()->popToRootViewController(false);
        settle();
    }
    static std::string leagueQuestion(const char* name) { return localizedString("announcement_push_different_league", {name}); }
    static std::string competitionQuestion(const char* name) {
        return localizedString("announcement_push_different_competition", {name});
    }
};

// All cases share one launch. No popup is accepted here, so league 7 and its competition stay
// current and the order of the cases does not change what they expect.
TEST_F(PushRoutesTest, EachPushAsksForItsLeagueOrCompetitionOrOpensItsScreen) {
    struct Case {
        const char* name;
        fnd::Value::Object payload;
        std::string question; // the confirmation asked; empty: none
        bool announcements;   // the inbox opens
        std::string toast;    // the error toast shown; empty: none
        // When empty, the crash reports are not checked for that case.
        std::string recorded; // the error recorded for crash reporting
    };
    const std::string none;
    const std::vector<Case> cases = {
        {"2: a player of the user's team, the day outside its competition", push("2", {{"id", "500"}}),
         competitionQuestion("Coppa Demo"), false, none, none},
        {"2: a player of the team in another league", push("2", {{"id", "900"}}), leagueQuestion("Lega Amici"), false, none,
         none},
        {"2: a player of nobody's team", push("2", {{"id", "333"}}), none, false, none, none},
        {"5: the current league", push("5", {{"idUtente", "3"}, {"idLega", "7"}}), none, true, none, none},
        {"5: another league of the user", push("5", {{"idUtente", "3"}, {"idLega", "9"}}), leagueQuestion("Lega Amici"), false,
         none, none},
        {"5: a league the user is not in", push("5", {{"idUtente", "3"}, {"idLega", "55"}}), none, false,
         localizedString("announcement_push_cant_find_league"), none},
        {"7: no player", push("7"), competitionQuestion("Coppa Demo"), false, none, "Nessuna id calciatore nella push"},
        {"7: a player nobody follows", push("7", {{"id", "333"}}), competitionQuestion("Coppa Demo"), false, none,
         "Nessuna notifica su db per giocatore nella push"},
        {"7: followed in another competition of this league", push("7", {{"id", "701"}}), competitionQuestion("Coppa Demo"),
         false, none, none},
        {"7: followed in another league", push("7", {{"id", "702"}}), leagueQuestion("Lega Amici"), false, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the errors of earlier cases, so that a recorded message can only come from this
        // push.
        crash->clear();
        delegate->handlePush(c.payload);
        advance(1);
        settle();
        auto popup = confirmation();
        if (c.question.empty()) {
            EXPECT_FALSE(popup);
        } else {
            // Fatal, because the next line reads the popup's view.
            ASSERT_TRUE(popup);
            EXPECT_EQ(UIDriver(popup->view()).text("ConfirmPopup.description"), c.question);
        }
        // Compared both ways: the inbox must open where expected and must stay closed in the other
        // cases.
        EXPECT_EQ(std::dynamic_pointer_cast<AnnouncementsCenterController>(rootStack()->topViewController()) != nullptr,
                  c.announcements);
        auto toast = ToastView::currentToast();
        if (c.toast.empty()) {
            EXPECT_FALSE(toast);
        } else {
            // A missing toast fails here before a driver is built on it.
            EXPECT_TRUE(toast && UIDriver(toast).findByText(c.toast));
        }
        if (!c.recorded.empty()) {
            EXPECT_TRUE(recorded(c.recorded));
        }
        EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 7) << "nothing switches before the user agrees";
        closeWhatShows();
        // Waits up to 40 steps of 0.5, 20 seconds in all, for the toast to go. One left over would
        // fail the next case that expects none.
        for (int i = 0; i < 40 && ToastView::currentToast(); ++i) advance(0.5);
    }
}

// Player 500 is in team 70 of the current league, so the push asks about the cup, as in the first
// case above. Accepting moves the current competition from 101 to 102.
TEST_F(PushRoutesTest, AgreeingToTheCompetitionMakesItCurrent) {
    delegate->handlePush(push("2", {{"id", "500"}}));
    advance(1);
    settle();
    auto popup = confirmation();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UIDriver(popup->view()).tap("ConfirmPopup.accept"));
    // The switch is read only after the popup has had time to close and the pending work has run.
    advance(1);
    settle();
    EXPECT_FALSE(presented());
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 102);
    // Competition 102 belongs to league 7, so the league must stay as it was.
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 7);
}

} // namespace
} // namespace drovo::test
