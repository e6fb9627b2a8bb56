/*
 * Declares a screen controller that shares ownership of one view model and exposes one button for
 * sharing an image and one for sharing text.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
} // namespace ui

namespace drovo {

class SetLineupShareViewModel;

// The share sheet: the line-up as a picture or as text.
class CORE_EXPORT SetLineupShareController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupShareController";
    static std::shared_ptr<SetLineupShareController> make(std::shared_ptr<SetLineupShareViewModel> viewModel);
    ~SetLineupShareController() override;
    const std::shared_ptr<SetLineupShareViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_sharing"; }
    void loadView() override;
    void bindInputs() override;

    // Weak references do not keep the buttons alive: lock each one and check the result, which is
    // null before assignment and after the button is destroyed.
    std::weak_ptr<ui::Button> shareAsImageButton, shareAsTextButton;

private:
    // Private, so outside code obtains an instance through make, already held by a shared_ptr.
    explicit SetLineupShareController(std::shared_ptr<SetLineupShareViewModel> viewModel);
    std::shared_ptr<SetLineupShareViewModel> viewModel_;
};

} // namespace drovo
