// The selfie camera as a person meets it in a scene of a past Serie A day:
// the access prompt, the refusal's warning, the camera switch (and a phone
// without the other camera), the shot or the library's photo that opens the
// share screen with the league's name, and back to the list.
#include <gtest/gtest.h>

#include "../MatchDetailTabScreenTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailDIContainer.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchSelfieShareController.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Services/CaptureSystem.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/ViewTransitions.hpp"
#include "Platform/UI/VisualEffectView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using services::CaptureAuthorizationStatus;
using services::CaptureDevice;
using services::CaptureDevicePosition;

// Drives the selfie tab by taps on the window and by a capture system of its own, then reads the
// outcome from the controllers' members. What the camera should offer or answer is set on capture
// before the tab opens.
class MatchDetailSelfieScreenTest : public MatchDetailTabScreenTest {
protected:
    void SetUp() override {
        MatchDetailTabScreenTest::SetUp();
        // This test's capture system takes the shared place before any controller exists, so the
        // camera code that runs later meets it. TearDown takes it out again.
        services::CaptureSystem::setShared(capture);
        // The scene's match belongs to Serie A day 20, so a current day of 21 puts it in the past.
        TimerManager::shared().setCurrentDay(21);
    }
    void TearDown() override {
        // The toast is reached through static calls and not through the fixture, so one left up
        // could carry over into the next test. The tap and the wait see it off.
        ToastView::handleTapGesture();
        settle(4);
        // A sheet or picker still open is closed first, then the stack goes back to the root, so
        // navigation lets go of the tab bar before the members are released.
        if (navigation) {
            if (navigation->presentedViewController()) navigation->dismiss(false);
            navigation->setViewControllers({root}, false);
        }
        // Released from the inside out: the selfie controller, the tab bar holding it, then the
        // container that made the tab bar. The settle() after it runs pending work while the
        // capture system is still in place.
        selfie.reset();
        tabBar.reset();
        container.reset();
        settle();
        services::CaptureSystem::setShared(nullptr);
        // Availability is a static setting, so the test that switches the library off would
        // otherwise change the tests after it.
        ui::ImagePickerController::setSourceTypeAvailable(ui::ImagePickerController::SourceType::photoLibrary, true);
        MatchDetailTabScreenTest::TearDown();
    }
    // The scene pushed, then the selfie tab chosen.
    void openSelfie() {
        // The root lies below the tab bar in the stack and is what TearDown returns to.
        root = std::make_shared<BaseViewController>(ClassName("MatchDetailSelfieScreenTestRoot"));
        show(root);
        tabBar = container->makeMatchDetailTabBarController("m1", std::nullopt, false, strongRouter());
        ASSERT_EQ(tabBar->viewControllers().size(), 3u);
        // The field is tab 0, the list tab 1 and the selfie tab 2, the index selected below.
        selfie = std::dynamic_pointer_cast<MatchDetailSelfieController>(tabBar->viewControllers()[2]);
        ASSERT_TRUE(selfie);
        navigation->pushViewController(tabBar, false);
        // Settling before the choice makes the selfie screen appear through a change of tab, as it
        // does for a person, and not as part of the push.
        settle();
        tabBar->setSelectedIndex(2);
        settle();
    }
    UIDriver driver() const { return UIDriver(window); }
    // Reads the first label of the current toast. No toast and a toast without a label both give
    // an empty text, which the tests take as nothing shown.
    static std::string toastOnScreen() {
        auto box = ToastView::currentToast();
        if (!box) return {};
        auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        return labels.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    }
    // Gives a position only when the session has exactly one input. A comparison with front or
    // back thus also proves that the other camera's input is gone: with both attached the result
    // is nullopt.
    std::optional<CaptureDevicePosition> inputPosition() const {
        auto inputs = selfie->captureSession->inputs();
        if (inputs.size() != 1) return std::nullopt;
        return inputs.front().position;
    }
    // True only with all three enabled, so a false says that at least one is disabled, not that
    // all are.
    bool buttonsEnabled() const {
        return selfie->switchCameraButton->isEnabled() && selfie->takePictureButton->isEnabled() &&
               selfie->pickPhotoButton->isEnabled();
    }
    // Grants access beforehand and returns once the camera runs. A test that needs other devices
    // or a photo sets them before this call, since the session picks its camera on the way.
    void openRunning() {
        capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::authorized);
        openSelfie();
        ASSERT_TRUE(pumpUntil([&] { return selfie->captureSession->isRunning(); }));
        settle();
    }
    // The flip runs on the screen's clock: let it pass until the camera is back.
    bool switched() {
        // Each poll moves the screen's clock by 0.1, without which the flip would stand still. The
        // tap itself disables the buttons, so the wait can't end before the switch has begun.
        return pumpUntil([&] {
            settle(0.1);
            return buttonsEnabled() && selfie->captureSession->isRunning();
        });
    }
    // The light blur over the preview, when one covers it.
    std::shared_ptr<ui::VisualEffectView> cover() const {
        // A blur counts only when it sits directly on the preview, fills its bounds and has the
        // light style, so expecting the cover also checks its place and look. To prove that no
        // blur is left, tests look up its name instead, since a misplaced one gives null here too.
        auto blur = std::dynamic_pointer_cast<ui::VisualEffectView>(driver().find("MatchDetailSelfieController.blur"));
        if (!blur || blur->superview() != selfie->previewView || blur->frame() != selfie->previewView->bounds() ||
            blur->effect != ui::BlurEffect{ui::BlurEffect::Style::light})
            return nullptr;
        return blur;
    }
    // Which way each flip of the preview turned, oldest first.
    std::vector<unsigned> flips() const {
        // Keeps only transitions whose options carry a kind. Those with kind 0 turn nothing and
        // would otherwise upset the comparison with the expected list.
        std::vector<unsigned> out;
        for (unsigned options : ui::transitionsRun(*selfie->previewView))
            if (ui::transitionKind(options)) out.push_back(ui::transitionKind(options));
        return out;
    }
    // A real JPEG of 8 by 6 pixels, a size so small that a width of 8 on the share screen shows
    // the picture came from here.
    static fnd::Data jpeg() {
        ui::Bitmap bitmap(8, 6);
        return ui::ImageCodec::encodeJPEG(bitmap).value();
    }

    // New for each test, so the count of access requests and the list of devices never carry over.
    std::shared_ptr<services::CaptureSystem> capture = std::make_shared<services::CaptureSystem>();
    std::shared_ptr<MatchDetailDIContainer> container = std::make_shared<MatchDetailDIContainer>();
    std::shared_ptr<BaseViewController> root;
    std::shared_ptr<MatchDetailTabBarController> tabBar;
    // Null until openSelfie() finds it among the tabs; the helpers above that read the session or
    // the buttons need it set.
    std::shared_ptr<MatchDetailSelfieController> selfie;
};

