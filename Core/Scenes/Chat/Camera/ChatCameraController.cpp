/*
 * Runs the chat's camera screen, from the permission check to handing over one image. Each
 * appearance checks the camera permission, which leads to the session, its input and photo output,
 * and then the live preview. The shutter and the library picker are two ways to an image, and both
 * end in handOn, which closes the screen before calling the view model's callback. The session,
 * the photo output and the chosen camera side are shared between setup, switching and capture.
 * Answers from the capture system are moved to the main queue, and the callbacks hold the
 * controller weakly so that a closed screen is left alone.
 */
#include "Core/Scenes/Chat/Camera/ChatCameraController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Chat/Camera/ChatCameraViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/CaptureSystem.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// Gives every line from this screen the same log file name.
void chatCameraLog(const std::string& line) { Logger::log(line, ChatCameraController::logFile); }

} // namespace

// Starts on the back camera; switchCamera changes the side, and setupCamera reads it whenever it
// builds a session.
ChatCameraController::ChatCameraController(std::shared_ptr<ChatCameraViewModel> model)
    : BaseViewController(ClassName("ChatCameraController")),
      currentCamera(services::CaptureDevicePosition::back),
      viewModel(std::move(model)) {}

ChatCameraController::~ChatCameraController() { chatCameraLog("ChatCameraController deinit"); }

// Only creates and styles the buttons. They join the root view in setupUI and get their places in
// setupConstraints, so all four must exist before viewDidLoad runs.
void ChatCameraController::loadView() {
    auto root = std::make_shared<ui::View>();
    captureButton = std::make_shared<ui::Button>();
    captureButton->setBackgroundColor(ui::Color::red());
    // Half of the 70 by 70 size set in setupConstraints, which makes the square button a disc;
    // change both together.
    captureButton->layer().cornerRadius = 35;
    captureButton->setClipsToBounds(true);
    captureButton->accessibilityIdentifier = "ChatCamera.shutter";
    // A white ring inside the red disc marks it as the shutter.
    auto ring = std::make_shared<ui::ImageView>(ui::Image::named("camera_shutter_ring"));
    // The ring covers the whole button, so it must let touches through for the shutter to receive
    // them.
    ring->setUserInteractionEnabled(false);
    layout::fill(ring, *captureButton);
    cancelButton = std::make_shared<ui::Button>();
    cancelButton->setTitle("X");
    cancelButton->setTintColor(ui::Color::white());
    cancelButton->accessibilityIdentifier = "ChatCamera.close";
    switchCameraButton = std::make_shared<ui::Button>();
    switchCameraButton->setImage(ui::Image::systemNamed("arrow.triangle.2.circlepath.camera"));
    switchCameraButton->setTintColor(ui::Color::white());
    switchCameraButton->accessibilityIdentifier = "ChatCamera.switch";
    libraryButton = std::make_shared<ui::Button>();
    libraryButton->setImage(ui::Image::systemNamed("photo"));
    libraryButton->setTintColor(ui::Color::white());
    libraryButton->accessibilityIdentifier = "ChatCamera.library";
    setView(root);
}

void ChatCameraController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The buttons must be in the view before the constraints tie them to it and to each other.
    setupUI();
    setupConstraints();
}

// The permission check waits until the view is on screen because it may present an alert, which
// needs a visible controller to come from.
void ChatCameraController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    checkCameraPermission();
}

void ChatCameraController::setupUI() {
    view()->setBackgroundColor(ui::Color::black());
    for (const auto& button : {captureButton, cancelButton, switchCameraButton, libraryButton}) view()->addSubview(button);
    // shared_from_this works only while a shared pointer owns the controller, so this can't move
    // into the constructor. The weak copy keeps the subscriptions, which the controller's own
    // dispose bag holds, from keeping the controller alive.
    std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
    // Ties a button's tap to a member function. The call goes through a member pointer, so a
    // subclass that overrides a virtual action such as switchCamera gets its own version called.
    auto on = [&](const std::shared_ptr<ui::Button>& button, void (ChatCameraController::*action)()) {
        ui::reactive::tap(button)
            .subscribe([weak, action](const rx::Void&) {
                if (auto self = weak.lock()) ((*self).*action)();
            })
            .disposed(disposeBag);
    };
    on(captureButton, &ChatCameraController::captureButtonTapped);
    on(switchCameraButton, &ChatCameraController::switchCamera);
    on(libraryButton, &ChatCameraController::checkPhotoLibraryPermission);
    // Cancel is wired separately because its action belongs to the view model, not to this class.
    ui::reactive::tap(cancelButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->viewModel->dismiss();
        })
        .disposed(disposeBag);
}

