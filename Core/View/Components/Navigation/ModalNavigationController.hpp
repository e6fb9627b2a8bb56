#pragma once
// The navigation stack that wraps screens presented modally: white, an opaque
// "iceBlueTwo" bar with a black Lato-Bold 16 title, no large titles whatever
// the screens ask, and Lato-Bold 16 bar buttons inside any stack of this class.
#include "CoreExport.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

class CORE_EXPORT ModalNavigationController : public ui::NavigationController {
public:
    using ui::NavigationController::NavigationController;
    void viewDidLoad() override;
};

} // namespace drovo
