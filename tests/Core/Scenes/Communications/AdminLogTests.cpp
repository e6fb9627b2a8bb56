// The activity log: the sentence's placeholders (first occurrence only, bold
// values, the coach looked up in the league's stored teams), grouping by day
// runs, and the screen over the loopback server.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogController.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogModel.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogRecords.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Gives the tests one fixed event in league 12, day 3, by "Admin". The team name, the value and
// the competition name are left unset, so a test adds just what its placeholders need.
AdminLogEvent adminLogEvent(const std::string& message, const std::string& date = "Lunedì 1 marzo") {
    AdminLogEvent event;
    event.leagueIdentifier = 12;
    event.message = message;
    event.date = date;
    event.hour = "10:30";
    event.adminName = "Admin";
    event.day = 3;
    return event;
}

// The text of the runs set in the bold face, in order.
std::vector<std::string> boldPieces(const ui::AttributedString& text) {
    std::vector<std::string> out;
    // Fonts are compared whole, so a run counts as bold only in the bold face at size 15. Each
    // run's location and length are used directly as offsets into the string.
    const auto bold = latoFont(LatoFace::bold, 15);
    for (const auto& run : text.runs)
        if (run.attributes.font == bold) out.push_back(text.string.substr(run.location, run.length));
    return out;
}

class AdminLogTest : public CommunicationsTest {
protected:
    // Stores a team with its coaches in the order given. The tests store teams for the league of
    // their events and for a foreign one, to check that the lookup stays within the league.
    static void storeTeam(std::int64_t id, std::int64_t league, const std::string& name,
                          const std::vector<std::pair<std::int64_t, std::string>>& coaches) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = league;
        team->nome = name;
        for (const auto& [coachId, coachName] : coaches) {
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            // The key joins the team and the coach, so coach 7 of teams 1 and 2 becomes "1_7" and
            // "2_7". With the coach's id alone the two entries would share one key.
            coach->pk = std::to_string(id) + "_" + std::to_string(coachId);
            coach->id = coachId;
            coach->nome = coachName;
            team->all.append(coach);
        }
        // Saving the team stores its list of coaches as well, so they have to be appended before
        // this call.
        RealmManager::shared().saveObject(team);
    }
};

TEST_F(AdminLogTest, PlaceholdersAreFilledOnceInBoldAndAbsentValuesGiveEmptyOrZero) {
    // Only the team name is set below, so {val} falls back to 0 while {mo} and {nc} become empty
    // text.
    auto event = adminLogEvent("{ns} alla {g} giornata: {val} punti, {mo}{nc} {ns}");
    event.teamName = "Squadra";
    const auto text = adminLogMessage(event);
    // The two spaces after the comma are the one before {mo} and the one after {nc}, left side by
    // side once both placeholders turn into nothing.
    EXPECT_EQ(text.string, "Squadra alla 3ª giornata: 0 punti,  {ns}");
    // Empty values add no bold piece, so five filled placeholders leave three pieces.
    EXPECT_EQ(boldPieces(text), (std::vector<std::string>{"Squadra", "3ª", "0"}));
    // The last character is the closing brace of the second {ns}. Its attributes are checked for
    // presence before they are read.
    ASSERT_TRUE(text.attributesAt(text.string.size() - 1));
    EXPECT_EQ(text.attributesAt(text.string.size() - 1)->font, latoFont(LatoFace::medium, 15))
        << "the second {ns} stays literal in the medium face";
    EXPECT_EQ(adminLogMessage(adminLogEvent("Nessun segnaposto")).string, "Nessun segnaposto");
}

TEST_F(AdminLogTest, TheUserIsTheFirstMatchingCoachOfTheLeaguesTeamsByNameElseTheAdministrator) {
    // Coach 7 is in two teams of league 12. Zeta is stored first, so an answer in order of storage
    // or of id would be Zelda; sorting the teams by name puts Alfa first and gives Alberto.
    storeTeam(1, 12, "Zeta", {{7, "Zelda"}});
    // Coach 7 comes second in this team, so the search has to go past the first coach.
    storeTeam(2, 12, "Alfa", {{5, "Anna"}, {7, "Alberto"}});
    // Coach 8 exists, but in league 99, while the event belongs to league 12.
    storeTeam(3, 99, "Altra", {{8, "Fuori"}});
    struct Case {
        std::int64_t user;
        std::string name;
    };
    // An unknown positive id such as 8 gives an empty name, not the administrator's. The
    // administrator stands in for 0 and -2, so it is the id that decides and not a failed lookup.
    for (const Case& c : {Case{7, "Alberto"}, Case{5, "Anna"}, Case{8, ""}, Case{0, "Admin"}, Case{-2, "Admin"}}) {
        auto event = adminLogEvent("{na} ha agito");
        event.userIdentifier = c.user;
        EXPECT_EQ(adminLogMessage(event).string, c.name + " ha agito") << c.user;
    }
}

