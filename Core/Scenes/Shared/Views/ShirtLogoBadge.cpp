/*
 * Builds and fills a team's logo-and-shirt badge in two variants that share one builder and the
 * same helpers. A registered layout builder makes the containers and images and leaves weak
 * pointers to them in the badge; filling it then starts a fetch into each image, and every layout
 * pass sets the corner radii again. The view tree owns the subviews, so the rounding and fetching
 * helpers lock their pointer first and do nothing when the view is gone. The model makers only
 * turn strings into URLs and load nothing.
 */
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"

#include <algorithm>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

// The file name is appended as it stands, so the configured base has to end with its own slash.
std::string shirtLogoGhostLogo() {
    return ConfigurationValues::shared().string(ConfigurationKey::teamLogoBaseUrl) + "ghost-img.png";
}
std::string shirtLogoGhostShirt() {
    return ConfigurationValues::shared().string(ConfigurationKey::shirtBaseUrl) + "maglia-ghost.png";
}

// The pair's frames and images at a badge height: circles of the container
// height with the images inset.
struct ShirtLogoParts {
    std::shared_ptr<ui::View> leftContainer, rightContainer;
    std::shared_ptr<pictoran::DownloadableImageView> left, right;
};

// Both insets are totals over two sides, so half of each difference falls on either edge. Height
// 40 with insets 4 and 10 gives containers of 36 placed 2 from the top and images of 30 placed 3
// inside them.
ShirtLogoParts shirtLogoBuild(ui::View& root, const std::string& name, double height, double containerInset, double imageInset) {
    ShirtLogoParts parts;
    const double side = height - containerInset;
    const double image = height - imageInset;
    parts.leftContainer = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, containerInset / 2, side, side});
    // Starting at 0.8 of a side lets the second circle cover a fifth of the first: with side 40 it
    // begins at 32 and the pair ends at 72, the width of the layout's root.
    parts.rightContainer = std::make_shared<ui::View>(ui::fromNib, ui::Rect{side * 0.8, containerInset / 2, side, side});
    parts.left =
        std::make_shared<pictoran::DownloadableImageView>(ui::Rect{(side - image) / 2, (side - image) / 2, image, image});
    parts.right =
        std::make_shared<pictoran::DownloadableImageView>(ui::Rect{(side - image) / 2, (side - image) / 2, image, image});
    parts.leftContainer->accessibilityIdentifier = name + ".leftContainer";
    parts.rightContainer->accessibilityIdentifier = name + ".rightContainer";
    parts.left->accessibilityIdentifier = name + ".logo";
    parts.right->accessibilityIdentifier = name + ".shirt";
    for (const auto& container : {parts.leftContainer, parts.rightContainer}) container->setBackgroundColor(ui::Color::white());
    parts.leftContainer->addSubview(parts.left);
    parts.rightContainer->addSubview(parts.right);
    // The right container is added last and so lies on top where the two overlap.
    root.addSubview(parts.leftContainer);
    root.addSubview(parts.rightContainer);
    return parts;
}

void shirtLogoRound(const std::weak_ptr<pictoran::DownloadableImageView>& image, double radius) {
    if (auto view = image.lock()) view->layer().cornerRadius = radius;
}
void shirtLogoRound(const std::weak_ptr<ui::View>& container, double radius) {
    if (auto view = container.lock()) view->layer().cornerRadius = radius;
}

void shirtLogoFetch(const std::weak_ptr<pictoran::DownloadableImageView>& image, const std::optional<fnd::URL>& url) {
    if (auto view = image.lock()) view->fetchImage(url, pictoran::ImageDownloader::shared());
}
void shirtLogoFetch(const std::weak_ptr<pictoran::DownloadableImageView>& image, const std::string& url) {
    if (auto view = image.lock()) view->fetchImage(url, pictoran::ImageDownloader::shared());
}

} // namespace

// The values are positional, shirt first and logo second, although on screen the logo is the left
// image.
ShirtLogoViewModel makeShirtLogoViewModel(const Team& team) {
    return {fnd::URL::fromString(team.shirtURL), fnd::URL::fromString(team.logoURL), false};
}

ShirtLogoViewModel makeShirtLogoViewModel(const RLM_Fantasquadre& team) {
    return {fnd::URL::fromString(team.shirtURL()), fnd::URL::fromString(team.logoURL()), false};
}

ShirtLogoViewModel makeShirtLogoViewModel(bool isGhost) {
    // The default model carries no ghost flag, so a framed badge given it takes the ordinary path
    // and not the ghost one.
    if (!isGhost) return {};
    return {fnd::URL::fromString(shirtLogoGhostShirt()), fnd::URL::fromString(shirtLogoGhostLogo()), true};
}

void showShirtLogo(ShirtLogoView& view, const ShirtLogoViewModel& model) {
    shirtLogoFetch(view.leftImageView, model.logoURL);
    shirtLogoFetch(view.rightImageView, model.shirtURL);
}

// ---- plain pair

