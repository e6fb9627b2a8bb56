/*
 * Shows a card with the team's shirt and turns its three buttons into counted taps. The model
 * reads the shirt's address from the local store once, when it is built, and carries the relay
 * that buy and store taps go out through; only the decline button dismisses the popup from here.
 * The layout builder fills the controller's weak outlets, so the view has to be built before the
 * two bind methods run, as they skip an outlet that is still empty.
 */
#include "Core/Scenes/Dashboard/ShirtPopup/DashboardShirtPopupController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// Walks from the login to its team to the shirt, and a gap at any step ends in no address. The
// store is read on the spot, so a model built earlier does not pick up a later change of team.
std::optional<fnd::URL> shirtPopupTeamShirt() {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto login = RLM_Login::current(*realm);
    if (!login) return std::nullopt;
    auto team = realm->object<RLM_Fantasquadre>(odb::PropertyValue(login->id_squadra()));
    if (!team) return std::nullopt;
    return fnd::URL::fromString(team->shirtURL());
}

// The parent owns the button once it is added, which is why the caller can put the result straight
// into a weak outlet.
std::shared_ptr<ui::Button> shirtPopupButton(ui::View& parent, ui::Identifier::Set identifier, const std::string& title,
                                             ui::Rect frame) {
    auto button = std::make_shared<ui::Button>(ui::fromNib, frame);
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(title);
    // Azure on the white card.
    button->setTitleColor(assetColor("azul"));
    parent.addSubview(button);
    return button;
}

} // namespace

DashboardShirtPopupViewModel::DashboardShirtPopupViewModel(rx::PublishRelay<DashboardShirtAction> relay)
    : shirtURL(shirtPopupTeamShirt()), buyButtonTapped(std::move(relay)) {}

// The class name given to the base has to be the one registerLayout registers the builder under,
// so both use typeName.
DashboardShirtPopupController::DashboardShirtPopupController(std::shared_ptr<DashboardShirtPopupViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    // Over full screen keeps the presenting screen in place underneath, so it shows through the
    // half-transparent root.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

DashboardShirtPopupController::~DashboardShirtPopupController() = default;

void DashboardShirtPopupController::bindOutputs() {
    // A missing address is passed on as it is, which leaves the picture shown without a shirt to
    // the image view.
    if (auto image = shirtImageView.lock())
        image->fetch(pictoran::DownloadableImageViewModel(viewModel->shirtURL, viewModel->shirtURL),
                     pictoran::ImageDownloader::shared());
}

void DashboardShirtPopupController::bindInputs() {
    // The buy and store handlers capture a copy of the relay instead of the controller, so a
    // button never keeps the controller that owns its view alive.
    auto relay = viewModel->buyButtonTapped;
    if (auto button = buyButton.lock())
        button->addAction(ui::touchUpInside, [relay](ui::Control&) mutable {
            // Counted before the action goes out, since the receiver may close this popup while
            // handling it.
            FirebaseAnalyticsManager::shared().logEvent("event_buy_shirt_dashboard_tap");
            relay.accept(DashboardShirtAction::buy);
        });
    if (auto button = goToStoreButton.lock())
        button->addAction(ui::touchUpInside, [relay](ui::Control&) mutable {
            FirebaseAnalyticsManager::shared().logEvent("event_buy_store_dashboard_tap");
            relay.accept(DashboardShirtAction::goToStore);
        });
    // The controller owns the view, the view its buttons and a button its handler; a strong
    // pointer in the decline handler would close that circle and the popup would never be freed.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    if (auto button = noBuyButton.lock())
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            FirebaseAnalyticsManager::shared().logEvent("event_nobuy_shirt_tap");
            if (auto self = weak.lock()) self->dismiss(true);
        });
}

void DashboardShirtPopupController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<DashboardShirtPopupController>(
        typeName, [](DashboardShirtPopupController& owner) {
            // The root takes the screen's bounds; the card stays in its middle.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
            // The 342 by 400 size is repeated in the constraints below, and the children use fixed
            // frames worked out from it: 24 + 294 + 24 = 342 across for the buttons and 96 + 150 +
            // 96 = 342 for the shirt. Change all of them together.
            auto card = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 342, 400});
            card->setBackgroundColor(ui::Color::white());
            card->layer().cornerRadius = 12;
            root->addSubview(card);
            // Must be off before the constraints are activated, or the frame would be turned into
            // constraints of its own that compete with the centring.
            card->translatesAutoresizingMaskIntoConstraints = false;
            layout::activate({
                layout::centersOn(*card, *root),
                layout::sizeOf(*card, 342, 400),
            });
            auto shirt = std::make_shared<pictoran::DownloadableImageView>();
            shirt->setFrame({96, 24, 150, 150});
            shirt->accessibilityIdentifier = "DashboardShirtPopup.shirt";
            card->addSubview(shirt);
            // The outlet is weak: the card, which already has the shirt as a subview, is what
            // keeps it alive after the builder returns.
            owner.shirtImageView = shirt;
            owner.buyButton =
                shirtPopupButton(*card, "DashboardShirtPopup.buy", localizedString("dashboard.shirt_buy"), {24, 200, 294, 44});
            owner.goToStoreButton = shirtPopupButton(*card, "DashboardShirtPopup.store", localizedString("dashboard.shirt_store"),
                                                     {24, 256, 294, 56});
            // These two swap the helper's azure title for white on an azure fill, leaving decline
            // as the plain text button. Both locks succeed because the card holds the buttons by
            // now.
            for (const auto& filled : {owner.buyButton.lock(), owner.goToStoreButton.lock()}) {
                filled->setTitleColor(ui::Color::white());
                filled->setBackgroundColor(assetColor("azul"));
                filled->layer().cornerRadius = 8;
            }
            // The store's invitation is a sentence: it takes two lines.
            if (auto store = owner.goToStoreButton.lock()) {
                store->titleLabel()->numberOfLines = 2;
                // The title takes the whole button, so its second line has room.
                store->contentHorizontalAlignment = ui::ContentHorizontalAlignment::fill;
                store->contentVerticalAlignment = ui::ContentVerticalAlignment::fill;
                store->contentEdgeInsets = {4, 12, 4, 12};
                store->titleLabel()->textAlignment = ui::TextAlignment::center;
                store->titleLabel()->font = ui::Font::system(15, ui::FontWeight::semibold);
            }
            // Frames run down the card without overlap: buy ends at 244, the store button spans
            // 256 to 312, and this one spans 328 to 372 of the card's 400. A taller button above
            // means moving this one too.
            owner.noBuyButton = shirtPopupButton(*card, "DashboardShirtPopup.noBuy", localizedString("dashboard.shirt_no_buy"),
                                                 {24, 328, 294, 44});
            return root;
        });
}

} // namespace drovo
