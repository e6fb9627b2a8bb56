/*
 * Puts the confirmation popup on screen: the controller builds the box with its texts, sponsor
 * picture and close button, and leaves the sponsor's link, the hiding rule and the tap logging to
 * the view model it owns. loadView fills the weak outlets, so bindOutputs and bindInputs need it
 * to have run before them.
 */
#pragma once
#include <memory>

#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class Image;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

struct SetLineupConfirmPopupModel;

// The popup after a successful save, over the editor (cross-dissolve, full
// screen). Identifiers "SetLineupConfirmPopupController.<outlet>".
class CORE_EXPORT SetLineupConfirmPopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupConfirmPopupController";
    SetLineupConfirmPopupController(const SetLineupConfirmPopupModel& model, std::shared_ptr<ui::Image> image);
    ~SetLineupConfirmPopupController() override;
    const SetLineupConfirmPopupModel& model() const { return viewModel_->model(); }
    const std::shared_ptr<ui::Image>& image() const { return viewModel_->fetchedImage(); }
    bool isImageHidden() const;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    // Weak because the view tree owns both views: they are empty before loadView and have to be
    // locked at each use.
    std::weak_ptr<pictoran::DownloadableImageView> sponsorImage;
    std::weak_ptr<ui::Button> closeButton;
    std::shared_ptr<ui::TapGestureRecognizer> sponsorTapRecognizer;

private:
    std::unique_ptr<SetLineupConfirmPopupViewModel> viewModel_;
};

} // namespace drovo
