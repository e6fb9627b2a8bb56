// The team card as a person sees it through the live phase of the current
// matchday, and on past matchdays before and after the calculation.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardTeamCell.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "support/JsonValues.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Takes components from 0 to 255 and scales them to the 0 to 1 range of ui::Color, so 255 becomes
// 1.
ui::Color teamCardTestRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// Puts one real cell on show with a model built from the fixture's records. Tests change those
// records, call show() to build the card, push phases through setLive(), then read the views by
// accessibility identifier and look in sent and footers for what the taps produced.
class DashboardTeamCardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The layout has to be registered before the nib can be instantiated under the type's
        // name.
        DashboardTeamCell::registerLayout();
        cell = std::dynamic_pointer_cast<DashboardTeamCell>(
            ui::LayoutBuilderRegistry::shared().instantiateNib(DashboardTeamCell::typeName));
        // A fatal failure in SetUp keeps the test body from running, so the tests use the cell
        // without checking it again.
        ASSERT_NE(cell, nullptr);
        // Both relays are publish relays and replay nothing, so the subscriptions are made before
        // a test can tap.
        primarySubscription = primary.asObservable().subscribe([this](const DashboardPrimaryAction& a) { sent.push_back(a); });
        footerSubscription = footer.asObservable().subscribe([this](const DashboardFooterAction& a) { footers.push_back(a); });
        team->nome = "Leoni";
        // The default card: team 7 at home against team 8, on league matchday 8 and Serie A
        // matchday 10. The tests expect these figures in the header, the result and the points.
        match->pk = "m-1";
        match->id_squadra_a = 7;
        match->id_squadra_b = 8;
        match->risultato = "2-1";
        match->punti_a = 72.5;
        match->punti_b = 70;
        calendar->giornata_lega = 8;
        calendar->giornata_serie_a = 10;
    }
    void TearDown() override {
        // The callbacks capture the fixture, so they are cut off before it goes away.
        primarySubscription.dispose();
        footerSubscription.dispose();
        // Blanks the login that enterCompetition() stored, and only then restores the session and
        // resets the league, so that the next test does not start inside league 12.
        RLM_Login::replace(0, "", "", "");
        UserSessionManager::shared().restoreSession();
        LeagueInfo::shared().reset(true);
        ShellTest::TearDown();
    }
    // League 12 current with its competition 5 of that type and the user's
    // team 7; the user (3) administers it or not.
    static void enterCompetition(CompetitionType type, bool admin) {
        // An assertion here returns from this helper only: the calling test carries on, although
        // the failure is recorded.
        ASSERT_TRUE(RLM_Login::replace(3, "demo", "token", "chat"));
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        // Points the login at league 12, competition 5 and team 7. The ids must agree with the
        // records built below, or the league would load without a current competition.
        RealmManager::updateFields(*realm, [&] {
            auto login = RLM_Login::current(realm);
            login->id_lega = 12;
            login->id_competizione = 5;
            login->id_squadra = 7;
        });
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = 5;
        competition->id_lega = 12;
        // The record stores the raw value of the type, and the check at the end of the helper
        // reads it back as the enum.
        competition->tipo = toRaw(type);
        league->competizioni.append(competition);
        // Without this entry the league is saved with an empty list of administrators, which makes
        // user 3 a plain member.
        if (admin) {
            auto entry = std::make_shared<RLM_Lega_Admins>();
            // The key joins the league's id and the user's id, the same 12 and 3 that the fields
            // below hold.
            entry->pk = "12_3";
            entry->id_lega = 12;
            entry->id = 3;
            entry->tipo = 1;
            league->admins.append(entry);
        }
        // The league is stored first, then the session picks up the login, and then the league
        // information loads. Each step needs what the one before it has written.
        RealmManager::shared().saveObject(league);
        UserSessionManager::shared().restoreSession();
        LeagueInfo::shared().load();
        dispatch::TestMode::runUntilIdle();
        // Confirms that the setup took hold, so that a later mismatch on the card speaks about the
        // card and not about the league.
        ASSERT_EQ(LeagueInfo::shared().competitionType(), type);
        ASSERT_EQ(LeagueInfo::shared().isCurrentUserAdmin(), admin);
    }
    // Builds a fresh model from the fixture's current records and binds it to the one shared cell.
    // The caller keeps the returned model for as long as it taps; a test that only reads the views
    // may drop it.
    std::shared_ptr<DashboardTeamCellViewModel> show(std::int64_t currentDay, MatchDayStatus status) {
        // The cell may still be bound to the model of an earlier show(), so it is reset as a table
        // would do before using it again.
        cell->prepareForReuse();
        auto model = std::make_shared<DashboardTeamCellViewModel>(
            DashboardTeamCellViewModel::CalendarMatchData{calendar, currentDay, status, match, team}, live.asObservable(),
            primary, footer);
        cell->configure(*model);
        dispatch::TestMode::runUntilIdle();
        return model;
    }
    // The timer gets the same text in each phase, so a test can tell whether the card shows the
    // timer by its visibility alone. The queue is drained so that the views have caught up on
    // return.
    void setLive(bool isLive, bool waiting, bool ended) {
        LiveInfo info{isLive, waiting, ended};
        info.timerInfo.description = "2g 5h";
        info.timerInfo.color = teamCardTestRGB(255, 0, 0);
        live.accept(info);
        dispatch::TestMode::runUntilIdle();
    }
    // Walks up through the superviews, because a view inside a hidden box is not marked hidden
    // itself. An identifier that finds no view counts as not shown.
    bool shown(const std::string& id) {
        auto view = driver().find(id);
        for (auto v = view; v; v = v->superview())
            if (v->isHidden()) return false;
        return view != nullptr;
    }
    UIDriver driver() { return UIDriver(cell); }
    std::string text(const std::string& id) { return driver().text(id); }

    std::shared_ptr<DashboardTeamCell> cell;
    // The model is handed these same shared records, so a change made before show() is what the
    // card displays.
    std::shared_ptr<RLM_Calendario_Incontri> calendar = std::make_shared<RLM_Calendario_Incontri>();
    std::shared_ptr<RLM_Calendario_Incontri_Incontri> match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
    std::shared_ptr<RLM_Fantasquadre> team = std::make_shared<RLM_Fantasquadre>();
    rx::BehaviorRelay<LiveInfo> live{LiveInfo{}};
    rx::PublishRelay<DashboardPrimaryAction> primary;
    rx::PublishRelay<DashboardFooterAction> footer;
    // Collects across the whole test. Tests read the last entry or clear the list between cases.
    std::vector<DashboardPrimaryAction> sent;
    std::vector<DashboardFooterAction> footers;
    rx::Disposable primarySubscription, footerSubscription;
};

