// The rest of the league as its main administrator meets it through the
// console: every side-menu entry opens on the demo league's data (an in-app
// page on the site's address, an outside link handed to another app), the
// honours name the past seasons' own winners, and while the current matchday
// is under way the live Serie A list and a match's score sheet show its goals
// as the live files tell them, minute by minute on the program's clock.
#include "TourSupport.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "SampleBackend/Honours.hpp"
#include "SampleBackend/Replies.hpp"

namespace drovo::tour {
namespace league_tour {

class LeagueTour : public TourTest {
protected:
    static void expectFilled(const Screen& screen, const std::vector<std::string>& texts, const std::string& where) {
        EXPECT_FALSE(screen.showsError()) << where << "\n" << screen.text;
        EXPECT_FALSE(screen.hasView("EmptyTableView")) << where << "\n" << screen.text;
        for (const auto& id : screen.identifiers()) {
            const bool empty = id.ends_with(".noData") || id.ends_with(".emptyView");
            EXPECT_FALSE(empty) << where << ": " << id << "\n" << screen.text;
        }
        for (const auto& text : texts) EXPECT_TRUE(screen.shows(text)) << where << ": \"" << text << "\"\n" << screen.text;
    }

    // The texts of the shown lines carrying the identifier, in order.
    static std::vector<std::string> textsOf(const Screen& screen, const std::string& identifier) {
        std::vector<std::string> out;
        for (const auto& line : screen.linesWith("#" + identifier + " ")) {
            Screen one{line};
            for (auto& text : one.texts()) out.push_back(std::move(text));
        }
        return out;
    }

    // The "opened: " lines of a reply: what the program handed to another app.
    static std::vector<std::string> openedIn(const Screen& screen) {
        std::vector<std::string> out;
        std::size_t begin = 0;
        while (begin < screen.text.size()) {
            auto end = screen.text.find('\n', begin);
            if (end == std::string::npos) end = screen.text.size();
            const auto line = screen.text.substr(begin, end - begin);
            if (line.rfind("opened: ", 0) == 0) out.push_back(line.substr(8));
            begin = end + 1;
        }
        return out;
    }

    LeagueTour() = default;
    explicit LeagueTour(sample::SampleBackend::Options options) : TourTest(std::move(options)) {}

    const sample::League& league() { return *backend().season().league(7); }

    std::vector<std::string> teamNames() {
        std::vector<std::string> out;
        for (const auto& team : league().teams) out.push_back(team.name);
        return out;
    }

    // Opens the side menu and its entry, scrolled into sight when it is further down.
    Screen openEntry(const std::string& entry) {
        auto menu = run("tap MainTabBar.sideMenu");
        menu = run("wait 1");
        if (!menu.shows(entry)) menu = run("scroll SideMenu.table 2000");
        EXPECT_TRUE(menu.shows(entry)) << "the side menu has no \"" << entry << "\"\n" << menu.text;
        run("tap " + entry);
        return run("wait 3");
    }

