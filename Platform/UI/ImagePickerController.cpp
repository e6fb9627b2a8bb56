/*
 * Offers the pictures of a folder as a grid and reports the one tapped. The picker is a navigation
 * controller whose root page loads libraryPhotos once, when its view is built, and makes a button
 * for each picture. A tap or the cancel item finds the picker through the page's
 * navigationController and calls pick or cancel, which pass the outcome to a weakly held delegate.
 * Source availability is separate, a process-wide set of bits that the page does not consult.
 */
#include "Platform/UI/ImagePickerController.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SystemTexts.hpp"

namespace ui {

// The default for delegates that do not override it. Since cancel leaves closing to the delegate
// when there is one, an override has to dismiss the picker itself.
void ImagePickerControllerDelegate::imagePickerDidCancel(ImagePickerController& picker) { picker.dismiss(true); }

namespace {

constexpr double photoGap = 2;

// The library's pictures side by side, square, four a row on a phone.
class PhotoGridView : public ScrollView {
public:
    using ScrollView::ScrollView;
    std::string className() const override { return "PhotoGrid"; }
    // The side is rounded down so that a row never exceeds the width: 375 points give floor((375 -
    // 6) / 4) = 92, and the fourth picture ends at 374. Picture number 5, counting from 0, lands
    // in the second row and column, at 94, 94. Only buttons take a cell; other subviews keep their
    // frames. The bottom of the last row becomes the scrollable height, 0 when there are no
    // pictures.
    void layoutSubviews() override {
        ScrollView::layoutSubviews();
        const double width = bounds().width();
        const int columns = width > 600 ? 6 : 4;
        const double side = std::floor((width - photoGap * (columns - 1)) / columns);
        int index = 0;
        double bottom = 0;
        for (const auto& sub : subviews()) {
            if (!std::dynamic_pointer_cast<Button>(sub)) continue;
            const double x = (side + photoGap) * (index % columns);
            const double y = (side + photoGap) * (index / columns);
            sub->setFrame({x, y, side, side});
            for (const auto& picture : sub->subviews()) picture->setFrame({0, 0, side, side});
            bottom = y + side;
            ++index;
        }
        setContentSize({width, bottom});
    }
};

// The library: every PNG and JPEG of the data folder's "Photos", by name;
// a tap on one picks it, "Annulla" cancels.
class PhotoLibraryController : public ViewController {
public:
    std::string className() const override { return "PhotoLibraryController"; }
    // Every picture is read and decoded here, before the view exists, so a large library delays
    // the page's appearance. Files added to the folder later do not show up in a view already
    // built.
    void loadView() override {
        auto root = std::make_shared<View>();
        root->setBackgroundColor(Color::systemBackground());
        auto grid = std::make_shared<PhotoGridView>();
        grid->accessibilityIdentifier = "PhotoLibrary.grid";
        grid->autoresizingMask = flexibleSize;
        root->addSubview(grid);
        std::weak_ptr<PhotoLibraryController> weak = std::static_pointer_cast<PhotoLibraryController>(shared_from_this());
        for (const auto& [name, image] : ImagePickerController::libraryPhotos()) {
            auto photo = std::make_shared<Button>(ButtonType::custom);
            photo->accessibilityIdentifier = "PhotoLibrary.photo";
            photo->accessibilityLabel = name;
            // Aspect fill draws past the square for any picture that is not square itself, so
            // without clipping it would run over its neighbours.
            photo->setClipsToBounds(true);
            auto picture = std::make_shared<ImageView>(image);
            picture->contentMode = ContentMode::scaleAspectFill;
            picture->setClipsToBounds(true);
            // Lets the touch reach the button beneath, which carries the action.
            picture->setUserInteractionEnabled(false);
            photo->addSubview(picture);
            // Each action holds its own image pointer, so the tap hands over the very image shown
            // without reading the file again. The page is held weakly because it owns the button
            // through its view. Outside an ImagePickerController the cast gives null and the tap
            // does nothing.
            photo->addAction(touchUpInside, [weak, image = image](Control&) {
                auto self = weak.lock();
                if (auto picker = self ? std::dynamic_pointer_cast<ImagePickerController>(self->navigationController()) : nullptr)
                    picker->pick(image);
            });
            grid->addSubview(photo);
        }
        if (grid->subviews().empty()) {
            auto empty = std::make_shared<Label>();
            empty->accessibilityIdentifier = "PhotoLibrary.empty";
            empty->setText("Nessuna foto");
            empty->textAlignment = TextAlignment::center;
            empty->textColor = Color::systemGray();
            empty->autoresizingMask = flexibleSize;
            root->addSubview(empty);
        }
        setView(root);
    }
    void viewDidLoad() override {
        ViewController::viewDidLoad();
        std::weak_ptr<PhotoLibraryController> weak = std::static_pointer_cast<PhotoLibraryController>(shared_from_this());
        auto cancel = std::make_shared<BarButtonItem>(BarButtonItem::SystemItem::cancel, [weak](BarButtonItem&) {
            auto self = weak.lock();
            if (auto picker = self ? std::dynamic_pointer_cast<ImagePickerController>(self->navigationController()) : nullptr)
                picker->cancel();
        });
        cancel->accessibilityIdentifier = "PhotoLibrary.cancel";
        navigationItem().setRightBarButtonItem(cancel);
    }
    // The grid and the "Nessuna foto" label get the same rectangle, the bounds less the safe area,
    // so the label's text is centred in the visible part.
    void viewWillLayoutSubviews() override {
        ViewController::viewWillLayoutSubviews();
        const Rect b = view()->bounds();
        const EdgeInsets safe = view()->safeAreaInsets();
        const Rect inside{b.minX() + safe.left, b.minY() + safe.top, b.width() - safe.left - safe.right,
                          b.height() - safe.top - safe.bottom};
        for (const auto& sub : view()->subviews()) sub->setFrame(inside);
    }
};

// A free function, because the picker's constructor needs the root page as an argument for its
// base class, before the picker itself is constructed.
std::shared_ptr<ViewController> imagePickerAlbums() {
    auto albums = std::make_shared<PhotoLibraryController>();
    albums->setTitle(systemText::photos);
    return albums;
}

} // namespace

std::filesystem::path ImagePickerController::photosFolder() { return fnd::FileManager::defaultManager().dataFolder() / "Photos"; }

std::vector<std::pair<std::string, ImagePtr>> ImagePickerController::libraryPhotos() {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    // The error_code overloads keep the scan from throwing: a missing folder gives an empty list,
    // and a failure to advance ends the scan with the paths found so far. Subfolders are not
    // entered.
    for (std::filesystem::directory_iterator it(photosFolder(), error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::string extension = it->path().extension().string();
        // Makes ".JPG" match ".jpg". The parameter is unsigned char because std::tolower is
        // undefined for negative values, which a plain char may hold for non-ASCII bytes.
        std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") paths.push_back(it->path());
    }
    // Directory iteration has no defined order. The comparison is by characters, not by number, so
    // "IMG_10.png" comes before "IMG_2.png".
    std::sort(paths.begin(), paths.end());
    std::vector<std::pair<std::string, ImagePtr>> photos;
    for (const auto& path : paths) {
        // What cannot be read or decoded is no photo.
        auto bytes = fnd::FileManager::defaultManager().contents(path);
        if (bytes.isFailure()) continue;
        auto pixels = ImageCodec::decode(bytes.value());
        if (pixels.isFailure()) continue;
        // The pixels are moved out of the result rather than copied, and at scale 1 a pixel counts
        // as one point. The file name also serves as the button's accessibility label.
        photos.emplace_back(path.filename().string(), Image::withBitmap(std::make_shared<const Bitmap>(std::move(pixels.value())),
                                                                        1, path.filename().string()));
    }
    return photos;
}

ImagePickerController::ImagePickerController() : NavigationController(imagePickerAlbums()) {}

namespace {
// The sources a test took away, one bit each.
unsigned& imagePickerMissingSources() {
    // One value shared by all pickers for the life of the process. It marks what is missing, so
    // the initial 0 means that every source is available.
    static unsigned missing = 0;
    return missing;
}
// The enumerator's value is the bit's position: 0 gives 1, 1 gives 2, 2 gives 4. It must stay
// below the number of bits in an unsigned.
unsigned imagePickerSourceBit(ImagePickerController::SourceType source) { return 1u << static_cast<unsigned>(source); }
} // namespace

// Looks at the bits alone, not at the device or the photo folder, so an empty library still counts
// as available.
bool ImagePickerController::isSourceTypeAvailable(SourceType source) {
    return (imagePickerMissingSources() & imagePickerSourceBit(source)) == 0;
}

// Touches only the given source's bit, and repeating a call changes nothing. A change made by one
// test lasts until it is set back.
void ImagePickerController::setSourceTypeAvailable(SourceType source, bool available) {
    if (available) imagePickerMissingSources() &= ~imagePickerSourceBit(source);
    else imagePickerMissingSources() |= imagePickerSourceBit(source);
}

// The media type is "public.image" whatever the file's format was.
void ImagePickerController::pick(const ImagePtr& image) {
    finishPicking({{originalImageKey, image}, {mediaTypeKey, std::string("public.image")}});
}

// The picker stays on screen after this call unless the delegate dismisses it, and without a
// delegate a pick has no effect.
void ImagePickerController::finishPicking(const ImagePickerInfo& info) {
    if (auto d = delegate.lock()) d->imagePickerDidFinishPicking(*this, info);
}

// The picker dismisses itself only when no delegate is left; otherwise the delegate decides, and
// doing both would dismiss twice.
void ImagePickerController::cancel() {
    if (auto d = delegate.lock()) d->imagePickerDidCancel(*this);
    else dismiss(true);
}

} // namespace ui
