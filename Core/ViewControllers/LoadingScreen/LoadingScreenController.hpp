#pragma once
// The start-up loading screen. Only its class is here so far: the
// advertising manager keeps interstitials off it.
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT LoadingScreenController : public BaseViewController {
public:
    LoadingScreenController();
    ~LoadingScreenController() override;
};

} // namespace drovo
