/*
 * Extends the one-team card with a second team and switches the whole card between a normal and a
 * victory look. The registered builder first lets buildTeamCard create the common views, then adds
 * the opponent's side, the artwork beneath the card and the share button, tied to the common views
 * by constraints. configure runs the base version first and then overrides its colours, footer and
 * bottom margin according to isVictoryCard. Both looks are written out in full, because a reused
 * cell may last have shown the other one. Share taps go through a recognizer that lives as long as
 * the cell, with a flag that silences targets from earlier uses.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardTwoTeamCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimatedImageView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LayoutDirection.hpp"

namespace drovo {

namespace {

// Channels are given as 0 to 255 and scaled to 0 to 1, so 51 becomes 0.2. Alpha is passed on as it
// is and must already lie between 0 and 1.
ui::Color twoTeamRGB(int r, int g, int b, double a = 1) { return ui::Color(r / 255.0, g / 255.0, b / 255.0, a); }

// A part of the card placed by constraints.
template <class V>
std::shared_ptr<V> twoTeamPart(ui::View& parent, ui::Identifier::Set identifier) {
    // Follows the same pattern as the base card's helper: the parent owns the part, and its place
    // comes from constraints alone.
    auto part = std::make_shared<V>(ui::fromNib, ui::Rect{});
    part->accessibilityIdentifier = std::move(identifier);
    part->translatesAutoresizingMaskIntoConstraints = false;
    parent.addSubview(part);
    return part;
}

} // namespace

// The recognizer is created with the cell but attached to the share view only when a victory is
// configured. The footer's height constraint is still null here and is filled in by the builder in
// registerLayout.
DashboardTwoTeamCell::DashboardTwoTeamCell(ui::FromNib nib, ui::Rect frame)
    : DashboardTeamCell(nib, frame), tapRecognizer(std::make_shared<ui::TapGestureRecognizer>()) {}

DashboardTwoTeamCell::~DashboardTwoTeamCell() = default;

// An overload beside the base configure, not an override of it, since it takes the two-team model.
// The base call has to come first: it sets the result and points colours from the model, and the
// lines below replace them.
void DashboardTwoTeamCell::configure(const DashboardDoubleTeamCellViewModel& model) {
    DashboardTeamCell::configure(model);
    const bool victory = model.isVictoryCard;
    if (auto label = postResultLabel.lock()) label->setText(model.postResultText);
    if (auto badge = rightShirtLogoView.lock()) {
        if (auto left = badge->leftImageView.lock())
            left->fetchImage(model.secondTeamShirtLogoViewModel.logoURL, pictoran::ImageDownloader::shared());
        if (auto right = badge->rightImageView.lock())
            right->fetchImage(model.secondTeamShirtLogoViewModel.shirtURL, pictoran::ImageDownloader::shared());
    }
    if (auto label = rightTeamNameLabel.lock()) label->setText(model.secondTeamName);
    std::weak_ptr<ui::Label> weakVs = vsLabel;
    // The subscription joins the bag the base configure has just filled, so it ends together with
    // the base card's bindings. The label is captured weakly, as it may go before the stream does.
    disposeBag().insert(model.vsHidden.subscribe([weakVs](const bool& hidden) {
        if (auto label = weakVs.lock()) label->setHidden(hidden);
    }));

    // Footer.
    const auto accent = twoTeamRGB(28, 171, 227);
    // Used without a null check, so the cell must come from the registered builder, which stores
    // the constraint that buildTeamCard returns.
    footerViewHeight->setConstant(victory ? 50 : 40);
    if (auto footer = footerView.lock()) footer->setBackgroundColor(victory ? assetColor("azul") : ui::Color::white());
    if (auto button = footerButton.lock()) {
        // The accent blue on the white footer, darkened just enough to read.
        button->setTitleColor(victory ? ui::Color::white() : readableShade(accent));
        std::shared_ptr<ui::Image> icon;
        if (victory) {
            // The arrow is tinted only if the picture was found; otherwise icon stays null and the
            // button is left with its title.
            if (auto arrow = ui::Image::named("arrowright")) icon = arrow->withTintColor(ui::Color::white());
        } else {
            icon = ui::Image::named("dashboardfield");
        }
        button->setImage(icon);
        // The insets keep title and icon apart. Normally the icon comes first, so the title gets 8
        // points on its left. On a victory the forced right-to-left order puts the arrow after the
        // title, so the 16 points go on its right. The direction is set back to unspecified for a
        // normal card, or a reused button would keep the reversed order.
        button->titleEdgeInsets = victory ? ui::EdgeInsets{0, 0, 0, 16} : ui::EdgeInsets{0, 8, 0, 0};
        // The victory's arrow after its title.
        ui::setSemanticContentAttribute(
            *button, victory ? ui::SemanticContentAttribute::forceRightToLeft : ui::SemanticContentAttribute::unspecified);
    }
    // The victory's coloured footer reaches the card's bottom edge.
    if (rowsBottomConstraint) rowsBottomConstraint->setConstant(victory ? 0 : -8);
    // The grey line separates a white footer from a white card, which the coloured footer does not
    // need.
    if (auto divider = dividerView.lock()) divider->setHidden(victory);
    // The pointers to derived views are converted explicitly because the braced list needs a
    // single element type.
    for (const auto& part :
         {shareButtonView.lock(), winningContainer.lock(), std::shared_ptr<ui::View>(winnerAnimationView.lock()),
          std::shared_ptr<ui::View>(winnerBackground.lock())})
        if (part) part->setHidden(!victory);
    // The picture is loaded only if it is absent, and the animation started only if it is not
    // running, so configuring a victory twice does not restart it. Stopping it is left to
    // prepareForReuse.
    if (auto animation = winnerAnimationView.lock(); animation && victory) {
        if (!animation->image) animation->image = ui::Image::named("dashboard_win");
        if (!animation->isAnimating()) animation->startAnimating();
    }

    // Colours over the base card's.
    const auto dark = twoTeamRGB(51, 51, 51), light = twoTeamRGB(136, 136, 136);
    for (const auto& label : {leftTeamLabel.lock(), rightTeamLabel.lock(), leftTeamNameLabel.lock(), rightTeamNameLabel.lock()})
        if (label) label->textColor = victory ? ui::Color::white() : dark;
    // On the victory look every text is light.
    for (const auto& label : {headerLeftLabel.lock(), headerRightLabel.lock(), postResultLabel.lock()})
        if (label) label->textColor = victory ? ui::Color::white() : light;
    // The accent blue on the pale result box, darkened just enough to read.
    const auto resultBox = twoTeamRGB(198, 239, 255);
    // The second argument is the background the shade has to read on, so it must match the colour
    // given to the box below.
    if (auto label = resultLabel.lock()) label->textColor = victory ? ui::Color::white() : readableShade(accent, resultBox);
    // On this card the points follow the look of the card, grey or white, and not the model's
    // pointsColor that the base card applied.
    for (const auto& label : {vsLabel.lock(), pointsLabel.lock()})
        if (label) label->textColor = victory ? ui::Color::white() : light;
    if (auto point = centralPointView.lock()) point->setHidden(false);
    auto box = resultContainer.lock();
    if (box) box->setBackgroundColor(resultBox);
    // What follows is for victories alone: the stronger box colour and the share button, which is
    // hidden on a normal card.
    if (!victory) return;

    // Replaces the pale colour set just above. At half opacity the winning artwork shows through
    // the box.
    if (box) box->setBackgroundColor(twoTeamRGB(0, 170, 229, 0.5));
    if (auto share = shareButtonView.lock()) share->addGestureRecognizer(tapRecognizer);
    auto relay = model.shareButtonTapped;
    // The recognizer outlives one use of the card and its targets are not removed, so each victory
    // adds another. Disposing of the bag sets that use's flag to false. After three victories,
    // each ended by a disposal, there are three targets but only the newest flag is still true, so
    // one tap sends one event, to the current model's relay.
    auto alive = std::make_shared<bool>(true);
    disposeBag().insert(rx::Disposable::create([alive] { *alive = false; }));
    tapRecognizer->addTarget([relay, alive](ui::GestureRecognizer&) mutable {
        if (*alive) relay.accept(rx::Void{});
    });
}

// The base version clears the left badge and the common parts; this adds the opponent's badge and
// the animation.
void DashboardTwoTeamCell::prepareForReuse() {
    DashboardTeamCell::prepareForReuse();
    if (auto badge = rightShirtLogoView.lock()) {
        if (auto left = badge->leftImageView.lock()) left->prepareForReuse();
        if (auto right = badge->rightImageView.lock()) right->prepareForReuse();
    }
    if (auto animation = winnerAnimationView.lock()) {
        // Stopped and emptied so that a cell reused for a normal card does no hidden animating.
        // The null image is also what makes the next victory load the picture again.
        animation->stopAnimating();
        animation->image = nullptr;
    }
}

// Registers under this class's own typeName, so the builder for the one-team card is unaffected.
// The builder relies on buildTeamCard having filled the cell's weak fields: it locks them straight
// away and uses the results unchecked.
void DashboardTwoTeamCell::registerLayout() {
    ShirtLogoView::registerLayout();
    LiveIndicatorView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<DashboardTwoTeamCell>(ui::fromNib);
        // The constraint starts at the base card's 40 points; configure sets it to 50 for a
        // victory.
        cell->footerViewHeight = buildTeamCard(*cell, typeName);
        auto container = cell->containerView.lock();
        auto header = cell->headerView.lock();
        auto leftBadge = cell->leftShirtLogoView.lock();
        auto leftName = cell->leftTeamNameLabel.lock();
        auto result = cell->resultContainer.lock();
        auto headerRight = cell->headerRightLabel.lock();
        auto footer = cell->footerView.lock();
        // The column of rows is not kept in a field, so it is reached through the footer. This
        // holds as long as the footer is a direct child of that column.
        auto rows = footer->superview();
        const std::string name = typeName;
        // The victory look lies under the whole card.
        auto winning = twoTeamPart<ui::View>(*container, name + ".winning");
        // twoTeamPart has put the view on top of everything already in the container, so it is
        // inserted again at index 0, beneath the header, badge and rows. Without this the artwork
        // would cover the base card's content.
        container->insertSubview(winning, 0);
        cell->winningContainer = winning;
        auto background = twoTeamPart<ui::ImageView>(*winning, name + ".winnerBackground");
        background->contentMode = ui::ContentMode::scaleAspectFill;
        cell->winnerBackground = background;
        // Added after the background, so the animation plays in front of the still picture; both
        // fill the same area.
        auto animation = twoTeamPart<ui::AnimatedImageView>(*winning, name + ".winnerAnimation");
        animation->contentMode = ui::ContentMode::scaleAspectFill;
        cell->winnerAnimationView = animation;
        // The victory's artwork lies under the card at whatever size the card's
        // content gives it: its pictures' own sizes never make the card taller.
        for (const auto& art : {std::shared_ptr<ui::View>(background), std::shared_ptr<ui::View>(animation)})
            for (auto axis : {ui::LayoutConstraintAxis::horizontal, ui::LayoutConstraintAxis::vertical}) {
                art->setContentHuggingPriority(1, axis);
                art->setContentCompressionResistancePriority(1, axis);
            }
        auto point = twoTeamPart<ui::View>(*container, name + ".centralPoint");
        cell->centralPointView = point;
        auto postResult = twoTeamPart<ui::Label>(*container, name + ".postResult");
        postResult->textAlignment = ui::TextAlignment::center;
        postResult->font = latoFont(LatoFace::medium, 10);
        cell->postResultLabel = postResult;
        auto rightBadge = std::make_shared<ShirtLogoView>(ui::Rect{0, 0, 80, 60});
        rightBadge->translatesAutoresizingMaskIntoConstraints = false;
        container->addSubview(rightBadge);
        cell->rightShirtLogoView = rightBadge;
        auto rightName = twoTeamPart<ui::Label>(*container, name + ".rightTeam");
        // Like the left name, this one wraps to two lines in its own half, but is aligned to the
        // right edge.
        rightName->numberOfLines = 2;
        rightName->textAlignment = ui::TextAlignment::right;
        rightName->font = latoFont(LatoFace::bold, 12);
        cell->rightTeamNameLabel = rightName;
        auto vs = twoTeamPart<ui::Label>(*container, name + ".vs");
        // The text never changes; the model's vsHidden stream decides whether it shows.
        vs->setText("VS");
        vs->font = latoFont(LatoFace::bold, 12);
        cell->vsLabel = vs;
        auto leftCaption = twoTeamPart<ui::Label>(*container, name + ".leftCaption");
        auto rightCaption = twoTeamPart<ui::Label>(*container, name + ".rightCaption");
        cell->leftTeamLabel = leftCaption;
        cell->rightTeamLabel = rightCaption;
        auto divider = twoTeamPart<ui::View>(*container, name + ".divider");
        divider->setBackgroundColor(twoTeamRGB(230, 230, 230));
        cell->dividerView = divider;
        // Created after the header, so it lies in front of it where the two overlap at the card's
        // right end.
        auto share = twoTeamPart<ui::View>(*container, name + ".share");
        cell->shareButtonView = share;
        auto shareIcon = twoTeamPart<ui::ImageView>(*share, name + ".shareIcon");
        shareIcon->image = ui::Image::named("share_icon");
        // The icon is drawn in white for the victory look, the only one in which its parent is
        // shown.
        if (shareIcon->image) shareIcon->image = shareIcon->image->withTintColor(ui::Color::white());
        shareIcon->contentMode = ui::ContentMode::scaleAspectFit;
        // The right side mirrors the left: same badge size and top, same 16 point margin. The
        // names stop 24 points either side of the centre, which leaves 48 for the versus mark; on
        // a card 320 points wide they run from 16 to 136 and from 184 to 304. The share button's
        // constraints stay active while it is hidden, so the header's right text keeps clear of it
        // on both looks.
        layout::activate({
            layout::edgesTo(*winning, *container),
            layout::edgesTo(*background, *winning),
            layout::edgesTo(*animation, *winning),
            layout::edgesTo(*point, *container, {}, layout::edges::centerX),
            layout::edgesTo(*point, *leftBadge, {}, layout::edges::centerY),
            layout::sizeOf(*point, 8, 8),
            layout::edgesTo(*postResult, *container, {}, layout::edges::centerX),
            layout::below(*postResult, *result, 2),
            layout::atMost(postResult->widthAnchor(), 120),
            layout::edgesTo(*rightBadge, *leftBadge, {}, layout::edges::top),
            layout::edgesTo(*rightBadge, *container, {0, 0, 0, 16}, layout::edges::trailing),
            layout::sizeOf(*rightBadge, 80, 60),
            layout::below(*rightName, *rightBadge, 4),
            layout::edgesTo(*rightName, *container, {0, 0, 0, 16}, layout::edges::trailing),
            layout::equal(rightName->leadingAnchor(), container->centerXAnchor(), 24),
            layout::edgesTo(*vs, *container, {}, layout::edges::centerX),
            layout::edgesTo(*vs, *leftName, {}, layout::edges::top),
            layout::below(*leftCaption, *header),
            layout::edgesTo(*leftCaption, *container, {0, 16, 0, 0}, layout::edges::leading),
            layout::below(*rightCaption, *header),
            layout::edgesTo(*rightCaption, *container, {0, 0, 0, 16}, layout::edges::trailing),
            layout::above(*divider, *footer),
            layout::edgesTo(*divider, *container, {}, layout::edges::sides),
            layout::heightOf(*divider, 1),
            layout::equal(share->centerYAnchor(), header->centerYAnchor(), 4),
            layout::edgesTo(*share, *container, {0, 0, 0, 8}, layout::edges::trailing),
            layout::sizeOf(*share, 32, 32),
            layout::centersOn(*shareIcon, *share),
            layout::sizeOf(*shareIcon, 20, 20),
            // The rows under the teams start below the opponent's name too.
            layout::atLeast(rows->topAnchor(), rightName->bottomAnchor(), 8),
            // The matchday's numbers keep clear of the share button.
            layout::atMost(headerRight->trailingAnchor(), share->leadingAnchor(), -4),
        });
        return cell;
    });
}

} // namespace drovo
