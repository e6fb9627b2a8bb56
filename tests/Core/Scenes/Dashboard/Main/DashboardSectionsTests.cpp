// The dashboard's list as the builder makes it from a real database file and a
// scripted server clock: which cards show, and in which order, for a missing
// or incomplete team, a running, ended or not started competition, the live
// phase, the form card and the news count by device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Calendar/CalendarTestSupport.hpp"
#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Model/Media/NewsArticle.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardSections.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"

namespace drovo::test {
namespace {

// Stores a team, a season and a clock in the database, has makeDashboardSections() build the list,
// and compares the first section's cards with the expected ones. cards() builds afresh on each
// call and describe() turns each card into a short text, so one comparison covers kind, content
// and order. Whatever a case depends on must be stored before cards() is called. The last test
// calls the builder directly, because cards() passes no news and looks only at the first section.
constexpr std::int64_t sectionsTeam = 5;
constexpr std::int64_t sectionsCompetition = 7;

class DashboardSectionsTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        registerUIKitResources();
        UserSessionManager::shared().restoreSession();
    }
    // The server's date and its uptime mark are shared and belong together, so both are cleared
    // before the base class tears down.
    void TearDown() override {
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        CalendarTest::TearDown();
    }

    // Stores team 5 in league 12 with one coach, and the rival it meets. With `legalNote` false
    // the team exists but counts as incomplete, which is the only difference between the two
    // information cards.
    static void storeUserTeam(bool legalNote = true) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = sectionsTeam;
        team->id_lega = 12;
        team->nome = "Mine";
        auto coach = std::make_shared<RLM_Fantasquadre_All>();
        coach->pk = "5_coach";
        coach->id = 3;
        coach->nota_legale = legalNote;
        team->all.append(coach);
        RealmManager::shared().saveObject(team);
        storeTeam(6, "Rival");
    }
    // Days 9, 10 and 11 of Serie A, the user's team against team 6 each time.
    static void storeSeason(CompetitionType type, std::int64_t first, std::int64_t last, const std::string& winner = "") {
        // Each match id names its Serie A day: p9 is day 9, the competition's first. The user's
        // team is at home in p9 and p11 and away in p10, so both sides are covered.
        storeCompetition(sectionsCompetition, type, 3,
                         {StoredDay(1, 9, true, {StoredMatch("p9", sectionsTeam, 6)}),
                          StoredDay(2, 10, false, {StoredMatch("p10", 6, sectionsTeam)}),
                          StoredDay(3, 11, false, {StoredMatch("p11", sectionsTeam, 6)})});
        auto realm = RealmManager::shared().realm();
        auto detail = RLM_CompetizioniDettaglio::find(sectionsCompetition, realm);
        // The detail has to exist before it can be changed, so storeCompetition() comes first and
        // the fields are then set through updateFields(). The winner is always written, even when
        // empty, so a repeated call does not keep the last one.
        RealmManager::updateFields(*realm, [&] {
            detail->giornata_inizio = first;
            detail->giornata_fine = last;
            detail->vincitore = winner;
        });
    }
    // A stored timer and the server's now; the line-up deadline `deadline` seconds away.
    static void storeClock(double deadline) {
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 1;
        // The deadline is given in seconds and stored in milliseconds: 3600 becomes 3,600,000, an
        // hour ahead, and -1 becomes -1000, just past.
        timer->termine_inserimento = deadline * 1000;
        RealmManager::shared().saveObject(timer);
        TimerManager::shared().setServerDate(fnd::Date::fromTimeIntervalSinceReferenceDate(700'000'000));
        // The uptime is taken together with the date, so hardly any time has passed since the
        // server's now when the cards are built.
        TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
    }

    // The type goes into the context only and does not touch the stored competition, so a test can
    // ask for another type's cards over the same season.
    std::vector<std::string> cards(CompetitionType type = CompetitionType::calendar) {
        LeagueSessionInfo context{sectionsCompetition, type, 12, LeagueType::classic, sectionsTeam};
        auto sections = makeDashboardSections(context, {}, relays, rx::Observable<LiveInfo>::just(LiveInfo{}), sponsors,
                                              ui::UserInterfaceIdiom::phone);
        std::vector<std::string> out;
        // Calling front() on an empty list is undefined, so no sections reads as no cards.
        if (sections.empty()) return out;
        for (const auto& card : sections.front().items) out.push_back(describe(card));
        return out;
    }
    // Team and information cards carry their id or case name, so a wrong round fails the
    // comparison and not just a wrong kind. A kind without a name here becomes "other" and still
    // takes its place in the list.
    static std::string describe(const DashboardCollectionCellType& card) {
        using K = DashboardCollectionCellType::Kind;
        switch (card.kind) {
        case K::animatedInfo:
            return "info:" + dashboardAnimatedInfoCaseName(card.viewModel<DashboardAnimatedInfoCellViewModel>()->info);
        case K::doubleTeam: return "two:" + card.teamCardId;
        case K::singleTeam: return "one:" + card.teamCardId;
        case K::serieA: return "serieA";
        case K::form: return "form";
        case K::winner: return "winner";
        case K::endingCompetitionShop: return "shop";
        case K::sponsor: return "sponsor";
        case K::tvShow: return "tv";
        case K::endingSeason: return "endingSeason";
        default: return "other";
        }
    }

    DashboardRelays relays;
    SectionSponsorGetSponsorItemUseCase sponsors;
};

using Cards = std::vector<std::string>;

