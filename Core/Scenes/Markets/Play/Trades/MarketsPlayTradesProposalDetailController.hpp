#pragma once
// The proposal detail screen, composing or showing: the state banner, the
// sender above and the receiver below with the arrows between them, and the
// send, or accept and reject (delete for the sender) buttons. It applies the
// view model's values once at load, forwards the taps, shows the overlay and
// the toasts, and closes when a success toast has gone.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/Button.hpp"

namespace ui {
class GradientLayer;
class ImageView;
class ScrollView;
} // namespace ui

namespace drovo {

class GradientView;
class LabelLarge;
class MarketsPlayTradesProposalDetailParticipantView;
class MarketsPlayTradesProposalDetailViewModel;
class PrimaryLargeWithShadowButton;

// Draws its own horizontal gradient of two colour assets, rounded 25.
class CORE_EXPORT MarketsPlayTradeProposalDetailGradientButton : public ui::Button {
public:
    MarketsPlayTradeProposalDetailGradientButton(ui::Rect frame, std::string firstColor, std::string secondColor);
    void layoutSubviews() override;
    // Absent until the first layout.
    std::shared_ptr<ui::GradientLayer> gradientLayer;

private:
    std::string firstColor_;
    std::string secondColor_;
};

// Always reads "Accetta", whatever title it was given.
class CORE_EXPORT MarketsPlayTradeProposalDetailAcceptButton : public MarketsPlayTradeProposalDetailGradientButton {
public:
    explicit MarketsPlayTradeProposalDetailAcceptButton(ui::Rect frame = {});
    void layoutSubviews() override;
};

class CORE_EXPORT MarketsPlayTradeProposalDetailRejectButton : public MarketsPlayTradeProposalDetailGradientButton {
public:
    explicit MarketsPlayTradeProposalDetailRejectButton(ui::Rect frame = {});
};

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
