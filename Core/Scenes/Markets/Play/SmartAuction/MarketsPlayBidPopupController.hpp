#pragma once
// The popup a bid market shows once a bid has been accepted (an auction
// opened, an envelope made): its title, the player (photo, role badges,
// under-age badge, name, club), the amount, and the market's sponsor picture
// ("extra" slot), which opens the sponsor's link when tapped. The model is
// fixed at construction; the kinds name the screen and give the texts.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopupViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace pictoran {
class DownloadableImageView;
} // namespace pictoran

namespace ui {
class Button;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class MarketsPlayUnderView;

class CORE_EXPORT MarketsPlayBidPopupController : public BaseViewController {
public:
    // `typeName` names the screen and prefixes its outlets' identifiers.
    MarketsPlayBidPopupController(const char* typeName, std::string title,
                                  std::shared_ptr<const MarketsPlayBidPopupViewModel> model);
    ~MarketsPlayBidPopupController() override;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    // Opens the sponsor's link, when it has one, and logs its tap tag.
    void tapOnSponsor();

    std::shared_ptr<pictoran::DownloadableImageView> sponsorImageView;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::View> firstRoleContainer;
    std::shared_ptr<ui::Label> firstRoleLabel;
    std::shared_ptr<ui::View> secondRoleContainer;
    std::shared_ptr<ui::Label> secondRoleLabel;
    std::shared_ptr<ui::View> thirdRoleContainer;
    std::shared_ptr<ui::Label> thirdRoleLabel;
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<ui::Label> creditsLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    // Closes the popup (the layout's own control: the controller wires no other way out).
    std::shared_ptr<ui::Button> closeButton;

private:
    template <class V>
    std::shared_ptr<V> outlet(ui::View& parent, const std::string& name, ui::Rect frame) const;

    const char* const typeName_;
    const std::string title_;
    const std::shared_ptr<const MarketsPlayBidPopupViewModel> model_;
};

} // namespace drovo
