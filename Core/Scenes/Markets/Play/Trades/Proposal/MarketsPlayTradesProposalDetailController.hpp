#pragma once
// The trade proposal's detail screen, composing or showing.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradeProposalDetailGradientButton.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailParticipantView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class GradientView;

// The proposal detail screen, composing or showing: the state banner, the
// sender above and the receiver below with the arrows between them, and the
// send, or accept and reject (delete for the sender) buttons. It applies the
// view model's values once at load, forwards the taps, shows the overlay and
// the toasts, and closes when a success toast has gone.
class CORE_EXPORT MarketsPlayTradesProposalDetailController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalDetailController";
    explicit MarketsPlayTradesProposalDetailController(std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> viewModel);
    ~MarketsPlayTradesProposalDetailController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    std::optional<std::string> screenName() const override;
    static void registerLayout();

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> stateViewContainer;
    std::weak_ptr<GradientView> stateView;
    std::weak_ptr<LabelLarge> stateLabel;
    std::weak_ptr<MarketsPlayTradesProposalDetailParticipantView> senderView;
    std::weak_ptr<ui::ImageView> arrowDownImage;
    std::weak_ptr<ui::ImageView> arrowUpImage;
    std::weak_ptr<MarketsPlayTradesProposalDetailParticipantView> receiverView;
    std::weak_ptr<ui::View> buttonsContainer;
    std::weak_ptr<ui::View> sendProposalButtonContainer;
    std::weak_ptr<PrimaryLargeWithShadowButton> sendProposalButton;
    std::weak_ptr<ui::View> respondProposalButtonsContainer;
    std::weak_ptr<MarketsPlayTradeProposalDetailAcceptButton> acceptProposalButton;
    std::weak_ptr<MarketsPlayTradeProposalDetailRejectButton> rejectProposalButton;
    const std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> viewModel;
};

} // namespace drovo
