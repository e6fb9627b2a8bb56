#pragma once
// The popup shown once a new envelope has been accepted: "Busta creata con
// successo!", the player (photo, role badges, under-age badge, name, club),
// the amount, and the sealed-bid sponsor picture, which opens the sponsor's
// link when tapped. The model is fixed at construction.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Sponsors/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class MarketsPlayUnderView;
class SectionSponsorGetSponsorItemUseCase;
struct MarketsPlayGenericFreeAgent;

class CORE_EXPORT MarketsPlaySealedBidOfferPopupViewModel {
public:
    // The sponsor is the next of the sealed-bid slot "extra"; `teamAbbreviation` holds the club's full name.
    MarketsPlaySealedBidOfferPopupViewModel(const MarketsPlayGenericFreeAgent& player, std::int64_t bid, bool isVelandra,
                                            std::optional<std::int64_t> underAgeLimit,
                                            const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase);

    const std::string playerName;
    const std::string teamAbbreviation;
    const MarketsPlayPlayerViewModel playerViewModel;
    const std::string bid;
    const std::optional<MarketsPlayUnderViewModel> underViewModel;
    const std::optional<SectionSponsorItem> sponsorItem;
};

class CORE_EXPORT MarketsPlaySealedBidOfferPopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidOfferPopupController";
    explicit MarketsPlaySealedBidOfferPopupController(std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel);
    ~MarketsPlaySealedBidOfferPopupController() override;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override { return "mkt_bid_open_success"; }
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
    const std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel;
};

} // namespace drovo