TEST_F(MatchDetailSelfieScreenTest, AFirstVisitAsksForTheCameraAndAGrantStartsTheFrontOne) {
    // Opening the tab is what brings up the prompt, so its answer has to be ready before.
    capture->setCameraAccessAnswer(true);
    openSelfie();
    ASSERT_TRUE(pumpUntil([&] { return selfie->captureSession->isRunning(); }));
    settle();
    // One prompt is enough: the grant leads straight to a running session, with the front camera
    // as its single input.
    EXPECT_EQ(capture->cameraAccessRequests(), 1u);
    EXPECT_EQ(inputPosition(), CaptureDevicePosition::front);
    EXPECT_DOUBLE_EQ(selfie->previewView->alpha(), 1);
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_TRUE(toastOnScreen().empty());
}

TEST_F(MatchDetailSelfieScreenTest, RefusedOrDeniedAccessShowsTheWarningAndNoCamera) {
    capture->setCameraAccessAnswer(false);
    openSelfie();
    // The status turning to denied is the sign that the prompt was answered. Only after that, and
    // a settle, does the missing toast mean anything, as a late warning would have had time to
    // show.
    ASSERT_TRUE(pumpUntil([&] { return capture->cameraAuthorizationStatus() == CaptureAuthorizationStatus::denied; }));
    settle();
    EXPECT_TRUE(toastOnScreen().empty()) << "a refusal at the prompt is its own answer";
    EXPECT_FALSE(selfie->captureSession->isRunning());

    // Leaving and coming back: now denied, the warning shows.
    tabBar->setSelectedIndex(1);
    settle();
    tabBar->setSelectedIndex(2);
    ASSERT_TRUE(pumpUntil([&] { return !toastOnScreen().empty(); }));
    EXPECT_EQ(toastOnScreen(), localizedString("match_detail.selfie.camera_authorization.warning"));
    EXPECT_FALSE(selfie->captureSession->isRunning());
    EXPECT_TRUE(selfie->captureSession->inputs().empty());
    // Still the one request of the first visit: a status of denied leads to the warning without a
    // second prompt.
    EXPECT_EQ(capture->cameraAccessRequests(), 1u);
}