TEST_F(DashboardSectionsTest, AMissingOrIncompleteTeamShowsOnlyItsInformationCard) {
    // Day 100 brings the endingSeason card in both halves; only the information card after it
    // changes once the team is stored.
    TimerManager::shared().setCurrentDay(100);
    EXPECT_EQ(cards(), (Cards{"endingSeason", "info:teamNotFounded"})) << "no stored team: no TV card either";
    storeUserTeam(false);
    EXPECT_EQ(cards(), (Cards{"endingSeason", "info:teamNotCompleted"}));
}

TEST_F(DashboardSectionsTest, TheRoundsAroundTheCurrentMatchdayFollowTheDeadline) {
    storeUserTeam();
    storeSeason(CompetitionType::calendar, 1, 38);
    TimerManager::shared().setCurrentDay(10);

    // An hour before the deadline of day 10, the list holds the last round, p9, and then the
    // current one, p10.
    storeClock(3600);
    EXPECT_EQ(cards(), (Cards{"two:p9", "two:p10", "form"})) << "before the deadline the last result comes first";

    // One second past the deadline p9 drops out, p10 leads, and the Serie A card stands between it
    // and the next round, p11.
    storeClock(-1);
    EXPECT_EQ(cards(), (Cards{"two:p10", "serieA", "two:p11", "form"})) << "after it: current, live Serie A, next";

    EXPECT_EQ(cards(CompetitionType::oneVersusAll), (Cards{"two:p10", "serieA", "two:p11"})) << "no form card for one-versus-all";
}

TEST_F(DashboardSectionsTest, EndedAndNotStartedCompetitions) {
    storeUserTeam();
    struct Case {
        std::int64_t first, last, day;
        std::string winner;
        Cards expected;
    };
    // The first three rows are on day 39, past the last day 38, and p11 is the last round stored.
    // "6" is the rival's id and gives the winner card; an empty winner and "x6", which is no
    // team's id, both wait for one. In the last row day 5 is before first day 8, so p9 is the
    // round to come.
    const std::vector<Case> table = {
        {1, 38, 39, "6", {"shop", "winner", "two:p11", "form"}},
        {1, 38, 39, "", {"shop", "info:waitingForWinner", "two:p11", "form"}},
        {1, 38, 39, "x6", {"shop", "info:waitingForWinner", "two:p11", "form"}},
        {8, 38, 5, "", {"info:competitionNotStarted", "two:p9"}},
    };
    for (const auto& row : table) {
        // Each row writes competition 7 again with its own days and winner, so the rows do not
        // depend on their order.
        storeSeason(CompetitionType::calendar, row.first, row.last, row.winner);
        TimerManager::shared().setCurrentDay(row.day);
        EXPECT_EQ(cards(), row.expected) << "winner \"" << row.winner << "\", day " << row.day;
    }
}

TEST_F(DashboardSectionsTest, APlayerOutsideTheCompetitionReadsNotParticipant) {
    storeUserTeam();
    // Both matches are between teams 6 and 8, so team 5 is in none of them. Day 5 is before the
    // first day, 9, which would otherwise give the not-started card.
    storeCompetition(sectionsCompetition, CompetitionType::calendar, 2,
                     {StoredDay(1, 9, false, {StoredMatch("q9", 6, 8)}), StoredDay(2, 10, false, {StoredMatch("q10", 6, 8)})});
    auto realm = RealmManager::shared().realm();
    auto detail = RLM_CompetizioniDettaglio::find(sectionsCompetition, realm);
    RealmManager::updateFields(*realm, [&] {
        detail->giornata_inizio = 9;
        detail->giornata_fine = 10;
    });
    TimerManager::shared().setCurrentDay(5);
    EXPECT_EQ(cards(), (Cards{"info:notParticipantNotStarted"})) << "replaces the not-started card, at the end";
}

TEST_F(DashboardSectionsTest, TheNewsSectionHoldsSixOnATabletAndThreeOnAPhone) {
    // Eight articles are more than either device shows, so the counts of 6 and 3 come from the
    // limit and not from a short supply.
    std::vector<DashboardNewsCellViewModel> news(8);
    for (int i = 0; i < 8; ++i) news[static_cast<std::size_t>(i)].id = i;
    LeagueSessionInfo context{sectionsCompetition, CompetitionType::calendar, 12, LeagueType::classic, sectionsTeam};
    auto live = rx::Observable<LiveInfo>::just(LiveInfo{});
    for (auto [idiom, count] : {std::pair{ui::UserInterfaceIdiom::pad, 6u}, std::pair{ui::UserInterfaceIdiom::phone, 3u}}) {
        auto sections = makeDashboardSections(context, news, relays, live, sponsors, idiom);
        // The size is asserted first because the lines below index all three sections, in the
        // order user, news, apps.
        ASSERT_EQ(sections.size(), 3u);
        EXPECT_EQ(sections[0].model.kind, DashboardSectionModel::Kind::userInfo);
        EXPECT_EQ(sections[1].model.kind, DashboardSectionModel::Kind::news);
        EXPECT_EQ(sections[1].items.size(), count);
        EXPECT_EQ(sections[2].model.kind, DashboardSectionModel::Kind::apps);
    }
    // An empty news list drops its section altogether, leaving two.
    EXPECT_EQ(makeDashboardSections(context, {}, relays, live, sponsors, ui::UserInterfaceIdiom::phone).size(), 2u)
        << "no news: no news section";
}

} // namespace
} // namespace drovo::test
