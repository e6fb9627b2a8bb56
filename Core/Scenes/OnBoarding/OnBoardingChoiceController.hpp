#pragma once
// The first screen of the onboarding (the login and registration choice).
// Until the account feature builds it, it shows the onboarding's welcome text.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT OnBoardingChoiceController : public BaseViewController {
public:
    // Whatever the user wanted to open before logging in.
    std::shared_ptr<ui::ViewController> loadedController;

    std::optional<std::string> screenName() const override { return "onboarding"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
};

} // namespace drovo