    // Every entry's title, from the top of the menu to its end; the menu is closed again.
    std::vector<std::string> sideMenuEntries() {
        run("tap MainTabBar.sideMenu");
        std::vector<std::string> out;
        for (const auto& screen : {run("wait 1"), run("scroll SideMenu.table 2000")})
            for (auto& title : textsOf(screen, "SideMenuCell.title"))
                if (std::find(out.begin(), out.end(), title) == out.end()) out.push_back(std::move(title));
        run("back");
        run("wait 1");
        return out;
    }
};

} // namespace league_tour

using league_tour::LeagueTour;

TEST_F(LeagueTour, EveryEntryOfTheMainAdministratorsSideMenuOpensOnTheLeague) {
    login();
    const auto base = backend().base();
    const auto teams = teamNames();
    // The rows on the first screen of the credits: the first teams, each with its own first coach.
    std::vector<std::string> firstTeams, coaches;
    for (std::size_t i = 0; i < 5; ++i) {
        firstTeams.push_back(league().teams[i].name);
        coaches.push_back(league().teams[i].coaches.front().name);
    }
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Entry {
        std::string label;
        // The screen it opens; "" for a link handed to another app (the tab bar stays).
        std::string screen;
        std::vector<std::string> texts;
        // The in-app page's address, or the link opened.
        std::string address;
    };
    const std::vector<Entry> entries{
        {"Regolamento", "WebViewController", {"Regolamento", "Lega Demo"}, base + "/sito/v1_utente/login?s=1"},
        {"Divisioni", "WebViewController", {"Divisioni", "Lega Demo"}, base + "/sito/v1_utente/login?s=18"},
        {"Mercati", "MarketsListContainerController", {"Mercato di settembre", "Standard", "In corso"}, ""},
        {"Rose", "MarketsPlayRosterHomeController", with(teams, {"Rosa completa"}), ""},
        {"Crediti", "CreditsController", with(firstTeams, coaches), ""},
        {"Penalizzazioni", "PenaltiesExtraPointsController", with(teams, {"Campionato Demo"}), ""},
        {"Documenti", "DocumentsListController", {"Regolamento", "Tabellone della coppa"}, ""},
        {"Comunicazioni", "CommunicationsListController", {"Benvenuti nella Lega Demo", "Mercato di gennaio"}, ""},
        {"Impostazioni", "SettingsController", {"Account", "Username ed e-mail", "Password"}, ""},
        {"Assistenza", "", {}, base + "/assistenza"},
        {"Assistenza WhatsApp", "", {}, base + "/assistenza/whatsapp"},
    };

    // The menu is the main administrator's: these entries, the ones the season tour opens, and the quiz's.
    std::set<std::string> expected{"Profilo lega",    "Partecipanti",     "Competizioni",      "Svincolati",
                                   "Lista giocatori", "Statistiche",      "Registro attività", "Vostrelin",
                                   "Infermeria",      "Calcolo giornate", "Formazioni",        "Albo d'oro"};
    for (const auto& entry : entries) expected.insert(entry.label);
    const auto listed = sideMenuEntries();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), expected);
    EXPECT_EQ(listed.size(), expected.size()) << "each entry once";

    for (const auto& entry : entries) {
        auto screen = openEntry(entry.label);
        if (entry.screen.empty()) {
            EXPECT_EQ(screen.name(), "MainTabBarController") << entry.label << "\n" << screen.text;
            EXPECT_EQ(openedIn(screen), std::vector<std::string>{entry.address}) << entry.label << "\n" << screen.text;
            EXPECT_FALSE(screen.showsError()) << entry.label << "\n" << screen.text;
            continue;
        }
        EXPECT_EQ(screen.name(), entry.screen) << entry.label << "\n" << screen.text;
        EXPECT_TRUE(openedIn(screen).empty()) << entry.label << "\n" << screen.text;
        expectFilled(screen, entry.texts, entry.label);
        if (entry.screen == "CommunicationsListController") {
            const auto dates = screen.linesWith("CommunicationCell.date");
            EXPECT_FALSE(dates.empty()) << screen.text;
            for (const auto& line : dates)
                EXPECT_TRUE(std::regex_search(line, std::regex(R"(\d\d/\d\d/20\d\d)"))) << "each row tells its day: " << line;
        }
        if (!entry.address.empty()) {
            EXPECT_FALSE(screen.linesWith("[page " + entry.address + "]").empty()) << entry.label << "\n" << screen.text;
        }
        run("back");
        run("wait 1");
    }
}

