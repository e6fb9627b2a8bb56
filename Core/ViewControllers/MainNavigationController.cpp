/*
 * Gives a navigation stack its opaque coloured bar, leaves rotation to the screen on top and
 * switches the swipe back with the stack's depth. viewDidLoad makes the controller its own
 * delegate, which is how didShow reaches it. viewWillAppear sets the bar's plain properties first
 * and then runs setupNavigationBarAppearance, which adapts a copy of the standard appearance and
 * hands it to applyNavigationBarAppearance. Both of these steps are virtual, so a subclass can
 * replace either.
 */
#include "Core/ViewControllers/MainNavigationController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

namespace {
ui::TextAttributes mainNavigationTitleAttributes(const ui::Color& color) {
    ui::TextAttributes attributes;
    attributes.font = latoFont(LatoFace::medium, 15);
    attributes.foregroundColor = color;
    return attributes;
}
} // namespace

MainNavigationController::MainNavigationController() : primaryColor(assetColor("azul")), onPrimaryColor(ui::Color::white()) {}

MainNavigationController::MainNavigationController(std::shared_ptr<ui::ViewController> root)
    : ui::NavigationController(std::move(root)), primaryColor(assetColor("azul")), onPrimaryColor(ui::Color::white()) {}

void MainNavigationController::viewDidLoad() {
    ui::NavigationController::viewDidLoad();
    overrideUserInterfaceStyle = ui::UserInterfaceStyle::light;
    // shared_from_this needs a shared_ptr owner, so this cannot move to the constructor.
    delegate = std::dynamic_pointer_cast<MainNavigationController>(shared_from_this());
    // A stack that starts with its root alone offers no swipe back.
    interactivePopGestureRecognizer()->isEnabled = viewControllers().size() > 1;
}

void MainNavigationController::viewWillAppear(bool animated) {
    ui::NavigationController::viewWillAppear(animated);
    auto& bar = navigationBar();
    bar->isTranslucent = false;
    bar->barTintColor = primaryColor;
    // An image of no size replaces the bar's default shadow line.
    bar->shadowImage = std::make_shared<ui::Image>("", ui::Size{});
    bar->setTintColor(onPrimaryColor);
    bar->titleTextAttributes = mainNavigationTitleAttributes(ui::Color::white());
    setupNavigationBarAppearance();
}

void MainNavigationController::setupNavigationBarAppearance() {
    auto& bar = navigationBar();
    bar->prefersLargeTitles = false;
    bar->isTranslucent = false;
    // Starting from a copy keeps whatever the standard appearance already holds beyond the fields
    // set here.
    ui::BarAppearance appearance = bar->standardAppearance;
    appearance.background = ui::BarAppearance::Background::opaque;
    appearance.titleTextAttributes = mainNavigationTitleAttributes(onPrimaryColor);
    appearance.largeTitleTextAttributes = {};
    appearance.largeTitleTextAttributes.foregroundColor = onPrimaryColor;
    appearance.backgroundColor = primaryColor;
    appearance.shadowColor = ui::Color::clear();
    applyNavigationBarAppearance(appearance);
}

void MainNavigationController::applyNavigationBarAppearance(const ui::BarAppearance& appearance) {
    auto& bar = navigationBar();
    bar->standardAppearance = appearance;
    bar->scrollEdgeAppearance = appearance;
    bar->compactAppearance = appearance;
    // The flip must end where it began: a visible bar goes hidden then visible, a hidden one
    // visible then hidden, both without animation.
    const bool hidden = isNavigationBarHidden();
    setNavigationBarHidden(!hidden, false);
    setNavigationBarHidden(hidden, false);
}

unsigned MainNavigationController::supportedInterfaceOrientations() const {
    if (auto top = topViewController()) return top->supportedInterfaceOrientations();
    return ui::NavigationController::supportedInterfaceOrientations();
}

bool MainNavigationController::shouldAutorotate() const {
    if (auto top = topViewController()) return top->shouldAutorotate();
    return ui::NavigationController::shouldAutorotate();
}

ui::InterfaceOrientation MainNavigationController::preferredInterfaceOrientationForPresentation() const {
    auto visible = visibleViewController();
    // An ad presented over the stack is the visible controller but not the top one. This branch
    // differs from the general path below only with an empty stack, where it answers portrait
    // instead of the base class's choice.
    if (visible && visible->className() == fullScreenAdClassName) {
        if (auto last = topViewController()) return last->preferredInterfaceOrientationForPresentation();
        return ui::InterfaceOrientation::portrait;
    }
    if (auto top = topViewController()) return top->preferredInterfaceOrientationForPresentation();
    return ui::NavigationController::preferredInterfaceOrientationForPresentation();
}

void MainNavigationController::didShow(ui::NavigationController&, ui::ViewController&, bool) {
    // One screen gives false, two give true; without this the value set in viewDidLoad would stay
    // after a push.
    interactivePopGestureRecognizer()->isEnabled = viewControllers().size() > 1;
}

} // namespace drovo
