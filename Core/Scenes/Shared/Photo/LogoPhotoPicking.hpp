#pragma once
// A logo from the photo library, for a team or the league: the library picker,
// then the round crop pushed above it, then the upload screen of the cropped
// picture. The owner keeps the object alive while the picker shows (the
// pickers hold their delegates weakly).
#include <memory>

#include "Core/Network/Services/League/EditLogoService.hpp"
#include "Platform/UI/ImageCropViewController.hpp"
#include "Platform/UI/ImagePickerController.hpp"

namespace drovo {

class CORE_EXPORT LogoPhotoPicking : public std::enable_shared_from_this<LogoPhotoPicking>,
                                     public ui::ImagePickerControllerDelegate,
                                     public ui::ImageCropViewControllerDelegate {
public:
    explicit LogoPhotoPicking(EditLogoService::ServiceType serviceType) : serviceType_(serviceType) {}

    // Presents the library picker over the screen.
    void present(ui::ViewController& screen);

    void imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) override;
    void didCropImage(ui::ImageCropViewController& crop, const ui::ImagePtr& croppedImage) override;
    void didCancel(ui::ImageCropViewController& crop) override;

private:
    EditLogoService::ServiceType serviceType_;
};

} // namespace drovo
