#pragma once
// The chat profile screen: the round picture with the camera button (the
// photo library), the nickname field and the done button in the navigation
// bar; the loading overlay while saving, a toast for a failure or, outside
// the first set-up, for a saved profile.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/ImagePickerController.hpp"

namespace ui {
class BarButtonItem;
class Button;
class TextField;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class ChatProfileViewModel;

class CORE_EXPORT ChatProfileViewController : public BaseViewController, public ui::ImagePickerControllerDelegate {
public:
    explicit ChatProfileViewController(std::shared_ptr<ChatProfileViewModel> viewModel);
    ~ChatProfileViewController() override;

    std::optional<std::string> screenName() const override { return "chat_user_profile"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    void cameraButtonTapped();
    void imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) override;
    void imagePickerDidCancel(ui::ImagePickerController& picker) override;

    std::shared_ptr<pictoran::DownloadableImageView> profileImageView;
    std::shared_ptr<ui::Button> cameraButton;
    std::shared_ptr<ui::TextField> nameTextField;
    std::shared_ptr<ui::BarButtonItem> doneButton;
    std::shared_ptr<ChatProfileViewModel> viewModel;
};

} // namespace drovo