TEST_F(DashboardTeamCardTest, TheCurrentMatchdayFollowsTheLivePhase) {
    auto model = show(10, MatchDayStatus::current);
    const auto status = title(MatchDayStatus::current);
    EXPECT_EQ(model->id, "m-1");
    EXPECT_EQ(text("DashboardTeamCell.team"), "Leoni");
    EXPECT_EQ(text("DashboardTeamCell.headerRight"), "8ª di Lega - 10ª di Serie A");
    // One phase and what the card must show for it. An empty header means that the title of the
    // matchday's status is expected.
    struct Row {
        bool isLive, waiting, ended;
        const char* header;
        const char* action;
        ui::Color colour;
        bool timer, footerShown;
        DashboardPrimaryAction::Kind tap;
    };
    const auto blue = teamCardTestRGB(0, 170, 229), green = teamCardTestRGB(82, 178, 119), bright = teamCardTestRGB(76, 229, 131);
    using K = DashboardPrimaryAction::Kind;
    // The flags act separately. Waiting alone hides the timer and the footer and turns the tap
    // into goToLive. Ended wins over live for the header and the action, and live wins over
    // waiting: the row with all three set reads as final, yet its tap still goes to the live
    // screen.
    const std::vector<Row> rows{
        {false, false, false, "", "dashboard.set_lineup", blue, true, true, K::setLineup},
        {false, true, false, "", "dashboard.waiting_for_live", green, false, false, K::goToLive},
        {true, false, false, "dashboard.isLive", "dashboard.go_live", bright, true, true, K::setLineup},
        {true, true, false, "dashboard.isLive", "dashboard.go_live", bright, false, false, K::goToLive},
        {true, true, true, "", "dashboard.final_live", green, false, false, K::goToLive},
        {true, false, true, "", "dashboard.final_live", green, true, true, K::setLineup},
    };
    // The cell is not configured again between the rows, so each row also checks that the card
    // leaves the phase before it. Timer and footer, for example, have to come back after the
    // second row.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.action) + (row.waiting ? " waiting" : "") + (row.ended ? " ended" : ""));
        setLive(row.isLive, row.waiting, row.ended);
        EXPECT_EQ(text("DashboardTeamCell.headerLeft"), *row.header ? std::string(row.header) : status);
        EXPECT_TRUE(shown("DashboardTeamCell.action"));
        EXPECT_EQ(text("DashboardTeamCell.action"), row.action);
        EXPECT_EQ(driver().find("DashboardTeamCell.action")->backgroundColor(), row.colour);
        EXPECT_EQ(shown("DashboardTeamCell.timer"), row.timer);
        // The text is compared only where the timer is visible, as a hidden label may hold
        // anything.
        if (row.timer) {
            EXPECT_EQ(text("DashboardTeamCell.timer"), "2g 5h");
        }
        EXPECT_EQ(shown("DashboardTeamCell.footer"), row.footerShown);
        EXPECT_FALSE(shown("DashboardTeamCell.result"));
        // Each row taps once and adds to sent, so the newest entry belongs to this row.
        ASSERT_TRUE(driver().tap("DashboardTeamCell.action"));
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().kind, row.tap);
        // Going to the live screen needs to know which match to open, so the action carries the
        // key of the card's match.
        if (row.tap == K::goToLive) {
            EXPECT_EQ(sent.back().matchId, "m-1");
        }
    }
    setLive(false, false, false);
    ASSERT_TRUE(driver().tap("DashboardTeamCell.footer"));
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(footers[0].kind, DashboardFooterAction::Kind::probables);
    EXPECT_EQ(analytics->events().back().name, "event_card_win_details_tap");
}

