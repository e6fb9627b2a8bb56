// The chat camera as a person uses it, presented through the chat
// coordinator on the capture stand-in: permissions and their alerts, the
// shutter with and without a camera, the camera switch and the photo
// library, each photo reaching `onCapture` once the camera is gone.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/Camera/ChatCameraController.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Platform/Services/CaptureSystem.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/PNGFile.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using services::CaptureAuthorizationStatus;
using services::CaptureDevicePosition;

// Drives the chat camera through its coordinator against a capture system whose permissions,
// devices, photos and failures are set by each test. That setup has to come before open(), because
// the screen checks access as it appears. Taps are followed by settle(), and the results are read
// from what is presented and from the images collected by the callback. The callback also notes
// what was presented when it ran, which shows whether the camera had closed by then.
class ChatCameraTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        // Installed before the coordinator is made, so the screens it opens find this capture
        // system.
        services::CaptureSystem::setShared(capture);
        coordinator = ChatCoordinator::make(navigation);
    }
    void TearDown() override {
        // The fixture's own references go first, so they do not keep the screen alive through the
        // base teardown. The shared capture system is taken away last, when the screens are done
        // with it.
        coordinator.reset();
        camera.reset();
        ChatScreenTest::TearDown();
        services::CaptureSystem::setShared(nullptr);
    }
    // Can be called again in the same test once the earlier camera is closed; `camera` then points
    // to the new screen, while `captured` keeps its contents until a test clears it.
    void open() {
        coordinator->trigger(ChatRoute::camera([this](const ui::ImagePtr& image) {
            captured.push_back(image);
            // Null here means that the dismissal was complete before the image was handed over.
            presentedAtCapture = navigation->presentedViewController();
        }));
        settle();
        camera = std::dynamic_pointer_cast<ChatCameraController>(navigation->presentedViewController());
        ASSERT_TRUE(camera);
    }
    // Looks at the camera's presented controller on each call. The result is null when nothing is
    // presented and also when it is something else, such as the image picker.
    std::shared_ptr<ui::AlertController> alert() const {
        return std::dynamic_pointer_cast<ui::AlertController>(camera->presentedViewController());
    }
    static ui::Bitmap photoBitmap() {
        ui::Bitmap bitmap(3, 2);
        // Red rises by column (0, 0.5, 1) and green by row (0, 1), so all six pixels differ and a
        // flipped or shifted picture cannot pass for the right one. Pixel (1, 1) is red 0.5, green
        // 1, blue 0.5.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) bitmap.setPixel(x, y, ui::RGBA{x / 2.0, y * 1.0, 0.5, 1});
        return bitmap;
    }

    std::shared_ptr<services::CaptureSystem> capture = std::make_shared<services::CaptureSystem>();
    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChatCameraController> camera;
    std::vector<ui::ImagePtr> captured;
    std::shared_ptr<ui::ViewController> presentedAtCapture;
};

