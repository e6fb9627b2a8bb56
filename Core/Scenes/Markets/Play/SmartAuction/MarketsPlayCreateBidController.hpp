#pragma once
// The create-bid screen ("Crea asta"): the player's header, the round's end,
// the bid entry and automatic-bid blocks, the under badge, the confirm and
// close buttons; the navigation bar hidden, the scroll view clear of the keyboard.
#include <memory>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidScreenHeader.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class Label;
class ScrollView;
} // namespace ui

namespace drovo {

class LabelLarge;
class MarketsPlayAutoBidView;
class MarketsPlayBidView;
class MarketsPlayReleasePromiseView;
class MarketsPlayCreateBidViewModel;
class MarketsPlayUnderView;
class PrimaryLargeWithShadowButton;
class TitleLarge;
class TitleMedium;

class CORE_EXPORT MarketsPlayCreateBidController : public BaseXIBController, public MarketsPlayBidScreenHeaderOutlets {
public:
    static constexpr const char* typeName = "MarketsPlayCreateBidController";
    explicit MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> viewModel);
    ~MarketsPlayCreateBidController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    std::optional<std::string> screenName() const override { return "mkt_auc_open"; }
    static void registerLayout();

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<LabelLarge> endDateDescriptionLabel;
    std::weak_ptr<LabelLarge> endDateLabel;
    std::weak_ptr<MarketsPlayBidView> bidView;
    std::weak_ptr<MarketsPlayReleasePromiseView> releasePromiseView;
    std::weak_ptr<MarketsPlayAutoBidView> autoBidView;
    std::weak_ptr<PrimaryLargeWithShadowButton> button;
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<MarketsPlayUnderView> underView;
    const std::shared_ptr<MarketsPlayCreateBidViewModel> viewModel;
};

} // namespace drovo