TEST(AdminLogGrouping, OnlyTheLastGroupIsComparedSoARepeatedDayStartsANewHeader) {
    const auto groups =
        groupAdminLogEvents({adminLogEvent("a", "1"), adminLogEvent("b", "1"), adminLogEvent("c", "2"), adminLogEvent("d", "1")});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->date, "1");
    EXPECT_EQ(groups[0]->events.size(), 2u);
    EXPECT_EQ(groups[1]->date, "2");
    EXPECT_EQ(groups[2]->date, "1");
    EXPECT_TRUE(groupAdminLogEvents({}).empty());
}

TEST(AdminLogRecords, ARequiredKeyMissingFailsAndOptionalOnesMayBeAbsent) {
    // Holds the required keys and none of the optional ones, so the same text shows both that it
    // decodes and what is left empty.
    const std::string full = R"({"idl":12,"idu":0,"ida":1,"m":"x","dy":"d","o":"h","na":"A","g":3})";
    auto decoded = fnd::json::decode<AdminLogEvent>(full);
    ASSERT_TRUE(decoded.isSuccess());
    // The first value() is the decoded record; the second is the record's own optional field.
    EXPECT_FALSE(decoded.value().value);
    EXPECT_FALSE(decoded.value().competitionName);
    // The same record without "g" fails as a whole instead of taking a default day.
    EXPECT_TRUE(fnd::json::decode<AdminLogEvent>(R"({"idl":12,"idu":0,"ida":1,"m":"x","dy":"d","o":"h","na":"A"})").isFailure());
}

class AdminLogScreenTest : public AdminLogTest {
protected:
    // The request count covers the whole test, so waiting for one request is already satisfied
    // when a second screen is shown. The wait that follows then does the work: it ends when the
    // new screen has entries or shows its message, or after two seconds.
    void show() {
        screen = std::make_shared<AdminLogController>();
        navigation->pushViewController(screen, false);
        waitForRequests(1);
        pumpUntil([&] { return !screen->dataModel.empty() || !screen->messageLabel.lock()->isHidden(); }, 2);
        settle();
    }
    std::shared_ptr<ui::TableView> table() const { return driver().find<ui::TableView>("AdminLog.table"); }
    void TearDown() override {
        // The test's hold on the screen is dropped before the base fixture is taken down.
        screen.reset();
        AdminLogTest::TearDown();
    }
    std::shared_ptr<AdminLogController> screen;
};

TEST_F(AdminLogScreenTest, EntriesShowUnderTheirDayWithTheBadgeOfTheirCompetitionOrTheLeague) {
    // The first entry has no "nc" and the second has one, which is what decides between the
    // league's badge and the competition's.
    server.route(
        "/v1_legadiario/lista",
        Route(200, {},
              R"({"success":true,"update":true,"data":[)"
              R"({"idl":12,"idu":0,"ida":1,"m":"{ns} {g} {val} {ns}","dy":"Lunedì","o":"10:30","na":"A","g":3,"ns":"Squadra"},)"
              R"({"idl":12,"idu":0,"ida":1,"m":"Coppa","dy":"Martedì","o":"11:00","na":"A","g":4,"nc":"Coppa Italia"}]})",
              "application/json"));
    show();
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"v1_legadiario/lista"}));
    // Two different days give two sections of one entry each.
    ASSERT_EQ(table()->numberOfSections(), 2);
    auto header = std::dynamic_pointer_cast<AdminLogHeaderView>(table()->headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->dateLabel.lock()->text(), "Lunedì");
    auto first = std::dynamic_pointer_cast<AdminLogEventCell>(table()->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->leftLabel.lock()->text(), "LEGA");
    EXPECT_EQ(first->leftLabelContainer.lock()->backgroundColor(), ui::Color(247 / 255.0, 177 / 255.0, 49 / 255.0));
    // The same filling rules reach the cell: day 3 becomes "3ª", the absent value becomes 0 and
    // the second {ns} stays as it is.
    EXPECT_EQ(first->messageLabel.lock()->attributedText()->string, "Squadra 3ª 0 {ns}");
    EXPECT_EQ(first->hourLabel.lock()->text(), "10:30");
    auto second = std::dynamic_pointer_cast<AdminLogEventCell>(table()->cellForRow({1, 0}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->leftLabel.lock()->text(), "Coppa Italia");
    EXPECT_EQ(second->leftLabelContainer.lock()->backgroundColor(), ui::Color(0, 170 / 255.0, 229 / 255.0));
}

