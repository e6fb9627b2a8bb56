#pragma once
// The selfie camera of a match of a past Serie A day, the scene's third tab:
// the camera's live picture under an overlay with both teams and the result,
// and the switch, shutter and library buttons. Back selects the list tab.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class MatchDetailSelfieViewModel;
struct MatchDetailSelfieHeaderViewModel;

// The overlay: the two names and the result (a hidden side shows no name).
class CORE_EXPORT MatchDetailSelfieHeaderView : public ui::View {
public:
    explicit MatchDetailSelfieHeaderView(ui::Rect frame = {0, 0, 390, 160});
    void configure(const MatchDetailSelfieHeaderViewModel& model);

    std::shared_ptr<ui::Label> resultLabel, homeTeamNameLabel, awayTeamNameLabel;
};

class CORE_EXPORT MatchDetailSelfieController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSelfieController";
    explicit MatchDetailSelfieController(std::shared_ptr<MatchDetailSelfieViewModel> viewModel);
    ~MatchDetailSelfieController() override;

    std::optional<std::string> screenName() const override { return "selfie_match_camera"; }
    void loadView() override;
    void viewDidLoad() override;

    void goBack();

    const std::shared_ptr<MatchDetailSelfieViewModel> viewModel;
    std::shared_ptr<ui::View> previewView;
    std::shared_ptr<MatchDetailSelfieHeaderView> headerView;
    std::shared_ptr<ui::Button> switchCameraButton, takePictureButton, pickPhotoButton, backButton;

private:
    std::string shownMatchPK_;
};

} // namespace drovo
