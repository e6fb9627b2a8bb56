#pragma once
// The selfie taken (or picked) with the match overlay over it, under the
// league's name and "Selfie match"; the share item shares the two together
// as one picture.
#include <memory>

#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchSelfieShareViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {
class BarButtonItem;
class ImageView;
class View;
} // namespace ui

namespace drovo {

class CORE_EXPORT MatchSelfieShareController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchSelfieShareController";
    explicit MatchSelfieShareController(std::shared_ptr<MatchSelfieShareViewModel> viewModel);
    ~MatchSelfieShareController() override;

    std::optional<std::string> screenName() const override { return "selfie_match_preview"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The shared picture fills what the bar leaves: the photo cropped to it,
    // the overlay across its top in its own proportions.
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    // The share sheet stands beside the tapped item.
    void shareTapped(ui::BarButtonItem& sender);

    const std::shared_ptr<MatchSelfieShareViewModel> viewModel;
    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<ui::ImageView> photoView, headerImage;
};

} // namespace drovo
