/*
 * Shows the logged-in user's team shirt in a round frame and shares it as a picture with a
 * watermark. viewDidLoad follows the login to its team, notes the sponsor for the analytics event
 * and starts the image fetch; viewDidLayoutSubviews keeps the frame round. The share button ends
 * in shareShirt, which uses whatever image the shirt view holds at that moment. registerLayout
 * builds the views and sets the two weak outlets that the other methods lock before use.
 */
#include "Core/Scenes/Dashboard/Share/DashboardShareController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Scenes/Dashboard/Share/DashboardShirtImages.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

DashboardShareController::DashboardShareController() : BaseXIBController(ClassName(typeName)) {}

DashboardShareController::~DashboardShareController() = default;

// Each lookup depends on the one before it, from database to login to team, and the first that
// fails ends the method with no shirt fetched. The shadow comes first, so the frame has it even
// then.
void DashboardShareController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto container = containerView.lock()) applyShadow(*container, ui::Color(0, 0, 0), 20, 0.5, {0, 0});
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto login = RLM_Login::current(*realm);
    if (!login) return;
    auto team = realm->object<RLM_Fantasquadre>(odb::PropertyValue(login->id_squadra()));
    if (!team) return;
    // Ids below 1 are not looked up, and sponsorId changes only if the sponsor is really stored;
    // otherwise it keeps its initial value, which then goes into the event name.
    if (auto meta = team->maglia_meta(); meta && meta->sponsor_id() >= 1)
        if (auto sponsor = realm->object<RLM_Sponsor>(odb::PropertyValue(meta->sponsor_id()))) sponsorId = sponsor->id();
    if (auto shirt = shirtImageView.lock()) shirt->fetchImage(team->shirtURL(), pictoran::ImageDownloader::shared());
}

// The radii depend on the height after layout, so they are set again on each pass. At a height of
// 240 the container gets 120 and the shirt 114, half of its own 228, so both are circles with a 6
// point ring between them.
void DashboardShareController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    auto container = containerView.lock();
    if (!container) return;
    const double height = container->bounds().height();
    container->layer().cornerRadius = height / 2;
    if (auto shirt = shirtImageView.lock()) shirt->layer().cornerRadius = (height - 12) / 2;
}

void DashboardShareController::shareButtonPressed(const std::shared_ptr<ui::View>& sender) { shareShirt(sender); }

void DashboardShareController::closeButtonPressed() { dismiss(true); }

// Gives up without showing anything if the watermark is missing, the shirt has not arrived yet or
// the two can't be combined. In those cases no event is logged either.
void DashboardShareController::shareShirt(const std::shared_ptr<ui::View>& sender) {
    auto watermark = ui::Image::named("WzFiligranaShare");
    if (!watermark) return;
    auto shirtView = shirtImageView.lock();
    if (!shirtView || !shirtView->image) return;
    auto composed = overlaid(*shirtView->image, *watermark, 1);
    if (!composed) return;
    auto sheet = makeShareActivityController(*this, {ui::ActivityItem(composed)});
    // Anchors the sheet to the button where it is shown as a popover. The button's frame is
    // relative to the card, so its origin is converted to the controller's view: with the card at
    // x 90 and the button at x 40 inside it, the rectangle starts at x 130. Without a sender the
    // rectangle is left as it was.
    if (sender && sender->superview()) {
        const auto frame = sender->frame();
        const auto origin = sender->superview()->convert(frame.origin, view().get());
        sheet->popoverPresentationController().sourceRect = {origin.x, origin.y, frame.width(), frame.height()};
    }
    present(sheet, true);
    // Counts the tap that opened the sheet, not a finished share. With sponsorId 7 the name is
    // "event_share_shirt_7_tap".
    FirebaseAnalyticsManager::shared().logEvent("event_share_shirt_" + std::to_string(sponsorId) + "_tap");
}

// The builder returns the root, which owns the views; the controller gets weak references to the
// container and the shirt only.
void DashboardShareController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<DashboardShareController>(typeName, [](DashboardShareController& owner) {
        // The button actions live in the tree the controller owns, so a strong capture would keep
        // both alive for good.
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        // The root takes the screen's bounds; a white card in its middle
        // holds the close, the shirt in its round frame and the share button,
        // so nothing of the home behind sits under them.
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        root->setBackgroundColor(ui::Color(0, 0, 0, 0.6));
        auto card = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 300, 412});
        card->accessibilityIdentifier = "DashboardShare.card";
        card->setBackgroundColor(ui::Color::white());
        card->layer().cornerRadius = 16;
        root->addSubview(card);
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 240, 240});
        container->setBackgroundColor(ui::Color::white());
        card->addSubview(container);
        auto shirt = std::make_shared<pictoran::DownloadableImageView>();
        // Placed by frame, not by constraints, which is why the shirt is left out of the loop
        // below. Its 228 points plus 6 on each side fill the 240 container exactly.
        shirt->setFrame({6, 6, 228, 228});
        shirt->accessibilityIdentifier = "DashboardShare.shirt";
        container->addSubview(shirt);
        auto share = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
        share->accessibilityIdentifier = "DashboardShare.share";
        share->setTitle(localizedString("dashboard.share_shirt"));
        share->setTitleColor(ui::Color::white());
        share->setBackgroundColor(assetColor("azul"));
        share->layer().cornerRadius = 22;
        // The action is stored in the button itself, so capturing the button strongly would make
        // it own itself.
        std::weak_ptr<ui::Button> weakShare = share;
        share->addAction(ui::touchUpInside, [weak, weakShare](ui::Control&) {
            // Casting an expired pointer gives null, so this one test also covers a controller
            // that is gone.
            if (auto self = std::static_pointer_cast<DashboardShareController>(weak.lock()))
                self->shareButtonPressed(weakShare.lock());
        });
        card->addSubview(share);
        auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
        close->accessibilityIdentifier = "DashboardShare.close";
        close->setImage(ui::Image::named("close"));
        close->setTintColor(ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0));
        close->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = std::static_pointer_cast<DashboardShareController>(weak.lock())) self->closeButtonPressed();
        });
        card->addSubview(close);
        // These views are placed by the constraints below; with the flag left on, their starting
        // frames would add constraints of their own and conflict.
        for (ui::ViewPtr v : {ui::ViewPtr(card), ui::ViewPtr(container), ui::ViewPtr(share), ui::ViewPtr(close)})
            v->translatesAutoresizingMaskIntoConstraints = false;
        // The card gets a width but no height here. Its height follows from the chain of close,
        // container and share button, with the card's bottom edge 24 below the button, so changing
        // a size or gap in the chain resizes the card.
        layout::activate({
            layout::centersOn(*card, *root),
            layout::widthOf(*card, 300),
            layout::edgesTo(*close, *card, {8, 0, 0, 8}, layout::edges::top | layout::edges::trailing),
            layout::sizeOf(*close, 44, 44),
            layout::below(*container, *close),
            layout::edgesTo(*container, *card, {}, layout::edges::centerX),
            layout::sizeOf(*container, 240, 240),
            layout::below(*share, *container, 30),
            layout::edgesTo(*share, *card, {}, layout::edges::centerX),
            layout::sizeOf(*share, 220, 44),
            layout::edgesTo(*card, *share, {0, 0, -24, 0}, layout::edges::bottom),
        });
        // Needed by viewDidLoad, viewDidLayoutSubviews and shareShirt, which skip their work on a
        // view whose outlet is empty.
        owner.containerView = container;
        owner.shirtImageView = shirt;
        return root;
    });
}

} // namespace drovo
