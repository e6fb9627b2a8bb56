/*
 * Builds the popup confirming a sent proposal and wires its sponsor and close actions. The view
 * model brings both sides ready for display, plus an optional sponsor. loadView creates the views
 * and picks a card with or without the sponsor strip; viewDidLoad then fills them and attaches the
 * tap handlers, so it relies on the outlets loadView made. Both ask for the sponsor picture with
 * the same idiom, which keeps layout and download in agreement.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopupViewModel.hpp"

#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Prefixes the outlet name with the controller's type name, so "closeButton" becomes
// "MarketsPlayTradesProposalPopupController.closeButton".
template <class V>
std::shared_ptr<V> marketsTradesPopupOutlet(ui::View& parent, const std::string& name, ui::Rect frame) {
    return marketsPlayOutlet<V>(parent, std::string(MarketsPlayTradesProposalPopupController::typeName) + "." + name, frame);
}

} // namespace

MarketsPlayTradesProposalPopupViewModel::MarketsPlayTradesProposalPopupViewModel(
    MarketsPlayTradesProposalPlayersViewModel sent, MarketsPlayTradesProposalPlayersViewModel received,
    std::optional<SectionSponsorItem> sponsor)
    : sentPlayersViewModel(std::move(sent)), receivedPlayersViewModel(std::move(received)), sponsorItem(std::move(sponsor)) {}

// The model must not be null, since loadView and viewDidLoad read it unchecked. The presentation
// style is set here because it has to be known before the popup is presented; overFullScreen keeps
// the presenting screen visible behind the card.
MarketsPlayTradesProposalPopupController::MarketsPlayTradesProposalPopupController(
    std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayTradesProposalPopupController::~MarketsPlayTradesProposalPopupController() = default;

void MarketsPlayTradesProposalPopupController::loadView() {
    namespace layout = markets_layout;
    auto root = std::make_shared<ui::View>();
    // Created even when there is no sponsor, because viewDidLoad adds the tap recognizer to it
    // unconditionally.
    sponsorImageView = marketsTradesPopupOutlet<pictoran::DownloadableImageView>(*root, "sponsorImageView", {});
    sponsorImageView->setUserInteractionEnabled(true);
    titleLabel = marketsTradesPopupOutlet<TitleMedium>(*root, "titleLabel", {});
    titleLabel->textAlignment = ui::TextAlignment::center;
    titleLabel->numberOfLines = 0;
    sentPlayersView = marketsTradesPopupOutlet<MarketsPlayTradesProposalPlayersView>(*root, "sentPlayersView", {});
    receivedPlayersView = marketsTradesPopupOutlet<MarketsPlayTradesProposalPlayersView>(*root, "receivedPlayersView", {});
    for (const auto& side : {sentPlayersView, receivedPlayersView}) layout::fixSize(*side, -1, 64);
    auto sides = layout::row(8, {sentPlayersView, receivedPlayersView});
    sides->distribution = ui::StackView::Distribution::fillEqually;
    closeButton = marketsTradesPopupOutlet<ui::Button>(*root, "closeButton", {});
    closeButton->setTitle("Chiudi", ui::controlStateNormal);
    closeButton->setTitleColor(assetColor("primary"));
    layout::fixSize(*closeButton, -1, 44);
    // Without a sponsor picture its strip would stay an empty band over the title.
    const auto& sponsor = viewModel->sponsorItem;
    if (sponsor && sponsor->imageURL(MarketsListCellViewModel::currentIdiom()))
        layout::popupCard(*root, {titleLabel, sides, closeButton}, sponsorImageView, 120);
    else
        layout::popupCard(*root, {titleLabel, sides, closeButton});
    setView(root);
}

void MarketsPlayTradesProposalPopupController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    const auto& sponsor = viewModel->sponsorItem;
    if (sponsor) {
        // The view tag is logged only when a picture URL exists for this device, and as soon as
        // the download is started, not when it ends.
        if (auto url = sponsor->imageURL(MarketsListCellViewModel::currentIdiom())) {
            sponsorImageView->fetchImage(*url, pictoran::ImageDownloader::shared());
            logSponsorTag(sponsor->analyticsTag);
        }
    }
    titleLabel->setText("Proposta di scambio inviata!");
    sentPlayersView->configure(viewModel->sentPlayersViewModel);
    receivedPlayersView->configure(viewModel->receivedPlayersViewModel);
    // The controller owns the recognizer and the button, and they own these closures. A strong
    // capture would form a cycle and the popup would never be freed. shared_from_this needs the
    // controller to be held by a shared_ptr already, so this cannot move to the constructor.
    std::weak_ptr<MarketsPlayTradesProposalPopupController> weak =
        std::static_pointer_cast<MarketsPlayTradesProposalPopupController>(shared_from_this());
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapOnSponsor();
    });
    sponsorImageView->addGestureRecognizer(tapGestureRecognizer);
    closeButton->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismissController();
    });
}

void MarketsPlayTradesProposalPopupController::tapOnSponsor() {
    const auto& sponsor = viewModel->sponsorItem;
    // Sponsor, tap and link are each optional and are tested from the outside in. The recognizer
    // is installed without a sponsor too, so this check is what makes such a tap do nothing.
    if (!sponsor || !sponsor->tap || !sponsor->tap->link) return;
    ui::Application::shared().open(*sponsor->tap->link);
    logSponsorTag(sponsor->tap->analyticsTag);
}

} // namespace drovo