ShirtLogoView::ShirtLogoView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
ShirtLogoView::ShirtLogoView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void ShirtLogoView::layoutSubviews() {
    ui::View::layoutSubviews();
    double height = bounds().size.height;
    if (fitsPairToBounds) {
        // Two circles of one side, the second 0.8 of a side after the first.
        const double side = std::max(0.0, std::min(height, bounds().size.width / 1.8));
        const double x = (bounds().size.width - 1.8 * side) / 2, y = (height - side) / 2;
        const auto place = [side](const std::weak_ptr<ui::View>& container,
                                  const std::weak_ptr<pictoran::DownloadableImageView>& image, double left, double top) {
            if (auto view = container.lock()) view->setFrame({left, top, side, side});
            if (auto view = image.lock()) view->setFrame({0.5, 0.5, std::max(0.0, side - 1), std::max(0.0, side - 1)});
        };
        place(leftContainerView, leftImageView, x, y);
        place(rightContainerView, rightImageView, x + 0.8 * side, y);
        // The radii below must follow the fitted side and not the view's height, or the frames
        // would no longer be circles.
        height = side;
    }
    // The image is 1 smaller than its container, which leaves a rim of 0.5 around it; at height 40
    // the radii are 19.5 and 20.
    shirtLogoRound(rightImageView, (height - 1) * 0.5);
    shirtLogoRound(leftImageView, (height - 1) * 0.5);
    shirtLogoRound(leftContainerView, height * 0.5);
    shirtLogoRound(rightContainerView, height * 0.5);
}

void ShirtLogoView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<ShirtLogoView>(typeName, [](ShirtLogoView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 72, 40});
        // The insets 0 and 1 belong with the radii in layoutSubviews: changing one without the
        // other breaks the circles.
        auto parts = shirtLogoBuild(*root, typeName, 40, 0, 1);
        owner.leftContainerView = parts.leftContainer;
        owner.rightContainerView = parts.rightContainer;
        owner.leftImageView = parts.left;
        owner.rightImageView = parts.right;
        return root;
    });
}

// ---- framed pair

ShirtLogoImageView::ShirtLogoImageView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
ShirtLogoImageView::ShirtLogoImageView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void ShirtLogoImageView::configure(const ShirtLogoViewModel& model) {
    // A ghost model serves only as a flag here: its own URLs are passed over and the ghost
    // addresses are built afresh.
    if (model.isGhost) return showGhost();
    shirtLogoFetch(leftImageView, model.logoURL);
    shirtLogoFetch(rightImageView, model.shirtURL);
}

void ShirtLogoImageView::configure(const std::shared_ptr<RLM_Fantasquadre>& team) {
    if (!team) {
        // Clearing matters when a badge is shown again for another row, which would otherwise keep
        // the previous team's pictures.
        if (auto view = leftImageView.lock()) view->image = nullptr;
        if (auto view = rightImageView.lock()) view->image = nullptr;
        return;
    }
    shirtLogoFetch(leftImageView, team->logoURL());
    shirtLogoFetch(rightImageView, team->shirtURL());
}

void ShirtLogoImageView::showGhost() {
    shirtLogoFetch(leftImageView, fnd::URL::fromString(shirtLogoGhostLogo()));
    shirtLogoFetch(rightImageView, fnd::URL::fromString(shirtLogoGhostShirt()));
}

void ShirtLogoImageView::awakeFromNib() {
    ui::View::awakeFromNib();
    for (const auto& weak : {leftContainerView, rightContainerView})
        if (auto container = weak.lock()) applyShadow(*container, ui::Color::black(), 1, 0.3, ui::Size{0, 0});
    if (!isFlipped) return;
    // The pair is mirrored as a whole and each image back, so both read normally.
    const auto mirror = ui::AffineTransform::scale(-1, 1);
    // Mirroring the whole view swaps the two sides, and the second mirror on each image cancels
    // the first for its picture. The shadows have no offset, so they look the same either way.
    setTransform(mirror);
    if (auto view = leftImageView.lock()) view->setTransform(mirror);
    if (auto view = rightImageView.lock()) view->setTransform(mirror);
}

void ShirtLogoImageView::layoutSubviews() {
    ui::View::layoutSubviews();
    const double height = bounds().size.height;
    // These amounts are the builder's insets: at height 40 the images of 30 get radius 15 and the
    // frames of 36 get 18.
    shirtLogoRound(rightImageView, (height - 10) * 0.5);
    shirtLogoRound(leftImageView, (height - 10) * 0.5);
    shirtLogoRound(leftContainerView, (height - 4) * 0.5);
    shirtLogoRound(rightContainerView, (height - 4) * 0.5);
}

void ShirtLogoImageView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<ShirtLogoImageView>(typeName, [](ShirtLogoImageView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 72, 40});
        // Insets 4 and 10 leave a white ring of 3 around each image and 2 above and below the
        // frames, and layoutSubviews subtracts the same two numbers.
        auto parts = shirtLogoBuild(*root, typeName, 40, 4, 10);
        owner.leftContainerView = parts.leftContainer;
        owner.rightContainerView = parts.rightContainer;
        owner.leftImageView = parts.left;
        owner.rightImageView = parts.right;
        return root;
    });
}

} // namespace drovo