TEST_F(MatchDetailSelfieScreenTest, WithoutAFrontCameraTheCameraErrorShows) {
    // Only a back camera is there, while the screen starts on the front one, so granted access
    // alone doesn't start the session.
    capture->setDevices({CaptureDevice{"camera.back", CaptureDevicePosition::back}});
    capture->setCameraAuthorizationStatus(CaptureAuthorizationStatus::authorized);
    openSelfie();
    ASSERT_TRUE(pumpUntil([&] { return !toastOnScreen().empty(); }));
    EXPECT_EQ(toastOnScreen(), localizedString("camera_error"));
    EXPECT_FALSE(selfie->captureSession->isRunning());
}

TEST_F(MatchDetailSelfieScreenTest, TwoSwitchesEndOnTheFrontCamera) {
    openRunning();
    ASSERT_EQ(inputPosition(), CaptureDevicePosition::front);
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.switchCamera"));
    // Checked straight after the tap with nothing pumped between, so the buttons have to be
    // disabled and the cover laid within the tap itself.
    EXPECT_FALSE(buttonsEnabled()) << "disabled while switching";
    EXPECT_TRUE(cover()) << "the preview blurred while the camera changes";
    ASSERT_TRUE(switched());
    EXPECT_EQ(inputPosition(), CaptureDevicePosition::back);
    // No configuration of the session may stay open after a swap; the test of a failed switch
    // checks the same for its path.
    EXPECT_EQ(selfie->captureSession->openConfigurations(), 0);
    EXPECT_EQ(flips(), (std::vector<unsigned>{ui::transitionFlipFromLeft})) << "leaving the front camera";
    // Gives the first cover time to go, so the one checked after the next tap must belong to the
    // second switch.
    settle();
    ASSERT_FALSE(driver().find("MatchDetailSelfieController.blur"));
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.switchCamera"));
    EXPECT_TRUE(cover());
    ASSERT_TRUE(switched());
    EXPECT_EQ(inputPosition(), CaptureDevicePosition::front);
    // The list keeps the first flip, so this checks both turns and their order. The second is
    // written as its raw option bits, 2 << 20, which is 2097152.
    EXPECT_EQ(flips(), (std::vector<unsigned>{ui::transitionFlipFromLeft, 2u << 20})) << "back from the right";
    settle();
    EXPECT_FALSE(driver().find("MatchDetailSelfieController.blur")) << "the cover goes once the camera runs";
    EXPECT_TRUE(toastOnScreen().empty());
}

TEST_F(MatchDetailSelfieScreenTest, ASwitchFindingNoOtherCameraSaysSoAndKeepsTheOldOne) {
    // With the front camera alone, a switch has no back one to move to.
    capture->setDevices({CaptureDevice{"camera.front", CaptureDevicePosition::front}});
    openRunning();
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.switchCamera"));
    // A failed switch has to end like a good one, with the buttons enabled and the session
    // running, before the input is looked at.
    ASSERT_TRUE(switched());
    EXPECT_EQ(inputPosition(), CaptureDevicePosition::front) << "the old camera again";
    EXPECT_EQ(selfie->captureSession->openConfigurations(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !toastOnScreen().empty(); }));
    EXPECT_EQ(toastOnScreen(), localizedString("camera_error"));
}

