#pragma once
// The main tab bar, scene "TBC_Main" of the storyboard "Main". Only its class
// is here so far: the account's screens replace their stack with it.
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT MainTabBarController : public BaseViewController {
public:
    static constexpr const char* storyboard = "Main";
    static constexpr const char* sceneIdentifier = "TBC_Main";

    MainTabBarController();
    ~MainTabBarController() override;

    // The scene as a tab bar; none when it is missing or of another class.
    static std::shared_ptr<MainTabBarController> instantiate();
};

} // namespace drovo
