/*
 * Builds the dashboard's small cards and fills them from their view models. Each registerLayout
 * stores a builder under the cell's typeName; when run, the builder makes the cell with its white
 * container, adds the parts and gives the cell weak references to them. The view tree keeps the
 * parts alive, and configure locks each reference first, so a part that is gone is skipped.
 * Animated cards choose their animation in configure and then start it, while cards with a
 * downloaded picture pass reuse on to their image view.
 */
#include "Core/Scenes/Dashboard/Cards/Media/DashboardMediaCells.hpp"

#include <type_traits>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardLiveSerieACellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardRestingLiveCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardSponsorCardCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTvShowCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTwitchCellViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// Makes a part, tags it and adds it to the parent. Cells store the returned pointer weakly, so the
// parent's hold on its subviews is what keeps the part alive once the builder returns.
template <class V>
std::shared_ptr<V> dashboardMediaPart(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame) {
    std::shared_ptr<V> part;
    // Chosen at compile time: a type with a (FromNib, Rect) constructor is built through it, and
    // one without still compiles through the plain frame constructor.
    if constexpr (std::is_constructible_v<V, ui::FromNib, ui::Rect>) part = std::make_shared<V>(ui::fromNib, frame);
    else part = std::make_shared<V>(frame);
    part->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(part);
    return part;
}

// A card of the given height with its rounded white container.
template <class Cell>
std::pair<std::shared_ptr<Cell>, std::shared_ptr<ui::View>> dashboardMediaCard(double height) {
    auto cell = std::make_shared<Cell>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, height});
    auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, height});
    container->accessibilityIdentifier = std::string(Cell::typeName) + ".container";
    container->setBackgroundColor(ui::Color::white());
    container->layer().cornerRadius = 8;
    // Without clipping, children that fill the card, such as pictures and gradients, would paint
    // square corners over the radius.
    container->layer().masksToBounds = true;
    cell->contentView()->addSubview(container);
    cell->containerView = container;
    return {cell, container};
}

// Adds a gradient running from the middle of the left edge to the middle of the right one. It
// starts with no colours: configure supplies them. The view comes back both through out, as an
// owning pointer, and as a reference.
GradientView& dashboardMediaGradient(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame,
                                     std::shared_ptr<GradientView>& out) {
    out = std::make_shared<GradientView>(frame, std::vector<ui::Color>{}, ui::Point{0, 0.5}, ui::Point{1, 0.5});
    out->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(out);
    return *out;
}

} // namespace

void DashboardLiveSerieACell::configure(const DashboardLiveSerieACellViewModel& model) {
    // Background and text colours are set on every call, because a reused cell may still carry the
    // other look.
    if (auto view = container.lock()) view->setBackgroundColor(model.backgroundColor);
    // The night animation paints a dark sky behind the texts; the day one a light one.
    const bool night = model.animationName.ends_with("_night");
    const ui::Color ink = night ? ui::Color::white() : ui::Color::black();
    if (auto title = titleLabel.lock()) {
        title->setText("Live Serie A");
        title->textColor = ink;
    }
    if (auto icon = imageView.lock()) icon->image = ui::Image::named("dashboard_ seriea_icon");
    if (auto text = label.lock()) {
        text->setText(model.serieADay);
        text->textColor = ink;
    }
    // The animation is named before it is started; day and night use different names, so the
    // builder cannot fix it in advance.
    setAnimation(model.animationName, ui::ContentMode::scaleAspectFill, ui::AnimationLoopMode::loop);
    playAnimation();
}

void DashboardLiveSerieACell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto [cell, box] = dashboardMediaCard<DashboardLiveSerieACell>(110);
        const std::string name = typeName;
        // Added first, so that the title, icon and day are drawn over the animation.
        auto animation = dashboardMediaPart<ui::AnimationView>(*box, name + ".animation", {0, 0, dashboardCardLayoutWidth, 110});
        cell->animationView = animation;
        cell->container = box;
        cell->titleLabel = dashboardMediaPart<ui::Label>(*box, name + ".title", {72, 28, 260, 24});
        // Centred vertically: (110 - 48) / 2 = 31. The icon ends at x = 16 + 48 = 64, which leaves
        // 8 points before the texts at 72.
        cell->imageView = dashboardMediaPart<ui::ImageView>(*box, name + ".icon", {16, 31, 48, 48});
        cell->label = dashboardMediaPart<ui::Label>(*box, name + ".day", {72, 56, 260, 20});
        return cell;
    });
}

void DashboardTvShowCell::configure(const DashboardTvShowCellViewModel& model) {
    // No fetch starts without an address. The Twitch and sponsor cards differ here: they pass
    // their optional address on as it is.
    if (auto view = imageView.lock(); view && model.imageURL)
        view->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    if (auto title = titleLabel.lock()) title->setText(model.title);
    if (auto button = watchButton.lock()) button->setTitle(model.buttonTitle);
}

// The image view is this class's own member, so its reuse is passed on here. The title and button
// text need no reset, since configure overwrites both.
void DashboardTvShowCell::prepareForReuse() {
    DashboardCell::prepareForReuse();
    if (auto view = imageView.lock()) view->prepareForReuse();
}

void DashboardTvShowCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto [cell, box] = dashboardMediaCard<DashboardTvShowCell>(173);
        const std::string name = typeName;
        // The picture fills the card and goes in first; the title (100 to 124) and the button (129
        // to 161) lie over its lower part.
        cell->imageView =
            dashboardMediaPart<pictoran::DownloadableImageView>(*box, name + ".image", {0, 0, dashboardCardLayoutWidth, 173});
        cell->titleLabel = dashboardMediaPart<ui::Label>(*box, name + ".title", {16, 100, dashboardCardLayoutWidth - 32, 24});
        cell->watchButton = dashboardMediaPart<ui::Button>(*box, name + ".watch", {16, 129, 140, 32});
        return cell;
    });
}

// Hands the model's values over unchanged: colours are already parsed and the address already
// complete when the model is built.
void DashboardTwitchCell::configure(const DashboardTwitchCellViewModel& model) {
    if (auto view = image.lock()) view->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    if (auto gradient = gradientView.lock()) gradient->setColors(model.gradientColors);
    if (auto text = message.lock()) {
        text->setText(model.messageText);
        text->textColor = model.textColor;
    }
}

void DashboardTwitchCell::prepareForReuse() {
    DashboardCell::prepareForReuse();
    if (auto view = image.lock()) view->prepareForReuse();
}

void DashboardTwitchCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto [cell, box] = dashboardMediaCard<DashboardTwitchCell>(80);
        const std::string name = typeName;
        std::shared_ptr<GradientView> gradient;
        // The gradient must be added before the picture and the message, or it would cover them.
        dashboardMediaGradient(*box, name + ".gradient", {0, 0, dashboardCardLayoutWidth, 80}, gradient);
        cell->gradientView = gradient;
        cell->image = dashboardMediaPart<pictoran::DownloadableImageView>(*box, name + ".image", {16, 16, 48, 48});
        // Starts 12 points after the picture, which ends at 16 + 48 = 64, and shares its top and
        // height so that the two line up.
        cell->message = dashboardMediaPart<ui::Label>(*box, name + ".message", {76, 16, 266, 48});
        return cell;
    });
}

// The gradient and the picture are independent: either is still set if the other view is gone.
void DashboardSponsorCardCell::configure(const DashboardSponsorCardCellViewModel& model) {
    if (auto gradient = gradientView.lock()) gradient->setColors(model.gradientColors);
    if (auto view = sponsorImage.lock()) view->fetchImage(model.sponsorImageURL, pictoran::ImageDownloader::shared());
}

void DashboardSponsorCardCell::prepareForReuse() {
    DashboardCell::prepareForReuse();
    if (auto view = sponsorImage.lock()) view->prepareForReuse();
}

void DashboardSponsorCardCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto [cell, box] = dashboardMediaCard<DashboardSponsorCardCell>(80);
        const std::string name = typeName;
        std::shared_ptr<GradientView> gradient;
        dashboardMediaGradient(*box, name + ".gradient", {0, 0, dashboardCardLayoutWidth, 80}, gradient);
        cell->gradientView = gradient;
        // Same rectangle as the gradient and added after it, so the gradient shows only where the
        // picture leaves it uncovered.
        cell->sponsorImage =
            dashboardMediaPart<pictoran::DownloadableImageView>(*box, name + ".image", {0, 0, dashboardCardLayoutWidth, 80});
        return cell;
    });
}

// Takes no model, as the card looks the same for every win. The builder leaves the animation
// unnamed, so this call is needed before anything moves.
void DashboardMatchWinCell::configure() {
    setAnimation("matchWin", ui::ContentMode::scaleAspectFill, ui::AnimationLoopMode::loop);
    playAnimation();
}

void DashboardMatchWinCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto [cell, box] = dashboardMediaCard<DashboardMatchWinCell>(80);
        cell->animationView = dashboardMediaPart<ui::AnimationView>(*box, std::string(typeName) + ".animation",
                                                                    {0, 0, dashboardCardLayoutWidth, 80});
        return cell;
    });
}

// The container stays empty. Only the cell is returned, because its content view already holds the
// container.
void DashboardLegaSerieACell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        return dashboardMediaCard<DashboardLegaSerieACell>(135).first;
    });
}

void DashboardRestingLiveCell::configure(const DashboardRestingLiveCellViewModel& model) {
    if (auto label = rightHeaderLabel.lock()) label->setText(model.rightHeaderTitle);
    if (auto button = goToLiveButton.lock())
        disposeBag().insert(ui::reactive::tap(button).subscribe(
            [relay = model.goToLiveButton](const rx::Void&) mutable { relay.accept(rx::Void{}); }));
    // Fit rather than fill, unlike the other animated cards here: the animation has a small 80 by
    // 80 box and is shown whole in it.
    setAnimation("restingTeam_animation", ui::ContentMode::scaleAspectFit, ui::AnimationLoopMode::loop);
    playAnimation();
}

void DashboardRestingLiveCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto [cell, box] = dashboardMediaCard<DashboardRestingLiveCell>(160);
        const std::string name = typeName;
        cell->rightHeaderLabel = dashboardMediaPart<ui::Label>(*box, name + ".headerRight", {170, 8, 172, 16});
        cell->animationView = dashboardMediaPart<ui::AnimationView>(*box, name + ".animation", {16, 32, 80, 80});
        auto button = dashboardMediaPart<ui::Button>(*box, name + ".goToLive", {16, 116, dashboardCardLayoutWidth - 32, 36});
        // The title does not depend on the model, so it is set once here and configure leaves it
        // alone.
        button->setTitle(localizedString("dashboard.go_live"));
        cell->goToLiveButton = button;
        return cell;
    });
}

} // namespace drovo
