#pragma once
// The system photo picker: a navigation stack (so the caller may push its own
// steps, such as cropping, above it) whose delegate hears what was picked,
// with the information keys of the platform ("UIImagePickerControllerOriginalImage"
// holds the unedited image), or that the person cancelled. The library is the
// data folder's "Photos" folder: its first screen shows each PNG and JPEG
// there as a square of a grid, and a tap on one picks it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace ui {

class ImagePickerController;

// A value of the picked media's information: an image, or a text (the media type).
using ImagePickerInfoValue = std::variant<ImagePtr, std::string>;
using ImagePickerInfo = std::map<std::string, ImagePickerInfoValue>;

class UI_EXPORT ImagePickerControllerDelegate {
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void imagePickerDidFinishPicking(ImagePickerController& picker, const ImagePickerInfo& info) = 0;
    // Default: the picker dismisses itself, animated.
    virtual void imagePickerDidCancel(ImagePickerController& picker);
};

class UI_EXPORT ImagePickerController : public NavigationController {
public:
    enum class SourceType { photoLibrary, camera, savedPhotosAlbum };
    static constexpr const char* originalImageKey = "UIImagePickerControllerOriginalImage";
    static constexpr const char* mediaTypeKey = "UIImagePickerControllerMediaType";
    // A picked video's file address (a text).
    static constexpr const char* mediaURLKey = "UIImagePickerControllerMediaURL";

    ImagePickerController();

    // Whether the device offers the source (all do, unless a test says otherwise).
    static bool isSourceTypeAvailable(SourceType source);
    static void setSourceTypeAvailable(SourceType source, bool available);

    SourceType sourceType = SourceType::photoLibrary;
    // Uniform types the picker offers ("public.image" for still images).
    std::vector<std::string> mediaTypes{"public.image"};
    bool allowsEditing = false;
    std::weak_ptr<ImagePickerControllerDelegate> delegate;

    // The library's folder, and its pictures by file name (what cannot be
    // decoded left out).
    static std::filesystem::path photosFolder();
    static std::vector<std::pair<std::string, ImagePtr>> libraryPhotos();

    // -- A person (tests) --
    // Picks an image from the library: the delegate hears its information.
    void pick(const ImagePtr& image);
    // Hands the delegate the given information as it is.
    void finishPicking(const ImagePickerInfo& info);
    void cancel();
};

} // namespace ui
