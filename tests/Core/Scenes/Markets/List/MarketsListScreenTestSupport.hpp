#pragma once
// Fixture of the markets list's screens: the markets store fixture (real
// database file, loopback server as the markets host, virtual time) with the
// kit's and the shell's resources, a key window whose root is the
// application's navigation stack with a first screen, and the markets
// feature opened on it through its coordinator.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/MarketsListContainerController.hpp"
#include "Core/Scenes/Markets/List/MarketsListController.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

// The first page of division A's current markets.
inline constexpr const char* currentsA = "/ms/market/v1/currents/A";
// Division A's scheduled markets, paged by "lastId".
inline constexpr const char* scheduledA = "/ms/market/v1/scheduled/A";

class MarketsScreenTest : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        registerUIKitResources();
        registerShellResources();
        fnd::LocalizationTable::main().addTexts({
            {"division.selector", "Divisione %@"},
            {"markets_list.type_empty", "Nessun mercato %@"},
            {"markets_list.type_current", "in corso"},
            {"markets_list.type_scheduled", "programmato"},
            {"markets_list.type_expired", "scaduto"},
            {"markets.error_message", "Errore %@"},
            {"markets.toast_success_message", "Operazione riuscita"},
            {"markets.cell_modify_action.title", "Modifica"},
            {"markets.cell_restart_action.title", "Riprendi"},
            {"markets.cell_pause_action.title", "Pausa"},
            {"markets.cell_close_action.title", "Chiudi"},
            {"markets.cell_close_action.hidden_releases.title", "Chiudi svincoli"},
            {"markets.cell_cancel_action.title", "Annulla mercato"},
            {"markets.cell_delete_action.title", "Elimina"},
            {"popup.title", "Attenzione"},
            {"popup.message_close", "Chiudere il mercato?"},
            {"popup.button_confirm", "Conferma"},
            {"popup.button_cancel", "Annulla"},
            {"markets.standard_type.title", "Standard"},
            {"markets.quotation_type.title", "A quotazione"},
            {"markets.trades_type.title", "Scambi"},
            {"markets.smart_type.title", "Asta smart"},
            {"markets.sealedBid_type.title", "Buste"},
            {"markets.hiddenReleases_type.title", "Svincoli segreti"},
            {"markets.standard_type.description", "MERCATO standard"},
        });
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        // The list's model keeps its coordinator, which keeps the stack: leaving
        // the list (as a person does) ends that loop before the stack goes.
        if (navigation) {
            if (navigation->presentedViewController()) navigation->dismiss(false);
            navigation->popToRootViewController(false);
            settle();
        }
        window->setRootViewController(nullptr);
        navigation.reset();
        window.reset();
        settle();
        while (ActivityIndicatorView::shared()->counter() > 0) ActivityIndicatorView::shared()->hide();
        settle();
        fnd::LocalizationTable::main().removeAll();
        MarketsStoreTest::TearDown();
    }

    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    // A tablet in full screen, or a phone in portrait.
    void useTablet() {
        ui::TraitCollection traits = window->windowTraits();
        traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
        window->setTraits(traits);
    }

    // League 12 with teams in these divisions; the user's team is 1 (division of the first).
    void enterLeague(std::optional<std::int64_t> adminKind, const std::vector<std::string>& divisions = {"A"}) {
        for (std::size_t i = 0; i < divisions.size(); ++i)
            storeTeam(static_cast<std::int64_t>(i + 1), "Team " + std::to_string(i + 1), divisions[i]);
        logIn(1, adminKind);
    }

    // The first screen, then the markets list on its stack.
    void openMarkets() {
        first = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(first);
        window->setRootViewController(navigation);
        settle();
        auto coordinator = std::make_shared<MarketsCoordinator>(navigation);
        weakCoordinator = coordinator;
        coordinator->trigger(MarketsRoute::list());
        coordinator.reset();
        settle();
    }

    std::shared_ptr<MarketsListContainerController> container() const {
        return std::dynamic_pointer_cast<MarketsListContainerController>(navigation->topViewController());
    }
    // A person's tap on the toolbar's scheduled item.
    void showScheduled() {
        auto item = container()->toolBar->scheduledItem;
        window->layoutIfNeeded();
        ASSERT_TRUE(driver().tapAt(item->convert({10, 10}, window.get())));
        settle(0.1);
    }
    std::shared_ptr<MarketsListController> list() const {
        auto c = container();
        return c ? c->controller : nullptr;
    }
    std::shared_ptr<ui::CollectionView> collection() const {
        auto l = list();
        return l ? l->collectionView.lock() : nullptr;
    }
    UIDriver driver() const { return UIDriver(window); }

    // The class names of the list's cells, in order.
    std::vector<std::string> cellClasses() const {
        std::vector<std::string> out;
        auto c = collection();
        if (!c) return out;
        for (int i = 0; i < c->numberOfItems(0); ++i) {
            auto cell = c->cellForItem({0, i});
            out.push_back(cell ? cell->className() : "none");
        }
        return out;
    }
    std::shared_ptr<MarketsListCell> marketCell(int index) const {
        auto c = collection();
        return c ? std::dynamic_pointer_cast<MarketsListCell>(c->cellForItem({0, index})) : nullptr;
    }
    static std::string labelText(const std::shared_ptr<ui::Label>& label) { return label && label->text() ? *label->text() : ""; }

    // Requests to the markets host with that path (and query), in order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    bool waitForRequests(const std::string& path, std::size_t count) {
        return pumpUntil([&] { return requestsTo(path).size() >= count; });
    }
    // Waits until the list shows no loading row and the repository is idle.
    bool waitForIdleList() {
        return pumpUntil([&] {
            settle(0.1);
            auto classes = cellClasses();
            return std::find(classes.begin(), classes.end(), "MarketsCollectionLoadingCell") == classes.end() && !classes.empty();
        });
    }
    std::string toastText() const {
        auto toast = ToastView::currentToast();
        if (!toast) return "";
        for (const auto& v : UIDriver(toast).findAll([](const ui::View& view) { return dynamic_cast<const ui::Label*>(&view); }))
            if (auto label = std::dynamic_pointer_cast<ui::Label>(v); label && label->text() && !label->text()->empty())
                return *label->text();
        return "";
    }

    // A page of markets of this kind and status (a "brks" record when paused).
    static std::string market(const std::string& id, int kind = 1, const std::string& pause = "",
                              const std::string& division = "A") {
        std::string body = R"({"id":")" + id + R"(","divis":")" + division + R"(","mType":)" + std::to_string(kind) +
                           R"(,"msDat":"202503050830","meDat":"202504050830","mLabl":{"title":"Market )" + id +
                           R"(","color":"#1e90ff"})";
        if (pause == "admin") body += R"(,"brks":{"abrkDp":false,"brkDp":false,"brk":true,"lbrk":false})";
        if (pause == "matchday") body += R"(,"brks":{"abrkDp":false,"brkDp":true,"brk":false,"lbrk":false})";
        return body + "}";
    }
    static std::string page(const std::vector<std::string>& markets, std::optional<std::string> cursor = std::nullopt) {
        std::string body = R"({"mkts":[)";
        for (std::size_t i = 0; i < markets.size(); ++i) body += (i ? "," : "") + markets[i];
        body += "]";
        if (cursor) body += R"(,"lstid":")" + *cursor + "\"";
        return body + "}";
    }
    void answer(const std::string& path, const std::string& body, int status = 200) {
        server.route(path, Route(status, {}, body, "application/json"));
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<MainNavigationController> navigation;
    std::shared_ptr<ui::ViewController> first;
    std::weak_ptr<MarketsCoordinator> weakCoordinator;
};

} // namespace drovo::test
