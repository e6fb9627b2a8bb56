#pragma once
// The chat camera, full screen: the live picture of the back or front
// camera, the shutter, the camera switch, the photo library and the close
// button, with the permission alerts of the camera and of the library. A
// photo taken or picked closes the camera (without animation) and only then
// reaches `onCapture`, unchanged. Without a running camera the shutter does
// nothing.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/ImagePickerController.hpp"

namespace ui {
class Button;
}

namespace services {
class CapturePhotoOutput;
class CapturePreviewLayer;
class CaptureSession;
enum class CaptureDevicePosition;
struct CaptureDevice;
} // namespace services

namespace drovo {

class ChatCameraViewModel;

class CORE_EXPORT ChatCameraController : public BaseViewController, public ui::ImagePickerControllerDelegate {
public:
    static constexpr const char* logFile = "Core/Scenes/Chat/Scenes/ChatCamera/ChatCameraController";

    explicit ChatCameraController(std::shared_ptr<ChatCameraViewModel> viewModel);
    ~ChatCameraController() override;

    void loadView() override;
    void viewDidLoad() override;
    // The buttons and the preview follow the view's size (none yet at load).
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;

    virtual void checkCameraPermission();
    virtual void showCameraAccessDeniedAlert();
    virtual void setupCamera();
    std::optional<services::CaptureDevice> cameraDevice(services::CaptureDevicePosition position) const;
    virtual void setupLivePreview();
    virtual void setupUI();
    virtual void setupConstraints();
    virtual void checkPhotoLibraryPermission();
    virtual void presentImagePicker();
    virtual void showPhotoLibraryAccessDeniedAlert();
    virtual void switchCamera();
    void captureButtonTapped();
    void openAppSettings();
    void didFinishProcessingPhoto(const std::optional<fnd::Data>& fileData, const std::optional<fnd::Error>& error);

    void imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) override;
    void imagePickerDidCancel(ui::ImagePickerController& picker) override;

    std::shared_ptr<services::CaptureSession> captureSession;
    std::shared_ptr<services::CapturePhotoOutput> stillImageOutput;
    std::shared_ptr<services::CapturePreviewLayer> videoPreviewLayer;
    services::CaptureDevicePosition currentCamera;
    std::shared_ptr<ui::Button> captureButton, cancelButton, switchCameraButton, libraryButton;
    std::shared_ptr<ChatCameraViewModel> viewModel;

private:
    // Closes the camera without animation, then hands the image on.
    void handOn(const ui::ImagePtr& image);
};

} // namespace drovo