// Taps that lead on: the footer's entries and the apps card open the sibling
// application's store page (none is installed here), the match title opens
// the match selection, a video opens its player page.
TEST_F(LeagueTour, TheFootersEntriesTheAppsCardTheMatchTitleAndAVideoEachLeadSomewhere) {
    login();
    const auto store = backend().base() + "/store/app/id";

    // The previous matchday's sheet: each entry opens the flagship's store page.
    for (const char* entry : {"Pagelle", "Voti"}) {
        SCOPED_TRACE(entry);
        run("tap DashboardTwoTeamCell.footer");
        run("wait 2");
        auto opened = run(std::string("tap ") + entry);
        EXPECT_EQ(openedIn(opened), std::vector<std::string>{store + "1100000002"}) << opened.text;
        run("wait 1");
    }
    run("scroll DashboardController.collectionView 5000");
    auto card = run("wait 1");
    auto download = run("tap DashboardAppsCell.travimont");
    EXPECT_EQ(openedIn(download), std::vector<std::string>{store + "1100000003"}) << card.text << download.text;

    // The last match's title opens the choice of another match of the day.
    run("scroll DashboardController.collectionView -5000");
    auto top = run("wait 1");
    // The previous matchday's card (the current one may show beside it).
    const auto previous = top.text.find("\"Giornata precedente\"");
    ASSERT_NE(previous, std::string::npos) << top.text;
    const auto at = top.text.find("#DashboardTwoTeamCell.rightTeam", previous);
    ASSERT_NE(at, std::string::npos) << top.text;
    const std::string opponent = top.text.substr(at, top.text.find('\n', at) - at);
    const auto quote = opponent.find('"');
    run("tap " + opponent.substr(quote + 1, opponent.rfind('"') - quote - 1));
    EXPECT_EQ(run("wait 3").name(), "MatchDetailTabBarController");
    run("tap MatchDetailNavigationBarCell.title");
    auto selection = run("wait 2");
    EXPECT_EQ(selection.name(), "MatchDetailSelectionController") << selection.text;
    run("back");
    run("wait 1");
    run("back");
    run("wait 1");

    run("tap Video");
    auto videos = run("wait 2");
    const auto titles = textsOf(videos, "VideoListCell.title");
    ASSERT_FALSE(titles.empty()) << videos.text;
    run("tap " + titles.front());
    auto player = run("wait 1");
    EXPECT_EQ(player.name(), "WebViewController") << player.text;
    EXPECT_FALSE(player.linesWith("[page " + backend().base() + "/video/player?").empty()) << player.text;
    run("back");
    EXPECT_EQ(run("wait 1").name(), "MainTabBarController");
}

// The released players handed to the guide app, which is not installed: its
// popup invites to download it, and "Sì" opens the guide's page in the store,
// named by the identifier the back-end's configuration gives.
TEST_F(LeagueTour, TheReleasedPlayersExportOffersTheGuidesStorePageWithItsIdentifier) {
    login();
    auto released = openFromSideMenu("Svincolati");
    ASSERT_EQ(released.name(), "PlayersListController") << released.text;
    run("tap PlayersListRalvedoButton");
    auto popup = run("wait 2");
    EXPECT_EQ(popup.name(), "GenericStyleablePopupController") << popup.text;
    // The page opens once the popup has closed.
    auto tapped = run("tap Sì");
    auto closed = run("wait 1");
    auto opened = openedIn(tapped);
    for (const auto& address : openedIn(closed)) opened.push_back(address);
    EXPECT_EQ(opened, std::vector<std::string>{"itms-apps://apps.drovo.example/it/app/id1100000004"})
        << tapped.text << closed.text;
    EXPECT_EQ(closed.name(), "PlayersListController") << "the popup closed, the list stays";
}

TEST_F(LeagueTour, TheHomeShowsTheLeaguesSponsorCardAndItsTapOpensTheSponsorsPage) {
    const auto home = login();
    // The card of the sponsor configuration's home slot, its picture fetched.
    ASSERT_TRUE(home.hasView("DashboardSponsorCardCell")) << home.text;
    auto tapped = run("tap DashboardSponsorCardCell.image");
    EXPECT_EQ(openedIn(tapped), std::vector<std::string>{backend().base() + "/sponsor/acme.html"}) << tapped.text;
    std::set<std::string> asked;
    for (const auto& request : backend().server().requests()) asked.insert(request.path);
    EXPECT_TRUE(asked.count("/data/section-sponsors.json"));
    EXPECT_TRUE(asked.count("/img/sponsor/acme-dashboard-358x80.png"));
}

