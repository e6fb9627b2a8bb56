/*
 * Prepares a stored league and scripted server answers, then drives a statistics screen until it
 * is at rest. A test calls storeLeague() and answer() first and push() after them, because the
 * screen reads the league and sends its request once it is shown. The ids stored in the login by
 * SetUp() are the ones storeLeague() gives its records, which is how a screen finds its league,
 * competition and team. Waiting goes by the server's total of requests, so a test that loads more
 * than once has to pass a growing number.
 */
#pragma once
// Fixture of the league statistics screens: the league screens' fixture
// (loopback server, real database file, a key window with a navigation
// stack, toast and overlay readers) with the shell's resources, league 12
// with its user's team 5, its list entry, competition 7 and its options.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {

class StatisticsTest : public LeagueScreenTest {
protected:
    static constexpr std::int64_t leagueId = 12;
    static constexpr std::int64_t competitionId = 7;
    static constexpr std::int64_t userTeam = 5;

    // The base fixture goes first, as the database and its login record are used right after it.
    // The record is changed inside updateFields() and is not checked for null, so it has to exist
    // by then.
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        auto db = realm();
        RealmManager::updateFields(db, [&] {
            auto login = RLM_Login::current(db);
            login->id_lega = leagueId;
            login->id_competizione = competitionId;
            login->id_squadra = userTeam;
            login->legatoken = "league-token";
        });
    }
    void TearDown() override {
        // Takes the pushed screens off the stack and lets pending work finish while the base
        // fixture's server and database are still there.
        navigation->popToRootViewController(false);
        settle();
        LeagueScreenTest::TearDown();
    }

    // League 12 ("Lega degli amici" in the user's list), its teams and competition 7 holding them.
    static void storeLeague(const std::vector<std::pair<std::int64_t, std::string>>& teams, bool velandra = false,
                            bool hiddenRosters = false) {
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = competitionId;
        competition->id_lega = leagueId;
        competition->nome = "Campionato";
        for (const auto& [id, name] : teams) {
            auto team = std::make_shared<RLM_Fantasquadre>();
            team->id = id;
            team->id_lega = leagueId;
            team->nome = name;
            RealmManager::shared().saveObject(team);
            // The competition holds only the team's id; the name is in the separate team record
            // saved above, under the same id.
            auto entry = std::make_shared<RLM_Competizioni_Squadre>();
            entry->id = id;
            competition->squadre.append(entry);
        }
        auto league = std::make_shared<RLM_Lega>();
        league->id = leagueId;
        league->nome = "Lega 12";
        // Chooses the kind of league: 2 gives the two player groups, 1 the four classic ones.
        league->tipo = velandra ? 2 : 1;
        league->competizioni.append(competition);
        RealmManager::shared().saveObject(league);
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = leagueId;
        // Differs from the league record's "Lega 12", so a title check shows which of the two
        // names the screen took.
        entry->nome = "Lega degli amici";
        RealmManager::shared().saveObject(entry);
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = leagueId;
        auto rosters = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
        rosters->id_lega = leagueId;
        rosters->rose_invisibili = hiddenRosters;
        options->opzioni_rose = rosters;
        RealmManager::shared().saveObject(options);
        // Loaded only after all records are saved, so that the shared league state includes the
        // teams and options of this test.
        LeagueInfo::shared().load();
        dispatch::TestMode::runUntilIdle();
    }

    // Sets the answer for a path, given without its leading slash. Tests call it again for the
    // same path to change what later requests get. The delay is in seconds.
    void answer(const std::string& path, const std::string& body, double delay = 0) {
        Route route(200, {}, body, "application/json");
        route.delaySeconds = delay;
        server.route("/" + path, route);
    }
    // Wraps raw JSON in a successful reply; `data` is inserted as it stands, so it must be valid
    // JSON itself.
    static std::string envelope(const std::string& data) { return R"({"success":true,"update":true,"data":)" + data + "}"; }

    // Pushes the screen and waits until `requests` reached the server and every answer was handled.
    template <class Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen, std::size_t requests = 1) {
        navigation->pushViewController(screen, false);
        waitUntilIdle(requests);
        return screen;
    }
    // `requests` is the total since the server started, not the number of new ones. Both
    // conditions are needed: the request may have arrived while its loading overlay is still up.
    // Returns false if that state is not reached in time, and settles in either case.
    bool waitUntilIdle(std::size_t requests) {
        const bool done = pumpUntil([&] { return server.requestCount() >= requests && overlayCount() <= 0; });
        settle();
        return done;
    }
    // Keeps the order in which the server lists them, so front() is the first request to this path
    // and back() the latest.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == "/" + path) out.push_back(request);
        return out;
    }
    // Returns null both when nothing is presented and when something other than the dropdown is.
    std::shared_ptr<PopupDropdownController> openedPicker() {
        settle(0.5);
        return std::dynamic_pointer_cast<PopupDropdownController>(navigation->presentedViewController());
    }
    // A null label and a label without text both give "", so an expected empty text does not prove
    // that the label exists.
    static std::string text(const std::shared_ptr<ui::Label>& label) { return label && label->text() ? *label->text() : ""; }
    // Looks in the custom views on the left of the navigation bar, where these screens put their
    // title, and not at a plain title property.
    static bool titleShows(ui::ViewController& screen, const std::string& title) {
        for (const auto& item : screen.navigationItem().leftBarButtonItems)
            if (item->customView && UIDriver(item->customView).findByText(title)) return true;
        return false;
    }
    // Takes channels from 0 to 255 and scales them to the 0 to 1 that ui::Color is given here.
    static ui::Color rgb(double r, double g, double b) { return ui::Color(r / 255, g / 255, b / 255); }
};

} // namespace drovo::test
