/*
 * Wraps a chooser in a navigation stack of its own and hands it back ready to present, either
 * covering the screen or in a bottom sheet sized from what the presenter shows.
 */
#include "Core/Scenes/SetLineup/Editor/SetLineupChooserBar.hpp"

#include <algorithm>
#include <memory>

#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> setLineupChooserNavigation(const std::shared_ptr<ui::ViewController>& chooser) {
    auto navigation = std::make_shared<MainNavigationController>(chooser);
    navigation->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    return navigation;
}

std::shared_ptr<ui::ViewController> setLineupChooserSheet(const std::shared_ptr<ui::ViewController>& chooser,
                                                          ui::ViewController& presenter) {
    // The dimmed strip above the sheet: enough of the editor to tap it away.
    constexpr double editorStrip = 44;
    auto navigation = std::make_shared<MainNavigationController>(chooser);
    const auto& shown = presenter.view();
    const double width = shown->bounds().width();
    auto sheet = std::make_shared<BottomSheetController>(navigation);
    // The sheet adds its dragger and the bottom safe area under the content.
    const auto window = shown->window();
    // The presenter's own insets stand in while its view is not in a window.
    const auto insets = window ? window->safeAreaInsets() : shown->safeAreaInsets();
    // With 844 points shown and insets of 47 and 34, 719 less the dragger's height is left for the
    // content.
    const double height = layout::shownHeight(*shown) - insets.top - insets.bottom - editorStrip - sheet->draggerHeight;
    // A view too short for those deductions gives a height of zero, not a negative one.
    navigation->view()->setFrame({0, 0, width, std::max(0.0, height)});
    return sheet;
}

} // namespace drovo