TEST_F(AdminLogScreenTest, AnEmptyLogOrAFailureEndsThePlaceholdersWithItsMessageAndAPullTriesAgain) {
    // One complete entry, served after each bad reply to show that the screen can recover from it.
    const std::string entry =
        R"({"success":true,"update":true,"data":[{"idl":12,"idu":0,"ida":1,"m":"Fatto","dy":"Lunedì","o":"10:30","na":"A","g":3}]})";
    // A successful reply without data counts as an empty log, with its own message and no toast.
    // An element lacking its keys, a 500 and broken JSON share the general error and raise a
    // toast.
    struct Case {
        const char* name;
        Route reply;
        const char* message;
        bool toast;
    } cases[] = {
        {"empty", Route(200, {}, R"({"success":true,"update":true})", "application/json"), "no_data", false},
        {"undecodable", Route(200, {}, R"({"success":true,"update":true,"data":[{"idl":12}]})", "application/json"),
         "general.error", true},
        {"server error", Route(500, {}, "<html>boom</html>", "text/html"), "general.error", true},
        {"cut short", Route(200, {}, R"({"success":true,"data":[{"idl")", "application/json"), "general.error", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/v1_legadiario/lista", c.reply);
        // A toast left from the previous case would satisfy this case's toast check by itself, so
        // it is hidden first.
        ToastView::hideBanner(false);
        settle();
        // There is no screen yet in the first pass. Later passes drop the old one, so that the new
        // one starts without entries.
        if (screen) navigation->popToRootViewController(false);
        screen.reset();
        show();
        ASSERT_FALSE(screen->messageLabel.lock()->isHidden()) << "the placeholders end";
        EXPECT_EQ(table()->numberOfSections(), 0);
        EXPECT_EQ(screen->messageLabel.lock()->text(), localizedString(c.message));
        EXPECT_EQ(!toastText().empty(), c.toast);
        EXPECT_FALSE(screen->refreshControl.lock()->isRefreshing());

        // A pull asks again and, the server answering now, shows the log.
        server.route("/v1_legadiario/lista", Route(200, {}, entry, "application/json"));
        // The count is taken before the pull and compared relatively, as earlier cases have
        // already made requests.
        const auto before = server.requestCount();
        ASSERT_TRUE(screen->refreshControl.lock()->pull());
        waitForRequests(before + 1);
        // The request's arrival does not mean its reply has been handled, so the entries are
        // waited for as well.
        pumpUntil([&] { return !screen->dataModel.empty(); }, 2);
        settle();
        ASSERT_EQ(table()->numberOfSections(), 1);
        EXPECT_TRUE(std::dynamic_pointer_cast<AdminLogEventCell>(table()->cellForRow({0, 0})));
        EXPECT_TRUE(screen->messageLabel.lock()->isHidden());
        EXPECT_FALSE(screen->refreshControl.lock()->isRefreshing());
    }
}

TEST_F(AdminLogScreenTest, AFailureAfterALoadedLogKeepsItsEntries) {
    server.route(
        "/v1_legadiario/lista",
        Route(
            200, {},
            R"({"success":true,"update":true,"data":[{"idl":12,"idu":0,"ida":1,"m":"Fatto","dy":"Lunedì","o":"10:30","na":"A","g":3}]})",
            "application/json"));
    show();
    ASSERT_EQ(table()->numberOfSections(), 1);
    server.route("/v1_legadiario/lista", Route(500, {}, "", "text/plain"));
    const auto before = server.requestCount();
    ASSERT_TRUE(screen->refreshControl.lock()->pull());
    waitForRequests(before + 1);
    // The entries are present from the first load and cannot signal the end of this one, so the
    // wait watches the refresh control.
    pumpUntil([&] { return !screen->refreshControl.lock()->isRefreshing(); }, 2);
    settle();
    EXPECT_EQ(table()->numberOfSections(), 1);
    EXPECT_EQ(table()->numberOfRows(0), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<AdminLogEventCell>(table()->cellForRow({0, 0})));
    // The failure message belongs to a log with nothing to show; with entries on screen it stays
    // hidden.
    EXPECT_TRUE(screen->messageLabel.lock()->isHidden());
}

} // namespace
} // namespace drovo::test