// The side menu darkens everything beside it, the bars and their items too.
TEST_F(LeagueTour, TheSideMenuDimsTheWholeScreenBehindItTheBarsIncluded) {
    const auto home = login();
    const auto picture = [this](const std::string& name) {
        const auto file = folder() / name;
        EXPECT_EQ(run("shot " + file.string()).text.rfind("wrote ", 0), 0u);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        auto decoded = ui::ImageCodec::decode(fnd::Data(bytes.begin(), bytes.end()));
        EXPECT_TRUE(decoded.isSuccess()) << name;
        return decoded.isSuccess() ? decoded.value() : ui::Bitmap{};
    };
    run("wait 2");
    const auto shown = picture("home.png");
    auto menu = run("tap MainTabBar.sideMenu");
    menu = run("wait 1");
    ASSERT_EQ(menu.name(), "SideMenuController") << menu.text;
    const auto dimmed = picture("menu.png");
    ASSERT_EQ(shown.width, 1170);
    ASSERT_EQ(dimmed.width, shown.width);
    // Right of the menu's panel (at 5/6 of the width): the status bar, the
    // navigation bar with the bell and the chat, and the tab bar, in points.
    const double scale = 3;
    int bright = 0, checked = 0;
    std::vector<std::string> undimmed;
    for (const auto& [top, bottom] : {std::pair{0.0, 91.0}, std::pair{761.0, 844.0}})
        for (double y = top + 0.5; y < bottom; y += 1)
            for (double x = 340.5; x < 390; x += 1) {
                const auto* a = shown.at(int(x * scale), int(y * scale));
                const auto* b = dimmed.at(int(x * scale), int(y * scale));
                ++checked;
                bright += a[0] > 200 && a[1] > 200 && a[2] > 200;
                // Black at 70 % over what was there.
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(b[c]) - int(a[c] * 0.3 + 0.5)) > 4) {
                        if (undimmed.size() < 10) undimmed.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)));
                        break;
                    }
            }
    EXPECT_GT(checked, 6000);
    EXPECT_GT(bright, 50) << "the bands hold no white item (the bell's, the chat's)";
    EXPECT_TRUE(undimmed.empty()) << "not darkened at (points) " << ::testing::PrintToString(undimmed);
    (void)home;
}

TEST_F(LeagueTour, TheHonoursNameThePastSeasonsWinnersAndEachCoachsTrophies) {
    const auto& demo = league();
    const auto& championship = demo.competitions.front();
    const auto& cup = demo.competitions.back();
    ASSERT_EQ(championship.type, 1);
    auto nameOf = [&](int id) { return demo.team(id)->name; };
    login();

    auto honours = openEntry("Albo d'oro");
    ASSERT_EQ(honours.name(), "HonoursListController") << honours.text;
    expectFilled(honours, {"Stagione 2022/23", "Campionato Demo"}, "honours");

    // The first past season's final table, in its own order, which is not this season's.
    const auto ended = sample::archived(demo, championship, 2022);
    std::vector<std::string> finalTable;
    for (const auto& row : ended.table) finalTable.push_back(nameOf(row.teamId));
    std::vector<std::string> now;
    for (const auto& row : backend().season().standings(championship)) now.push_back(nameOf(row.teamId));
    ASSERT_NE(finalTable, now);
    // The podium's three, then the rows below it.
    std::vector<std::string> shown;
    for (const char* place : {"first", "second", "third"}) {
        const auto name = textsOf(honours, std::string("PodiumView.") + place + ".teamName");
        shown.insert(shown.end(), name.begin(), name.end());
    }
    for (const auto& line : honours.shownLines())
        if (line.find("#HonoursListRankings") != std::string::npos && line.find("Cell.team ") != std::string::npos) {
            const auto name = Screen{line}.texts();
            shown.insert(shown.end(), name.begin(), name.end());
        }
    EXPECT_EQ(shown, finalTable) << honours.text;
    EXPECT_EQ(textsOf(honours, "PodiumView.first.totalPoints"),
              std::vector<std::string>{std::to_string(static_cast<int>(ended.table.front().points))})
        << honours.text;

    // Each coach's trophies: the past championships and cups their team won.
    std::map<std::string, std::string> trophies;
    for (const auto& team : demo.teams) trophies[team.owner] = "0";
    for (const auto& past : sample::pastSeasons())
        for (const auto* competition : {&championship, &cup}) {
            auto& count = trophies[demo.team(sample::archived(demo, *competition, past.id).table.front().teamId)->owner];
            count = std::to_string(std::stoi(count) + 1);
        }
    run("tap Palmarès");
    auto palmares = run("wait 2");
    expectFilled(palmares, {}, "palmares");
    const auto coaches = textsOf(palmares, "HonoursListPalmaresCell.misterNameLabel");
    const auto counts = textsOf(palmares, "HonoursListPalmaresCell.numberOfTrophiesLabel");
    ASSERT_EQ(coaches.size(), counts.size()) << palmares.text;
    std::map<std::string, std::string> shownTrophies;
    for (std::size_t i = 0; i < coaches.size(); ++i) shownTrophies[coaches[i]] = counts[i];
    EXPECT_EQ(shownTrophies, trophies) << palmares.text;
}

