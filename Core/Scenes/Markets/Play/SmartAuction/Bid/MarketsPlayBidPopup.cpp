/*
 * Implements the popup that confirms an accepted bid, and its smart-auction kind. The model turns
 * the player, the amount and the sponsor into fixed display values when it is constructed. The
 * controller then builds the card in loadView, attaches the sponsor tap and the close button in
 * viewDidLoad, and fills the outlets in bindOutputs. A kind of popup supplies its type name, title
 * and sponsor section, and shares the rest.
 */
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPopupController.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The sponsor is picked once, here, so the layout, the picture and the tap use the same item
// however often they read it. Without a use case the popup has no sponsor. The amount is kept as
// plain digits: a bid of 25 becomes "25".
MarketsPlayBidPopupViewModel::MarketsPlayBidPopupViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, std::string club, std::int64_t bidValue, bool isVelandra,
    std::optional<std::int64_t> underAgeLimit, const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase,
    SectionSponsor::Section section)
    : playerName(freeAgent.playerName),
      teamAbbreviation(std::move(club)),
      playerViewModel(freeAgent, isVelandra, assetColor("onSurface").withAlpha(0.05)),
      bid(std::to_string(bidValue)),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, freeAgent.age)),
      sponsorItem(sponsorUseCase ? sponsorUseCase->execute(section, SectionSponsor::SubSection::extra) : std::nullopt) {}

MarketsPlayBidPopupViewModel::~MarketsPlayBidPopupViewModel() = default;

// `typeName` is kept as a pointer, not copied, so the text must outlive the controller; the
// smart-auction kind passes a static constant.
MarketsPlayBidPopupController::MarketsPlayBidPopupController(const char* typeName, std::string title,
                                                             std::shared_ptr<const MarketsPlayBidPopupViewModel> model)
    : BaseViewController(ClassName(typeName)), typeName_(typeName), title_(std::move(title)), model_(std::move(model)) {
    // Presented over the full screen, the popup leaves the screen below it in place behind the
    // card.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayBidPopupController::~MarketsPlayBidPopupController() = default;

void MarketsPlayBidPopupController::loadView() {
    auto root = std::make_shared<ui::View>();
    sponsorImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*root, typeName_, "sponsorImageView");
    // An image view ignores touches by default, and the sponsor tap would never arrive.
    sponsorImageView->setUserInteractionEnabled(true);
    titleLabel = marketsPlayOutlet<ui::Label>(*root, typeName_, "titleLabel");
    titleLabel->font = ui::Font::system(18, ui::FontWeight::semibold);
    playerImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*root, typeName_, "playerImageView");
    layout::fixSize(*playerImageView, 80, 80);
    // The chips are only created and laid out here; showRoleBadgesOf sets them from the player in
    // bindOutputs.
    const layout::Views chips = buildRoleChips(typeName_);
    nameLabel = marketsPlayOutlet<ui::Label>(*root, typeName_, "nameLabel");
    nameLabel->font = ui::Font::system(20, ui::FontWeight::bold);
    teamAbbreviationLabel = marketsPlayOutlet<ui::Label>(*root, typeName_, "teamAbbreviationLabel");
    creditsLabel = marketsPlayOutlet<ui::Label>(*root, typeName_, "creditsLabel");
    creditsLabel->font = ui::Font::system(18, ui::FontWeight::semibold);
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*root, typeName_, "underView");
    // Zero lines means no limit, so a long player name wraps instead of being cut off.
    for (const auto& label : {titleLabel, nameLabel, teamAbbreviationLabel, creditsLabel}) {
        label->textColor = assetColor("onSurface");
        label->textAlignment = ui::TextAlignment::center;
        label->numberOfLines = 0;
    }
    closeButton = marketsPlayOutlet<ui::Button>(*root, typeName_, "closeButton");
    closeButton->setTitle("Chiudi");
    closeButton->setTitleColor(assetColor("primary"));
    layout::fixSize(*closeButton, -1, 48);
    auto player =
        layout::column(8, {playerImageView, layout::row(4, chips), nameLabel, teamAbbreviationLabel, creditsLabel, underView});
    player->alignment = ui::StackView::Alignment::center;
    // Without a sponsor picture its strip would stay an empty band on top of the card: the title opens it.
    if (model_ && marketsPlayHasSponsorPicture(model_->sponsorItem))
        markets_layout::popupCard(*root, {titleLabel, player, closeButton}, sponsorImageView, 80);
    else markets_layout::popupCard(*root, {titleLabel, player, closeButton});
    setView(root);
}

void MarketsPlayBidPopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The controller owns both the recognizer and the button, so a strong reference in their
    // handlers would form a cycle and keep a closed popup alive. The cast is needed because the
    // weak pointer has the base controller's type.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = std::dynamic_pointer_cast<MarketsPlayBidPopupController>(weak.lock())) self->tapOnSponsor();
    });
    sponsorImageView->addGestureRecognizer(tapGestureRecognizer);
    closeButton->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    });
}

void MarketsPlayBidPopupController::bindOutputs() {
    const auto& model = *model_;
    // The helper's answer decides the visibility: when it reports no picture, the image view is
    // hidden.
    sponsorImageView->setHidden(!marketsPlayShowSponsorPicture(*sponsorImageView, model.sponsorItem));
    titleLabel->setText(title_);
    nameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    creditsLabel->setText(model.bid);
    const auto& player = model.playerViewModel;
    playerImageView->fetchImage(player.imageURL, pictoran::ImageDownloader::shared());
    // Fills the chips built in loadView, so the view must be loaded before this runs.
    showRoleBadgesOf(player);
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

void MarketsPlayBidPopupController::tapOnSponsor() { marketsPlayOpenSponsor(model_->sponsorItem); }

MarketsPlaySmartAuctionCreatePopupViewModel::MarketsPlaySmartAuctionCreatePopupViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, std::optional<std::int64_t> underAgeLimit, std::int64_t bid, bool isVelandra,
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase)
    : MarketsPlayBidPopupViewModel(freeAgent, freeAgent.teamAbbreviation, bid, isVelandra, underAgeLimit, sponsorUseCase,
                                   SectionSponsor::Section::smartAuctionMarket) {}

// The model is copied into the base first and moved into `viewModel` after it. Bases are
// initialized before members, so both end up holding the same model; moving it into the base would
// leave `viewModel` null.
MarketsPlaySmartAuctionCreatePopupController::MarketsPlaySmartAuctionCreatePopupController(
    std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> model)
    : MarketsPlayBidPopupController(typeName, "Asta creata con successo!", model), viewModel(std::move(model)) {}

} // namespace drovo
