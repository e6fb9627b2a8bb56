#pragma once
// The offer screen ("Crea una nuova busta" / "Modifica busta"): the round's
// deadline, the player's card, the envelope indicator, the amount entry
// ("Offerta", never 0), the release promise, the button and, for a change,
// the navigation bar's delete button. A success toast closes the screen when
// it goes.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidScreenHeader.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
class ScrollView;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsPlayBidView;
class MarketsPlayReleasePromiseView;
class MarketsPlaySealedBidOfferViewModel;
class MarketsPlayUnderView;
class PrimaryLargeWithShadowButton;
class TitleLarge;
class TitleMedium;

class CORE_EXPORT MarketsPlaySealedBidOfferController : public BaseXIBController, public MarketsPlayBidScreenHeaderOutlets {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidOfferController";
    explicit MarketsPlaySealedBidOfferController(std::shared_ptr<MarketsPlaySealedBidOfferViewModel> viewModel);
    ~MarketsPlaySealedBidOfferController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    std::optional<std::string> screenName() const override;
    // The navigation bar's delete button.
    void deleteOffer();
    static void registerLayout();

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> endDateContainer;
    std::weak_ptr<LabelLarge> endDateDescriptionLabel;
    std::weak_ptr<LabelLarge> endDateLabel;
    std::weak_ptr<ui::View> envelopeIndicatorContainer;
    std::weak_ptr<LabelMedium> envelopeIndicatorDescriptionLabel;
    std::weak_ptr<MarketsPlayBidView> bidView;
    std::weak_ptr<MarketsPlayReleasePromiseView> releasePromiseView;
    std::weak_ptr<PrimaryLargeWithShadowButton> button;
    std::weak_ptr<MarketsPlayUnderView> underView;
    const std::shared_ptr<MarketsPlaySealedBidOfferViewModel> viewModel;
};

} // namespace drovo
