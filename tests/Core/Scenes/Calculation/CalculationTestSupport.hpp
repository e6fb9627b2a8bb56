/*
 * Puts a league with two competitions in the database and scripts the server's replies, so that
 * the calculation screens run over the real network layer. The JSON builders make the bodies,
 * serveDays routes them by query, and openList shows the screen and waits until the expected
 * number of days has arrived. requestsTo then reads what the app sent, while tapOn and labelText
 * act on the window as a person would. Replies must be routed before the screen that asks for them
 * is opened.
 */
#pragma once
// Fixture of the calculation's tests: the league screens' fixture (loopback
// server, real database file, virtual clock, a key window over the
// application's stack) with league 12 current on competition 30, two stored
// teams, the replies of the league days, and readers of what a person sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/Calculation/CalculationController.hpp"
#include "Core/Scenes/Calculation/CalculationCoordinator.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/JsonValues.hpp"

namespace drovo::test {

// The constructor allows a day to be written as {4, 6, false}, with the postponed matches as an
// optional fourth value.
struct CalculationDaySpec {
    CalculationDaySpec(int day, int serieADay, bool calculated, std::string postponed = {})
        : day(day), serieADay(serieADay), calculated(calculated), postponed(std::move(postponed)) {}
    int day = 0;
    int serieADay = 0;
    bool calculated = false;
    std::string postponed; // the "r" member as JSON, empty: absent
};

// Names go into the JSON unescaped, so a quote or a backslash in one would break the body. The
// logo addresses stay on the local machine.
inline std::string calculationMatchJson(int a, int b, const std::string& nameA, const std::string& nameB) {
    return R"({"id_a":)" + std::to_string(a) + R"(,"id_b":)" + std::to_string(b) + R"(,"squadra_a":")" + nameA +
           R"(","squadra_b":")" + nameB + R"(","logo_a":"http://127.0.0.1:1/a.png","logo_b":"http://127.0.0.1:1/b.png"})";
}

// {1, 3, true} becomes {"g":1,"ga":3,"c":true}, and an empty list becomes "[]". The postponed text
// is inserted as it is, so it must already be a JSON array.
inline std::string calculationDaysJson(const std::vector<CalculationDaySpec>& days) {
    std::string out = "[";
    for (std::size_t i = 0; i < days.size(); ++i) {
        const auto& d = days[i];
        if (i) out += ",";
        out += R"({"g":)" + std::to_string(d.day) + R"(,"ga":)" + std::to_string(d.serieADay) + R"(,"c":)" +
               (d.calculated ? "true" : "false");
        if (!d.postponed.empty()) out += R"(,"r":)" + d.postponed;
        out += "}";
    }
    return out + "]";
}

class CalculationTest : public LeagueScreenTest {
protected:
    static constexpr std::int64_t leagueId = 12;

    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        auto league = storeEntry(leagueId);
        storeProfile(leagueId, 1, {{30, "Serie Alpha"}, {31, "Coppa Bravo"}});
        // The entry and the profile are stored first, because the league made current has to exist
        // with its competitions.
        makeCurrent(*league, 30);
        storeTeam(12, "Rossi United", "Ambrosi");
        storeTeam(5, "Verdi", "Bianchi");
        // Repeats the stored profile, so a refresh of the league after a write leaves the data as
        // it was.
        server.route(
            "/v1_lega/profilo",
            Route(200, {},
                  envelopeJson(true, 31,
                               R"({"lega":)" + leagueProfileJson(leagueId, 1, {{30, "Serie Alpha"}, {31, "Coppa Bravo"}}) + "}"),
                  "application/json"));
    }
    void TearDown() override {
        // Screens may be presented over one another, so they are dismissed one at a time; the
        // limit of five keeps a screen that will not go from hanging the run.
        for (int i = 0; i < 5 && navigation->presentedViewController(); ++i) {
            navigation->dismiss(false);
            dispatch::TestMode::runUntilIdle();
        }
        navigation->popToRootViewController(false);
        // Work left over by the screens runs out before the base fixture takes its parts down.
        settle(6);
        LeagueScreenTest::TearDown();
    }

    static void storeTeam(std::int64_t id, const std::string& name, const std::string& coach);

    // Routing the same query again changes the answer, which tests use to let the server's state
    // move on while a screen is open.
    void serveDays(const std::string& query, const std::string& body) {
        server.route("/v1_legaCalcolo/giornate?" + query, Route(200, {}, body, "application/json"));
    }
    // Six days, with no day 6. Days 4 and 5 are to calculate, and day 5 alone has postponed
    // matches, between teams 1 and 2 and teams 7 and 9. Tests rely on these numbers and on the
    // two-letter name "Ab".
    void serveStandardDays() {
        serveDays("id_competizione=30",
                  envelopeJson(true, 0,
                               calculationDaysJson({{1, 3, true},
                                                    {2, 4, true},
                                                    {3, 5, true},
                                                    {4, 6, false},
                                                    {5, 7, false,
                                                     "[" + calculationMatchJson(1, 2, "Alpha", "Bravo") + "," +
                                                         calculationMatchJson(7, 9, "Charlie", "Ab") + "]"},
                                                    {7, 9, true}})));
    }

    // The list of days on the application's stack, its days answered.
    std::shared_ptr<CalculationController> openList(std::size_t days) {
        showCalculation(*home);
        settle();
        auto list = std::dynamic_pointer_cast<CalculationController>(top());
        EXPECT_TRUE(list);
        // Checked with EXPECT and a null return, since ASSERT cannot be used in a function that
        // returns a value; callers test the result.
        if (!list) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return list->viewModel->days().size() == days; }));
        settle();
        return list;
    }

    // Matches the path without its query and gives copies in the order recorded, from the start of
    // the test.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }

    // A person's tap in the middle of a view (recognisers first, then controls).
    bool tapOn(const std::shared_ptr<ui::View>& view) const {
        if (!view) return false;
        // Pending layout is done first, or the point would be worked out from old frames.
        window->layoutIfNeeded();
        // The centre in the view's own coordinates, (20, 10) for a view of 40 by 20, is converted
        // to the window's. The tap goes to whatever lies at that point, so a covered view does not
        // receive it.
        const auto size = view->bounds().size;
        return UIDriver(std::static_pointer_cast<ui::View>(window))
            .tapAt(view->convertToWindow({size.width / 2, size.height / 2}));
    }

    // The texts of the labels in a view with that identifier.
    static std::string labelText(const std::shared_ptr<ui::View>& root, const std::string& identifier) {
        auto label = UIDriver(root).find<ui::Label>(identifier);
        return label && label->text() ? *label->text() : "";
    }
};

// The coach is kept in a child entry whose ids derive from the team's: team 12 gets entry 1200
// with the key "12_1200".
inline void CalculationTest::storeTeam(std::int64_t id, const std::string& name, const std::string& coach) {
    auto team = std::make_shared<RLM_Fantasquadre>();
    team->id = id;
    team->id_lega = leagueId;
    team->nome = name;
    team->logo = "logo" + std::to_string(id) + ".png";
    auto entry = std::make_shared<RLM_Fantasquadre_All>();
    entry->pk = std::to_string(id) + "_" + std::to_string(id * 100);
    entry->id = id * 100;
    entry->nome = coach;
    team->all.append(entry);
    RealmManager::shared().saveObject(team);
}

} // namespace drovo::test
