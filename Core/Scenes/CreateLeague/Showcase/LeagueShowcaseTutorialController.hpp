#pragma once
// The one-time explanation over the public-league list: a short text and one
// confirm button that closes it. Over full screen, cross-dissolving.
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT LeagueShowcaseTutorialController : public BaseViewController {
public:
    static constexpr const char* typeName = "LeagueShowcaseTutorialController";
    LeagueShowcaseTutorialController();
    void loadView() override;
    void confirmButtonPressed();
};

} // namespace drovo