TEST_F(DashboardTeamCardTest, APastMatchdayShowsTheTaskThenTheResult) {
    // Serie A matchday 10 with day 11 current is past. While it is not calculated, the card shows
    // the task and the calculator where the result would be.
    calendar->calcolata = false;
    auto pending = show(11, MatchDayStatus::precedent); // the dashboard keeps its card models
    EXPECT_FALSE(shown("DashboardTeamCell.action")) << "members get no calculate button";
    EXPECT_TRUE(shown("DashboardTeamCell.task"));
    EXPECT_EQ(text("DashboardTeamCell.task"), "dashboard.match_needs_to_be_calculated");
    EXPECT_TRUE(shown("DashboardTeamCell.calculator"));
    EXPECT_FALSE(shown("DashboardTeamCell.resultBox"));
    EXPECT_FALSE(shown("DashboardTeamCell.timerBox"));
    EXPECT_EQ(text("DashboardTeamCell.footer"), "dashboard.team_footer_description_precedent_day");
    ASSERT_TRUE(driver().tap("DashboardTeamCell.footer"));
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(footers[0].kind, DashboardFooterAction::Kind::votes);

    // The flag is read when the card is built, so the test shows the card again after changing it.
    calendar->calcolata = true;
    auto model = show(11, MatchDayStatus::precedent);
    EXPECT_TRUE(shown("DashboardTeamCell.resultBox"));
    // The record stores "2-1"; the card puts spaces around the dash.
    EXPECT_EQ(text("DashboardTeamCell.result"), "2 - 1");
    EXPECT_EQ(text("DashboardTeamCell.points"), "72.5 - 70.0") << "a whole number keeps its .0";
    EXPECT_FALSE(shown("DashboardTeamCell.calculator"));
    EXPECT_FALSE(shown("DashboardTeamCell.task"));
    EXPECT_EQ(driver().find("DashboardTeamCell.resultBox")->backgroundColor(), teamCardTestRGB(198, 239, 255));

    // With day 9 current, matchday 10 lies ahead. The record still says calculated from the step
    // above, yet the result stays hidden, because the status decides first.
    show(9, MatchDayStatus::next);
    EXPECT_FALSE(shown("DashboardTeamCell.action"));
    EXPECT_FALSE(shown("DashboardTeamCell.timerBox"));
    EXPECT_FALSE(shown("DashboardTeamCell.footerBox"));
    EXPECT_FALSE(shown("DashboardTeamCell.resultBox"));
}