TEST_F(ChatCameraTest, DeniedAccessShowsTheSettingsAlert) {
    capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::denied);
    open();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle, "chat_camera.camera_access_denied_alert.title");
    ASSERT_TRUE(alert()->tapAction("chat_camera.camera_access_denied_alert.settings_action.title"));
    settle();
    ASSERT_FALSE(ui::Application::shared().openedURLs().empty());
    EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), ui::Application::openSettingsURLString);
    EXPECT_EQ(navigation->presentedViewController(), camera) << "the camera stays behind the settings";

    // Appearing again repeats the access check. The status is still denied, so the alert comes
    // back and its other action can be tried.
    camera->viewDidAppear(false);
    settle();
    ASSERT_TRUE(alert());
    ASSERT_TRUE(alert()->tapAction("chat_camera.camera_access_denied_alert.cancel_action.title"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "cancel closes the camera";
    EXPECT_TRUE(captured.empty());
}

TEST_F(ChatCameraTest, TheFirstRequestStartsTheCameraOrShowsTheAlert) {
    open();
    EXPECT_EQ(capture->cameraAccessRequests(), 1u);
    ASSERT_TRUE(camera->captureSession);
    EXPECT_TRUE(camera->captureSession->isRunning()) << "granted: the back camera runs";
    ASSERT_EQ(camera->captureSession->inputs().size(), 1u);
    EXPECT_EQ(camera->captureSession->inputs()[0].position, CaptureDevicePosition::back);
    ASSERT_TRUE(camera->videoPreviewLayer);
    EXPECT_EQ(camera->videoPreviewLayer->videoGravity, "AVLayerVideoGravityResizeAspect");
    EXPECT_EQ(camera->videoPreviewLayer->frame, camera->view()->bounds());

    ASSERT_TRUE(camera->switchCameraButton->tap());
    // Still one input after the switch: the front camera replaces the back one and is not added
    // beside it.
    ASSERT_EQ(camera->captureSession->inputs().size(), 1u);
    EXPECT_EQ(camera->captureSession->inputs()[0].position, CaptureDevicePosition::front);
    ASSERT_TRUE(camera->switchCameraButton->tap());
    EXPECT_EQ(camera->captureSession->inputs()[0].position, CaptureDevicePosition::back);
    EXPECT_EQ(camera->captureSession->openConfigurations(), 0) << "every switch commits";
    // The first camera has to go before open() can present another one.
    navigation->dismiss(false);
    settle();

    // The assignment inside the call replaces the fixture's capture system and the shared one
    // together. A new one is needed because the old one has already been granted access and would
    // not ask again.
    services::CaptureSystem::setShared(capture = std::make_shared<services::CaptureSystem>());
    capture->setCameraAccessAnswer(false);
    open();
    ASSERT_TRUE(alert()) << "refused: the alert";
    // A refusal leaves the screen without a session, not with a stopped one.
    EXPECT_FALSE(camera->captureSession);
}

TEST_F(ChatCameraTest, WithoutACameraTheScreenStaysBlackAndTheShutterDoesNothing) {
    capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::authorized);
    // Access is granted and photo data is ready, so the empty device list is the one reason why
    // the shutter takes nothing.
    capture->setDevices({});
    capture->setPhotoData(ui::ImageCodec::encodePNG(photoBitmap()).value());
    open();
    EXPECT_FALSE(camera->videoPreviewLayer);
    EXPECT_EQ(camera->view()->backgroundColor(), ui::Color::black());
    ASSERT_TRUE(camera->captureButton->tap());
    settle();
    EXPECT_EQ(capture->captures(), 0u) << "no running camera: nothing is taken";
    EXPECT_TRUE(captured.empty());
    EXPECT_EQ(navigation->presentedViewController(), camera);
}

TEST_F(ChatCameraTest, APhotoClosesTheCameraThenReachesOnCaptureUnchanged) {
    capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::authorized);
    // The same bytes are decoded again for the comparison below, so the check is about the screen
    // leaving the photo alone and not about how exact the PNG coding is.
    const auto bytes = ui::ImageCodec::encodePNG(photoBitmap()).value();
    capture->setPhotoData(bytes);
    open();
    ASSERT_TRUE(camera->captureButton->tap());
    settle();
    ASSERT_EQ(captured.size(), 1u);
    ASSERT_TRUE(captured[0] && captured[0]->bitmap());
    EXPECT_EQ(*captured[0]->bitmap(), ui::ImageCodec::decode(bytes).value()) << "the photo as the camera made it";
    EXPECT_FALSE(presentedAtCapture) << "the camera is gone first";

    // Emptied so that the check after the failed capture speaks only of that capture.
    captured.clear();
    capture->setPhotoData(std::nullopt);
    capture->setCaptureFailure(fnd::Error("camera busy", 3));
    // The first photo closed the camera, so the failure needs a newly opened one.
    open();
    ASSERT_TRUE(camera->captureButton->tap());
    settle();
    EXPECT_TRUE(captured.empty()) << "a failed capture is not handed on";
    EXPECT_EQ(navigation->presentedViewController(), camera);
    capture->setCaptureFailure(std::nullopt);
}

