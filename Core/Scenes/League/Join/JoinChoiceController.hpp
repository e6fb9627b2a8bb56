/*
 * Declares a screen that owns its model but refers to its views weakly, since the view tree built
 * by loadView owns them.
 */
#pragma once
// The join choice screen: private or public, for creating or entering a league.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class JoinChoiceViewModel;

class CORE_EXPORT JoinChoiceController : public BaseXIBController {
public:
    // The model must not be null: the bind methods use it without a test.
    explicit JoinChoiceController(std::shared_ptr<JoinChoiceViewModel> viewModel);
    ~JoinChoiceController() override;

    std::optional<std::string> screenName() const override { return "joinleague"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;

    // These pointers are empty until loadView has run, so lock and test them before use.
    std::weak_ptr<ui::ImageView> imageView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> privateDescription;
    std::weak_ptr<ui::Button> privateButton;
    std::weak_ptr<ui::Label> publicDescription;
    std::weak_ptr<ui::Button> publicButton;
    std::shared_ptr<JoinChoiceViewModel> viewModel;
};

} // namespace drovo