// A back-end started when the current matchday's early matches were 35 minutes in.
class LiveTour : public LeagueTour {
protected:
    static sample::SampleBackend::Options underWay() {
        sample::SampleBackend::Options options;
        options.kickOffIn = -35;
        return options;
    }
    LiveTour() : LeagueTour(underWay()) {}
};

TEST_F(LiveTour, TheLiveSerieAListAndAScoreSheetFollowTheMatchdaysGoalsOnTheProgramsClock) {
    const auto& season = backend().season();
    const auto matches = season.matchesOf(sample::Season::currentDay);
    const std::string livePath =
        "/live/" + std::to_string(sample::Season::seasonId) + "/live_" + std::to_string(sample::Season::currentDay) + ".json";
    // The live file the program was served last, as the back-end wrote it for the program's clock then.
    auto lastServed = [&]() -> nlohmann::json {
        std::int64_t clock = 0;
        for (const auto& request : backend().server().requests())
            if (request.path == livePath) clock = sample::clockOf(request);
        EXPECT_GT(clock, 0) << "the program asked for no live file";
        return clock ? sample::liveFile(season, sample::Season::currentDay, clock)["data"] : nlohmann::json();
    };
    login();
    // The home tab's live Serie A card, below the user's matches.
    run("scroll DashboardController.collectionView 600");
    waitFor("20ª giornata", 10);
    run("tap 20ª giornata");
    auto list = run("wait 3");
    ASSERT_EQ(list.name(), "LiveSerieAController") << list.text;
    expectFilled(list, {}, "live Serie A");
    auto served = lastServed();
    ASSERT_EQ(served["inc"].size(), matches.size());
    // The served file's match of a home club.
    auto matchOf = [&](const nlohmann::json& file, const std::string& homeClub) -> const nlohmann::json* {
        for (const auto& m : file["inc"])
            if (m["n_a"] == homeClub) return &m;
        return nullptr;
    };
    const auto homes = textsOf(list, "LiveSerieACell.homeName");
    const auto aways = textsOf(list, "LiveSerieACell.awayName");
    const auto scores = textsOf(list, "LiveSerieACell.score");
    const auto minutes = textsOf(list, "LiveSerieATimeBar.label");
    ASSERT_GE(homes.size(), 4u) << list.text;
    ASSERT_EQ(aways.size(), homes.size()) << list.text;
    ASSERT_EQ(scores.size(), homes.size()) << list.text;
    ASSERT_EQ(minutes.size(), homes.size()) << list.text;
    std::size_t withGoals = homes.size();
    for (std::size_t i = 0; i < homes.size(); ++i) {
        const auto* m = matchOf(served, homes[i]);
        ASSERT_TRUE(m) << homes[i] << "\n" << served.dump();
        EXPECT_EQ(aways[i], (*m)["n_b"].get<std::string>()) << list.text;
        EXPECT_EQ(scores[i], (*m)["g_a"].dump() + " - " + (*m)["g_b"].dump()) << homes[i] << "\n" << list.text;
        EXPECT_EQ((*m)["sto"], 1) << "in its first half\n" << m->dump();
        if (withGoals == homes.size() && (*m)["g_a"].get<int>() + (*m)["g_b"].get<int>() > 0) withGoals = i;
    }
    ASSERT_LT(withGoals, homes.size()) << "no goal yet\n" << served.dump();

    // A minute on the program's clock moves the matches on.
    auto later = run("wait 60");
    const auto moved = textsOf(later, "LiveSerieATimeBar.label");
    ASSERT_EQ(moved.size(), minutes.size()) << later.text;
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        ASSERT_TRUE(minutes[i].ends_with("'") && moved[i].ends_with("'")) << minutes[i] << " " << moved[i];
        EXPECT_EQ(std::stoi(moved[i]), std::stoi(minutes[i]) + 1) << homes[i] << "\n" << later.text;
    }

    // A match with goals: its score sheet names each scorer at the minute of the goal.
    served = lastServed();
    const auto* shownMatch = matchOf(served, homes[withGoals]);
    ASSERT_TRUE(shownMatch);
    const auto& match = *shownMatch;
    run("tap " + homes[withGoals]);
    auto detail = run("wait 3");
    ASSERT_EQ(detail.name(), "LiveSerieADetailController") << detail.text;
    expectFilled(detail, {homes[withGoals], aways[withGoals]}, "match detail");
    int goals = 0;
    for (const auto& player : served["pl"]) {
        if (player["id_s"] != match["id_a"] && player["id_s"] != match["id_b"]) continue;
        for (std::size_t e = 0; e < player["bm"].size(); ++e) {
            if (player["bm"][e] != 3) continue;
            ++goals;
            EXPECT_TRUE(detail.shows(player["n"].get<std::string>())) << player["n"] << "\n" << detail.text;
            // First-half minutes come signed negative; the sheet shows them unsigned.
            const int minute = player["min"][e].get<int>();
            EXPECT_TRUE(detail.shows(std::to_string(minute < 0 ? -minute : minute) + "'")) << minute << "\n" << detail.text;
        }
    }
    EXPECT_EQ(goals, match["g_a"].get<int>() + match["g_b"].get<int>());
}

