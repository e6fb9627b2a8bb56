/*
 * Shows a won competition and turns the card into a picture to share. The view model takes its
 * texts and addresses from the stored records and links its own share relay to the caller's. After
 * configure, a tap on the button queues shareImage on the main queue; that builds a second cell
 * from the registered layout, fills it through the same configure and takes a snapshot. The image
 * then goes through shareButtonTapped to the caller's relay. registerLayout has to run before the
 * card or its copy can be instantiated.
 */
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCellViewModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/ViewSnapshot.hpp"

namespace drovo {

namespace {

// The card's labels differ only in place and size; bold face and centring are fixed here. The
// parent keeps the label alive, as the cell refers to it weakly.
std::shared_ptr<ui::Label> competitionWinLabel(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame, double size) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, size);
    label->textAlignment = ui::TextAlignment::center;
    parent.addSubview(label);
    return label;
}

} // namespace

// Reads both records during construction; from then on the card works from the model alone.
DashboardCompetitionWinCellViewModel::DashboardCompetitionWinCellViewModel(const RLM_Fantasquadre& team,
                                                                           const RLM_Competizioni& competition,
                                                                           rx::PublishRelay<DashboardShareImage> shareRelay)
    : competitionName(competition.nome()),
      teamName(team.nome()),
      managerName(team.coachNames()),
      shirtLogoViewModel{fnd::URL::fromString(team.shirtURL()), fnd::URL::fromString(team.logoURL()), false} {
    // Forwards each image sent into shareButtonTapped to the caller's relay, for as long as the
    // bag holds the subscription.
    disposeBag->insert(shareButtonTapped.asObservable().subscribe(
        [relay = std::move(shareRelay)](const DashboardShareImage& image) mutable { relay.accept(image); }));
}

// Same steps for the other kind of competition record. The body is repeated, so a change to one
// constructor belongs in both.
DashboardCompetitionWinCellViewModel::DashboardCompetitionWinCellViewModel(const RLM_Fantasquadre& team,
                                                                           const RLM_CompetizioniDettaglio& competition,
                                                                           rx::PublishRelay<DashboardShareImage> shareRelay)
    : competitionName(competition.nome()),
      teamName(team.nome()),
      managerName(team.coachNames()),
      shirtLogoViewModel{fnd::URL::fromString(team.shirtURL()), fnd::URL::fromString(team.logoURL()), false} {
    disposeBag->insert(shareButtonTapped.asObservable().subscribe(
        [relay = std::move(shareRelay)](const DashboardShareImage& image) mutable { relay.accept(image); }));
}

void DashboardCompetitionWinCell::configure(const DashboardCompetitionWinCellViewModel& viewModel) {
    if (auto label = competitionNameLabel.lock()) label->setText(viewModel.competitionName);
    if (auto label = teamNameLabel.lock()) label->setText(viewModel.teamName);
    if (auto label = managerNameLabel.lock()) label->setText(viewModel.managerName);
    if (auto badge = shirtLogoView.lock()) {
        // The logo goes left and the shirt right, although the model's initialiser lists the
        // shirt's address first.
        if (auto left = badge->leftImageView.lock())
            left->fetchImage(viewModel.shirtLogoViewModel.logoURL, pictoran::ImageDownloader::shared());
        if (auto right = badge->rightImageView.lock())
            right->fetchImage(viewModel.shirtLogoViewModel.shirtURL, pictoran::ImageDownloader::shared());
    }
    if (auto button = shareButton.lock()) {
        // The cell's view tree holds the button and the button holds this action, so a strong
        // pointer here would form a cycle and the cell would never be freed. shared_from_this()
        // also requires the cell to be owned by a shared_ptr.
        std::weak_ptr<DashboardCompetitionWinCell> weak =
            std::static_pointer_cast<DashboardCompetitionWinCell>(shared_from_this());
        auto token = button->addAction(ui::ControlEvent::touchUpInside, [weak, viewModel](ui::Control&) {
            // Rendered on the main queue after the tap, as the card is then laid out.
            dispatch::Queue::main()->async([weak, viewModel] {
                // The block runs later, and the card may be gone by then; in that case nothing is
                // shared.
                auto self = weak.lock();
                if (!self) return;
                // The captured model is const inside this lambda, so accept is called on a
                // modifiable copy of the relay.
                auto relay = viewModel.shareButtonTapped;
                relay.accept(self->shareImage(viewModel));
            });
        });
        std::weak_ptr<ui::Button> weakButton = button;
        // Removes the action when the bag is emptied. Otherwise a reused card would keep its
        // earlier action, and one tap would share two images, the first for the previous model.
        // The button is held weakly because the bag may outlive it.
        disposeBag().insert(rx::Disposable::create([weakButton, token] {
            if (auto view = weakButton.lock()) view->removeAction(token);
        }));
    }
    // The layout has already named the animation, so it only needs starting.
    playAnimation();
}

