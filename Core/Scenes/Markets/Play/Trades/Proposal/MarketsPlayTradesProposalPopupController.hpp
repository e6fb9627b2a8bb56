#pragma once
// The popup shown once a trade proposal was sent.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPlayersView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPlayersViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

// Made from the sent side, the received side and the sponsor, in that order.
class CORE_EXPORT MarketsPlayTradesProposalPopupViewModel {
public:
    const MarketsPlayTradesProposalPlayersViewModel sentPlayersViewModel;
    const MarketsPlayTradesProposalPlayersViewModel receivedPlayersViewModel;
    const std::optional<SectionSponsorItem> sponsorItem;
};

// The popup shown once a proposal was sent: "Proposta di scambio inviata!",
// what the user's team gives and what it asks, and a sponsor picture whose
// tap opens the sponsor's link. The sponsor's view and tap tags are logged
// (blanks to "_", 39 characters at most). A close button dismisses it.
class CORE_EXPORT MarketsPlayTradesProposalPopupController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalPopupController";
    explicit MarketsPlayTradesProposalPopupController(std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> viewModel);
    ~MarketsPlayTradesProposalPopupController() override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::trades, MarketsScreen::openSuccess>();
    }
    void loadView() override;
    void viewDidLoad() override;
    // Opens the sponsor's link and logs its tap tag; nothing without a link.
    void tapOnSponsor();

    std::shared_ptr<pictoran::DownloadableImageView> sponsorImageView;
    std::shared_ptr<TitleMedium> titleLabel;
    std::shared_ptr<MarketsPlayTradesProposalPlayersView> sentPlayersView;
    std::shared_ptr<MarketsPlayTradesProposalPlayersView> receivedPlayersView;
    std::shared_ptr<ui::Button> closeButton;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    const std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> viewModel;
};

} // namespace drovo
