/*
 * Puts the roster module on screen for a test and lets the test steer and read its traffic. SetUp
 * prepares layouts, texts and a login on top of the base fixture, then openRoster builds the
 * container and coordinator and triggers the main route on a fresh stack. From there home and
 * teams find the controllers by walking that stack. Answers are to be set before the module opens,
 * because opening it already sends requests.
 */
#pragma once
// Fixture of the roster market's screens: the markets screens' fixture (real
// database file, loopback markets host, virtual time, key window) with the
// kit's resources and texts, a login, the module opened on a new stack as the
// side menu opens it, and helpers that reach its home and teams list and
// answer or read the markets host's paths.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterHomeController.hpp"
#include "Core/View/Components/Buttons/FloatingButton.hpp"

namespace drovo::test {

class MarketsRosterScreens : public MarketsScreenTest {
protected:
    void SetUp() override {
        MarketsScreenTest::SetUp();
        registerMarketsKitResources();
        registerMarketsPlayResources();
        FloatingButton::registerLayout();
        fnd::LocalizationTable::main().addTexts({
            {"markets_play.roster.teams_list.overlaps", "Un altro mercato è in corso"},
            {"markets_play.roster.teams_list.not_admin", "Solo gli amministratori"},
            {"markets_play.roster.teams_list.hidden_rosters", "Rose nascoste"},
            {"markets_play.roster.teams_list.load_failed", "Verifica non riuscita"},
            {"complete_roster", "Completa"},
            {"markets.roster_teams_list.incomplete.roster", "Incompleta"},
            {"markrets_play.roster_market.import", "Importa rose"},
            {"division.selector.abb", "Div. %@"},
            {"markets.search.no_results", "Nessun risultato"},
            {"markets.roster.release_cart_preset.full_purchase.description", "Costo"},
            {"markets.roster.release_cart_preset.half_purchase.description", "Metà costo"},
            {"markets.roster.release_cart_preset.full_xevp.description", "XEV"},
            {"markets.roster.release_cart_preset.half_xevp.description", "Metà XEV"},
            {"markets.roster.release_cart_preset.zero.description", "Zero"},
            {"markets.roster.release_cart_preset.one.description", "Uno"},
        });
        storeLogin("league", "T");
    }
    void TearDown() override {
        // Tests that build a container or view model alone never call openRoster, so there may be
        // no stack to unwind here.
        if (navigation) {
            // Asks again after each dismissal, so popping starts only when nothing is presented
            // any more.
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                settle();
            }
            navigation->popToRootViewController(false);
            settle(4);
        }
        MarketsScreenTest::TearDown();
    }

    // The module on a new stack, as the side menu opens it.
    void openRoster() {
        first = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(first);
        window->setRootViewController(navigation);
        settle();
        auto container = std::make_shared<MarketsPlayRosterDIContainer>();
        auto coordinator = std::make_shared<MarketsPlayRosterCoordinator>(navigation, container);
        // Only weak references outlive this function. What keeps the module alive afterwards is
        // held by the screens, which lets a test watch both pointers expire when the stack is
        // popped.
        weakContainer = container;
        weakRoster = coordinator;
        coordinator->trigger(MarketsPlayRosterRoute::main());
        settle();
    }
    std::shared_ptr<MarketsPlayRosterHomeController> home() const {
        // Null when another kind of screen is on top. It reads navigation unchecked, so openRoster
        // must have run.
        return std::dynamic_pointer_cast<MarketsPlayRosterHomeController>(navigation->topViewController());
    }
    std::shared_ptr<MarketsPlayRosterTeamsListController> teams() const {
        auto h = home();
        if (!h || h->viewControllers().empty()) return nullptr;
        // The teams list is the first tab; the result is null when home is not on top or has no
        // tabs yet.
        return std::dynamic_pointer_cast<MarketsPlayRosterTeamsListController>(h->viewControllers().front());
    }
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.path == "/ms/market/" + path) out.push_back(r);
        return out;
    }
    void answer(const std::string& path, int status, const std::string& body) {
        server.route("/ms/market/" + path, Route(status, {}, body, "application/json"));
    }

    std::weak_ptr<MarketsPlayRosterDIContainer> weakContainer;
    std::weak_ptr<MarketsPlayRosterCoordinator> weakRoster;
};

} // namespace drovo::test
