/*
 * Runs a camera screen whose photo, taken or picked from the library, goes on to a share screen
 * together with a picture of the overlay. loadView builds the views, viewDidLoad connects the taps
 * and the match stream, and viewDidAppear starts the camera once access is granted. The first
 * start sets the session up and later ones just run it again. Blocking session work goes through
 * the serial sessionQueue and comes back to the main queue before touching views. Shutter and
 * library meet in openShare, and the three camera buttons stay disabled while a shot, a pick or a
 * switch is under way.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <variant>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchSelfieShareController.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/CaptureSystem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/VisualEffectView.hpp"

namespace drovo {

namespace {

using services::CaptureDevice;
using services::CaptureDevicePosition;

// The platform's "flip from the right" transition option (next to flip from the left).
constexpr unsigned transitionFlipFromRight = 2u << 20;

// The screen's own icons, white over the camera's picture: the shutter, the
// camera switch, the photo library and back.
void registerSelfieIcons() {
    const double scale = ui::Screen::main().scale();
    const ui::Color white = ui::Color::white();
    // A picture already known under the name wins over the drawn one. The drawing closures take
    // white by value because they are stored and may run after this function has returned.
    auto once = [&](const char* name, ui::Size size, std::function<void(ui::GraphicsContext&)> draw) {
        // Asked without a lookup, which would report the picture missing.
        if (!ui::ImageAssets::contains(name)) ui::ImageAssets::registerDrawn(name, size, scale, std::move(draw));
    };
    once(MatchDetailSelfieController::takePictureIcon, {70, 70}, [white](ui::GraphicsContext& c) {
        c.setStrokeColor(white);
        c.setLineWidth(4);
        c.beginPath();
        c.addEllipse({3, 3, 64, 64});
        c.strokePath();
        c.setFillColor(white);
        c.fillEllipse({10, 10, 50, 50});
    });
    // The lens circle and the body share the centre (22, 23). The bump on top spans 8 to 13
    // vertically and so overlaps the body's upper edge at 12, which joins the two shapes.
    once(MatchDetailSelfieController::switchCameraIcon, {44, 44}, [white](ui::GraphicsContext& c) {
        c.setStrokeColor(white);
        c.setLineWidth(2.5);
        c.beginPath();
        c.addRoundedRect({6, 12, 32, 22}, 4);
        c.strokePath();
        c.beginPath();
        c.addEllipse({16, 17, 12, 12});
        c.strokePath();
        c.setFillColor(white);
        c.beginPath();
        c.addRoundedRect({16, 8, 12, 5}, 2);
        c.fillPath();
    });
    // A frame with a filled mountain outline and a small sun. The mountains' base at 33 stays
    // above the frame's lower edge at 36.
    once(MatchDetailSelfieController::pickPhotoIcon, {44, 44}, [white](ui::GraphicsContext& c) {
        c.setStrokeColor(white);
        c.setLineWidth(2.5);
        c.beginPath();
        c.addRoundedRect({6, 8, 32, 28}, 4);
        c.strokePath();
        c.setFillColor(white);
        c.beginPath();
        c.moveTo({9, 33});
        c.lineTo({19, 20});
        c.lineTo({26, 28});
        c.lineTo({30, 24});
        c.lineTo({35, 33});
        c.closePath();
        c.fillPath();
        c.fillEllipse({28, 12, 6, 6});
    });
    // The path is left open, so the stroke gives a chevron with its tip on the left at (16, 22)
    // and not a triangle.
    once(MatchDetailSelfieController::backIcon, {44, 44}, [white](ui::GraphicsContext& c) {
        c.setStrokeColor(white);
        c.setLineWidth(3);
        c.beginPath();
        c.moveTo({26, 12});
        c.lineTo({16, 22});
        c.lineTo({26, 32});
        c.strokePath();
    });
}

// Hops to the main queue, so callers need not know which thread they are on. The text is copied
// into the block because the caller's string may be gone by the time it runs.
void errorToast(const std::string& text) {
    dispatch::Queue::main()->async([text] { ToastPresenter::shared()->show(text, ToastStyle::error); });
}

} // namespace

void MatchDetailSelfieController::registerIcons() { registerSelfieIcons(); }

// Places the away side and the result from the width given here, and the masks take over when the
// view is resized. At width 360 the home image and name are both centred on 106, the away pair on
// 274 and the result on 180. The home image starts at 56, just clear of the controller's back
// button, which ends at 52.
MatchDetailSelfieHeaderView::MatchDetailSelfieHeaderView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MatchDetailSelfieHeaderView";
    // A shade under the white texts keeps them readable over any picture.
    setBackgroundColor(ui::Color{0, 0, 0, 0.35});
    homeTeamImage = std::make_shared<ShirtLogoImageView>(ui::Rect{56, 10, 100, 50});
    homeTeamImage->accessibilityIdentifier = "MatchDetailSelfieHeaderView.homeImage";
    awayTeamImage = std::make_shared<ShirtLogoImageView>(ui::Rect{frame.width() - 136, 10, 100, 50});
    awayTeamImage->accessibilityIdentifier = "MatchDetailSelfieHeaderView.awayImage";
    homeTeamNameLabel = std::make_shared<ui::Label>(ui::Rect{36, 66, 140, 24});
    homeTeamNameLabel->accessibilityIdentifier = "MatchDetailSelfieHeaderView.home";
    awayTeamNameLabel = std::make_shared<ui::Label>(ui::Rect{frame.width() - 156, 66, 140, 24});
    awayTeamNameLabel->accessibilityIdentifier = "MatchDetailSelfieHeaderView.away";
    // The score over the points: two lines, above the names' row.
    resultLabel = std::make_shared<ui::Label>(ui::Rect{frame.width() / 2 - 60, 4, 120, 60});
    resultLabel->accessibilityIdentifier = "MatchDetailSelfieHeaderView.result";
    // The away side keeps to the trailing edge, the score to the middle.
    awayTeamImage->autoresizingMask = ui::flexibleLeftMargin;
    awayTeamNameLabel->autoresizingMask = ui::flexibleLeftMargin;
    // With both margins flexible the extra width is split. Going from 360 to 400 moves the result
    // from 120 to 140, while the away image moves by the full 40, from 224 to 264.
    resultLabel->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    // Zero means no line limit. The result can carry a line break, and a limit of one would cut
    // off its second line.
    resultLabel->numberOfLines = 0;
    resultLabel->font = latoFont(LatoFace::black, 20);
    for (const auto& label : {homeTeamNameLabel, awayTeamNameLabel}) {
        label->font = latoFont(LatoFace::bold, 14);
        // Long names shrink before they are cut, down to 0.7 of 14 points, which is 9.8.
        label->adjustsFontSizeToFitWidth = true;
        label->minimumScaleFactor = 0.7;
    }
    for (const auto& label : {homeTeamNameLabel, awayTeamNameLabel, resultLabel}) {
        label->textColor = ui::Color::white();
        label->textAlignment = ui::TextAlignment::center;
        addSubview(label);
    }
    addSubview(homeTeamImage);
    addSubview(awayTeamImage);
}

// Sets texts and hidden flags from the model on each call, so the view can be configured again for
// another match without a name staying hidden from the previous one.
void MatchDetailSelfieHeaderView::configure(const MatchDetailSelfieHeaderViewModel& model) {
    homeTeamNameLabel->setText(model.homeTeamName);
    homeTeamNameLabel->setHidden(model.isHomeTeamHidden);
    homeTeamImage->configure(model.homeTeamShirtLogoViewModel);
    awayTeamNameLabel->setText(model.awayTeamName);
    awayTeamNameLabel->setHidden(model.isAwayTeamHidden);
    awayTeamImage->configure(model.awayTeamShirtLogoViewModel);
    awayTeamImage->setHidden(model.isAwayTeamHidden);
    resultLabel->setText(model.result);
}

// The preview layer is built from captureSession. Members are initialised in the order the class
// declares them, so captureSession has to stay declared above videoPreviewLayer. The view model
// may be null, in which case the overlay is not filled in.
MatchDetailSelfieController::MatchDetailSelfieController(std::shared_ptr<MatchDetailSelfieViewModel> model)
    : BaseViewController(ClassName(typeName)),
      viewModel(std::move(model)),
      captureSystem(services::CaptureSystem::shared()),
      captureSession(std::make_shared<services::CaptureSession>()),
      stillImageOutput(std::make_shared<services::CapturePhotoOutput>()),
      videoPreviewLayer(std::make_shared<services::CapturePreviewLayer>(captureSession)),
      sessionQueue(dispatch::Queue::makeSerial("session queue", dispatch::QoS::userInteractive)) {
    captureSession->sessionPreset = services::CaptureSession::presetPhoto;
}

MatchDetailSelfieController::~MatchDetailSelfieController() = default;

void MatchDetailSelfieController::loadView() {
    // Drawn at 360 by 720: the preview fills the screen, the header keeps to its
    // top, the buttons to its bottom (the shutter in the middle).
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 360, 720});
    root->setBackgroundColor(ui::Color::black());
    // Added first, so the header and the buttons lie above the camera's picture.
    previewView = std::make_shared<ui::View>(root->bounds());
    previewView->autoresizingMask = ui::flexibleSize;
    previewView->accessibilityIdentifier = "MatchDetailSelfieController.preview";
    // Invisible until configureSession has the session running and fades it in. Before that the
    // root's black shows.
    previewView->setAlpha(0);
    root->addSubview(previewView);
    headerView = std::make_shared<MatchDetailSelfieHeaderView>(ui::Rect{0, 44, 360, 100});
    headerView->autoresizingMask = ui::flexibleWidth;
    root->addSubview(headerView);
    // Builds a button and adds it to the root, with an identifier such as
    // "MatchDetailSelfieController.takePicture". The order of the calls is also the stacking
    // order.
    auto button = [&](const char* name, ui::Rect frame) {
        auto b = std::make_shared<ui::Button>(frame);
        b->accessibilityIdentifier = std::string(typeName) + "." + name;
        root->addSubview(b);
        return b;
    };
    pickPhotoButton = button("pickPhoto", {30, 616, 44, 44});
    takePictureButton = button("takePicture", {145, 596, 70, 70});
    switchCameraButton = button("switchCamera", {286, 616, 44, 44});
    pickPhotoButton->autoresizingMask = ui::flexibleTopMargin;
    // The margins on both sides are 145 at width 360 (145 + 70 + 145), so flexible margins keep
    // the shutter in the middle on wider screens.
    takePictureButton->autoresizingMask = ui::flexibleTopMargin | ui::flexibleLeftMargin | ui::flexibleRightMargin;
    switchCameraButton->autoresizingMask = ui::flexibleTopMargin | ui::flexibleLeftMargin;
    // Lies inside the header's area, which spans 44 to 144 vertically, and is added after it so
    // that it stays on top and gets the touches.
    backButton = button("back", {8, 52, 44, 44});
    // Has to come before the Image::named calls below, which look the pictures up by the names
    // registered here.
    registerIcons();
    pickPhotoButton->setImage(ui::Image::named(pickPhotoIcon), ui::controlStateNormal);
    takePictureButton->setImage(ui::Image::named(takePictureIcon), ui::controlStateNormal);
    switchCameraButton->setImage(ui::Image::named(switchCameraIcon), ui::controlStateNormal);
    backButton->setImage(ui::Image::named(backIcon), ui::controlStateNormal);
    setView(std::move(root));
}

void MatchDetailSelfieController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Shows the header the view model was created with, so the overlay has content before the
    // stream delivers a match.
    if (viewModel) headerView->configure(viewModel->headerViewModel);
    // The subscriptions live in the controller's own disposeBag. Capturing it strongly would make
    // a cycle and keep the controller alive, so the closures below lock a weak pointer.
    std::weak_ptr<MatchDetailSelfieController> weak = std::static_pointer_cast<MatchDetailSelfieController>(shared_from_this());
    if (viewModel && viewModel->staticModels)
        viewModel->staticModels
            ->subscribe([weak](const std::shared_ptr<MatchDetailStaticModel>& model) {
                auto self = weak.lock();
                // The header is rebuilt when the match changes, not on each emission: the
                // identifiers A, A, B lead to two rebuilds. shownMatchPK_ starts empty, so the
                // first match with a non-empty identifier gets through.
                if (!self || !model || model->match.primaryIdentifier == self->shownMatchPK_) return;
                self->shownMatchPK_ = model->match.primaryIdentifier;
                // The new header is stored in the view model as well, because header() returns the
                // stored one when it has no use case.
                self->viewModel->headerViewModel = self->viewModel->header(*model);
                self->headerView->configure(self->viewModel->headerViewModel);
            })
            .disposed(disposeBag);
    ui::reactive::tap(takePictureButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->takePictureTapped();
        })
        .disposed(disposeBag);
    ui::reactive::tap(pickPhotoButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->pickPhotoTapped();
        })
        .disposed(disposeBag);
    ui::reactive::tap(switchCameraButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->switchCameraTapped();
        })
        .disposed(disposeBag);
    ui::reactive::tap(backButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->goBack();
        })
        .disposed(disposeBag);
}

std::weak_ptr<MatchDetailSelfieController> MatchDetailSelfieController::weakSelf() {
    return std::static_pointer_cast<MatchDetailSelfieController>(shared_from_this());
}

// Runs on the first showing and on each return. A successful shot or pick leaves the buttons
// disabled when it opens the share screen, and this is where they come back to life.
void MatchDetailSelfieController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setButtonsEnabled(true);
    // Coming back: the stopped session's last picture stays blurred until it runs again.
    if (!firstSetup) coverPreview();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    if (auto tabs = tabBarController()) tabs->tabBar()->setHidden(true);
}

void MatchDetailSelfieController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    using services::CaptureAuthorizationStatus;
    switch (captureSystem->cameraAuthorizationStatus()) {
    case CaptureAuthorizationStatus::notDetermined: {
        auto weak = weakSelf();
        // A refusal in the system's prompt ends here without a toast. The warning belongs to the
        // branch below, for a status that is already denied or restricted when the screen appears.
        captureSystem->requestCameraAccess([weak](bool granted) {
            if (!granted) return;
            if (auto self = weak.lock()) self->startCamera();
        });
        break;
    }
    case CaptureAuthorizationStatus::restricted:
    case CaptureAuthorizationStatus::denied:
        errorToast(localizedString("match_detail.selfie.camera_authorization.warning"));
        break;
    case CaptureAuthorizationStatus::authorized:
    // Limited access is treated like full access.
    case CaptureAuthorizationStatus::limited: startCamera(); break;
    }
}

void MatchDetailSelfieController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // stopRunning blocks until the session has stopped, so it runs off the main queue. The block
    // holds the session and not the controller, so the camera is stopped even if the controller is
    // released meanwhile.
    auto session = captureSession;
    sessionQueue->async([session] { session->stopRunning(); });
}

void MatchDetailSelfieController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    // A layer does not follow a view's autoresizing mask, so its frame is copied from the preview
    // at each layout pass. Without this the picture would keep its old size after a resize.
    if (previewView) videoPreviewLayer->frame = previewView->bounds();
}

// The first call goes to configureSession, and later calls restart the session that was set up
// then. A session already running is left alone.
void MatchDetailSelfieController::startCamera() {
    auto weak = weakSelf();
    if (!firstSetup) {
        if (captureSession->isRunning()) return;
        auto session = captureSession;
        sessionQueue->async([weak, session] {
            session->startRunning();
            // Queued after startRunning has returned, so the blur goes away over a live picture
            // and not over the frozen one.
            dispatch::Queue::main()->async([weak] {
                if (auto self = weak.lock()) self->removeBlur();
            });
        });
        return;
    }
    configureSession();
}

// Connects the front camera and the photo output to the session, starts it and fades the preview
// in. A missing camera or a failed input shows a toast and ends the set-up.
void MatchDetailSelfieController::configureSession() {
    // From here on startCamera takes its restart path and viewWillAppear covers the preview with
    // the blur.
    firstSetup = false;
    auto front = camera(CaptureDevicePosition::front);
    if (!front) {
        errorToast(localizedString("camera_error"));
        return;
    }
    auto input = captureSystem->makeDeviceInput(*front);
    if (input.isFailure()) {
        errorToast(input.error().localizedDescription());
        return;
    }
    // Both checks come before either addition, so the session is not left with an input but no
    // photo output.
    if (!captureSession->canAddInput(input.value()) || !captureSession->canAddOutput(stillImageOutput)) return;
    captureSession->addInput(input.value());
    captureSession->addOutput(stillImageOutput);
    // Aspect fill keeps the picture's proportions and crops what does not fit, so the preview has
    // no bars at its edges.
    videoPreviewLayer->videoGravity = "AVLayerVideoGravityResizeAspectFill";
    videoPreviewLayer->isPortrait = true;
    auto weak = weakSelf();
    auto session = captureSession;
    sessionQueue->async([weak, session] {
        session->startRunning();
        dispatch::Queue::main()->async([weak] {
            auto self = weak.lock();
            if (!self || !self->previewView) return;
            // The layer is attached once the session runs, while the preview is still at alpha 0,
            // so the fade begins with the camera's picture in place.
            self->previewView->layer().addSublayer(self->videoPreviewLayer);
            std::weak_ptr<ui::View> preview = self->previewView;
            ui::View::animate(0.4, [preview] {
                if (auto view = preview.lock()) view->setAlpha(1);
            });
        });
    });
}

std::optional<CaptureDevice> MatchDetailSelfieController::camera(CaptureDevicePosition position) const {
    // Asks for cameras at any position, so an empty list means the device offers none at all and
    // not merely none on the wanted side. The loop then takes the first match in the order given:
    // for back, front, front and a wanted front, that is the second entry.
    const auto devices =
        captureSystem->discoverDevices({services::CaptureDeviceType::telephotoCamera, services::CaptureDeviceType::dualCamera,
                                        services::CaptureDeviceType::wideAngleCamera},
                                       CaptureDevicePosition::unspecified);
    if (devices.empty()) errorToast(localizedString("camera_error"));
    for (const auto& device : devices)
        if (device.position == position) return device;
    return std::nullopt;
}

void MatchDetailSelfieController::takePictureTapped() {
    // There is nothing to capture until the session is up, for example while a restart is still
    // queued. Returning before the buttons are disabled leaves them usable.
    if (!captureSession->isRunning()) return;
    setButtonsEnabled(false);
    auto weak = weakSelf();
    stillImageOutput->capturePhoto([weak](const std::optional<fnd::Data>& data, const std::optional<fnd::Error>& error) {
        // Data and error are copied into the block because the references may not outlive the
        // callback. The hop to the main queue is needed since the handler changes buttons and
        // opens a screen.
        dispatch::Queue::main()->async([weak, data, error] {
            if (auto self = weak.lock()) self->didFinishProcessingPhoto(data, error);
        });
    });
}

void MatchDetailSelfieController::didFinishProcessingPhoto(const std::optional<fnd::Data>& data,
                                                           const std::optional<fnd::Error>& error) {
    // A shot that gives no picture leaves the camera ready for another.
    if (error) {
        setButtonsEnabled(true);
        errorToast(errorToastText(*error));
        return;
    }
    ui::ImagePtr image;
    if (data)
        if (auto decoded = ui::ImageCodec::image(*data); decoded.isSuccess()) image = decoded.value();
    // Reached for absent data as well as for data that does not decode. Neither shows a toast; the
    // buttons just come back.
    if (!image) {
        setButtonsEnabled(true);
        return;
    }
    // The buttons stay disabled on success, so a second shot cannot start while the share screen
    // is opening.
    openShare(image);
}

void MatchDetailSelfieController::openShare(const ui::ImagePtr& photo) {
    // The overlay is rendered to an image now, so the share screen gets the header as it was at
    // this moment, whatever match the stream brings later.
    auto header = snapshotImage(*headerView);
    auto model = std::make_shared<MatchSelfieShareViewModel>(rx::Observable<ui::ImagePtr>::just(photo),
                                                             rx::Observable<ui::ImagePtr>::just(header));
    auto weak = weakSelf();
    // The push waits for the next turn of the main queue, which lets the picker's callback, with
    // its dismiss call, finish first. Without a navigation controller nothing opens.
    dispatch::Queue::main()->async([weak, model] {
        auto self = weak.lock();
        if (!self) return;
        if (auto navigation = self->navigationController())
            navigation->pushViewController(std::make_shared<MatchSelfieShareController>(model), true);
    });
}

// Stands between the picker and the controller. The controller owns the link through pickerLink_
// and the link points back weakly, so the two do not keep each other alive.
class MatchDetailSelfieController::PickerLink final : public ui::ImagePickerControllerDelegate {
public:
    explicit PickerLink(std::weak_ptr<MatchDetailSelfieController> owner) : owner_(std::move(owner)) {}
    void imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) override {
        auto self = owner_.lock();
        auto found = info.find(ui::ImagePickerController::originalImageKey);
        if (!self || found == info.end()) return;
        // The info's values are variants: get_if gives null when the entry holds another type, and
        // the image pointer inside can itself be null.
        const auto* image = std::get_if<ui::ImagePtr>(&found->second);
        if (!image || !*image) return;
        picker.dismiss(true);
        self->openShare(*image);
    }
    void imagePickerDidCancel(ui::ImagePickerController& picker) override {
        // Undoes the disabling in pickPhotoTapped directly, without counting on viewWillAppear.
        // The picker is dismissed even if the controller is gone.
        if (auto self = owner_.lock()) self->setButtonsEnabled(true);
        picker.dismiss(true);
    }

private:
    std::weak_ptr<MatchDetailSelfieController> owner_;
};

void MatchDetailSelfieController::pickPhotoTapped() {
    using Source = ui::ImagePickerController::SourceType;
    // Checked before the buttons are disabled, since without a library no picker would follow to
    // enable them again.
    if (!ui::ImagePickerController::isSourceTypeAvailable(Source::photoLibrary)) return;
    setButtonsEnabled(false);
    // Made on first use and reused for later picks. Holding it in a member keeps the delegate
    // alive for as long as the controller lives.
    if (!pickerLink_) pickerLink_ = std::make_shared<PickerLink>(weakSelf());
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->sourceType = Source::photoLibrary;
    picker->allowsEditing = false;
    picker->delegate = pickerLink_;
    present(picker, true);
}

// Swaps the camera in three stages: the session queue stops the session and takes the old input
// out, the main queue flips the preview and looks for the other camera, and finishSwitch adds the
// new input and starts again. The configuration opened by beginConfiguration stays open until
// finishSwitch commits it.
void MatchDetailSelfieController::switchCameraTapped() {
    if (!captureSession->isRunning()) return;
    coverPreview();
    setButtonsEnabled(false);
    auto weak = weakSelf();
    auto session = captureSession;
    sessionQueue->async([weak, session] {
        session->stopRunning();
        session->beginConfiguration();
        const auto inputs = session->inputs();
        if (inputs.empty()) return;
        const CaptureDevice removed = inputs.front();
        session->removeInput(removed);
        // The removed camera is copied along, both to tell which way to flip and to serve as the
        // fallback in finishSwitch.
        dispatch::Queue::main()->async([weak, removed] {
            auto self = weak.lock();
            if (!self) return;
            const bool wasFront = removed.position == CaptureDevicePosition::front;
            // Shared between two closures: the animation block writes the camera it found and the
            // completion block reads it, both after this block's locals may be gone.
            auto next = std::make_shared<std::optional<CaptureDevice>>();
            ui::View::transition(
                self->previewView, 0.5, wasFront ? ui::transitionFlipFromLeft : transitionFlipFromRight,
                [weak, next, wasFront] {
                    if (auto self = weak.lock())
                        *next = self->camera(wasFront ? CaptureDevicePosition::back : CaptureDevicePosition::front);
                },
                [weak, removed, next](bool) {
                    if (auto self = weak.lock()) self->finishSwitch(removed, *next);
                });
        });
    });
}

void MatchDetailSelfieController::finishSwitch(const CaptureDevice& removed, const std::optional<CaptureDevice>& next) {
    // No camera on the other side: say so and take the previous camera again.
    if (!next) errorToast(localizedString("camera_error"));
    // Leaving the front camera on a device without a back one gives an empty next, so the input is
    // made from the front camera again.
    auto input = captureSystem->makeDeviceInput(next ? *next : removed);
    if (input.isSuccess() && captureSession->canAddInput(input.value())) captureSession->addInput(input.value());
    // Closes the configuration begun in switchCameraTapped. It has to come before startRunning,
    // which must not be called between begin and commit.
    captureSession->commitConfiguration();
    captureSession->startRunning();
    // Runs whether or not an input was added, so the blur and the disabled buttons do not outlast
    // the switch.
    removeBlur();
    setButtonsEnabled(true);
}

// The back button is left out on purpose of staying usable during a shot or a switch. Buttons not
// yet created are skipped.
void MatchDetailSelfieController::setButtonsEnabled(bool enabled) {
    for (const auto& button : {switchCameraButton, takePictureButton, pickPhotoButton})
        if (button) button->setEnabled(enabled);
}

void MatchDetailSelfieController::coverPreview() {
    // blurView_ doubles as the flag for a covered preview, so a second call does not stack another
    // blur.
    if (!previewView || blurView_) return;
    blurView_ = std::make_shared<ui::VisualEffectView>(ui::BlurEffect{ui::BlurEffect::Style::light}, previewView->bounds());
    blurView_->accessibilityIdentifier = std::string(typeName) + ".blur";
    previewView->addSubview(blurView_);
}

void MatchDetailSelfieController::removeBlur() {
    if (!previewView || !blurView_) return;
    // Cleared before the fade, so coverPreview can add a new blur while the old one is still
    // disappearing. The views to remove are collected first, and a blur added later is not among
    // them.
    blurView_.reset();
    std::vector<std::shared_ptr<ui::View>> blurs;
    for (const auto& view : previewView->subviews())
        if (std::dynamic_pointer_cast<ui::VisualEffectView>(view)) blurs.push_back(view);
    ui::View::transition(
        previewView, 0.3, ui::animationNone,
        [blurs] {
            for (const auto& blur : blurs) blur->setAlpha(0);
        },
        [blurs](bool) {
            dispatch::Queue::main()->async([blurs] {
                for (const auto& blur : blurs) blur->removeFromSuperview();
            });
        });
}

void MatchDetailSelfieController::goBack() {
    // Leaves by selecting another tab and pops nothing. Without a tab bar controller the tap has
    // no effect.
    if (auto tabs = tabBarController()) tabs->setSelectedIndex(1);
}

} // namespace drovo
