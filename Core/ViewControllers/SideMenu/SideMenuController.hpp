#pragma once
// The side menu panel. Only its class is here so far: the advertising
// manager keeps interstitials off it.
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace drovo {

class CORE_EXPORT SideMenuController : public BaseXIBController {
public:
    SideMenuController();
    ~SideMenuController() override;
};

} // namespace drovo
