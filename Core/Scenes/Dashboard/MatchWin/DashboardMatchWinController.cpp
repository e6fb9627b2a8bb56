/*
 * Builds, fills and shares the won-match card shown over the dashboard. The builder set up by
 * registerLayout creates the view tree in code and points the controller's weak outlets at it;
 * viewDidLoad then binds the model's streams to those outlets and starts the animation. A tap on
 * the share area ends in share, which dismisses the screen and sends a snapshot of the card into
 * the model. The view tree owns the views, so code using an outlet locks it first and skips a view
 * that is gone. Since viewDidLoad reaches the views only through the outlets, registration has to
 * come before the first load.
 */
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// The name given to the base is the same typeName that registerLayout registers under; the two
// must stay equal for the builder to be found.
DashboardMatchWinController::DashboardMatchWinController(std::shared_ptr<DashboardMatchWinViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      shareTapGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>()),
      viewModel(std::move(model)) {
    // Over full screen keeps the presenting view visible behind this one, which the root's 60%
    // black then dims.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

DashboardMatchWinController::~DashboardMatchWinController() = default;

void DashboardMatchWinController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Binds one image view to one address stream. The handler holds the view weakly, and the
    // subscription lives in disposeBag, so it ends with the controller. An empty address is passed
    // on to fetchImage as well, not filtered out here.
    auto shirt = [this](const std::weak_ptr<pictoran::DownloadableImageView>& weak,
                        const rx::Observable<std::optional<fnd::URL>>& url) {
        disposeBag.insert(url.subscribe([weak](const std::optional<fnd::URL>& address) {
            if (auto view = weak.lock()) view->fetchImage(address, pictoran::ImageDownloader::shared());
        }));
    };
    // The same binding for a label and a text stream.
    auto text = [this](const std::weak_ptr<ui::Label>& weak, const rx::Observable<std::string>& value) {
        disposeBag.insert(value.subscribe([weak](const std::string& content) {
            if (auto label = weak.lock()) label->setText(content);
        }));
    };
    // The model's streams each emit a single fixed value, so these bindings fill the card once and
    // do not follow later changes to the match.
    shirt(homeTeamShirtImage, viewModel->homeTeamShirt());
    text(homeTeamLabel, viewModel->homeTeamName());
    shirt(awayTeamShirtimage, viewModel->awayTeamShirt());
    text(awayTeamLabel, viewModel->awayTeamName());
    text(resultLabel, viewModel->result());

    // Needs the controller to be owned by a shared_ptr already, so this can't move into the
    // constructor. The handler captures it weakly because the controller owns the recognizer and
    // the recognizer owns the handler; a strong capture would close a cycle and neither would be
    // freed.
    std::weak_ptr<DashboardMatchWinController> weak = std::static_pointer_cast<DashboardMatchWinController>(shared_from_this());
    shareTapGestureRecognizer->addTarget([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->share();
    });
    if (auto container = shareContainer.lock()) container->addGestureRecognizer(shareTapGestureRecognizer);
    if (auto animation = animationView.lock()) {
        animation->loopMode = ui::AnimationLoopMode::loop;
        animation->contentMode = ui::ContentMode::scaleToFill;
        animation->play();
    }
}

// Runs on each appearance, not once per controller, so a listener on the relay may hear from it
// more than once.
void DashboardMatchWinController::viewDidAppear(bool animated) {
    BaseXIBController::viewDidAppear(animated);
    viewModel->viewAppeared().accept(rx::Void{});
}

// Dismisses first and does the rest in the completion, so the user does not see the card lose its
// buttons and round corners. The controller is held weakly meanwhile: if it is gone when the
// completion runs, nothing is sent.
void DashboardMatchWinController::share() {
    std::weak_ptr<DashboardMatchWinController> weak = std::static_pointer_cast<DashboardMatchWinController>(shared_from_this());
    dismiss(true, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Both parts must be hidden before the snapshot below, or they would show in the shared
        // picture.
        if (auto container = self->shareContainer.lock()) container->setHidden(true);
        if (auto close = self->closeButton.lock()) close->setHidden(true);
        auto card = self->gradientView.lock();
        if (!card) return;
        // Squares off the 16 point corners set in registerLayout, so the picture is filled right
        // into its corners.
        card->layer().cornerRadius = 0;
        // The model's constructor subscribed to this relay and passes the image on to the relay it
        // was given.
        self->viewModel->share().accept(drovo::snapshotImage(*card));
    });
}

