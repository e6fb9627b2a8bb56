#pragma once
// The popup a bid market shows once a bid has been accepted (an auction
// opened, an envelope made): its title, the player (photo, role badges,
// under-age badge, name, club), the amount, and the market's sponsor picture
// ("extra" slot), which opens the sponsor's link when tapped. The model is
// fixed at construction; the kinds name the screen and give the texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayBidPopupViewModel {
public:
    // `club` is what the club line shows; the sponsor is the next of the section's "extra" slot.
    MarketsPlayBidPopupViewModel(const MarketsPlayGenericFreeAgent& freeAgent, std::string club, std::int64_t bid,
                                 bool isVelandra, std::optional<std::int64_t> underAgeLimit,
                                 const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase,
                                 SectionSponsor::Section section);
    virtual ~MarketsPlayBidPopupViewModel();

    const std::string playerName;
    const std::string teamAbbreviation;
    const MarketsPlayPlayerViewModel playerViewModel;
    const std::string bid;
    const std::optional<MarketsPlayUnderViewModel> underViewModel;
    const std::optional<SectionSponsorItem> sponsorItem;
};

class CORE_EXPORT MarketsPlayBidPopupController : public BaseViewController, public MarketsPlayRoleBadgeOutlets {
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
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<ui::Label> creditsLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    // Closes the popup (the layout's own control: the controller wires no other way out).
    std::shared_ptr<ui::Button> closeButton;

private:
    const char* const typeName_;
    const std::string title_;
    const std::shared_ptr<const MarketsPlayBidPopupViewModel> model_;
};

class CORE_EXPORT MarketsPlaySmartAuctionCreatePopupViewModel : public MarketsPlayBidPopupViewModel {
public:
    MarketsPlaySmartAuctionCreatePopupViewModel(const MarketsPlayGenericFreeAgent& freeAgent,
                                                std::optional<std::int64_t> underAgeLimit, std::int64_t bid, bool isVelandra,
                                                const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase);
};

// The popup shown once an auction has been opened: "Asta creata con
// successo!", the player with his club's abbreviation, the opening bid, and
// the smart-auction sponsor picture (the bid markets' popup).
class CORE_EXPORT MarketsPlaySmartAuctionCreatePopupController : public MarketsPlayBidPopupController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionCreatePopupController";
    explicit MarketsPlaySmartAuctionCreatePopupController(std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> viewModel);
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::smartAuction, MarketsScreen::openSuccess>();
    }

    const std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> viewModel;
};

} // namespace drovo
