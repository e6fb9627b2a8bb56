/*
 * Assembles the tab bar scene of a match and answers its orientation questions. The builders give
 * each screen its tab item and hand the screens over in a fixed order, which callers rely on when
 * they select a tab by index. Loading the view then installs the custom bar and forces the light
 * style on the controller and its tabs. Orientation is left to the selected tab, except under a
 * full-screen ad.
 */
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

namespace {

// Both states get a clear title colour, so a title would stay invisible even if an item had one.
// The bar repeats this for its stacked, inline and compact inline layouts, because each layout
// carries an appearance of its own.
ui::TabBarItemAppearance matchDetailTabBarItemAppearance() {
    ui::TabBarItemAppearance appearance;
    appearance.normal.titleTextAttributes.foregroundColor = ui::Color::clear();
    appearance.selected.titleTextAttributes.foregroundColor = ui::Color::clear();
    return appearance;
}

// One name serves as image name and accessibility identifier, so renaming an icon also changes
// what UI tests look up. The insets 10 and -8 nearly cancel: the image is shifted and loses just 2
// points of its size.
void giveItem(ui::ViewController& controller, const std::string& iconName) {
    auto& item = controller.tabBarItem();
    item.title = std::nullopt;
    item.image = ui::Image::named(iconName);
    item.tag = 0;
    item.imageInsets = ui::EdgeInsets{10, 0, -8, 0};
    item.accessibilityIdentifier = iconName;
}

} // namespace

MatchDetailTabBar::MatchDetailTabBar(ui::Rect frame) : ui::TabBar(frame) {
    accessibilityIdentifier = "MatchDetailTabBar";
    const ui::Color background = assetColor("background");
    setBackgroundColor(background);
    isTranslucent = false;
    ui::BarAppearance appearance;
    appearance.backgroundColor = background;
    appearance.stackedLayoutAppearance = matchDetailTabBarItemAppearance();
    appearance.inlineLayoutAppearance = matchDetailTabBarItemAppearance();
    appearance.compactInlineLayoutAppearance = matchDetailTabBarItemAppearance();
    // The same appearance in both places keeps the bar's look unchanged when scrolled content
    // reaches its edge.
    standardAppearance = appearance;
    scrollEdgeAppearance = appearance;
    // This view is a drawing template: it is rendered to an image below and released when the
    // constructor ends. Its radius of 16 is half the height of 32, which makes the ends fully
    // round.
    auto indicator = std::make_shared<ui::View>(ui::Rect{0, 0, 64, 32});
    indicator->setBackgroundColor(ui::Color(232 / 255.0, 238 / 255.0, 250 / 255.0));
    indicator->layer().cornerRadius = 16;
    selectionIndicatorImage = snapshotImage(*indicator);
}

MatchDetailTabBarController::MatchDetailTabBarController() : customTabBar(std::make_shared<MatchDetailTabBar>()) {}

MatchDetailTabBarController::~MatchDetailTabBarController() = default;

// Both controllers must be non-null, as they are dereferenced to receive their items. That has to
// happen before the moves below, which leave the pointers empty.
std::shared_ptr<MatchDetailTabBarController> MatchDetailTabBarController::make(
    std::shared_ptr<ui::ViewController> fieldController, std::shared_ptr<ui::ViewController> listController) {
    auto controller = std::make_shared<MatchDetailTabBarController>();
    giveItem(*fieldController, fieldIcon);
    giveItem(*listController, listIcon);
    controller->setViewControllers({std::move(fieldController), std::move(listController)}, false);
    return controller;
}

// The extra screen goes last, at index 2, so pitch and list keep indexes 0 and 1 with or without
// it.
std::shared_ptr<MatchDetailTabBarController> MatchDetailTabBarController::make(
    std::shared_ptr<ui::ViewController> fieldController, std::shared_ptr<ui::ViewController> listController,
    std::shared_ptr<ui::ViewController> thirdController, const std::string& iconName) {
    auto controller = std::make_shared<MatchDetailTabBarController>();
    giveItem(*fieldController, fieldIcon);
    giveItem(*listController, listIcon);
    giveItem(*thirdController, iconName);
    controller->setViewControllers({std::move(fieldController), std::move(listController), std::move(thirdController)}, false);
    return controller;
}

std::shared_ptr<MatchDetailTabBarController> MatchDetailTabBarController::makeLive(
    std::shared_ptr<ui::ViewController> fieldController, std::shared_ptr<ui::ViewController> listController,
    std::shared_ptr<ui::ViewController> liveController) {
    return make(std::move(fieldController), std::move(listController), std::move(liveController), liveSerieAIcon);
}

std::shared_ptr<MatchDetailTabBarController> MatchDetailTabBarController::makeSelfie(
    std::shared_ptr<ui::ViewController> fieldController, std::shared_ptr<ui::ViewController> listController,
    std::shared_ptr<ui::ViewController> selfieController) {
    return make(std::move(fieldController), std::move(listController), std::move(selfieController), selfieIcon);
}

void MatchDetailTabBarController::viewDidLoad() {
    ui::TabBarController::viewDidLoad();
    setTabBar(customTabBar);
    overrideUserInterfaceStyle = ui::UserInterfaceStyle::light;
    // Reaches the tabs that are set by the time the view loads, which is why the builders set them
    // first.
    for (const auto& tab : viewControllers()) tab->overrideUserInterfaceStyle = ui::UserInterfaceStyle::light;
}

unsigned MatchDetailTabBarController::supportedInterfaceOrientations() const {
    // Without a selected tab the base class answers.
    if (auto selected = selectedViewController()) return selected->supportedInterfaceOrientations();
    return ui::TabBarController::supportedInterfaceOrientations();
}

ui::InterfaceOrientation MatchDetailTabBarController::preferredInterfaceOrientationForPresentation() const {
    // The ad covers the navigation stack the scene sits in.
    auto presented = presentedViewController();
    // An ad presented by this controller itself is found first; the navigation stack is asked when
    // there is none.
    if (!presented)
        if (auto navigation = navigationController()) presented = navigation->presentedViewController();
    // Compared by class name, so this code needs no ad type. With the list selected, an ad still
    // gets the pitch's orientation, because the first tab is asked and not the selected one.
    if (presented && presented->className() == MainNavigationController::fullScreenAdClassName) {
        if (viewControllers().empty()) return ui::InterfaceOrientation::portrait;
        return viewControllers().front()->preferredInterfaceOrientationForPresentation();
    }
    if (auto selected = selectedViewController()) return selected->preferredInterfaceOrientationForPresentation();
    return ui::TabBarController::preferredInterfaceOrientationForPresentation();
}

} // namespace drovo
