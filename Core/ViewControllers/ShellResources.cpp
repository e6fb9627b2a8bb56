/*
 * Registers in one call what the shell screens look up by name: their images and layouts, plus the
 * page that the terms view opens.
 */
#include "Core/ViewControllers/ShellResources.hpp"

#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
#include "Core/ViewControllers/SideMenu/SideMenuController.hpp"
#include "Core/ViewControllers/SideMenu/SideMenuItemType.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Core/View/Components/TermsView.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerShellResources() {
    ui::Image::registerNamed("search.icon", {18, 18}, 3);
    LoadingCell::registerLayout();
    BottomMenuCell::registerLayout();
    LegacyBottomMenuController::registerLayout();
    MaintenanceController::registerLayout();
    SideMenuController::registerLayout();
    // Walks the raw enum values, which relies on them running from 0 without gaps and on
    // infermeria being the last. An item placed after it would get no icon registered.
    for (int index = 0; index <= static_cast<int>(SideMenuItemType::infermeria); ++index) {
        const auto type = static_cast<SideMenuItemType>(index);
        // The image name is the prefix plus the item's raw text, so renaming a raw value also
        // changes the image it needs.
        if (sideMenuItemHasIcon(type)) ui::Image::registerNamed("menu_icon_" + toRaw(type), {24, 24}, 3);
    }
    for (const char* name : {"side_menu_chevron", "side_menu_bell", "side_menu_league_selected", "side_menu_checkbox_on",
                             "side_menu_checkbox_off"})
        ui::Image::registerNamed(name, {24, 24}, 3);
    // The terms link of the kit opens the in-app web page, which the kit cannot see.
    TermsView::setDefaultPageFactory([](const fnd::URL& url) -> std::shared_ptr<ui::ViewController> {
        // Each call makes its own model. The address must be loaded before the move below, which
        // leaves this pointer empty.
        auto model = std::make_shared<WebViewViewModel>(std::nullopt, std::nullopt);
        model->load(url);
        return std::make_shared<WebViewController>(std::move(model));
    });
}

} // namespace drovo
