#pragma once
// The popup shown once a proposal was sent: "Proposta di scambio inviata!",
// what the user's team gives and what it asks, and a sponsor picture whose
// tap opens the sponsor's link. The sponsor's view and tap tags are logged
// (blanks to "_", 39 characters at most). A close button dismisses it.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopupViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace pictoran {
class DownloadableImageView;
} // namespace pictoran

namespace ui {
class Button;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class TitleMedium;

class CORE_EXPORT MarketsPlayTradesProposalPopupController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalPopupController";
    explicit MarketsPlayTradesProposalPopupController(std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> viewModel);
    ~MarketsPlayTradesProposalPopupController() override;
    std::optional<std::string> screenName() const override { return "mkt_tra_open_success"; }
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
