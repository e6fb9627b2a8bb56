#pragma once
// The styleable popup: a dimmed backdrop (black at 30 %) with a centred box
// at most 400 wide: a 48-point title band, the description and up to two
// buttons, all from its PopupViewModel. Built in code (no layout file); it
// presents itself over the full screen with a cross-dissolve. A button runs
// its completion once the popup is gone; without buttons any tap closes it.
// A plain view controller: none of the screens' base behaviour applies.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {
class LayoutConstraint;
class StackView;
class TapGestureRecognizer;
class View;
} // namespace ui

namespace drovo {

class Button;
class Label;
class PopupViewModel;

class CORE_EXPORT GenericStyleablePopupController : public ui::ViewController {
public:
    static constexpr double maximumWidth = 400;

    explicit GenericStyleablePopupController(std::shared_ptr<PopupViewModel> viewModel);
    ~GenericStyleablePopupController() override;

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::View> titleBackground;
    std::shared_ptr<Label> titleLabel;
    std::shared_ptr<Label> descriptionLabel;
    std::shared_ptr<Button> leftButton;
    std::shared_ptr<Button> rightButton;
    const std::shared_ptr<PopupViewModel> viewModel;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    std::shared_ptr<ui::StackView> stackView;
    std::shared_ptr<ui::LayoutConstraint> centerYConstraint;

    void loadView() override;
    void viewDidLayoutSubviews() override;

    void leftButtonTapped();
    void rightButtonTapped();
    void close();

private:
    void buildTexts(ui::View& root);
    void buildButtons(ui::View& root);
    void buildBox(ui::View& root);
    // The frames the constraints describe (no solver).
    void placeBox();
    std::shared_ptr<ui::StackView> buttonStack_;
    std::shared_ptr<ui::View> spacer_;
};

} // namespace drovo
