#pragma once
// Fixture of the play hub's screens: the markets screens' fixture (real
// database file, loopback markets host, virtual time, key window with the
// application's stack) with a play entry on that stack and a sponsor use case
// that answers a scripted rotation of items, and helpers for play items.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo::test {

// Answers each ask with the next scripted item (none once they run out), counting the asks.
class MarketsPlayScriptedSponsor : public SectionSponsorGetSponsorItemUseCase {
public:
    MarketsPlayScriptedSponsor() : SectionSponsorGetSponsorItemUseCase(nullptr) {}
    std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection subSection) override {
        asked.emplace_back(section, subSection);
        if (items.empty()) return std::nullopt;
        auto item = items.front();
        items.pop_front();
        return item;
    }
    std::deque<std::optional<SectionSponsorItem>> items;
    std::vector<std::pair<SectionSponsor::Section, SectionSponsor::SubSection>> asked;
};

class MarketsPlayScreenTest : public MarketsScreenTest {
protected:
    void SetUp() override {
        MarketsScreenTest::SetUp();
        fnd::LocalizationTable::main().addTexts({
            {"markets_play.rules.start_date.title", "Inizio"},
            {"markets_play.rules.end_date.title", "Fine"},
            {"markets_play.rules.header.sub_header", "Mercato %@"},
            {"markets_play.roster_rules.players.description", "Giocatori"},
            {"markets.goalkeeper_role_description", "Portieri"},
            {"markets.defender_role_description", "Difensori"},
            {"markets.midfielder_role_description", "Centrocampisti"},
            {"markets.striker_role_description", "Attaccanti"},
            {"markets.velandra.goalkeeper_role_description", "Por"},
            {"markets.velandra.movement_role_description", "MOV"},
            {"markets_play.roster_rules.winning_auctions", "%d in asta"},
            {"markets_play.roster_rules.winning_bids", "%d in busta"},
            {"markets_play.roster_rules.under", "Almeno %d under %d"},
            {"markets_play.roster_rules.team_cap", "Tetto %d"},
        });
    }
    void TearDown() override {
        if (navigation) {
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                settle();
            }
        }
        MarketsScreenTest::TearDown();
    }

    // The first screen and a list stand-in on the application's stack.
    void openStack() {
        first = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(first);
        window->setRootViewController(navigation);
        settle();
    }
    std::shared_ptr<MarketsPlayDIContainer> makeEntry() {
        return std::make_shared<MarketsPlayDIContainer>(std::make_shared<DefaultMarketsLeagueRepository>(),
                                                        std::make_shared<DefaultMarketsUserRepository>(), sponsor);
    }
    // Triggers the route on a new entry, as the list does, and lets the push end.
    void play(const MarketsPlayRoute& route) {
        auto coordinator = std::make_shared<MarketsPlayCoordinator>(navigation, makeEntry());
        coordinator->trigger(route);
        settle();
    }
    std::shared_ptr<MarketsPlayTabBarController> tabBar() const {
        return std::dynamic_pointer_cast<MarketsPlayTabBarController>(navigation->topViewController());
    }
    // The first tab: every kind opens its hub there.
    std::shared_ptr<MarketsPlayKindHubController> hub() const {
        auto tabs = tabBar();
        if (!tabs) {
            auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController());
            if (!tablet) return nullptr;
            tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(tablet->tabBarContentController);
        }
        if (!tabs || tabs->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<MarketsPlayKindHubController>(tabs->viewControllers().front());
    }

public:
    // A market of that kind's item: running until a week from now unless said.
    template <class Item>
    static Item item(const std::string& id, const std::string& division, MarketsType type, bool paused = false,
                     double endsIn = 7 * 86400) {
        Item value;
        value.id = id;
        value.name = "Mercato " + id;
        value.color = "#1e90ff";
        value.division = division;
        value.type = type;
        value.startDate = fnd::Date::now().addingTimeInterval(-86400);
        value.endDate = fnd::Date::now().addingTimeInterval(endsIn);
        value.isPaused = paused;
        return value;
    }

protected:
    std::shared_ptr<MarketsPlayScriptedSponsor> sponsor = std::make_shared<MarketsPlayScriptedSponsor>();
};

} // namespace drovo::test
