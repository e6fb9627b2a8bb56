/*
 * Leads the user through the choice of a logo as a chain of delegate calls on one navigation
 * stack: the crop screen is pushed on the picker itself, and the confirmation screen on the crop's
 * navigation controller. One object is the delegate of both picker and crop, and carries only the
 * service type, which it hands to the upload model at the end.
 */
#include "Core/Scenes/Shared/Photo/LogoPhotoPicking.hpp"

#include "Core/Scenes/Shared/Photo/LPLoadPhotoController.hpp"
#include "Core/Scenes/Shared/Photo/LPLoadPhotoViewModel.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

void LogoPhotoPicking::present(ui::ViewController& screen) {
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->sourceType = ui::ImagePickerController::SourceType::photoLibrary;
    // shared_from_this needs the object to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    picker->delegate = std::static_pointer_cast<ui::ImagePickerControllerDelegate>(shared_from_this());
    screen.present(picker, true);
}

void LogoPhotoPicking::imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) {
    auto found = info.find(ui::ImagePickerController::originalImageKey);
    if (found == info.end()) return;
    const auto* image = std::get_if<ui::ImagePtr>(&found->second);
    // An entry of another type or a null image pushes no crop screen.
    if (!image || !*image) return;
    auto crop = std::make_shared<ui::ImageCropViewController>(*image);
    crop->delegate = std::static_pointer_cast<ui::ImageCropViewControllerDelegate>(shared_from_this());
    picker.pushViewController(crop, true);
}

void LogoPhotoPicking::didCropImage(ui::ImageCropViewController& crop, const ui::ImagePtr& croppedImage) {
    auto navigation = crop.navigationController();
    if (!navigation) return;
    auto model = std::make_shared<LPLoadPhotoViewModel>(croppedImage, serviceType_);
    navigation->pushViewController(std::make_shared<LPLoadPhotoController>(model), true);
}

void LogoPhotoPicking::didCancel(ui::ImageCropViewController& crop) {
    // Pops the crop alone, which brings the user back to the picker to choose another picture.
    if (auto navigation = crop.navigationController()) navigation->popViewController(true);
}

} // namespace drovo