// Works on a new cell instead of this one, so the card on screen keeps its background, corners and
// button while the picture is made.
DashboardShareImage DashboardCompetitionWinCell::shareImage(const DashboardCompetitionWinCellViewModel& viewModel) {
    auto fresh =
        std::dynamic_pointer_cast<DashboardCompetitionWinCell>(ui::LayoutBuilderRegistry::shared().instantiateNib(typeName));
    // Reached when the registry yields nothing or a cell of another type. The relay then still
    // gets an image, a blank one with this card's size.
    if (!fresh) {
        return ui::renderImage(frame().size, 1, false, [](ui::GraphicsContext&) {});
    }
    // Never a sample: the copy is what the user shares.
    fresh->contentView()->setBackgroundColor(ui::Color::clear());
    fresh->contentView()->layer().cornerRadius = 0;
    fresh->configure(viewModel);
    // The logo sits in the middle of the button's rectangle and takes its place in the picture.
    // configure touches neither view's visibility, so both have to be switched here.
    if (auto button = fresh->shareButton.lock()) button->setHidden(true);
    if (auto logo = fresh->logoImage.lock()) logo->setHidden(false);
    // Layout has to run before the snapshot: it places the views and also lets layoutSubviews
    // shorten a competition name that is too wide.
    fresh->layoutIfNeeded();
    return ui::snapshotImage(*fresh);
}

void DashboardCompetitionWinCell::layoutSubviews() {
    AnimatableDashboardCell::layoutSubviews();
    auto label = competitionNameLabel.lock();
    // A name wider than the card less 78 points gives way to a fixed word: on a card 375 wide the
    // limit is 297, so a name measuring 300 is replaced and one of exactly 297 stays. The label
    // does not keep the old text, so a later, wider layout does not bring it back; the next
    // configure does.
    if (label && label->intrinsicContentSize().width > bounds().width() - 78) label->setText("CAMPIONE");
}

void DashboardCompetitionWinCell::registerLayout() {
    // The builder below creates a ShirtLogoView, so that view's layout is registered along with
    // the card's.
    ShirtLogoView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<DashboardCompetitionWinCell>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 474});
        // The card's white is the content view's: the shared copy clears it.
        cell->contentView()->setBackgroundColor(ui::Color::white());
        cell->contentView()->layer().cornerRadius = 8;
        // Given no colour of its own, so clearing the content view is enough to remove the white
        // from the shared copy.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 474});
        container->accessibilityIdentifier = "DashboardCompetitionWinCell.container";
        cell->contentView()->addSubview(container);
        cell->containerView = container;
        // Confetti over the whole card, behind what it tells.
        auto animation = std::make_shared<ui::AnimationView>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 474});
        animation->accessibilityIdentifier = "DashboardCompetitionWinCell.animation";
        animation->contentMode = ui::ContentMode::scaleAspectFill;
        animation->loopMode = ui::AnimationLoopMode::loop;
        // Named once here, since it is the same for every competition; configure only plays it.
        animation->setAnimationNamed("competitionWin");
        container->addSubview(animation);
        cell->animationView = animation;
        auto labelBox = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 24, dashboardCardLayoutWidth - 32, 30});
        container->addSubview(labelBox);
        cell->competitionLabelContainer = labelBox;
        // The frame is relative to labelBox, hence the origin at 0, 0 and the same size as the
        // box.
        cell->competitionNameLabel = competitionWinLabel(*labelBox, "DashboardCompetitionWinCell.competition",
                                                         {0, 0, dashboardCardLayoutWidth - 32, 30}, 18);
        // The logo and the shirt as large as the box holds them, in its middle.
        auto badge = std::make_shared<ShirtLogoView>(ui::Rect{19, 74, dashboardCardLayoutWidth - 38, 178});
        badge->accessibilityIdentifier = "DashboardCompetitionWinCell.badge";
        badge->fitsPairToBounds = true;
        container->addSubview(badge);
        cell->shirtLogoView = badge;
        // The texts follow the badge, which ends at 74 + 178 = 252: the team name takes 276 to 304
        // and the managers 308 to 328, clear of the button at 372.
        cell->teamNameLabel =
            competitionWinLabel(*container, "DashboardCompetitionWinCell.team", {16, 276, dashboardCardLayoutWidth - 32, 28}, 22);
        cell->managerNameLabel = competitionWinLabel(*container, "DashboardCompetitionWinCell.managers",
                                                     {16, 308, dashboardCardLayoutWidth - 32, 20}, 14);
        // Centres the button: for a layout width of 360, shareX would be (360 - 160) / 2 = 100.
        const double shareWidth = 160, shareX = (dashboardCardLayoutWidth - shareWidth) / 2;
        auto share = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{shareX, 372, shareWidth, 44});
        share->accessibilityIdentifier = "DashboardCompetitionWinCell.share";
        share->setTitle("Condividi");
        share->setTitleColor(ui::Color::white());
        share->setBackgroundColor(assetColor("azul"));
        share->layer().cornerRadius = 8;
        container->addSubview(share);
        cell->shareButton = share;
        // Centred on the button: 40 points on each side of an 80 point logo make up its width of
        // 160.
        auto logo = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{shareX + 40, 372, 80, 44});
        logo->accessibilityIdentifier = "DashboardCompetitionWinCell.logo";
        logo->image = ui::Image::named("drovo_logo");
        logo->contentMode = ui::ContentMode::scaleAspectFit;
        // Hidden on the dashboard; shareImage reveals it on the copy.
        logo->setHidden(true);
        container->addSubview(logo);
        cell->logoImage = logo;
        return cell;
    });
}

} // namespace drovo
