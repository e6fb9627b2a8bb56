/*
 * Builds the floating other-matches button and switches it between a wide and a narrow form. Both
 * constructors run `build`, which creates the view tree, the constraints and matching frames.
 * `configure` then loads the logo, sets visibility and subscribes to the model's scrolling relay,
 * whose values go to `follow`. Constraints and frames are kept in step by hand, so a change to a
 * size has to be made in both.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The sizes behind both widths: 8 + 34 + 8 gives the collapsed 50, and 8 + 34 + 7 + text + 16 the
// expanded width. A change to the square, the leading or the collapsed trailing space must keep
// `collapsedWidth` in the header in line.
constexpr double floatingViewSquare = 34;
constexpr double floatingViewLeading = 8;
constexpr double floatingViewSpacing = 7;
constexpr double floatingViewExpandedTrailing = 16;
constexpr double floatingViewCollapsedTrailing = 8;

} // namespace

MatchDetailOtherMatchesFloatingView::MatchDetailOtherMatchesFloatingView(ui::Rect frame)
    : ui::View(frame),
      squaredBackgroundView(std::make_shared<ui::View>()),
      leagueLogoImageView(std::make_shared<pictoran::DownloadableImageView>()),
      leagueNameLabel(std::make_shared<LabelLarge>()),
      horizontalStackView(layout::row(floatingViewSpacing, {})),
      containerView(std::make_shared<ui::View>()),
      disposeBag_(std::make_unique<rx::DisposeBag>()) {
    build();
}

MatchDetailOtherMatchesFloatingView::MatchDetailOtherMatchesFloatingView(ui::FromNib nib, ui::Rect frame)
    : ui::View(nib, frame),
      squaredBackgroundView(std::make_shared<ui::View>()),
      leagueLogoImageView(std::make_shared<pictoran::DownloadableImageView>()),
      leagueNameLabel(std::make_shared<LabelLarge>()),
      horizontalStackView(layout::row(floatingViewSpacing, {})),
      containerView(std::make_shared<ui::View>()),
      disposeBag_(std::make_unique<rx::DisposeBag>()) {
    build();
}

// Defined here because the header just forward-declares `rx::DisposeBag`, and the `unique_ptr`
// needs the complete type to delete it.
MatchDetailOtherMatchesFloatingView::~MatchDetailOtherMatchesFloatingView() = default;

// Runs inside the constructors, when no `shared_ptr` owns the view yet, so it must not call
// `shared_from_this`; that is left to `configure`.
void MatchDetailOtherMatchesFloatingView::build() {
    const std::string name = typeName;
    accessibilityIdentifier = name;
    squaredBackgroundView->setBackgroundColor(ui::Color::white());
    // Half of the 34-point side, which turns the square into a circle; the logo gets the same
    // radius and is clipped to it.
    squaredBackgroundView->layer().cornerRadius = 17;
    squaredBackgroundView->setFrame({0, 0, floatingViewSquare, floatingViewSquare});
    leagueLogoImageView->contentMode = ui::ContentMode::scaleAspectFit;
    leagueLogoImageView->setClipsToBounds(true);
    leagueLogoImageView->layer().cornerRadius = 17;
    leagueLogoImageView->accessibilityIdentifier = name + ".logo";
    leagueLogoImageView->setFrame({0, 0, floatingViewSquare, floatingViewSquare});
    squaredBackgroundView->addSubview(leagueLogoImageView);
    leagueNameLabel->setText(localizedString("otherMatchs"));
    leagueNameLabel->textColor = ui::Color::white();
    leagueNameLabel->numberOfLines = 1;
    leagueNameLabel->lineBreakMode = ui::LineBreakMode::byTruncatingTail;
    leagueNameLabel->accessibilityIdentifier = name + ".text";
    horizontalStackView->addArrangedSubview(squaredBackgroundView);
    horizontalStackView->addArrangedSubview(leagueNameLabel);
    containerView->setBackgroundColor(colorFromHex("#0256D1", 1));
    containerView->layer().cornerRadius = 22;
    containerView->setClipsToBounds(true);
    containerView->accessibilityIdentifier = name + ".container";
    addSubview(containerView);
    containerView->addSubview(horizontalStackView);

    // The cast gives both list entries the same type, which the braced list needs.
    for (const auto& square : {squaredBackgroundView, std::static_pointer_cast<ui::View>(leagueLogoImageView)}) {
        square->addConstraint(layout::widthOf(*square, floatingViewSquare));
        square->addConstraint(layout::heightOf(*square, floatingViewSquare));
    }
    layout::activate({
        layout::edgesTo(*horizontalStackView, *containerView, {0, floatingViewLeading, 0, 0}, layout::edges::leading),
        layout::edgesTo(*horizontalStackView, *containerView, {5, 0, 5, 0}, layout::edges::top | layout::edges::bottom),
        layout::centersOn(*leagueLogoImageView, *squaredBackgroundView),
        layout::edgesTo(*leagueNameLabel, *containerView, {}, layout::edges::centerY),
    });
    // Held in a member and kept out of the list above because `follow` replaces it whenever the
    // state changes.
    horizontalStackViewTrailing =
        layout::edgesTo(*horizontalStackView, *containerView, {0, 0, 0, floatingViewExpandedTrailing}, layout::edges::trailing)
            .front();
    layout::activate({horizontalStackViewTrailing});
    // Created but not activated: expanded, the contents decide the width, and `follow` turns this
    // on while the list scrolls.
    widthConstraint = layout::widthOf(*containerView, collapsedWidth);
    // The shadow goes on the outer view because the container clips to its bounds and would cut
    // its own shadow off.
    applyShadow(*this, ui::Color::black(), 22, 0.5, {0, 0});

    // No solver: the frames the constraints describe.
    const double width = expandedWidth();
    // The 34-point square plus the 5 points above and below it, 44 in all; the container's corner
    // radius of 22 is half of that.
    const double height = floatingViewSquare + 10;
    setFrame({frame().minX(), frame().minY(), width, height});
    containerView->setFrame({0, 0, width, height});
    horizontalStackView->setFrame(
        {floatingViewLeading, 5, width - floatingViewLeading - floatingViewExpandedTrailing, floatingViewSquare});
    horizontalStackView->layoutIfNeeded();
}

// With a text 100 wide this gives 8 + 34 + 7 + 100 + 16 = 165. The clamp keeps a negative
// intrinsic width, which can stand for "no size", from shrinking the sum.
double MatchDetailOtherMatchesFloatingView::expandedWidth() const {
    const double text = std::max(0.0, leagueNameLabel->intrinsicContentSize().width);
    return floatingViewLeading + floatingViewSquare + floatingViewSpacing + text + floatingViewExpandedTrailing;
}

// Needs a view that is already owned by a `shared_ptr`, since it calls `shared_from_this`. A
// hidden model hides the container, not the outer view.
void MatchDetailOtherMatchesFloatingView::configure(const MatchDetailOtherMatchesFloatingViewModel& model) {
    leagueLogoImageView->fetchImage(model.leagueLogoURL, pictoran::ImageDownloader::shared());
    containerView->setHidden(model.isHidden);
    // The subscription lives in the view's own bag, so a strong capture would form a cycle and
    // keep the view alive for good.
    std::weak_ptr<MatchDetailOtherMatchesFloatingView> weak =
        std::static_pointer_cast<MatchDetailOtherMatchesFloatingView>(shared_from_this());
    // A behaviour relay hands its current value to a new subscriber, so `follow` runs once right
    // away and sets the form that fits the present state.
    disposeBag_->insert(model.isScrolling.asObservable().subscribe([weak](const bool& scrolling) {
        if (auto self = weak.lock()) self->follow(scrolling);
    }));
}

// Hides the text and swaps the trailing constraint at once, then animates the frames.
void MatchDetailOtherMatchesFloatingView::follow(bool scrolling) {
    leagueNameLabel->setHidden(scrolling);
    // The old constraint is switched off before its replacement goes on; two active trailing
    // insets, 16 and 8, would contradict each other.
    if (horizontalStackViewTrailing) horizontalStackViewTrailing->setActive(false);
    const double trailing = scrolling ? floatingViewCollapsedTrailing : floatingViewExpandedTrailing;
    horizontalStackViewTrailing =
        layout::edgesTo(*horizontalStackView, *containerView, {0, 0, 0, trailing}, layout::edges::trailing).front();
    layout::activate({horizontalStackViewTrailing});
    std::weak_ptr<MatchDetailOtherMatchesFloatingView> weak =
        std::static_pointer_cast<MatchDetailOtherMatchesFloatingView>(shared_from_this());
    ui::View::animate(animationDuration, [weak, scrolling] {
        auto self = weak.lock();
        if (!self) return;
        // On while collapsed and off while expanded, so that the text can set the width again.
        self->widthConstraint->setActive(scrolling);
        // The trailing edge stays where the tab put it.
        const double width = scrolling ? collapsedWidth : self->expandedWidth();
        // Moves x by the change in width: a capsule at x 200 and 165 wide ends at 365, so
        // collapsed to 50 it starts at 315.
        const auto old = self->frame();
        self->setFrame({old.maxX() - width, old.minY(), width, old.height()});
        self->containerView->setFrame({0, 0, width, old.height()});
        const double trailing = scrolling ? floatingViewCollapsedTrailing : floatingViewExpandedTrailing;
        // Collapsed, the stack gets 50 - 8 - 8 = 34, exactly the square; expanded at 165 it gets
        // 165 - 8 - 16 = 141, which is 34 + 7 + 100.
        self->horizontalStackView->setFrame(
            {floatingViewLeading, 5, std::max(0.0, width - floatingViewLeading - trailing), floatingViewSquare});
        self->layoutIfNeeded();
    });
}

} // namespace drovo
