#pragma once
// Presents the confirm popup for a route on the caller's root controller:
// `main` with the caller's configuration and action, `logout` with the text
// "side_menu_logout_confirm", whose acceptance logs the user out and starts
// the onboarding in a new main navigation stack. Each trigger makes a new
// popup; nothing is kept between triggers. No popup: nothing happens.
#include <memory>
#include <optional>

#include "Core/View/Components/Popups/GenericConfirmPopupRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT GenericConfirmPopupCoordinator : public ui::Coordinator<GenericConfirmPopupRoute> {
public:
    explicit GenericConfirmPopupCoordinator(std::shared_ptr<ui::ViewController> root,
                                            std::optional<GenericConfirmPopupRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(GenericConfirmPopupRoute route) override;

    // What accepting the logout does.
    static void logout();
};

} // namespace drovo
