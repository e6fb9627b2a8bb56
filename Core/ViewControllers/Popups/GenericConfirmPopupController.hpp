#pragma once
// The confirmation popup, the scene "ConfirmPopup" of the layout file
// "General", presented over the full screen with a cross-dissolve. The caller
// sets the configuration and either a completion, run after the popup has
// closed when the user accepts, or listens to `relay()`: true for accepting
// (only without a completion), false for declining. Nothing runs or emits
// before the popup is gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT GenericConfirmPopupController : public BaseViewController {
public:
    static constexpr const char* storyboard = "General";
    static constexpr const char* sceneIdentifier = "ConfirmPopup";

    GenericConfirmPopupController();
    ~GenericConfirmPopupController() override;

    // The scene, set to present over the full screen with a cross-dissolve;
    // none when the scene is missing or of another class.
    static std::shared_ptr<GenericConfirmPopupController> instantiate();
    // With a presenter and a popup: no title, the description, the right
    // button as default, no titles of its own, no completion; presented
    // animated; the answers on its relay. Otherwise a single false.
    static rx::Observable<bool> present(const std::shared_ptr<ui::ViewController>& presenter,
                                        const std::optional<ui::AttributedString>& description);

    std::function<void()> completionBlock;
    const rx::PublishRelay<bool>& relay() const;
    std::optional<ConfirmPopupConfiguration> configuration;

    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::Label> titleLabel;
    // Declines.
    std::weak_ptr<ui::Button> rightButton;
    // Accepts.
    std::weak_ptr<ui::Button> leftButton;

    std::optional<std::string> screenName() const override { return "popup_conferma"; }
    void viewDidLoad() override;
    void acceptButtonPressed();
    void declineButtonPressed();

    // The scene and its layout.
    static void registerLayout();

private:
    void applyConfiguration();
    std::unique_ptr<rx::PublishRelay<bool>> relay_;
};

} // namespace drovo