TEST_F(LeagueTour, TheRulesAndDivisionsPagesShowTheLeaguesOwnTextFromTheSite) {
    login();
    openEntry("Regolamento");
    auto rules = waitFor("Bonus e malus");
    EXPECT_EQ(rules.name(), "WebViewController") << rules.text;
    for (const char* text : {"Gol segnato +3", "Assist +1", "Ammonizione -0,5", "Autogol -2"})
        EXPECT_TRUE(rules.shows(text)) << text << "\n" << rules.text;
    // The roster and line-up rules, at the end of the page.
    rules = run("scroll Modificatori 3000");
    for (const char* text : {"Crediti iniziali: 500", "La panchina entra in ordine, ruolo per ruolo"})
        EXPECT_TRUE(rules.shows(text)) << text << "\n" << rules.text;
    run("back");
    run("wait 1");

    openEntry("Divisioni");
    auto divisions = waitFor("Divisione A");
    // A row of the table: the team and its coach.
    for (const auto& team : {league().teams.front(), league().teams[1]})
        EXPECT_TRUE(divisions.shows(team.name + " " + team.owner)) << team.name << "\n" << divisions.text;
}

// The bell on the opponent's side of the live match: a tap subscribes the
// device to the opponent's players, a second tap unsubscribes it, and
// neither answers an error.
TEST_F(LiveTour, TheOpponentsBellSubscribesToHisPlayersAndASecondTapLetsThemGo) {
    login();
    run("tap Vai al live");
    auto match = run("wait 3");
    ASSERT_EQ(match.name(), "MatchDetailTabBarController") << match.text;
    ASSERT_FALSE(match.linesWith("#MatchDetailDoubleTeamHeaderCell.awayBell ").empty()) << match.text;
    const std::string prefix =
        "ios_brinpush_vs_" + std::to_string(sample::Season::seasonId) + "_" + std::to_string(sample::Season::currentDay) + "_";
    auto opponentTopics = [&] {
        int count = 0;
        const auto installations = backend().state().get(nlohmann::json::json_pointer("/messaging"), nlohmann::json::object());
        for (const auto& [installation, topics] : installations.items())
            for (const auto& topic : topics) count += topic.is_string() && topic.get<std::string>().rfind(prefix, 0) == 0;
        return count;
    };
    run("tap MatchDetailDoubleTeamHeaderCell.awayBell");
    auto on = run("wait 3");
    EXPECT_FALSE(on.shows("Impossibile aggiornare le notifiche, riprova")) << on.text;
    EXPECT_GE(opponentTopics(), 11) << backend().state().snapshot().dump();
    run("tap MatchDetailDoubleTeamHeaderCell.awayBell");
    auto off = run("wait 3");
    EXPECT_FALSE(off.shows("Impossibile aggiornare le notifiche, riprova")) << off.text;
    EXPECT_EQ(opponentTopics(), 0) << backend().state().snapshot().dump();
}

} // namespace drovo::tour
