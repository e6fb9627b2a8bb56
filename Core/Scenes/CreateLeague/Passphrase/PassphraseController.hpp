#pragma once
// The league passphrase tab of the participants screen: the field, the save
// button or the round state mark in its place, the on/off switch and the
// share button. It shows what its view model decides and forwards the taps;
// Return in the field saves like the button.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class StackView;
class TextField;
} // namespace ui

namespace drovo {

class PassphraseViewModel;
class RoundedView;

class CORE_EXPORT PassphraseController : public BaseViewController {
public:
    PassphraseController();
    ~PassphraseController() override;

    std::optional<std::string> screenName() const override { return "participants_passphrase"; }
    bool canPresentInterstitial() const override { return true; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::Button> enableButton;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::StackView> buttonsStackView;
    std::weak_ptr<ui::Button> setPassphraseButton;
    std::weak_ptr<RoundedView> stateView;
    std::weak_ptr<ui::Button> shareButton;
    std::shared_ptr<PassphraseViewModel> viewModel;

private:
    struct FieldDelegate;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
};

} // namespace drovo
