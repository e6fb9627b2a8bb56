#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopupViewModel.hpp"

#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> marketsTradesPopupOutlet(ui::View& parent, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>();
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string(MarketsPlayTradesProposalPopupController::typeName) + "." + name;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlayTradesProposalPopupViewModel::MarketsPlayTradesProposalPopupViewModel(
    MarketsPlayTradesProposalPlayersViewModel sent, MarketsPlayTradesProposalPlayersViewModel received,
    std::optional<SectionSponsorItem> sponsor)
    : sentPlayersViewModel(std::move(sent)), receivedPlayersViewModel(std::move(received)), sponsorItem(std::move(sponsor)) {}

MarketsPlayTradesProposalPopupController::MarketsPlayTradesProposalPopupController(
    std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayTradesProposalPopupController::~MarketsPlayTradesProposalPopupController() = default;

void MarketsPlayTradesProposalPopupController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::black().withAlpha(0.4));
    auto card = marketsTradesPopupOutlet<ui::View>(*root, "card", {24, 200, 342, 440});
    card->setBackgroundColor(ui::Color::white());
    sponsorImageView = marketsTradesPopupOutlet<pictoran::DownloadableImageView>(*card, "sponsorImageView", {0, 0, 342, 120});
    sponsorImageView->setUserInteractionEnabled(true);
    titleLabel = marketsTradesPopupOutlet<TitleMedium>(*card, "titleLabel", {16, 136, 310, 24});
    sentPlayersView = marketsTradesPopupOutlet<MarketsPlayTradesProposalPlayersView>(*card, "sentPlayersView", {16, 176, 150, 64});
    receivedPlayersView =
        marketsTradesPopupOutlet<MarketsPlayTradesProposalPlayersView>(*card, "receivedPlayersView", {176, 176, 150, 64});
    closeButton = marketsTradesPopupOutlet<ui::Button>(*card, "closeButton", {16, 380, 310, 44});
    closeButton->setTitle("Chiudi", ui::controlStateNormal);
    setView(root);
}

void MarketsPlayTradesProposalPopupController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    const auto& sponsor = viewModel->sponsorItem;
    if (sponsor) {
        if (auto url = sponsor->imageURL(MarketsListCellViewModel::currentIdiom())) {
            sponsorImageView->fetchImage(*url, pictoran::ImageDownloader::shared());
            logSponsorTag(sponsor->analyticsTag);
        }
    }
    titleLabel->setText("Proposta di scambio inviata!");
    sentPlayersView->configure(viewModel->sentPlayersViewModel);
    receivedPlayersView->configure(viewModel->receivedPlayersViewModel);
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
    if (!sponsor || !sponsor->tap || !sponsor->tap->link) return;
    ui::Application::shared().open(*sponsor->tap->link);
    logSponsorTag(sponsor->tap->analyticsTag);
}

} // namespace drovo
