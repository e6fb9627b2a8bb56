/*
 * Prepares a line-up chooser for presentation over the editor. The first two functions wrap it in
 * a navigation stack and return what is to be presented, either full screen or as a bottom sheet
 * sized from the presenter's view; the third fills in the chooser's own navigation item. None of
 * them presents anything itself.
 */
#include "Core/Scenes/SetLineup/SetLineupChooserBar.hpp"

#include <algorithm>
#include <memory>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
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
    // The window's insets are preferred; the view's own serve only while it is not in a window.
    const auto insets = window ? window->safeAreaInsets() : shown->safeAreaInsets();
    // For example, a shown height of 800 with insets of 50 and 30 and a dragger of 20 leaves 800 -
    // 50 - 30 - 44 - 20 = 656 for the content. On a very short view the result could be negative,
    // so it is cut to 0 when the frame is set.
    const double height = layout::shownHeight(*shown) - insets.top - insets.bottom - editorStrip - sheet->draggerHeight;
    navigation->view()->setFrame({0, 0, width, std::max(0.0, height)});
    return sheet;
}

void setLineupChooserBar(ui::ViewController& chooser, const std::string& typeName, const std::string& title) {
    auto& item = chooser.navigationItem();
    item.title = title;
    // One appearance fills all four slots, so the bar looks the same in compact height and when
    // content scrolls under it.
    const auto appearance = makeStandardNavigationBarAppearance();
    item.standardAppearance = appearance;
    item.compactAppearance = appearance;
    item.scrollEdgeAppearance = appearance;
    item.compactScrollEdgeAppearance = appearance;
    // The chooser owns its navigation item, which owns the button and its handler, so a strong
    // capture would keep the chooser alive for ever. The chooser must already be owned by a shared
    // pointer, or the button finds nothing to dismiss.
    std::weak_ptr<ui::ViewController> weak = chooser.weak_from_this();
    auto close = std::make_shared<ui::BarButtonItem>(localizedString("general.close"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto self = weak.lock()) self->dismiss(true);
                                                     });
    close->accessibilityIdentifier = typeName + ".closeButton";
    close->tintColor = assetColor("primary");
    item.rightBarButtonItems = {close};
}

} // namespace drovo