TEST_F(MatchDetailSelfieScreenTest, AShotOpensTheShareScreenUnderTheLeaguesName) {
    auto realm = RealmManager::shared().realm();
    // The next step writes through the pointer this returns, so a current league has to exist.
    ASSERT_TRUE(RLM_Lega::current(realm));
    // Changed inside a write, as stored objects demand, and before the screen opens, so the share
    // screen can find the new name.
    RealmManager::updateFields(*realm, [&] { RLM_Lega::current(realm)->nome = "Lega del Borgo"; });
    capture->setPhotoData(jpeg());
    openRunning();
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.takePicture"));
    // The finished shot opens the share screen, not the tap, so the push is waited for.
    ASSERT_TRUE(pumpUntil(
        [&] { return std::dynamic_pointer_cast<MatchSelfieShareController>(navigation->topViewController()) != nullptr; }));
    settle();
    auto share = std::dynamic_pointer_cast<MatchSelfieShareController>(navigation->topViewController());
    EXPECT_EQ(share->screenName(), "selfie_match_preview");
    ASSERT_TRUE(share->photoView->image);
    // 8 is the width of the bitmap made by jpeg(), so the photo shown is the one the camera
    // delivered.
    EXPECT_EQ(share->photoView->image->size().width, 8);
    EXPECT_TRUE(share->headerImage->image) << "the overlay's picture";

    EXPECT_FALSE(navigation->isNavigationBarHidden()) << "the camera hid the bar; the title and share item need it";
    const auto& left = share->navigationItem().leftBarButtonItems;
    ASSERT_EQ(left.size(), 2u) << "the back arrow, then the title";
    ASSERT_TRUE(left[1]->customView);
    std::vector<std::string> texts;
    // Collects the title view's labels in the order they are found, so the comparison fixes both
    // the texts and their order, the league's name first.
    for (const auto& view :
         UIDriver(left[1]->customView).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; }))
        texts.push_back(std::dynamic_pointer_cast<ui::Label>(view)->text().value_or(""));
    EXPECT_EQ(texts, (std::vector<std::string>{"Lega del Borgo", "Selfie match"}));

    ASSERT_EQ(share->navigationItem().rightBarButtonItems.size(), 1u);
    auto item = share->navigationItem().rightBarButtonItems.front();
    // Runs the action with the item itself as its sender, as a tap would, which lets the popover
    // be anchored to it.
    item->action(*item);
    settle();
    // Follows the chain of presented screens to the topmost one, since the share sheet may be
    // presented by a screen that is itself presented.
    auto shown = navigation->presentedViewController();
    while (shown && shown->presentedViewController()) shown = shown->presentedViewController();
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(shown);
    ASSERT_TRUE(sheet);
    // The popover refers to its item weakly, so lock() gives null for an item already gone and the
    // comparison would fail.
    EXPECT_EQ(sheet->popoverPresentationController().barButtonItem.lock(), item) << "its popover points at the tapped item";
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    auto picture = std::get<ui::ImagePtr>(sheet->activityItems()[0]);
    ASSERT_TRUE(picture);
    // The photo itself is only 8 wide, so a picture as wide as the container shows that the whole
    // view was drawn and not the bare photo passed on.
    EXPECT_DOUBLE_EQ(picture->size().width, share->containerView->bounds().width()) << "the photo with its overlay, as shown";
    EXPECT_DOUBLE_EQ(picture->size().height, share->containerView->bounds().height());
}

TEST_F(MatchDetailSelfieScreenTest, AFailedShotShowsItsErrorAndTheButtonsComeBack) {
    capture->setCaptureFailure(fnd::Error("Scatto non riuscito", 3));
    openRunning();
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.takePicture"));
    ASSERT_TRUE(pumpUntil([&] { return !toastOnScreen().empty(); }));
    EXPECT_EQ(toastOnScreen(), "Scatto non riuscito");
    // The tab bar still on top means that no share screen was pushed for the failed shot.
    EXPECT_EQ(navigation->topViewController(), tabBar);
    EXPECT_TRUE(buttonsEnabled()) << "another try needs no trip away";
}

