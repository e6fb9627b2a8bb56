/*
 * Builds three pill-shaped views and fills them from a state or view model. The constructors
 * create the subviews and keep weak references to them, so the view tree owns the parts and later
 * code locks a reference before using it. In the vertical and horizontal pills, configure chooses
 * visibility, colours and text from the state's kind, while layoutSubviews works out frames from
 * the current bounds, so neither depends on the other having run first. The compact pill copies a
 * finished view model and lets autoresizing masks do the layout.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"

#include <algorithm>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldCompactPillViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Creates a view, names it and adds it to the parent. The caller gets a shared pointer to go on
// styling it, but the members keep it weakly, so it is the parent that holds the view once the
// constructor returns.
template <class V>
std::shared_ptr<V> pillViewsAdd(ui::View& parent, ui::Identifier::Set id, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::move(id);
    parent.addSubview(view);
    return view;
}

// Does nothing when the view is gone. A weak pointer to a label or another subclass converts to
// the base type, so one helper serves the different outlets.
void pillViewsHide(const std::weak_ptr<ui::View>& view, bool hidden) {
    if (auto v = view.lock()) v->setHidden(hidden);
}

// Leaves the background as it was when none is passed. The text colour is not touched here, so a
// caller that needs another one sets it itself.
void pillViewsText(const std::weak_ptr<ui::Label>& label, const std::string& text, std::optional<ui::Color> background) {
    auto l = label.lock();
    if (!l) return;
    l->setText(text);
    if (background) l->setBackgroundColor(*background);
}

// The colour is written even without a border; a width of 0 keeps it from being drawn.
void pillViewsBorder(ui::View& view, bool bordered, const ui::Color& color) {
    view.layer().borderWidth = bordered ? 1 : 0;
    view.layer().borderColor = color;
}

// The two grades share the stack's length; the separator lies on the line
// between them, over the stack.
std::shared_ptr<ui::StackView> pillViewsStack(ui::View& parent, const std::string& p, ui::StackView::Axis axis, ui::Rect frame,
                                              std::shared_ptr<ui::Label>& vote, std::shared_ptr<ui::Label>& fanta) {
    // Each grade takes half of the stack's long side. A vertical 36 by 36 stack gives two labels
    // 18 high at y 0 and 18; a horizontal 60 by 18 one gives two labels 30 wide at x 0 and 30.
    const bool vertical = axis == ui::StackView::Axis::vertical;
    const double length = vertical ? frame.height() / 2 : frame.width() / 2;
    auto grade = [&](const std::string& id, double at) {
        auto label = std::make_shared<ui::Label>(vertical ? ui::Rect{0, at, frame.width(), length}
                                                          : ui::Rect{at, 0, length, frame.height()});
        label->accessibilityIdentifier = p + id;
        label->textAlignment = ui::TextAlignment::center;
        label->font = ui::Font::system(12, ui::FontWeight::bold);
        // A text too wide for its half shrinks to fit, down to 0.7 of the size, so 12 points can
        // become 8.4 before the text is cut.
        label->adjustsFontSizeToFitWidth = true;
        label->minimumScaleFactor = 0.7;
        return label;
    };
    // The labels go back through the reference parameters as shared pointers, so they stay alive
    // until the stack holds them and the caller can store them weakly.
    vote = grade(".voteLabel", 0);
    fanta = grade(".fantaVoteLabel", length);
    auto stack = vertical ? layout::column(0, {vote, fanta}) : layout::row(0, {vote, fanta});
    stack->distribution = ui::StackView::Distribution::fillEqually;
    stack->setFrame(frame);
    stack->accessibilityIdentifier = p + ".stackView";
    parent.addSubview(stack);
    return stack;
}

} // namespace

// Lays the parts out for a 36 by 36 pill; layoutSubviews replaces these frames with ones for the
// real size. The order of adding is the drawing order: the separator has to come after the stack
// to lie over it, and the central label comes last, on top.
MatchDetailVerticalPillView::MatchDetailVerticalPillView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    std::shared_ptr<ui::Label> vote, fanta;
    stackView = pillViewsStack(*this, p, ui::StackView::Axis::vertical, {0, 0, 36, 36}, vote, fanta);
    voteLabel = vote;
    fantaVoteLabel = fanta;
    // Half of 36 less half the line's own height gives 17.5, so the 1 point line straddles the
    // edge where the two grades meet.
    separatorView = pillViewsAdd<ui::View>(*this, p + ".separatorView", {0, 17.5, 36, 1});
    eventImageView = pillViewsAdd<ui::ImageView>(*this, p + ".eventImageView", {6, 6, 24, 24});
    triangleViewContainer = pillViewsAdd<ui::View>(*this, p + ".triangleViewContainer", {27, 0, 9, 9});
    auto central = pillViewsAdd<ui::Label>(*this, p + ".centralLabel", {0, 0, 36, 36});
    central->textAlignment = ui::TextAlignment::center;
    central->font = ui::Font::system(13, ui::FontWeight::bold);
    central->adjustsFontSizeToFitWidth = true;
    central->minimumScaleFactor = 0.7;
    centralLabel = central;
}

// The pill's parts follow the size the row gives it: the grades one over the
// other, the status icon in the middle, the bench marker in the top corner.
void MatchDetailVerticalPillView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto b = bounds();
    if (auto stack = stackView.lock()) stack->setFrame(b);
    // The same centring for the real height: a pill 44 high puts the line from 21.5 to 22.5,
    // around the middle at 22.
    if (auto separator = separatorView.lock()) separator->setFrame({0, b.height() / 2 - 0.5, b.width(), 1});
    if (auto central = centralLabel.lock()) central->setFrame(b);
    // The icon is a square of at most 24 that shrinks with the pill's shorter side. In a pill 40
    // wide and 20 high it is 20 wide at x 10 and y 0, and so does not spill over the edges.
    const double icon = std::min(24.0, std::min(b.width(), b.height()));
    if (auto image = eventImageView.lock()) image->setFrame({(b.width() - icon) / 2, (b.height() - icon) / 2, icon, icon});
    if (auto triangle = triangleViewContainer.lock()) triangle->setFrame({b.width() - 9, 0, 9, 9});
}

// Works in two passes. The first sets background, border and the hidden flags from the kind, so
// parts left from an earlier state disappear; the switch then writes the texts and colours of that
// kind.
void MatchDetailVerticalPillView::configure(const MatchDetailVerticalPillViewState& state) {
    using Kind = MatchDetailVerticalPillViewState::Kind;
    using C = MatchDetailPillColors;
    const auto kind = state.kind;
    setBackgroundColor(state.backgroundColor());
    pillViewsBorder(*this,
                    kind == Kind::isPlaying || kind == Kind::hasNotPlayedYet || kind == Kind::injured || kind == Kind::sentOff,
                    state.borderColor());
    // These four kinds show an icon in place of grades. The injured and sent-off ones also have a
    // border, the other two do not.
    const bool isStatus =
        kind == Kind::matchPostponed || kind == Kind::didNotPlay || kind == Kind::injured || kind == Kind::sentOff;
    if (auto image = eventImageView.lock()) {
        const auto name = state.eventImageName();
        // An empty name clears the image, so a reused pill does not keep the icon of its last
        // state.
        image->image = name.empty() ? nullptr : ui::Image::named(name);
        image->setHidden(!isStatus);
    }
    // For the graded kinds isCompact picks the presentation: a played match shows just the central
    // label when compact, and the stack with its separator otherwise. The two are not shown
    // together.
    const bool isGraded =
        kind == Kind::played || kind == Kind::isPlaying || kind == Kind::playerWithoutVote || kind == Kind::didNotGetVote;
    if (auto central = centralLabel.lock()) {
        central->setHidden(!((isGraded && state.isCompact) || kind == Kind::hasNotPlayedYet));
        // Puts the colour back to black before the switch, because just two kinds choose their
        // own. Without it a reused pill would keep the colour of the state before.
        central->textColor = ui::Color::black();
    }
    if (auto stack = stackView.lock()) stack->setHidden(!(isGraded && !state.isCompact));
    pillViewsHide(separatorView, !(isGraded && !state.isCompact));
    pillViewsHide(triangleViewContainer, !(kind == Kind::hasNotPlayedYet && state.fromBench && !state.isCompact));
    const auto surface2 = C::named("surface2");
    const auto container = C::named("primaryContainer");
    // Writes both grades and the separator's colour in one call, so a kind cannot change one and
    // leave the others from an earlier state.
    auto twoGrades = [&](const std::string& vote, const std::string& fanta, const ui::Color& voteBackground,
                         const ui::Color& fantaBackground, const ui::Color& separator) {
        pillViewsText(voteLabel, vote, voteBackground);
        pillViewsText(fantaVoteLabel, fanta, fantaBackground);
        if (auto s = separatorView.lock()) s->setBackgroundColor(separator);
    };
    auto central = centralLabel.lock();
    switch (kind) {
    case Kind::played:
        // The central text is written whether or not the label is visible, since its visibility
        // was settled above.
        if (central) {
            central->setText(state.fantaVote);
            central->textColor = C::named("primary");
        }
        twoGrades(state.vote, state.fantaVote, surface2, container, C::named("inversePrimary"));
        break;
    case Kind::playerWithoutVote:
        if (central) central->setText("-");
        twoGrades("-", "-", surface2, container, C::named("inversePrimary"));
        break;
    case Kind::isPlaying:
        if (central) central->setText(state.fantaVote);
        twoGrades(state.vote, state.fantaVote, C::lightGreen(), C::liveGreen(), C::liveGreen());
        break;
    case Kind::didNotGetVote:
        if (central) central->setText("SV");
        twoGrades("SV", "SV", surface2, container, C::named("inversePrimary"));
        break;
    case Kind::hasNotPlayedYet:
        if (central) {
            central->setText(std::to_string(state.percentage) + "%");
            // The border's hue, darkened where the pale pill would not carry it.
            central->textColor = readableShade(state.borderColor(), state.backgroundColor());
        }
        break;
    // The stack is already hidden for this kind; this also drops the texts and colours left from
    // an earlier state.
    case Kind::empty: twoGrades("", "", ui::Color::clear(), ui::Color::clear(), ui::Color::clear()); break;
    // Nothing to write for the status kinds: the icon was set above and the labels are hidden.
    case Kind::matchPostponed:
    case Kind::didNotPlay:
    case Kind::injured:
    case Kind::sentOff: break;
    }
}

// Starts from a pill 60 wide and 18 high, with neither icon nor separator. The bench marker is
// added last so that it lies over the grades and the central label, at x 51, which is 60 less its
// width of 9.
MatchDetailHorizontalPillView::MatchDetailHorizontalPillView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    std::shared_ptr<ui::Label> vote, fanta;
    stackView = pillViewsStack(*this, p, ui::StackView::Axis::horizontal, {0, 0, 60, 18}, vote, fanta);
    voteLabel = vote;
    fantaVoteLabel = fanta;
    auto central = pillViewsAdd<ui::Label>(*this, p + ".centralLabel", {0, 0, 60, 18});
    central->textAlignment = ui::TextAlignment::center;
    central->font = ui::Font::system(12, ui::FontWeight::bold);
    centralLabel = central;
    triangleImageViewContainer = pillViewsAdd<ui::View>(*this, p + ".triangleImageViewContainer", {51, 0, 9, 9});
}

// The grades side by side across the capsule the cell gives the pill.
void MatchDetailHorizontalPillView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto b = bounds();
    if (auto stack = stackView.lock()) stack->setFrame(b);
    if (auto central = centralLabel.lock()) central->setFrame(b);
    if (auto triangle = triangleImageViewContainer.lock()) triangle->setFrame({b.width() - 9, 0, 9, 9});
}

// Shows either the two grades or the central label, chosen by kind, and then writes the texts of
// that choice. Unlike the vertical pill, a postponed match or a player who did not play appears as
// dashes in the grades and not as an icon.
void MatchDetailHorizontalPillView::configure(const MatchDetailHorizontalPillViewState& state) {
    using Kind = MatchDetailHorizontalPillViewState::Kind;
    using C = MatchDetailPillColors;
    const auto kind = state.kind;
    // Returns before touching anything else, so the parts keep their old content under the hidden
    // pill; the next visible state writes its own.
    if (kind == Kind::hidden) {
        setHidden(true);
        return;
    }
    setBackgroundColor(state.backgroundColor());
    pillViewsBorder(*this,
                    kind == Kind::isPlaying || kind == Kind::hasNotPlayedYet || kind == Kind::injured || kind == Kind::sentOff,
                    state.borderColor());
    // This condition and the stack's below share no kind, and together they cover the visible
    // ones, so one of the two is shown at a time. A new kind has to be added to one of them.
    pillViewsHide(centralLabel, !(kind == Kind::hasNotPlayedYet || kind == Kind::injured || kind == Kind::sentOff));
    if (auto stack = stackView.lock())
        stack->setHidden(!(kind == Kind::played || kind == Kind::isPlaying || kind == Kind::playerWithoutVote ||
                           kind == Kind::matchPostponed || kind == Kind::didNotPlay || kind == Kind::didNotGetVote));
    pillViewsHide(triangleImageViewContainer, !(kind == Kind::hasNotPlayedYet && state.fromBench));
    // Clips the subviews to the pill's shape, so the grades' coloured backgrounds do not stick out
    // past rounded corners.
    layer().masksToBounds = true;
    // Undoes the early return for a hidden state, which a reused cell may have taken before.
    setHidden(false);
    const auto surface2 = C::named("surface2");
    const auto container = C::named("primaryContainer");
    auto central = centralLabel.lock();
    switch (kind) {
    case Kind::played:
        pillViewsText(voteLabel, state.vote, surface2);
        pillViewsText(fantaVoteLabel, state.fantaVote, container);
        break;
    case Kind::isPlaying:
        pillViewsText(voteLabel, state.vote, C::lightGreen());
        pillViewsText(fantaVoteLabel, state.fantaVote, C::liveGreen());
        for (const auto& l : {voteLabel.lock(), fantaVoteLabel.lock()})
            if (l) l->textColor = C::darkGreen();
        break;
    case Kind::hasNotPlayedYet:
        if (central) {
            central->setText(std::to_string(state.percentage) + "%");
            central->textColor = state.borderColor();
        }
        break;
    case Kind::playerWithoutVote:
    case Kind::matchPostponed:
    case Kind::didNotPlay:
        pillViewsText(voteLabel, "-", surface2);
        pillViewsText(fantaVoteLabel, "-", container);
        break;
    case Kind::didNotGetVote:
        pillViewsText(voteLabel, "SV", surface2);
        pillViewsText(fantaVoteLabel, "SV", container);
        break;
    // The chance is written as 0% whatever percentage the state carries.
    case Kind::injured:
    case Kind::sentOff:
        if (central) {
            central->setText("0%");
            central->textColor = C::systemRed();
        }
        break;
    case Kind::hidden: break;
    }
}

// Sizes the parts from the frame passed in and leaves later changes to the autoresizing masks. The
// corner radius is set once, as half of the height given here: 20 high gives 10.
MatchDetailFieldCompactPillView::MatchDetailFieldCompactPillView(ui::Rect frame) : ui::View(frame) {
    const std::string p = typeName;
    // A rounded box filling the pill, its text centred in it; the status
    // icon centred in the pill.
    const ui::Rect whole{0, 0, frame.width(), frame.height()};
    auto box = pillViewsAdd<ui::View>(*this, p + ".dataContainer", whole);
    box->autoresizingMask = ui::flexibleSize;
    box->layer().cornerRadius = frame.height() / 2;
    // The label goes inside the box and not straight into the pill, so hiding the box hides its
    // text with it.
    auto text = pillViewsAdd<ui::Label>(*box, p + ".label", whole);
    text->autoresizingMask = ui::flexibleSize;
    text->textAlignment = ui::TextAlignment::center;
    text->font = ui::Font::system(12, ui::FontWeight::semibold);
    text->adjustsFontSizeToFitWidth = true;
    text->minimumScaleFactor = 0.7;
    label = text;
    dataContainer = box;
    // The icon is a square on the pill's shorter side: a frame of 40 by 20 gives a side of 20 at x
    // 10. The flexible left and right margins then keep it centred when the width changes.
    const double side = std::min(frame.width(), frame.height());
    auto image = pillViewsAdd<ui::ImageView>(*this, p + ".imageView", {(frame.width() - side) / 2, 0, side, side});
    image->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    image->contentMode = ui::ContentMode::scaleAspectFit;
    imageView = image;
}

// The view model has already made the choices, so its values are copied as they are and no case is
// decided here. Just the border's width is fixed.
void MatchDetailFieldCompactPillView::configure(const MatchDetailFieldCompactPillViewModel& model) {
    setHidden(model.isHidden);
    if (auto box = dataContainer.lock()) {
        box->setHidden(model.isDataContainerHidden);
        box->layer().borderColor = model.dataContainerBorderColor;
        box->layer().borderWidth = 1;
        box->setBackgroundColor(model.dataContainerBackgroundColor);
    }
    if (auto l = label.lock()) {
        l->setText(model.text);
        l->textColor = model.textColor;
    }
    if (auto image = imageView.lock()) {
        image->setHidden(model.isImageHidden);
        image->image = model.imageName.empty() ? nullptr : ui::Image::named(model.imageName);
    }
}

} // namespace drovo
