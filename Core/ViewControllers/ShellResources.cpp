#include "Core/ViewControllers/ShellResources.hpp"

#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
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
    // The terms link of the kit opens the in-app web page, which the kit cannot see.
    TermsView::setDefaultPageFactory([](const fnd::URL& url) -> std::shared_ptr<ui::ViewController> {
        auto model = std::make_shared<WebViewViewModel>(std::nullopt, std::nullopt);
        model->load(url);
        return std::make_shared<WebViewController>(std::move(model));
    });
}

} // namespace drovo
