#pragma once
// Fixture of the quotation market's screens: the play hub's fixture (real
// database file, loopback markets host, key window with the application's
// stack) with the module opened through the play entry as the list does, and
// helpers that reach its tabs, the hub's cells, the purchase tab's rows and
// the cart, wherever the device shows them.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {

class MarketsQuotationScreens : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        fnd::LocalizationTable::main().addTexts({
            {"markets.error_message", "Errore %@"},
            {"markets.toast_success_message", "Operazione riuscita"},
            {"markets_play.empty.paused_generic", "Mercato in pausa"},
            {"markets.search.no_results", "Nessun risultato"},
            {"markets_play.rules.search.purchases.minimum_characters", "Almeno 3 caratteri"},
            {"markets_play.rules.free.value", "Liberi"},
        });
    }

    // The module's screens keep it: leaving the stack ends it.
    void TearDown() override {
        if (navigation) {
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                settle();
            }
            navigation->popToRootViewController(false);
            settle(4);
        }
        MarketsPlayScreenTest::TearDown();
    }

    MarketsPlayQuotationItem quotation(bool paused = false) const {
        auto value = item<MarketsPlayQuotationItem>("42", "A", MarketsType::playerQuotation, paused);
        value.remainingCredits = 100;
        return value;
    }
    // Pops a module opened before (its screens keep it), then opens this one.
    void open(const MarketsPlayQuotationItem& value) {
        if (navigation) {
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                settle();
            }
            navigation->popToRootViewController(false);
            settle();
        }
        openStack();
        play(MarketsPlayRoute::make(MarketsType::playerQuotation, value));
    }
    // Triggers the teams' look-up of the open market `value` on a coordinator of its own, as the rules do.
    void openLookUp(const MarketsPlayQuotationItem& value) {
        auto container = std::make_shared<MarketsPlayQuotationDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<DefaultMarketsPlayQuotationRepository>(), nullptr, nullptr, sponsor, value);
        lookUpCoordinator = std::make_shared<MarketsPlayQuotationCoordinator>(navigation, container);
        lookUpCoordinator->trigger(MarketsPlayQuotationRoute::availablePurchases());
        settle();
    }
    // A market limited to five purchases, open on the phone with its teams' look-up over it.
    std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesController> lookUp() {
        auto value = quotation();
        value.purchasesType = MarketsCreateQuotationPurchasesType::fixed(5);
        open(value);
        openLookUp(value);
        return std::dynamic_pointer_cast<MarketsPlayQuotationRulesAvailablePurchasesController>(navigation->topViewController());
    }
    std::shared_ptr<MarketsPlayTabBarController> tabs() const {
        if (auto bar = tabBar()) return bar;
        auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController());
        return tablet ? std::dynamic_pointer_cast<MarketsPlayTabBarController>(tablet->tabBarContentController) : nullptr;
    }
    std::shared_ptr<MarketsPlayQuotationHubController> quotationHub() const {
        auto bar = tabs();
        return bar ? std::dynamic_pointer_cast<MarketsPlayQuotationHubController>(bar->viewControllers().front()) : nullptr;
    }
    std::shared_ptr<MarketsPlayQuotationPurchaseController> purchases() const {
        auto bar = tabs();
        return bar ? std::dynamic_pointer_cast<MarketsPlayQuotationPurchaseController>(bar->viewControllers().at(1)) : nullptr;
    }
    template <class Cell>
    std::vector<std::shared_ptr<Cell>> hubCells() const {
        std::vector<std::shared_ptr<Cell>> out;
        auto hub = quotationHub();
        if (!hub) return out;
        auto& collection = *hub->collectionView;
        collection.layoutIfNeeded();
        for (int s = 0; s < collection.numberOfSections(); ++s)
            for (int i = 0; i < collection.numberOfItems(s); ++i)
                if (auto cell = std::dynamic_pointer_cast<Cell>(collection.cellForItem({s, i}))) out.push_back(cell);
        return out;
    }
    std::vector<RecordedRequest> marketRequests(const std::string& path) const { return requestsTo("/ms/market/" + path); }
    void answerMarket(const std::string& path, const std::string& body, int status = 200) {
        answer("/ms/market/" + path, body, status);
    }
    bool waitForPurchaseRows(std::size_t count) {
        return pumpUntil([&] {
            settle(0.4);
            auto list = purchases();
            return list && list->tableView->numberOfRows(0) == static_cast<int>(count);
        });
    }
    // The cart on the market's stack (a phone) or at the root of the modal stack it presents (a tablet).
    std::shared_ptr<MarketsPlayQuotationPurchaseCartController> cart() const {
        for (const auto& controller : navigation->viewControllers())
            if (auto found = std::dynamic_pointer_cast<MarketsPlayQuotationPurchaseCartController>(controller)) return found;
        if (auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController()))
            for (const auto& controller : modal->viewControllers())
                if (auto found = std::dynamic_pointer_cast<MarketsPlayQuotationPurchaseCartController>(controller)) return found;
        return nullptr;
    }

    const std::string agentsPath = "v1/playerquotation/action/freeagency/A/42";
    const std::string itemPath = "v1/playerquotation/action/A/42";
    const std::string purchasePath = "v1/playerquotation/action/purchase/A/42";
    std::shared_ptr<MarketsPlayQuotationCoordinator> lookUpCoordinator;
};

} // namespace drovo::test