// Over the dark camera picture a person sees the teams, the result and every
// button, the way out among them: white texts, and white drawn under each
// button in the window's picture.
TEST_F(MatchDetailSelfieScreenTest, TheTeamsTheResultAndEveryButtonShowOverThePicture) {
    openRunning();
    const auto header = selfie->headerView;
    for (const auto& label : {header->homeTeamNameLabel, header->awayTeamNameLabel, header->resultLabel})
        EXPECT_EQ(label->textColor, ui::Color::white());
    EXPECT_EQ(header->homeTeamImage->superview().get(), header.get()) << "each team's shirt and logo";
    EXPECT_EQ(header->awayTeamImage->superview().get(), header.get());

    const auto picture = ui::renderWindow(*window);
    // Turns points into pixels: a picture 780 wide of a window 390 wide gives 2, so a button at x
    // 20 is searched from pixel 40.
    const double factor = picture.width / window->bounds().width();
    auto showsWhite = [&](const ui::View& view) {
        // Buttons can lie inside other views, so their corner is converted to the window, the
        // space the picture was drawn in.
        const auto origin = view.convertToWindow({0, 0});
        for (int y = static_cast<int>(origin.y * factor); y < static_cast<int>((origin.y + view.bounds().height()) * factor); ++y)
            for (int x = static_cast<int>(origin.x * factor); x < static_cast<int>((origin.x + view.bounds().width()) * factor);
                 ++x) {
                // Pixels outside the picture are skipped, so a button partly off the screen is
                // judged by the part that shows, and one wholly off it finds no white.
                if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
                const auto* p = picture.at(x, y);
                // One near-white pixel is enough. Each of the three channels has to be above 200,
                // so (201, 201, 201) counts and (255, 255, 200) does not.
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) return true;
            }
        return false;
    };
    struct Case {
        const char* name;
        std::shared_ptr<ui::Button> button;
    } cases[] = {{"back", selfie->backButton},
                 {"take picture", selfie->takePictureButton},
                 {"switch camera", selfie->switchCameraButton},
                 {"pick photo", selfie->pickPhotoButton}};
    for (const auto& c : cases) {
        // The buttons share the same checks, so this puts the button's name into a failure's
        // message.
        SCOPED_TRACE(c.name);
        // White pixels could also belong to something drawn over the button, so its own visibility
        // is required as well.
        ASSERT_TRUE(c.button->isEffectivelyVisible());
        EXPECT_TRUE(showsWhite(*c.button));
    }
    // Left to the end, since the tap leaves the selfie tab that the checks above look at.
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.back"));
    settle();
    EXPECT_EQ(tabBar->selectedIndex(), 1u) << "the way out leads to the list";
}

TEST_F(MatchDetailSelfieScreenTest, BackSelectsTheListAndLeavingStopsTheCamera) {
    openRunning();
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.back"));
    settle();
    EXPECT_EQ(tabBar->selectedIndex(), 1u);
    // The session stops some time after the change of tab, so the stop is waited for and not
    // expected at once.
    EXPECT_TRUE(pumpUntil([&] { return !selfie->captureSession->isRunning(); }));

    // Coming back only restarts the session, under the cover until it runs.
    tabBar->setSelectedIndex(2);
    // Looked at before anything is pumped, so the cover has to be there from the change of tab on,
    // while the session is still starting.
    EXPECT_TRUE(cover());
    ASSERT_TRUE(pumpUntil([&] { return selfie->captureSession->isRunning(); }));
    settle();
    EXPECT_FALSE(driver().find("MatchDetailSelfieController.blur"));
    // A return must not attach the camera a second time, so the count of inputs stays at one.
    EXPECT_EQ(selfie->captureSession->inputs().size(), 1u);
}

TEST_F(MatchDetailSelfieScreenTest, AfterAChangeOfMatchTheOverlayShowsTheNewMatch) {
    // Team 1 is the home side of m1, while 3 and 4 are the sides of m2. No name is shared, so a
    // header left on the old match can't pass.
    storeTeam(1, "Alpha");
    storeTeam(3, "Gamma");
    storeTeam(4, "Delta");
    openRunning();
    EXPECT_EQ(selfie->headerView->homeTeamNameLabel->text(), "Alpha");
    auto field = std::dynamic_pointer_cast<MatchDetailFieldController>(tabBar->viewControllers()[0]);
    ASSERT_TRUE(field);
    // What a match picked in the selection sheet sends.
    field->viewModel->sharedViewModel()->actionsRelay().accept(MatchDetailSharedActions::changeMatch({"m2", std::nullopt}));
    // The change travels from the shared view model to the overlay in its own time, so the name is
    // polled while the clock moves on. On a timeout the message prints the name last shown.
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.1);
        return selfie->headerView->homeTeamNameLabel->text() == "Gamma";
    })) << selfie->headerView->homeTeamNameLabel->text().value_or("");
    EXPECT_EQ(selfie->headerView->awayTeamNameLabel->text(), "Delta");
    EXPECT_EQ(tabBar->viewControllers().size(), 3u) << "the same Serie A day: the tabs stand";
}