TEST_F(ChatCameraTest, ThePreviewShowsWhatTheCameraSeesAndAFingerOnTheShutterTakesIt) {
    capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::authorized);
    TempDir folder;
    const auto file = folder.path() / "visto.png";
    ASSERT_TRUE(ui::writePNGFile(photoBitmap(), file).isSuccess());
    // A file that cannot be read is reported as a failure. The good file is set after it, so that
    // one is in use when the camera opens.
    EXPECT_TRUE(capture->setPictureFile(folder.path() / "missing.png").isFailure());
    ASSERT_TRUE(capture->setPictureFile(file).isSuccess());
    open();
    settle();
    window->layoutIfNeeded();
    // The photo is 3 x 2, fitted across the screen, in its middle: the middle
    // of its second row a sixth of the screen's width under the screen's middle.
    const auto size = window->bounds().size;
    // At scale 1 a pixel of the rendering is a point of the window, so the coordinates need no
    // conversion.
    const auto shown = ui::renderWindow(*window, size, 1);
    // On a screen 390 wide each photo pixel is a square of 130. The second row then reaches from
    // the middle of the screen to 130 below it, with its centre at 65, which is 390 / 6, and x =
    // 195 lies in the middle column.
    const auto middle = shown.pixel(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2 + size.width / 6));
    const auto expected = photoBitmap().pixel(1, 1);
    // Neighbouring columns differ by 0.5 in red and the rows by 1 in green, so a tolerance of 0.05
    // absorbs rounding but no wrong pixel.
    EXPECT_NEAR(middle.red, expected.red, 0.05);
    EXPECT_NEAR(middle.green, expected.green, 0.05);
    EXPECT_NEAR(middle.blue, expected.blue, 0.05);

    auto shutter = camera->captureButton;
    // Touches are given in window coordinates, so the centre of the button is converted from its
    // own. A press and lift on the window has to find the button there, unlike tap(), which is
    // called on the button itself.
    const auto at = shutter->convertToWindow({shutter->bounds().midX(), shutter->bounds().midY()});
    ASSERT_TRUE(window->bounds().contains(at)) << "the shutter is on the screen";
    ui::TouchInput finger(window);
    finger.press(at);
    finger.lift(at);
    settle();
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(*captured[0]->bitmap(), photoBitmap()) << "the picture as the camera saw it";

    // Without a picture file: the drawn test card, 4 : 3.
    ASSERT_TRUE(capture->setPictureFile(std::nullopt).isSuccess());
    EXPECT_EQ(capture->currentFrame()->size(), (ui::Size{1280, 960}));
}

TEST_F(ChatCameraTest, TheLibraryPickReachesOnCaptureTheSameWay) {
    capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::authorized);
    // Limited access is already the known status here, so nothing is asked and the picker opens.
    // Compare the refused library test, where the same value is the answer to a first request.
    capture->setPhotoLibraryAuthorizationStatus(CaptureAuthorizationStatus::limited);
    open();
    ASSERT_TRUE(camera->libraryButton->tap());
    settle();
    auto picker = std::dynamic_pointer_cast<ui::ImagePickerController>(camera->presentedViewController());
    ASSERT_TRUE(picker) << "limited access opens the picker at once";
    EXPECT_EQ(picker->mediaTypes, (std::vector<std::string>{"public.image"}));
    EXPECT_FALSE(picker->allowsEditing);
    picker->cancel();
    settle();
    EXPECT_EQ(navigation->presentedViewController(), camera) << "cancelling the picker returns to the camera";

    ASSERT_TRUE(camera->libraryButton->tap());
    settle();
    // The second tap presents a picker anew, so the pointer from before the cancel must not be
    // used again.
    picker = std::dynamic_pointer_cast<ui::ImagePickerController>(camera->presentedViewController());
    ASSERT_TRUE(picker);
    auto photo = ui::Image::withBitmap(std::make_shared<ui::Bitmap>(photoBitmap()));
    picker->pick(photo);
    settle();
    ASSERT_EQ(captured.size(), 1u) << "once";
    // Compares the pointers: the very image picked arrives, not a copy or a newly coded one.
    EXPECT_EQ(captured[0], photo) << "the picked image unchanged";
    EXPECT_FALSE(presentedAtCapture);
}

TEST_F(ChatCameraTest, ARefusedLibraryShowsItsAlertAndTheCameraStays) {
    capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::authorized);
    // Sets the answer to a request and not the present status, so the tap on the library button
    // has to ask. Limited access given as that first answer leads to the alert and not to the
    // picker.
    capture->setPhotoLibraryAnswer(CaptureAuthorizationStatus::limited);
    open();
    ASSERT_TRUE(camera->libraryButton->tap());
    settle();
    EXPECT_EQ(capture->photoLibraryRequests(), 1u);
    ASSERT_TRUE(alert()) << "a first answer short of full access";
    EXPECT_EQ(alert()->alertTitle, "chat_camera.photo_library_access_denied_alert.title");
    ASSERT_TRUE(alert()->tapAction("chat_camera.photo_library_access_denied_alert.cancel_action.title"));
    settle();
    EXPECT_EQ(navigation->presentedViewController(), camera);
    // Cancelling the alert left the camera open; the camera's own button is what closes it.
    ASSERT_TRUE(camera->cancelButton->tap());
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_TRUE(captured.empty()) << "the close button hands nothing on";
}

} // namespace
} // namespace drovo::test
