#pragma once
// The invitation-code tab of the entry screen: the code field, the proceed
// button (also the field's return key) and the error toast of a failed attempt.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class Label;
class TextField;
class TextFieldDelegate;
} // namespace ui

namespace drovo {

class EnterLeagueInviteViewModel;

class CORE_EXPORT EnterLeagueInviteController : public BaseXIBController {
public:
    explicit EnterLeagueInviteController(std::shared_ptr<EnterLeagueInviteViewModel> viewModel);
    ~EnterLeagueInviteController() override;

    std::optional<std::string> screenName() const override { return "join_league_invitation"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::Button> proceedButton;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::shared_ptr<EnterLeagueInviteViewModel> viewModel;

private:
    std::shared_ptr<ui::TextFieldDelegate> fieldLink_;
};

} // namespace drovo