TEST_F(DashboardTeamCardTest, TheAdministratorCalculatesAPastMatchdayFromItsButton) {
    struct Case {
        const char* name;
        bool admin;
        bool calculated;
        bool button;
    };
    // The button needs both an administrator and an open matchday. A member with an open matchday
    // gets the task text, and a calculated day shows neither of them.
    for (const auto& c : std::vector<Case>{{"administrator, not calculated", true, false, true},
                                           {"administrator, calculated", true, true, false},
                                           {"member, not calculated", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Saves league 12 again in each round, so the administrator of an earlier case does not
        // carry over to the member's case.
        enterCompetition(CompetitionType::calendar, c.admin);
        calendar->calcolata = c.calculated;
        // The list belongs to the fixture and would still hold the tap of the first case.
        sent.clear();
        auto model = show(11, MatchDayStatus::precedent); // the dashboard keeps its card models
        EXPECT_EQ(shown("DashboardTeamCell.action"), c.button);
        EXPECT_EQ(shown("DashboardTeamCell.task"), !c.admin && !c.calculated) << "a member is told it waits for the calculation";
        // The remaining checks concern the button, so cases without one end here.
        if (!c.button) continue;
        EXPECT_EQ(text("DashboardTeamCell.action"), "dashboard.calculate_day");
        EXPECT_EQ(driver().find("DashboardTeamCell.action")->backgroundColor(), teamCardTestRGB(0, 170, 229));
        ASSERT_TRUE(driver().tap("DashboardTeamCell.action"));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].kind, DashboardPrimaryAction::Kind::calculateDay);
    }
}

TEST_F(DashboardTeamCardTest, ACalculatedDayShowsThePointsAsItsCompetitionCountsThem) {
    calendar->calcolata = true;

    enterCompetition(CompetitionType::formulaOne, false);
    // Replaces the 72.5 of SetUp with a whole number. Formula one prints it as 72, without the .0
    // that a match between two teams keeps.
    match->punti_a = 72;
    show(11, MatchDayStatus::precedent);
    EXPECT_EQ(text("DashboardTeamCell.points"), "72") << "formula one: the team's points alone";

    enterCompetition(CompetitionType::battleRoyale, false);
    // The record is tied to competition 5, the one that enterCompetition() has just made current.
    auto record = std::make_shared<RLM_Competizioni_BattleRoyale>();
    record->competitionId = 5;
    // Two days with different wins for team 7. The card stands on league matchday 8, so it must
    // pick the 3 wins; a 1 would mean that it had read day 7.
    for (auto [leagueDay, wins] : {std::pair{7, 1}, std::pair{8, 3}}) {
        auto day = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata>();
        day->leagueDay = leagueDay;
        auto row = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata_Squadra>();
        row->id = 7;
        row->wins = wins;
        row->draws = 1;
        row->losses = 2;
        day->teams.append(row);
        record->days.append(day);
    }
    // The model is not given this record and finds it in the store, so it is saved before the card
    // is shown.
    RealmManager::shared().saveObject(record);
    show(11, MatchDayStatus::precedent);
    // The arguments go in the order wins, draws, losses: 3, 1 and 2.
    EXPECT_EQ(text("DashboardTeamCell.points"),
              localizedString("competition.battle_royale.record",
                              {fnd::StringFormat::Argument(std::int64_t{3}), fnd::StringFormat::Argument(std::int64_t{1}),
                               fnd::StringFormat::Argument(std::int64_t{2})}))
        << "the record of the card's league matchday (8)";
}