void ChatCameraController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The preview is a bare layer outside the constraints, so its frame has to be copied by hand
    // at each layout pass. It is null until the camera has been set up.
    if (videoPreviewLayer) videoPreviewLayer->frame = view()->bounds();
}

void ChatCameraController::setupConstraints() {
    auto root = view();
    // The shutter bottom centre, 50 above the view's bottom; the switch right and the library left of it; the close top left.
    layout::activate({
        layout::edgesTo(*captureButton, *root, {0, 0, 50, 0}, layout::edges::bottom | layout::edges::centerX),
        layout::sizeOf(*captureButton, 70, 70),
        layout::edgesTo(*cancelButton, *root, {0, 20, 0, 0}, layout::edges::leading),
        layout::safeEdgesTo(*cancelButton, *root, {20, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*switchCameraButton, *root, {0, 0, 0, 20}, layout::edges::trailing),
        layout::edgesTo(*switchCameraButton, *captureButton, {}, layout::edges::centerY),
        layout::edgesTo(*libraryButton, *root, {0, 20, 0, 0}, layout::edges::leading),
        layout::edgesTo(*libraryButton, *captureButton, {}, layout::edges::centerY),
    });
}

// Goes straight to the setup or the alert when the decision is already known, and asks the user
// only while it is undetermined.
void ChatCameraController::checkCameraPermission() {
    auto system = services::CaptureSystem::shared();
    switch (system->cameraAuthorizationStatus()) {
    case services::CaptureAuthorizationStatus::authorized: setupCamera(); break;
    case services::CaptureAuthorizationStatus::restricted:
    case services::CaptureAuthorizationStatus::denied: showCameraAccessDeniedAlert(); break;
    case services::CaptureAuthorizationStatus::notDetermined: {
        std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
        system->requestCameraAccess([weak](bool granted) {
            // The answer may arrive on another thread, while the setup and the alert both touch
            // views, so the work moves to the main queue. The controller is locked only there, as
            // it may close while the user decides.
            dispatch::Queue::main()->async([weak, granted] {
                auto self = weak.lock();
                if (!self) return;
                if (granted) self->setupCamera();
                else self->showCameraAccessDeniedAlert();
            });
        });
        break;
    }
    case services::CaptureAuthorizationStatus::limited: break;
    }
}

// Both choices are handled: cancelling closes the whole camera screen, since it has no picture to
// show, and the other action opens the app's settings.
void ChatCameraController::showCameraAccessDeniedAlert() {
    auto alert = std::make_shared<ui::AlertController>(localizedString("chat_camera.camera_access_denied_alert.title"),
                                                       localizedString("chat_camera.camera_access_denied_alert.subtitle"),
                                                       ui::AlertController::Style::alert);
    std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
    alert->addAction(localizedString("chat_camera.camera_access_denied_alert.cancel_action.title"),
                     ui::AlertAction::Style::cancel, [weak](ui::AlertAction&) {
                         if (auto self = weak.lock()) self->viewModel->dismiss();
                     });
    alert->addAction(localizedString("chat_camera.camera_access_denied_alert.settings_action.title"),
                     ui::AlertAction::Style::defaultStyle, [weak](ui::AlertAction&) {
                         if (auto self = weak.lock()) self->openAppSettings();
                     });
    present(alert, true);
}

// Returns the first device on the given side, or nothing if the list holds none, so callers must
// test the result.
std::optional<services::CaptureDevice> ChatCameraController::cameraDevice(services::CaptureDevicePosition position) const {
    for (const auto& device : services::CaptureSystem::shared()->devices())
        if (device.position == position) return device;
    return std::nullopt;
}

// Builds a new session around the chosen side, in the order device, input, output, preview. A
// missing device or a failed input is logged and ends the setup early, before a photo output is
// made; on a first setup that leaves the output null and the shutter inactive.
void ChatCameraController::setupCamera() {
    captureSession = std::make_shared<services::CaptureSession>();
    captureSession->sessionPreset = services::CaptureSession::presetPhoto;
    auto camera = cameraDevice(currentCamera);
    if (!camera) {
        chatCameraLog("Unable to access camera!");
        return;
    }
    auto input = services::CaptureSystem::shared()->makeDeviceInput(*camera);
    if (input.isFailure()) {
        chatCameraLog("Error Unable to initialize camera:  " + input.error().localizedDescription());
        return;
    }
    stillImageOutput = std::make_shared<services::CapturePhotoOutput>();
    // Both checks come before either addition, so the session never ends up with an input but no
    // output. If one is refused, no preview is made and the session isn't started.
    if (captureSession->canAddInput(input.value()) && captureSession->canAddOutput(stillImageOutput)) {
        captureSession->addInput(input.value());
        captureSession->addOutput(stillImageOutput);
        setupLivePreview();
    }
}

// Needs the session built by setupCamera and does nothing without one. The layer is attached
// first, and the session is started in the background afterwards.
void ChatCameraController::setupLivePreview() {
    if (!captureSession) return;
    videoPreviewLayer = std::make_shared<services::CapturePreviewLayer>(captureSession);
    // Fits the whole picture inside the layer without cropping, so bars may remain at the edges.
    videoPreviewLayer->videoGravity = "AVLayerVideoGravityResizeAspect";
    videoPreviewLayer->isPortrait = true;
    view()->layer().addSublayer(videoPreviewLayer);
    std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
    // A strong copy keeps the session alive until its start has returned, even if the controller
    // is released meanwhile.
    auto session = captureSession;
    // Starting returns only once the camera runs: off the main thread.
    dispatch::Queue::global(dispatch::QoS::userInitiated)->async([weak, session] {
        session->startRunning();
        // Back to the main queue, since layers and view bounds belong to the interface; the frame
        // is set again from the bounds the view has by then.
        dispatch::Queue::main()->async([weak] {
            auto self = weak.lock();
            if (self && self->videoPreviewLayer) self->videoPreviewLayer->frame = self->view()->bounds();
        });
    });
}

// Swaps the session's input for the camera on the other side. Going from back to front, the back
// input is removed, the stored side becomes front, and that side's device supplies the new input.
// A session without inputs keeps its side.
void ChatCameraController::switchCamera() {
    if (!captureSession) return;
    // Groups the removal and the addition so that they take effect together at the commit. Each
    // path after this line must reach commitConfiguration, so don't return early in between.
    captureSession->beginConfiguration();
    auto inputs = captureSession->inputs();
    if (!inputs.empty()) {
        // The old input goes first, because a capture session doesn't accept the front and back
        // cameras side by side in the ordinary case.
        captureSession->removeInput(inputs.front());
        currentCamera = currentCamera == services::CaptureDevicePosition::back ? services::CaptureDevicePosition::front
                                                                               : services::CaptureDevicePosition::back;
        if (auto camera = cameraDevice(currentCamera)) {
            auto input = services::CaptureSystem::shared()->makeDeviceInput(*camera);
            if (input.isFailure()) chatCameraLog("Error switching cameras: " + input.error().localizedDescription());
            else captureSession->addInput(input.value());
        }
    }
    captureSession->commitConfiguration();
}

void ChatCameraController::captureButtonTapped() {
    // Without a running camera there is nothing to take.
    if (!stillImageOutput || !stillImageOutput->hasActiveVideoConnection()) return;
    std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
    stillImageOutput->capturePhoto([weak](const std::optional<fnd::Data>& data, const std::optional<fnd::Error>& error) {
        // The data and the error arrive as references, so they are copied into the block that runs
        // later on the main queue.
        dispatch::Queue::main()->async([weak, data, error] {
            if (auto self = weak.lock()) self->didFinishProcessingPhoto(data, error);
        });
    });
}

// Only bytes that also decode count as a photo. Missing or undecodable data is logged and the
// camera stays open for another try; the log says "nil" when no error came along, for instance
// when bytes arrived but couldn't be decoded.
void ChatCameraController::didFinishProcessingPhoto(const std::optional<fnd::Data>& fileData,
                                                    const std::optional<fnd::Error>& error) {
    if (fileData) {
        auto bitmap = ui::ImageCodec::decode(*fileData);
        if (bitmap.isSuccess()) {
            handOn(ui::Image::withBitmap(std::make_shared<ui::Bitmap>(std::move(bitmap).value())));
            return;
        }
    }
    chatCameraLog("Error capturing photo: " + (error ? error->localizedDescription() : std::string("nil")));
}

// The shared end of the shutter and library paths. The callback runs in the dismissal's
// completion, so whatever it presents doesn't collide with a screen that is still closing. If the
// controller is gone by then, or no callback is set, the image is dropped.
void ChatCameraController::handOn(const ui::ImagePtr& image) {
    std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
    dismiss(false, [weak, image] {
        auto self = weak.lock();
        if (!self) return;
        if (auto onCapture = self->viewModel->onCapture()) onCapture(image);
    });
}

void ChatCameraController::openAppSettings() {
    // If the settings address can't be parsed as a URL, nothing is opened.
    if (auto url = fnd::URL::fromString(ui::Application::openSettingsURLString)) ui::Application::shared().open(*url);
}

// Runs when the library button is tapped, so the user isn't asked about photos just for opening
// the camera. Access limited to some photos is enough to show the picker here.
void ChatCameraController::checkPhotoLibraryPermission() {
    auto system = services::CaptureSystem::shared();
    switch (system->photoLibraryAuthorizationStatus()) {
    case services::CaptureAuthorizationStatus::authorized:
    case services::CaptureAuthorizationStatus::limited: presentImagePicker(); break;
    case services::CaptureAuthorizationStatus::restricted:
    case services::CaptureAuthorizationStatus::denied: showPhotoLibraryAccessDeniedAlert(); break;
    case services::CaptureAuthorizationStatus::notDetermined: {
        std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
        system->requestPhotoLibraryAuthorization([weak](services::CaptureAuthorizationStatus status) {
            // As with the camera permission, the answer is taken to the main queue before anything
            // is presented.
            dispatch::Queue::main()->async([weak, status] {
                auto self = weak.lock();
                if (!self) return;
                if (status == services::CaptureAuthorizationStatus::authorized) self->presentImagePicker();
                else self->showPhotoLibraryAccessDeniedAlert();
            });
        });
        break;
    }
    }
}

// Shows the photo library with this controller as delegate, so the result comes back through
// imagePickerDidFinishPicking or imagePickerDidCancel.
void ChatCameraController::presentImagePicker() {
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->delegate = std::static_pointer_cast<ChatCameraController>(shared_from_this());
    // Without an editing step the original image is the one to use, and it is the only image key
    // the delegate method reads.
    picker->allowsEditing = false;
    picker->sourceType = ui::ImagePickerController::SourceType::photoLibrary;
    // Restricts the library to still images, leaving out videos.
    picker->mediaTypes = {"public.image"};
    picker->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    present(picker, true);
}

// Cancelling has no handler, unlike in the camera alert: the camera itself may still be usable, so
// the screen stays open.
void ChatCameraController::showPhotoLibraryAccessDeniedAlert() {
    auto alert = std::make_shared<ui::AlertController>(localizedString("chat_camera.photo_library_access_denied_alert.title"),
                                                       localizedString("chat_camera.photo_library_access_denied_alert.subtitle"),
                                                       ui::AlertController::Style::alert);
    std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
    alert->addAction(localizedString("chat_camera.photo_library_access_denied_alert.cancel_action.title"),
                     ui::AlertAction::Style::cancel);
    alert->addAction(localizedString("chat_camera.photo_library_access_denied_alert.settings_action.title"),
                     ui::AlertAction::Style::defaultStyle, [weak](ui::AlertAction&) {
                         if (auto self = weak.lock()) self->openAppSettings();
                     });
    present(alert, true);
}

// Looks up the original image and passes it on once the picker has closed. Without a usable image
// the picker just closes and the camera stays.
void ChatCameraController::imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) {
    auto original = info.find(ui::ImagePickerController::originalImageKey);
    // Null when the key is absent or holds a value of another type; the next test also rules out
    // an image pointer that is itself empty.
    const auto* image = original != info.end() ? std::get_if<ui::ImagePtr>(&original->second) : nullptr;
    if (image && *image) {
        chatCameraLog("imagePickerController delegate received an image");
        std::weak_ptr<ChatCameraController> weak = std::static_pointer_cast<ChatCameraController>(shared_from_this());
        // The info map is only lent for this call, so the image pointer is copied for the
        // completion that runs after it.
        auto picked = *image;
        // The two screens close one after the other: first the picker, with animation, then the
        // camera through handOn. Starting the second before the first has finished would make the
        // dismissals overlap.
        picker.dismiss(true, [weak, picked] {
            if (auto self = weak.lock()) self->handOn(picked);
        });
        return;
    }
    if (info.count(ui::ImagePickerController::mediaURLKey)) chatCameraLog("Decoded a file as video, it is not implemented yet");
    picker.dismiss(true);
}

// Closes only the picker, so the user is back at the camera and can still take a photo.
void ChatCameraController::imagePickerDidCancel(ui::ImagePickerController& picker) { picker.dismiss(true); }

} // namespace drovo