TEST_F(MatchDetailSelfieScreenTest, APhotoFromTheLibraryOpensTheShareScreenAndACancelGivesTheButtonsBack) {
    openRunning();
    // Looks the picker up anew at each use, as the second tap presents another one. It gives null
    // when nothing, or something other than a picker, is presented.
    auto picker = [&] { return std::dynamic_pointer_cast<ui::ImagePickerController>(navigation->presentedViewController()); };
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.pickPhoto"));
    settle();
    ASSERT_TRUE(picker()) << "the library's picker over the scene";
    EXPECT_EQ(picker()->sourceType, ui::ImagePickerController::SourceType::photoLibrary);
    EXPECT_FALSE(picker()->allowsEditing);
    EXPECT_FALSE(buttonsEnabled()) << "while the picker is open";

    // Closing without a choice has to undo what the tap did, or the disabled buttons would leave
    // the screen stuck.
    picker()->cancel();
    settle();
    EXPECT_FALSE(picker());
    EXPECT_TRUE(buttonsEnabled());

    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.pickPhoto"));
    settle();
    ASSERT_TRUE(picker());
    // The answer names a media type but carries no image. The picker has to stay open after it,
    // because the next step picks a photo in that same picker.
    picker()->finishPicking({{ui::ImagePickerController::mediaTypeKey, std::string("public.movie")}});
    settle();
    EXPECT_TRUE(picker()) << "an item without an image changes nothing";
    EXPECT_EQ(navigation->topViewController(), tabBar);

    picker()->pick(ui::ImageCodec::image(jpeg()).value());
    ASSERT_TRUE(pumpUntil(
        [&] { return std::dynamic_pointer_cast<MatchSelfieShareController>(navigation->topViewController()) != nullptr; }));
    settle();
    EXPECT_FALSE(picker());
    auto share = std::dynamic_pointer_cast<MatchSelfieShareController>(navigation->topViewController());
    ASSERT_TRUE(share->photoView->image);
    EXPECT_EQ(share->photoView->image->size().width, 8) << "the picked photo";

    // As a person sees it: the shared picture fills what the bar leaves down to the
    // screen's foot (no band of background under it), the
    // photo cropped to it in its own proportions, the overlay across its top
    // in its own; and the bar's share item shares that picture.
    const auto bounds = share->view()->bounds();
    // A local frame that hides the fixture's member of the same name until the end of the test.
    const auto container = share->containerView->frame();
    // The picture starts where the safe area begins, so the bar covers none of it, and its lower
    // edge is checked against the view's full height.
    EXPECT_DOUBLE_EQ(container.minY(), share->view()->safeAreaInsets().top);
    EXPECT_DOUBLE_EQ(container.width(), bounds.width());
    EXPECT_DOUBLE_EQ(container.maxY(), bounds.height());
    EXPECT_EQ(share->photoView->frame(), share->containerView->bounds());
    EXPECT_EQ(share->photoView->contentMode, ui::ContentMode::scaleAspectFill);
    EXPECT_TRUE(share->photoView->clipsToBounds());
    ASSERT_TRUE(share->headerImage->image);
    const auto overlay = share->headerImage->image->size();
    const auto header = share->headerImage->frame();
    EXPECT_DOUBLE_EQ(header.width(), bounds.width());
    // Compares proportions, not sizes: an overlay of 400 by 100 shown 200 wide has to be 50 high,
    // 0.25 in both. The tolerance takes up the rounding of the divisions.
    EXPECT_NEAR(header.height() / header.width(), overlay.height / overlay.width, 1e-9) << "the overlay not stretched";
    ASSERT_TRUE(driver().tap("MatchSelfieShareController.share"));
    settle();
    auto shown = navigation->presentedViewController();
    while (shown && shown->presentedViewController()) shown = shown->presentedViewController();
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(shown);
    ASSERT_TRUE(sheet) << "the share sheet";
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    auto picture = std::get<ui::ImagePtr>(sheet->activityItems()[0]);
    ASSERT_TRUE(picture);
    // As high as the container and not the photo's 6, so what is shared is the composed picture.
    EXPECT_DOUBLE_EQ(picture->size().height, container.height());
}

TEST_F(MatchDetailSelfieScreenTest, WithoutAPhotoLibraryTheLibraryButtonOpensNothing) {
    // Set before the screen opens, and turned back on in TearDown.
    ui::ImagePickerController::setSourceTypeAvailable(ui::ImagePickerController::SourceType::photoLibrary, false);
    openRunning();
    ASSERT_TRUE(driver().tap("MatchDetailSelfieController.pickPhoto"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // The buttons are disabled while a picker is open. With none presented there is no cancel to
    // bring them back, so they have to be enabled here without one.
    EXPECT_TRUE(buttonsEnabled());
}

} // namespace
} // namespace drovo::test
