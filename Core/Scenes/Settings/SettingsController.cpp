/*
 * Shows the account and application lists as two swipeable tabs. The constructor makes both pages,
 * loadView() lays out the area that holds them, and viewDidLoad() puts the tab controller there.
 * The tab controller gets its pages by index through a small link object, which asks page().
 */
#include "Core/Scenes/Settings/SettingsController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Settings/SettingsListController.hpp"
#include "Core/Scenes/Settings/SettingsListViewModel.hpp"
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabSwipeController.hpp"

#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// Answers the tab controller's requests for pages. The plain reference holds because the screen
// keeps the link in tabsLink_.
class SettingsTabsLink : public ui::TabSwipeDelegate {
public:
    explicit SettingsTabsLink(const SettingsController& owner) : owner_(owner) {}
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        return owner_.page(index);
    }

private:
    // The settings screen owns this link.
    const SettingsController& owner_;
};

} // namespace

// The order here must match the tab titles in viewDidLoad(): false makes the account list at index
// 0, true the application list at index 1.
SettingsController::SettingsController() : BaseXIBController(ClassName("SettingsController")) {
    controllers.push_back(std::make_shared<SettingsListController>(std::make_shared<SettingsListViewModel>(false)));
    controllers.push_back(std::make_shared<SettingsListController>(std::make_shared<SettingsListViewModel>(true)));
}

SettingsController::~SettingsController() = default;

// An index past the end gives null: with two pages, 2 is already outside.
std::shared_ptr<SettingsListController> SettingsController::page(std::size_t index) const {
    return index < controllers.size() ? controllers[index] : nullptr;
}

void SettingsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto carbon = std::make_shared<ui::View>();
    carbon->accessibilityIdentifier = "Settings.content";
    // The pages start under the navigation bar.
    carbon->translatesAutoresizingMaskIntoConstraints = false;
    // The view must be in the hierarchy before its constraints are activated, since they tie it to
    // the root.
    root->addSubview(carbon);
    layout::activate({
        layout::safeEdgesTo(*carbon, *root, {}, layout::edges::top),
        layout::edgesTo(*carbon, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    carbonView = carbon;
    setView(root);
}

void SettingsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto navigation = navigationController())
        navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    setNavigationTitle(*this, localizedString("settings"), "");
    // The link is made before the tab controller, which takes it at creation, and the member keeps
    // it alive.
    tabsLink_ = std::make_shared<SettingsTabsLink>(*this);
    tabs = ui::TabSwipeController::create({localizedString("settings.user_title"), localizedString("settings.application_title")},
                                          tabsLink_);
    applyStyle(*tabs, sharedSkin(), true, true, 2, 0);
    // This needs carbonView from loadView() and a screen already owned by a shared_ptr, so it
    // cannot move to the constructor.
    tabs->insertIntoRootViewController(shared_from_this(), carbonView.lock());
}

} // namespace drovo
