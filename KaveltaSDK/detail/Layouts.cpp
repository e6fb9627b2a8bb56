/*
 * Builds the library's view trees in code and registers them as named layouts. Both layouts share
 * one helper for the quiz view: the first returns it alone, the second places it between two bands
 * and hands the three views to the controller. Registration must come before a layout is loaded by
 * name.
 */
#include "KaveltaSDK/detail/Layouts.hpp"

#include "KaveltaSDK/KaveltaSettings.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "KaveltaSDK/MainView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace kavelta::detail {

namespace {
// The quiz view over its background image.
std::shared_ptr<MainView> layoutMainViewTree(ui::Rect frame) {
    auto view = std::make_shared<MainView>(frame);
    auto background = std::make_shared<ui::ImageView>();
    // The view's own bounds start at zero, so the background covers it even when `frame` has an
    // offset, as the 47 used in the controller's layout.
    background->setFrame(view->bounds());
    background->contentMode = ui::ContentMode::scaleAspectFill;
    background->autoresizingMask = ui::flexibleSize;
    background->accessibilityIdentifier = "kavelta.background";
    view->addSubview(background);
    // Added first, the background lies beneath subviews added later.
    view->backgroundView = background;
    view->accessibilityIdentifier = "kavelta.quiz";
    return view;
}
} // namespace

// The name is computed at each call, so it follows the bundle identifier set at that moment.
std::string mainViewNibName() { return KaveltaSettings::shared()->bundleIdentifier + "/MainView"; }

std::string mainControllerNibName() { return KaveltaSettings::shared()->bundleIdentifier + "/MainController"; }

void registerLayouts() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    // Repeated calls are harmless: a name already present is skipped, while a changed identifier
    // gives new names and registers again.
    if (!registry.hasNib(mainViewNibName()))
        registry.registerNib(mainViewNibName(), [](ui::NibOwner) -> std::shared_ptr<ui::View> {
            return layoutMainViewTree(ui::Rect{0, 0, 375, 200});
        });
    if (!registry.hasNib(mainControllerNibName()))
        registry.registerNibFor<MainController>(mainControllerNibName(), [](MainController& controller) {
            // Drawn at the phone's size; the bands keep their heights and the
            // quiz takes the rest of whatever size the screen is shown at.
            auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
            auto top = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 47});
            top->accessibilityIdentifier = "kavelta.topBand";
            top->autoresizingMask = ui::flexibleWidth | ui::flexibleBottomMargin;
            // The three heights must fill the root: 47 + 763 + 34 = 844, with the bottom band
            // starting at 47 + 763 = 810. On a screen 800 high the quiz shrinks to 719.
            auto quiz = layoutMainViewTree(ui::Rect{0, 47, 390, 763});
            quiz->autoresizingMask = ui::flexibleSize;
            auto bottom = std::make_shared<ui::View>(ui::Rect{0, 810, 390, 34});
            bottom->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
            bottom->accessibilityIdentifier = "kavelta.bottomBand";
            root->addSubview(top);
            root->addSubview(quiz);
            root->addSubview(bottom);
            controller.topView = top;
            controller.mainView = quiz;
            controller.bottomView = bottom;
            return std::static_pointer_cast<ui::View>(root);
        });
}

} // namespace kavelta::detail
