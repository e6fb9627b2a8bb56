/*
 * Builds the hall of fame screen as a container: the constructor makes the two tab controllers,
 * and a tab strip asks for them by index through a small delegate object. loadView lays out the
 * view that the strip goes into, and viewDidLoad then fills the navigation bar and inserts the
 * strip, so carbonView has to be set by that time. Administrators get a bar button that pushes a
 * web editor, whose callback leads back to reloadTabs. The button and the editor hold the screen
 * weakly, so neither keeps it alive.
 */
#include "Core/Scenes/Ranking/HonoursList/HonoursListController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListPalmaresController.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListSeasonsController.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/Skin.hpp"
#include "Core/View/Components/Style/TabSwipeSkin.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace drovo {

namespace {

// Adapter between the strip's index-based questions and the container's controllers vector. It
// holds a plain reference, so it may be asked for a page only while the container exists.
class HonoursListTabsLink : public ui::TabSwipeDelegate {
public:
    explicit HonoursListTabsLink(const HonoursListController& owner) : owner_(owner) {}
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        // An index past the end gives null instead of reading outside the vector: with two tabs, 0
        // and 1 return a controller and 2 returns null.
        return index < owner_.controllers.size() ? owner_.controllers[index] : nullptr;
    }

private:
    // The container owns this link.
    const HonoursListController& owner_;
};

} // namespace

// The order matters: setupTabs lists its titles in the same order, and reloadTabs expects the
// seasons at index 0 and the palmares at index 1.
HonoursListController::HonoursListController() : BaseXIBController(ClassName(typeName)) {
    controllers.push_back(std::make_shared<HonoursListSeasonsController>());
    controllers.push_back(std::make_shared<HonoursListPalmaresController>());
}

HonoursListController::~HonoursListController() = default;

Skin HonoursListController::tabSkin() { return TabSwipeSkin::darkBlue().skin(); }

void HonoursListController::loadView() {
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color::white());
    auto carbon = std::make_shared<ui::View>(root->bounds());
    // The frame is copied from the root's bounds once, so the mask is what makes the container
    // follow later size changes.
    carbon->autoresizingMask = ui::flexibleSize;
    carbon->accessibilityIdentifier = std::string(typeName) + ".carbonView";
    root->addSubview(carbon);
    // Only a weak pointer is kept here; the root's subview list owns the container.
    carbonView = carbon;
    setView(root);
}

void HonoursListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupNavigationBar();
    setupTabs();
}

// Without a navigation controller the bar's styling is skipped, but the title and the buttons are
// still set.
void HonoursListController::setupNavigationBar() {
    if (auto navigation = navigationController()) {
        navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
        navigation->navigationBar()->isTranslucent = false;
    }
    std::vector<ui::BarButtonItemPtr> right;
    auto login = RLM_Login::current();
    // Either flag is enough. With no stored login the button list stays empty.
    if (login && (login->is_admin() || login->is_superadmin())) {
        // shared_from_this needs a shared_ptr that already owns the screen, so this cannot move
        // into the constructor.
        std::weak_ptr<HonoursListController> weak = std::static_pointer_cast<HonoursListController>(shared_from_this());
        auto add = std::make_shared<ui::BarButtonItem>(ui::Image::named("CreaNuovo"), ui::BarButtonItem::Style::plain,
                                                       [weak](ui::BarButtonItem&) {
                                                           if (auto self = weak.lock()) self->addHonourListButtonPressed();
                                                       });
        add->accessibilityIdentifier = std::string(typeName) + ".addHonourListButton";
        right.push_back(add);
    }
    auto league = RLM_Drovo::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), localizedString("honours_list"), std::nullopt, right,
                       false);
}

// The link is stored in a member as well as passed on, so it lives as long as the screen whatever
// the strip does with its pointer.
void HonoursListController::setupTabs() {
    tabsLink_ = std::make_shared<HonoursListTabsLink>(*this);
    tabs = ui::TabSwipeController::create({localizedString("seasons"), localizedString("palmares")}, tabsLink_);
    applyStyle(*tabs, tabSkin(), true, true, 2, 0);
    tabs->insertIntoRootViewController(shared_from_this(), carbonView.lock());
}

void HonoursListController::addHonourListButtonPressed() { openHonourListEditor(); }

// The editor gets a weak pointer because it may run its callback after this screen has gone.
// Without a navigation controller the new editor is simply dropped.
void HonoursListController::openHonourListEditor() {
    std::weak_ptr<HonoursListController> weak = std::static_pointer_cast<HonoursListController>(shared_from_this());
    auto editor = std::make_shared<WebViewController>(std::make_shared<WebViewViewModel>(WebViewContent::honourList, ""), [weak] {
        if (auto self = weak.lock()) self->reloadTabs();
    });
    if (auto navigation = navigationController()) navigation->pushViewController(editor, true);
}

// The vector holds base pointers, so each tab is cast back to its own type and skipped if it is
// another one. The two loads start without waiting for each other. A palmares tab whose view was
// never loaded just stores its new list.
void HonoursListController::reloadTabs() {
    if (!controllers.empty())
        if (auto seasons = std::dynamic_pointer_cast<HonoursListSeasonsController>(controllers[0])) seasons->loadSeasons();
    if (controllers.size() > 1)
        if (auto palmares = std::dynamic_pointer_cast<HonoursListPalmaresController>(controllers[1]))
            reloadHonoursListPalmares(palmares);
}

} // namespace drovo
