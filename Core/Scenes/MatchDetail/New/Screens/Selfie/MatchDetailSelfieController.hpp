#pragma once
// The selfie camera of a match of a past Serie A day, the scene's third tab:
// the camera's live picture under an overlay with both teams and the result,
// and the switch, shutter and library buttons. Back selects the list tab.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"

namespace services {
class CapturePhotoOutput;
class CapturePreviewLayer;
class CaptureSession;
class CaptureSystem;
enum class CaptureDevicePosition;
struct CaptureDevice;
} // namespace services

namespace ui {
class Button;
class Label;
class VisualEffectView;
} // namespace ui

namespace drovo {

class MatchDetailSelfieViewModel;
struct MatchDetailSelfieHeaderViewModel;

class ShirtLogoImageView;

// The overlay: each team's shirt and logo over its name, and the result
// between them, in white over the camera's picture (a hidden side shows no
// name; a hidden away side no shirt either).
class CORE_EXPORT MatchDetailSelfieHeaderView : public ui::View {
public:
    explicit MatchDetailSelfieHeaderView(ui::Rect frame = {0, 0, 360, 160});
    void configure(const MatchDetailSelfieHeaderViewModel& model);

    std::shared_ptr<ui::Label> resultLabel, homeTeamNameLabel, awayTeamNameLabel;
    std::shared_ptr<ShirtLogoImageView> homeTeamImage, awayTeamImage;
};

class CORE_EXPORT MatchDetailSelfieController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSelfieController";
    // The buttons' images.
    static constexpr const char* takePictureIcon = "match_detail_selfie_take_picture";
    static constexpr const char* switchCameraIcon = "match_detail_selfie_switch_camera";
    static constexpr const char* pickPhotoIcon = "match_detail_selfie_pick_photo";
    static constexpr const char* backIcon = "match_detail_selfie_back";
    // Draws those images unless something already names them (done when the screen loads).
    static void registerIcons();
    explicit MatchDetailSelfieController(std::shared_ptr<MatchDetailSelfieViewModel> viewModel);
    ~MatchDetailSelfieController() override;

    std::optional<std::string> screenName() const override { return "selfie_match_camera"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

    void takePictureTapped();
    // The library's picker, when the device has a library; a picked image opens the share screen.
    void pickPhotoTapped();
    void switchCameraTapped();
    void goBack();

    const std::shared_ptr<MatchDetailSelfieViewModel> viewModel;
    std::shared_ptr<ui::View> previewView;
    std::shared_ptr<MatchDetailSelfieHeaderView> headerView;
    std::shared_ptr<ui::Button> switchCameraButton, takePictureButton, pickPhotoButton, backButton;

    const std::shared_ptr<services::CaptureSystem> captureSystem;
    const std::shared_ptr<services::CaptureSession> captureSession;
    const std::shared_ptr<services::CapturePhotoOutput> stillImageOutput;
    const std::shared_ptr<services::CapturePreviewLayer> videoPreviewLayer;
    const dispatch::QueuePtr sessionQueue;
    bool firstSetup = true;

private:
    std::weak_ptr<MatchDetailSelfieController> weakSelf();
    void startCamera();
    void configureSession();
    // The first discovered camera at the position; with no camera at all the
    // "camera_error" toast shows too.
    std::optional<services::CaptureDevice> camera(services::CaptureDevicePosition position) const;
    void finishSwitch(const services::CaptureDevice& removed, const std::optional<services::CaptureDevice>& next);
    void didFinishProcessingPhoto(const std::optional<fnd::Data>& data, const std::optional<fnd::Error>& error);
    void openShare(const ui::ImagePtr& photo);
    void setButtonsEnabled(bool enabled);
    void coverPreview();
    void removeBlur();

    class PickerLink;
    std::shared_ptr<PickerLink> pickerLink_;
    std::string shownMatchPK_;
    // The light blur over the preview while the camera is stopped or switching.
    std::shared_ptr<ui::VisualEffectView> blurView_;
};

} // namespace drovo
