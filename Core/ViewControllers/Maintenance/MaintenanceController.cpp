/*
 * Shows a message with a retry button and restarts the loading sequence from it. registerLayout
 * stores a builder that creates the views, fills the two outlets and ties the button to
 * refreshButtonPressed. That method asks ShellScreens for a loading screen, finds the navigation
 * stack behind the page, swaps its contents and dismisses the page.
 */
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MaintenanceController::MaintenanceController() : BaseXIBController(ClassName(typeName)) {
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
}

void MaintenanceController::refreshButtonPressed() {
    auto& shell = ShellScreens::installed();
    // The factory is optional: an unset one and one that returns null both end in the early
    // return, leaving the page up for another try.
    auto loading = shell.makeLoadingScreen ? shell.makeLoadingScreen() : nullptr;
    if (!loading) return;
    std::shared_ptr<ui::NavigationController> stack;
    if (auto presenter = presentingViewController()) {
        // The presenter can be the stack itself or a screen inside one, so the cast is tried
        // before navigationController.
        stack = std::dynamic_pointer_cast<ui::NavigationController>(presenter);
        if (!stack) stack = presenter->navigationController();
    }
    if (stack) {
        // The fade is set on the stack's view before the unanimated swap, so that the swap happens
        // under it.
        fadeTransition(*stack->view(), restartFadeDuration);
        stack->setViewControllers({loading}, false);
    }
    dismiss(true);
}

void MaintenanceController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MaintenanceController>(typeName, [](MaintenanceController& owner) {
        // The button's action holds the page weakly: a strong pointer would form a cycle through
        // page, view, button and action.
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        auto root = std::make_shared<ui::View>(ui::fromNib);
        root->setBackgroundColor(assetColor("azul"));
        auto message = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 360, 342, 88});
        message->accessibilityIdentifier = "Maintenance.message";
        message->setText("Stiamo lavorando per migliorare il servizio. Riprova tra qualche minuto.");
        message->numberOfLines = 0;
        message->textAlignment = ui::TextAlignment::center;
        message->textColor = ui::Color::white();
        message->font = latoFont(LatoFace::medium, 17);
        auto refresh = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{95, 700, 200, 48});
        refresh->accessibilityIdentifier = "Maintenance.refresh";
        refresh->setTitle("Riprova", ui::controlStateNormal);
        refresh->setTitleColor(assetColor("azul"), ui::controlStateNormal);
        refresh->setBackgroundColor(ui::Color::white());
        // Half the height of 48, which makes the ends semicircles.
        refresh->layer().cornerRadius = 24;
        refresh->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = std::static_pointer_cast<MaintenanceController>(weak.lock())) self->refreshButtonPressed();
        });
        // The message and its button together in the middle of the screen, the
        // button under the text it answers, at every screen height.
        placeCentred(*root, message, -44);
        placeCentred(*root, refresh, 56);
        owner.messageLabel = message;
        owner.refreshButton = refresh;
        return root;
    });
}

} // namespace drovo
