/*
 * Drives the standard market's module through a navigation stack and gives tests typed access to
 * what is on it. A test sets its answers with answerMarket, builds an item with standard and
 * passes it to open, which closes whatever is still up before it starts a new stack and routes to
 * the market. The finders then read the inherited navigation: tabs locates the tab bar, tab casts
 * one of its pages, and shown looks through pushed and modal screens. They return null for a
 * screen that is not there, so a test must check before it dereferences. Since screens load over
 * time, waitForRows keeps pumping until a table has filled.
 */
#pragma once
// Fixture of the standard market's screen tests: the play entry on the list's
// stack with a loopback markets host, the texts the screens read, and the
// module's screens as a person finds them (the tabs, the hub's cells, the
// purchase and release tabs, the carts on the stack or in a modal stack).
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasablePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {

class MarketsStandardScreens : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        // Fixed texts let a test compare what a screen shows word for word; %@ marks the place
        // where the error's detail goes.
        fnd::LocalizationTable::main().addTexts({
            {"markets.error_message", "Errore %@"},
            {"markets.toast_success_message", "Operazione riuscita"},
            {"markets_play.empty.paused_generic", "Mercato in pausa"},
            {"markets_play.empty.closed_release", "Mercato chiuso"},
            {"markets.search.no_results", "Nessun risultato"},
        });
    }
    // The module's screens keep it: leaving the stack ends it.
    void TearDown() override {
        // Must run before the base TearDown, because closing still uses the fixture's navigation
        // and its settling.
        closeAll();
        MarketsPlayScreenTest::TearDown();
    }
    // Dismisses presented controllers first, then pops the stack to its root. Without a stack it
    // does nothing, which lets open call it the first time too.
    void closeAll() {
        if (!navigation) return;
        while (navigation->presentedViewController()) {
            navigation->dismiss(false);
            // Gives each dismissal time to take effect before the loop looks again for a presented
            // controller.
            settle();
        }
        navigation->popToRootViewController(false);
        settle(4);
    }

    // The id m1 and division A must match the request paths at the end of this class, or the
    // prepared answers are not found. endsIn is in seconds, by default 7 * 86400 = 604800, seven
    // days.
    MarketsPlayStandardItem standard(bool paused = false, double endsIn = 7 * 86400) const {
        auto value = item<MarketsPlayStandardItem>("m1", "A", MarketsType::standard, paused, endsIn);
        value.remainingCredits = 100;
        return value;
    }
    // Pops a module opened before, then opens this one.
    void open(const MarketsPlayStandardItem& value) {
        closeAll();
        openStack();
        play(MarketsPlayRoute::make(MarketsType::standard, value));
    }
    // Tries the base fixture's tab bar, then the content of a tablet container, then a bar placed
    // directly on the stack. The first tablet container found decides the result, even when its
    // content is not a tab bar and the cast gives null.
    std::shared_ptr<MarketsPlayTabBarController> tabs() const {
        if (auto bar = tabBar()) return bar;
        for (const auto& controller : navigation->viewControllers())
            if (auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(controller))
                return std::dynamic_pointer_cast<MarketsPlayTabBarController>(tablet->tabBarContentController);
        for (const auto& controller : navigation->viewControllers())
            if (auto bar = std::dynamic_pointer_cast<MarketsPlayTabBarController>(controller)) return bar;
        return nullptr;
    }
    // Gives null when there is no bar, when the index is past its last page, or when that page is
    // of another type.
    template <class Screen>
    std::shared_ptr<Screen> tab(std::size_t index) const {
        auto bar = tabs();
        return bar && bar->viewControllers().size() > index ? std::dynamic_pointer_cast<Screen>(bar->viewControllers()[index])
                                                            : nullptr;
    }
    // The indexes here and below fix the order of the tabs: hub 0, purchases 1, releases 2.
    std::shared_ptr<MarketsPlayStandardHubController> standardHub() const { return tab<MarketsPlayStandardHubController>(0); }
    std::shared_ptr<MarketsPlayStandardPurchaseController> purchases() const {
        return tab<MarketsPlayStandardPurchaseController>(1);
    }
    std::shared_ptr<MarketsPlayStandardReleasablePlayersController> releases() const {
        return tab<MarketsPlayStandardReleasablePlayersController>(2);
    }
    // Collects in section and item order. Cells that are absent or of another type are skipped, so
    // the result can be shorter than the number of items.
    template <class Cell>
    std::vector<std::shared_ptr<Cell>> hubCells() const {
        std::vector<std::shared_ptr<Cell>> out;
        auto hub = standardHub();
        if (!hub) return out;
        auto& collection = *hub->collectionView;
        // Lays the collection out first, so that the cells asked for below reflect its current
        // content.
        collection.layoutIfNeeded();
        for (int s = 0; s < collection.numberOfSections(); ++s)
            for (int i = 0; i < collection.numberOfItems(s); ++i)
                if (auto cell = std::dynamic_pointer_cast<Cell>(collection.cellForItem({s, i}))) out.push_back(cell);
        return out;
    }
    // A screen pushed on the stack, or the root of the presented modal stack.
    template <class Screen>
    std::shared_ptr<Screen> shown() const {
        // The stack is searched from its bottom and wins over a modal; in a modal, every
        // controller is tried, not just the root.
        for (const auto& controller : navigation->viewControllers())
            if (auto found = std::dynamic_pointer_cast<Screen>(controller)) return found;
        if (auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController()))
            for (const auto& controller : modal->viewControllers())
                if (auto found = std::dynamic_pointer_cast<Screen>(controller)) return found;
        return nullptr;
    }
    // Reads section 0 only and, like hubCells, leaves out cells of another type.
    template <class Cell>
    static std::vector<std::shared_ptr<Cell>> rows(ui::TableView& table) {
        table.layoutIfNeeded();
        std::vector<std::shared_ptr<Cell>> out;
        for (int row = 0; row < table.numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<Cell>(table.cellForRow({0, row}))) out.push_back(cell);
        return out;
    }
    std::vector<RecordedRequest> marketRequests(const std::string& path) const { return requestsTo("/ms/market/" + path); }
    void answerMarket(const std::string& path, const std::string& body, int status = 200) {
        answer("/ms/market/" + path, body, status);
    }
    // Takes a function instead of a table because the screen may not exist yet: the table is
    // looked up again on each turn, and null means not ready. The result tells whether the count
    // was reached, so callers should assert it.
    bool waitForRows(const std::function<std::shared_ptr<ui::TableView>()>& table, std::size_t count) {
        return pumpUntil([&] {
            settle(0.4);
            auto t = table();
            return t && t->numberOfRows(0) == static_cast<int>(count);
        });
    }

    const std::string itemPath = "v1/standard/action/A/m1";
    const std::string rosterPath = "v1/standard/action/roster/A/m1";
    const std::string agentsPath = "v1/standard/action/freeagency/A/m1";
    const std::string purchasePath = "v1/standard/action/purchase/A/m1";
    const std::string releasePath = "v1/standard/action/free/A/m1";
};

} // namespace drovo::test
