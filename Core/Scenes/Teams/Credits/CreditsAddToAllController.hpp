/*
 * Declares the sheet's screen, which shares ownership of its model and refers to its controls
 * weakly, because the view tree owns them. `loadView` fills those weak pointers, so the two
 * binding methods find nothing to bind before it has run.
 */
#pragma once
// The screen that adds the same credits to every team.
#include <memory>

#include "Core/Scenes/Teams/Credits/CreditsController.hpp"

namespace drovo {

class CreditsAddToAllViewModel;

class CORE_EXPORT CreditsAddToAllController : public BaseXIBController, public ui::TextFieldDelegate {
public:
    static constexpr const char* typeName = "CreditsAddToAllController";
    // The screen with its model, which hands the chosen amount to the relay.
    static std::shared_ptr<CreditsAddToAllController> make(rx::PublishRelay<std::int64_t> allCreditsRelay);
    // Leaves the model's `referenceController` unset; `make` fills it once the screen is held by a
    // shared pointer.
    explicit CreditsAddToAllController(std::shared_ptr<CreditsAddToAllViewModel> viewModel);
    ~CreditsAddToAllController() override;

    std::weak_ptr<ui::TextField> creditsTextField;
    std::weak_ptr<ui::Button> plusButton;
    std::weak_ptr<ui::Button> minusButton;
    std::weak_ptr<ui::Button> applyButton;
    std::weak_ptr<ui::View> contentView;
    const std::shared_ptr<CreditsAddToAllViewModel> viewModel;
    // Upward offset of the content at rest: the content lies at y = -bottomHeightConstant, and the
    // keyboard's shift is added to it.
    double bottomHeightConstant = 0;

    std::optional<std::string> screenName() const override { return "fantamoney_menu"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
};

} // namespace drovo