// Registers the builder that stands in for a nib. The builder returns the root, which keeps the
// whole tree alive, and leaves the owner only weak references to the parts it needs later.
void DashboardMatchWinController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<DashboardMatchWinController>(
        typeName, [](DashboardMatchWinController& owner) {
            // The close button's action is stored inside the tree that the controller owns, so it
            // may hold the controller only weakly.
            std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
            // The root takes the screen's bounds; the card stays in its middle, the close button in its top corner.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(ui::Color(0, 0, 0, 0.6));
            // Both gradient stops are the same colour, so the card looks flat; the points run the
            // gradient from top to bottom should the stops ever differ.
            auto card = std::make_shared<GradientView>(ui::Rect{0, 0, 342, 480},
                                                       std::vector<ui::Color>{assetColor("azul"), assetColor("azul")},
                                                       ui::Point{0, 0}, ui::Point{0, 1});
            card->accessibilityIdentifier = "DashboardMatchWinController.card";
            card->setBackgroundColor(assetColor("azul"));
            card->layer().cornerRadius = 16;
            // Clips the subviews to the rounded corners too, not just the background.
            card->layer().masksToBounds = true;
            root->addSubview(card);
            // The sides at the top, each shirt over its name; the score under
            // them across the card; the celebration below, clear of every
            // text; the share area at the bottom.
            auto part = [](auto view, ui::Identifier::Set identifier) {
                // Tags a view and hands it back with its concrete type, so creation and tagging
                // fit in one expression.
                view->accessibilityIdentifier = std::move(identifier);
                return view;
            };
            auto home = part(std::make_shared<pictoran::DownloadableImageView>(), "DashboardMatchWinController.homeShirt");
            auto away = part(std::make_shared<pictoran::DownloadableImageView>(), "DashboardMatchWinController.awayShirt");
            // Both team names share this style; a long name wraps to a second line and is cut
            // after that.
            auto name = [&](ui::Identifier::Set identifier) {
                auto label = part(std::make_shared<ui::Label>(), std::move(identifier));
                label->numberOfLines = 2;
                label->textAlignment = ui::TextAlignment::center;
                label->font = ui::Font::system(18, ui::FontWeight::semibold);
                label->textColor = ui::Color::white();
                return label;
            };
            auto homeName = name("DashboardMatchWinController.homeTeam");
            auto awayName = name("DashboardMatchWinController.awayTeam");
            for (const auto& shirt : {home, away}) {
                // Keeps the shirt's proportions whatever width the column gets, since the view's
                // height is fixed at 88.
                shirt->contentMode = ui::ContentMode::scaleAspectFit;
                layout::fixSize(*shirt, -1, 88);
            }
            auto result = part(std::make_shared<ui::Label>(), "DashboardMatchWinController.result");
            result->textAlignment = ui::TextAlignment::center;
            result->font = ui::Font::system(34, ui::FontWeight::bold);
            result->textColor = ui::Color::white();
            auto sides = layout::evenRow(16, {layout::column(8, {home, homeName}), layout::column(8, {away, awayName})});
            auto content = layout::column(8, {sides, result});
            // The text starts 56 below the card's top to clear the close button, which sits 8 down
            // and is 44 high, so ends at 52.
            layout::pin(content, *card, {56, 16, 0, 16}, layout::edges::top | layout::edges::sides);
            auto animation = std::make_shared<ui::AnimationView>(ui::fromNib, ui::Rect{});
            animation->setAnimationNamed("matchWin");
            layout::adopt(animation, *card);
            auto share = part(std::make_shared<ui::View>(), "DashboardMatchWinController.share");
            share->setBackgroundColor(ui::Color::white());
            share->layer().cornerRadius = 24;
            layout::adopt(share, *card);
            auto shareTitle = part(std::make_shared<ui::Label>(), "DashboardMatchWinController.shareTitle");
            shareTitle->setText(localizedString("dashboard.share_win"));
            shareTitle->textAlignment = ui::TextAlignment::center;
            shareTitle->font = ui::Font::system(16, ui::FontWeight::semibold);
            shareTitle->textColor = assetColor("azul");
            layout::fill(shareTitle, *share);
            auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
            close->accessibilityIdentifier = "DashboardMatchWinController.close";
            close->setTitle("X");
            close->setTitleColor(ui::Color::white());
            close->addAction(ui::touchUpInside, [weak](ui::Control&) {
                if (auto self = weak.lock()) self->dismiss(true);
            });
            // In the card's corner: nothing of the home behind lies under it.
            layout::adopt(close, *card);
            // The card was added with a plain addSubview, so the flag is cleared by hand. Left on,
            // its starting frame would become constraints that compete with the centring ones.
            card->translatesAutoresizingMaskIntoConstraints = false;
            // Activated only once every view is in the tree, because constraints between two views
            // need a common ancestor. The card is 480 high, so the share area, 48 high and 22
            // above the bottom, spans 410 to 458.
            layout::activate({
                layout::centersOn(*card, *root),
                layout::sizeOf(*card, 342, 480),
                layout::edgesTo(*animation, *card, {}, layout::edges::centerX),
                layout::below(*animation, *result, 4),
                layout::sizeOf(*animation, 170, 170),
                layout::edgesTo(*share, *card, {0, 0, 22, 0}, layout::edges::bottom | layout::edges::centerX),
                layout::sizeOf(*share, 220, 48),
                layout::edgesTo(*close, *card, {8, 0, 0, 8}, layout::edges::top | layout::edges::trailing),
                layout::sizeOf(*close, 44, 44),
            });
            // The outlets are weak, so from here on the views live only through the root returned
            // below.
            owner.gradientView = card;
            owner.animationView = animation;
            owner.homeTeamShirtImage = home;
            owner.awayTeamShirtimage = away;
            owner.homeTeamLabel = homeName;
            owner.awayTeamLabel = awayName;
            owner.resultLabel = result;
            owner.shareContainer = share;
            owner.closeButton = close;
            return root;
        });
}

} // namespace drovo