TEST_F(DashboardTeamCardTest, AHighlanderDayTellsAdvancingFromEliminatedInWordsAndColours) {
    // Day 2 (Serie A day 5) keeps its first 8 matches.
    std::string matches;
    // Nine matches with the ids 100 to 108, all 71 points to 0. With equal scores, only the
    // position in the list can separate who advances from who is out.
    for (int i = 0; i < 9; ++i)
        matches +=
            std::string(i ? "," : "") + R"({"id":)" + std::to_string(100 + i) +
            R"(,"idc":5,"ida":7,"idb":8,"ra":false,"rb":false,"res":"","se":"","gr":"","pa":71,"pb":0,"resr":"","pca":0,"pcb":0})";
    // The second number in "opt", 8, is how many matches day 2 keeps. The single round is league
    // day 2 on Serie A day 5 and is marked as calculated, so the card shows its outcome.
    const std::string detail = R"({"id":5,"idl":12,"n":"H","el":false,"t":11,"g":0,"ngr":0,"gi":1,"gf":38,"v":"","oc":"",
      "opt":"10,8,6","vnp":[],"p":10,"po":0,"fca":false,"pt":0,"tp":0,"fc":0,"fcf":0,"fcd":false,"ir":false,
      "cale":{"id":5,"cinc":[{"id":"d2","gl":2,"ga":5,"cal":true,"inc":[)" +
                               matches + R"(]}]},
      "ng":38,"tc":1,"gh":false,"mingh":0,"maxgh":0})";
    auto decoded = decodeRecord<RLM_CompetizioniDettaglio>(json(detail));
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error().localizedDescription();
    RealmManager::shared().saveObject(decoded.value());
    // Uses the same league 12 and competition 5 as the JSON above, this time with the highlander
    // type.
    enterCompetition(CompetitionType::highlander, false);
    auto day = RLM_Calendario_Incontri::round(2, 0, 0);
    ASSERT_TRUE(day);
    const auto stored = day->incontri();
    // Position 8 is read below, so all nine matches must have come back from the store.
    ASSERT_EQ(stored.size(), 9u);
    struct Case {
        const char* name;
        std::size_t position;
        const char* points;
        ui::Color pointsColour, resultColour, boxColour;
    };
    // Positions count from 0. Position 7 is the eighth match and the last to advance; position 8
    // is the ninth and the first to go out. The eliminated box uses the red of the texts at an
    // alpha of 0.2, so it is written out with ui::Color, which takes the alpha.
    const std::vector<Case> cases = {
        {"within the cut", 7, "calendar.highlander.advancing", teamCardTestRGB(64, 208, 109), teamCardTestRGB(28, 171, 227),
         teamCardTestRGB(198, 239, 255)},
        {"below the cut", 8, "calendar.highlander.eliminated", teamCardTestRGB(255, 107, 101), teamCardTestRGB(255, 107, 101),
         ui::Color(255 / 255.0, 107 / 255.0, 101 / 255.0, 0.2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // show() reads the fixture's members, so the stored day and match take the place of the
        // defaults from SetUp.
        calendar = day;
        match = stored[c.position];
        // Day 6 is current, so the round on Serie A day 5 is past.
        show(6, MatchDayStatus::precedent);
        EXPECT_TRUE(shown("DashboardTeamCell.points"));
        EXPECT_EQ(text("DashboardTeamCell.points"), c.points);
        // The text colour belongs to the label and not to the base view. The cast to a reference
        // throws if the view is of another type.
        EXPECT_EQ(dynamic_cast<ui::Label&>(*driver().find("DashboardTeamCell.points")).textColor, c.pointsColour);
        EXPECT_EQ(text("DashboardTeamCell.result"), "71") << "a whole number of points without decimals";
        EXPECT_EQ(dynamic_cast<ui::Label&>(*driver().find("DashboardTeamCell.result")).textColor, c.resultColour);
        EXPECT_EQ(driver().find("DashboardTeamCell.resultBox")->backgroundColor(), c.boxColour);
    }
}

TEST_F(DashboardTeamCardTest, WithoutTeamTheGhostHomeSideShowsAsGhost) {
    // Without a team record the name cannot be "Leoni", so the card has to fall back to the home
    // side's id, where -2 stands for the ghost.
    team = nullptr;
    match->id_squadra_a = -2;
    auto model = show(10, MatchDayStatus::next);
    EXPECT_EQ(model->teamName, "Ghost");
    EXPECT_TRUE(model->shirtLogoViewModel.isGhost);
}

} // namespace
} // namespace drovo::test
