#pragma once
// The loading screen (the start-up sequence and the sponsor splash). Until the
// start-up feature builds it, it shows its name; its scene "LoadingScreen" of
// the storyboard "LoadingScreen" is registered by that feature.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT LoadingScreenController : public BaseViewController {
public:
    static constexpr const char* storyboard = "LoadingScreen";
    static constexpr const char* sceneIdentifier = "LoadingScreen";

    LoadingScreenController();

    // The scene as a loading screen; none when it is missing or of another class.
    static std::shared_ptr<LoadingScreenController> instantiate();

    // Start-up mode (true) or the reload behind the sponsor splash (false).
    bool shouldLoadInitialData = true;

    std::optional<std::string> screenName() const override { return "startup"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
};

} // namespace drovo
