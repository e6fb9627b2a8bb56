#pragma once
// The passphrase tab of the entry screen: league name and passphrase fields
// (return moves from the name to the passphrase, and sends from there), the
// proceed button, and the error toast of a failed attempt.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/League/Enter/EnterLeaguePassphraseViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class Label;
class ScrollView;
class TextField;
class TextFieldDelegate;
} // namespace ui

namespace drovo {

class CORE_EXPORT EnterLeaguePassphraseController : public BaseXIBController {
public:
    explicit EnterLeaguePassphraseController(EnterLeaguePassphraseViewModel::RouterType router);
    ~EnterLeaguePassphraseController() override;

    std::optional<std::string> screenName() const override { return "join_league_keyword"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    // The form's bottom insets make room for the keyboard, the proceed button kept in view.
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::weak_ptr<ui::TextField> leagueNameTextField;
    std::weak_ptr<ui::TextField> passphraseTextField;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::Button> proceedButton;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::shared_ptr<EnterLeaguePassphraseViewModel> viewModel;

private:
    std::shared_ptr<ui::TextFieldDelegate> fieldLink_;
};

} // namespace drovo
