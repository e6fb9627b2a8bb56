#include "Platform/UI/ImagePickerController.hpp"

#include "Platform/UI/SystemTexts.hpp"

namespace ui {

void ImagePickerControllerDelegate::imagePickerDidCancel(ImagePickerController& picker) { picker.dismiss(true); }

namespace {

// The library's album list: the picker's own first screen.
std::shared_ptr<ViewController> imagePickerAlbums() {
    auto albums = std::make_shared<ViewController>();
    albums->setTitle(systemText::photos);
    return albums;
}

} // namespace

ImagePickerController::ImagePickerController() : NavigationController(imagePickerAlbums()) {}

namespace {
// The sources a test took away, one bit each.
unsigned& imagePickerMissingSources() {
    static unsigned missing = 0;
    return missing;
}
unsigned imagePickerSourceBit(ImagePickerController::SourceType source) { return 1u << static_cast<unsigned>(source); }
} // namespace

bool ImagePickerController::isSourceTypeAvailable(SourceType source) {
    return (imagePickerMissingSources() & imagePickerSourceBit(source)) == 0;
}

void ImagePickerController::setSourceTypeAvailable(SourceType source, bool available) {
    if (available) imagePickerMissingSources() &= ~imagePickerSourceBit(source);
    else imagePickerMissingSources() |= imagePickerSourceBit(source);
}

void ImagePickerController::pick(const ImagePtr& image) {
    finishPicking({{originalImageKey, image}, {mediaTypeKey, std::string("public.image")}});
}

void ImagePickerController::finishPicking(const ImagePickerInfo& info) {
    if (auto d = delegate.lock()) d->imagePickerDidFinishPicking(*this, info);
}

void ImagePickerController::cancel() {
    if (auto d = delegate.lock()) d->imagePickerDidCancel(*this);
    else dismiss(true);
}

} // namespace ui
