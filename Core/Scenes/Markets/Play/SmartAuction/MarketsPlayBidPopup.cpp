/*
 * Builds and fills the popup for an accepted bid. The model turns the player, the amount and the
 * sponsor into ready values once, in its constructor, and the controller only copies them into
 * views. loadView has to run first, since viewDidLoad and bindOutputs use the outlets it makes
 * without checking them. The sponsor is read at two moments: at binding for its picture and tag,
 * and on a tap for its link.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopupController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopupViewModel.hpp"

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

// The badge is built from the limit, not from the age, and the limit itself still counts: with a
// limit of 21, a player aged 21 gets a badge and one aged 22 gets none. Without a limit there is
// no badge.
std::optional<MarketsPlayUnderViewModel> marketsCreatePopupUnder(std::optional<std::int64_t> limit, std::int64_t age) {
    if (limit && age <= *limit) return MarketsPlayUnderViewModel(*limit, false);
    return std::nullopt;
}

} // namespace

// The sponsor is asked for once, here, so the picture, the link and the tags read later all belong
// to the same item. A null use case gives a popup without a sponsor.
MarketsPlayBidPopupViewModel::MarketsPlayBidPopupViewModel(const MarketsPlayGenericFreeAgent& freeAgent, std::string club,
                                                           std::int64_t bidValue, bool isVelandra,
                                                           std::optional<std::int64_t> underAgeLimit,
                                                           const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase,
                                                           SectionSponsor::Section section)
    : playerName(freeAgent.playerName), teamAbbreviation(std::move(club)),
      playerViewModel(freeAgent, isVelandra, assetColor("onSurface").withAlpha(0.05)), bid(std::to_string(bidValue)),
      underViewModel(marketsCreatePopupUnder(underAgeLimit, freeAgent.age)),
      sponsorItem(sponsorUseCase ? sponsorUseCase->execute(section, SectionSponsor::SubSection::extra) : std::nullopt) {}

MarketsPlayBidPopupViewModel::~MarketsPlayBidPopupViewModel() = default;

// typeName is kept as a bare pointer and read again in loadView, so the text must outlive the
// controller, as a string literal does.
MarketsPlayBidPopupController::MarketsPlayBidPopupController(const char* typeName, std::string title,
                                                             std::shared_ptr<const MarketsPlayBidPopupViewModel> model)
    : BaseViewController(ClassName(typeName)), typeName_(typeName), title_(std::move(title)), model_(std::move(model)) {
    // Over full screen leaves the presenting screen's views in place, so they stay visible around
    // the card.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayBidPopupController::~MarketsPlayBidPopupController() = default;

// Makes a view, identifies it as the screen's name, a dot and the outlet's name, and adds it to
// its parent. The template is defined in this source file, so it can only be used here.
template <class V>
std::shared_ptr<V> MarketsPlayBidPopupController::outlet(ui::View& parent, const std::string& name, ui::Rect frame) const {
    auto view = std::make_shared<V>(frame);
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string(typeName_) + "." + name;
    parent.addSubview(view);
    return view;
}

// Frames are relative to the parent, so a role label starts at 0, 0 inside its badge. The card
// leaves 24 on each side of the root (24 + 342 + 24 = 390), and its texts 16 on each side of the
// card (16 + 310 + 16 = 342).
void MarketsPlayBidPopupController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto card = outlet<ui::View>(*root, "card", {24, 180, 342, 460});
    card->setBackgroundColor(assetColor("surface"));
    sponsorImageView = outlet<pictoran::DownloadableImageView>(*card, "sponsorImageView", {0, 0, 342, 80});
    // As in UIKit, an image view takes no touches until this is set; the sponsor's tap recognizer
    // depends on it.
    sponsorImageView->setUserInteractionEnabled(true);
    titleLabel = outlet<ui::Label>(*card, "titleLabel", {16, 96, 310, 24});
    playerImageView = outlet<pictoran::DownloadableImageView>(*card, "playerImageView", {131, 136, 80, 80});
    // Three badges 36 wide with gaps of 6 run from 111 to 231, which centres the group in the 342
    // wide card. The frames are fixed, so hiding a badge does not move the others.
    firstRoleContainer = outlet<ui::View>(*card, "firstRoleContainer", {111, 220, 36, 20});
    firstRoleLabel = outlet<ui::Label>(*firstRoleContainer, "firstRoleLabel", {0, 0, 36, 20});
    secondRoleContainer = outlet<ui::View>(*card, "secondRoleContainer", {153, 220, 36, 20});
    secondRoleLabel = outlet<ui::Label>(*secondRoleContainer, "secondRoleLabel", {0, 0, 36, 20});
    thirdRoleContainer = outlet<ui::View>(*card, "thirdRoleContainer", {195, 220, 36, 20});
    thirdRoleLabel = outlet<ui::Label>(*thirdRoleContainer, "thirdRoleLabel", {0, 0, 36, 20});
    nameLabel = outlet<ui::Label>(*card, "nameLabel", {16, 250, 310, 28});
    teamAbbreviationLabel = outlet<ui::Label>(*card, "teamAbbreviationLabel", {16, 282, 310, 20});
    creditsLabel = outlet<ui::Label>(*card, "creditsLabel", {16, 312, 310, 24});
    underView = outlet<MarketsPlayUnderView>(*card, "underView", {151, 344, 40, 16});
    closeButton = outlet<ui::Button>(*card, "closeButton", {16, 396, 310, 48});
    closeButton->setTitle("Chiudi");
    setView(root);
}

void MarketsPlayBidPopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The controller owns the views and the recognizer, and these own the closures. A strong
    // capture would close that circle and keep the popup alive after it is dismissed.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The weak pointer is to the base controller, so the sponsor's handler has to cast down to
    // reach tapOnSponsor; closing needs only the base's dismiss.
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = std::dynamic_pointer_cast<MarketsPlayBidPopupController>(weak.lock()))
            self->tapOnSponsor();
    });
    sponsorImageView->addGestureRecognizer(tapGestureRecognizer);
    closeButton->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    });
}

void MarketsPlayBidPopupController::bindOutputs() {
    const auto& model = *model_;
    // The item's tag is logged only when there is a picture address, right after the fetch is
    // requested and whatever its outcome. A sponsor without a picture logs nothing here.
    if (model.sponsorItem)
        if (auto url = model.sponsorItem->imageURL()) {
            sponsorImageView->fetchImage(*url, pictoran::ImageDownloader::shared());
            if (model.sponsorItem->analyticsTag) FirebaseAnalyticsManager::shared().logEvent(*model.sponsorItem->analyticsTag);
        }
    titleLabel->setText(title_);
    nameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    creditsLabel->setText(model.bid);
    const auto& player = model.playerViewModel;
    playerImageView->fetchImage(player.imageURL, pictoran::ImageDownloader::shared());
    // The first role has no hidden flag and its badge is always shown; the second and third are
    // also filled when hidden, which has no visible effect.
    firstRoleContainer->setBackgroundColor(player.firstRoleContainerColor);
    firstRoleLabel->setText(player.firstRoleText);
    secondRoleContainer->setHidden(player.isSecondRoleContainerHidden);
    secondRoleContainer->setBackgroundColor(player.secondRoleContainerColor);
    secondRoleLabel->setText(player.secondRoleText);
    thirdRoleContainer->setHidden(player.isThirdRoleContainerHidden);
    thirdRoleContainer->setBackgroundColor(player.thirdRoleContainerColor);
    thirdRoleLabel->setText(player.thirdRoleText);
    // Hidden is set in both cases, but the badge is configured only when there is a model to read.
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

// Any missing step (no sponsor, no tap data, no link) ends the tap without opening or logging
// anything. The tag is logged after the request to open the link, without looking at its result.
void MarketsPlayBidPopupController::tapOnSponsor() {
    const auto& sponsor = model_->sponsorItem;
    if (!sponsor || !sponsor->tap || !sponsor->tap->link) return;
    ui::Application::shared().open(*sponsor->tap->link);
    FirebaseAnalyticsManager::shared().logEvent(sponsor->tap->analyticsTag);
}

} // namespace drovo
