#pragma once
// The add-bonus popup: the team's name, the amount, a bonus and a malus
// button and apply, in a box over the dimmed screen.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class LayoutConstraint;
class Button;
class Label;
} // namespace ui

namespace drovo {

class AzulButton;

class CORE_EXPORT CalculationAddBonusController : public BaseXIBController,
                                                  public ui::TextFieldDelegate,
                                                  public ui::GestureRecognizerDelegate {
public:
    static constexpr const char* typeName = "CalculationAddBonusController";
    explicit CalculationAddBonusController(std::shared_ptr<CalculationAddBonusViewModel> viewModel);
    ~CalculationAddBonusController() override;

    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::TextField> bonusTextField;
    std::weak_ptr<ui::Button> positiveButton;
    std::weak_ptr<ui::Button> negativeButton;
    std::weak_ptr<AzulButton> applyButton;
    std::weak_ptr<ui::View> containerView;
    // The box's offset above the screen's middle (its constant), made room
    // for the keyboard.
    std::weak_ptr<ui::LayoutConstraint> containerVerticalAlignmentConstraint;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;
    const std::shared_ptr<CalculationAddBonusViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "calculation_set_bonus_malus"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, ui::Point point) override;

private:
    void animateLayout(double duration);
};

} // namespace drovo
