/*
 * Builds the shared screen and row shapes out of a few small helpers. Each builder first puts a
 * view under its holder and only then activates constraints, because constraints need a common
 * ancestor. Trailing and bottom constraints are written from the holder to the view, so a positive
 * inset points inward on all four sides. Most views are placed by constraints, while the filter
 * bar and the loading indicator are placed by frame and autoresizing mask, and the two ways must
 * not be mixed on one view. Nothing is stored between calls, and a repeated call generally adds
 * its constraints again.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayKindsLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo::markets_kinds_layout {

namespace {

constexpr double kindsMargin = 16;

// Skips addSubview for a view already in place, since adding it again would bring it to the front
// of its siblings. The mask is turned off because its automatic constraints would otherwise
// conflict with the ones the callers activate.
void kindsAdopt(const std::shared_ptr<ui::View>& view, ui::View& holder) {
    if (view->superview().get() != &holder) holder.addSubview(view);
    view->translatesAutoresizingMaskIntoConstraints = false;
}

} // namespace

void pin(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets) {
    kindsAdopt(view, holder);
    ui::LayoutConstraint::activate({view->topAnchor().constraintEqualTo(holder.topAnchor(), insets.top),
                                    view->leadingAnchor().constraintEqualTo(holder.leadingAnchor(), insets.leading),
                                    holder.bottomAnchor().constraintEqualTo(view->bottomAnchor(), insets.bottom),
                                    holder.trailingAnchor().constraintEqualTo(view->trailingAnchor(), insets.trailing)});
}

// Does nothing for an empty holder. A repeated call also returns early, so new insets given then
// have no effect.
void pinContent(ui::View& holder, Insets insets) {
    if (holder.subviews().empty()) return;
    const auto content = holder.subviews().back();
    // Relies on the order in pin: its bottom and trailing constraints name the holder first and
    // the view second, and land on the holder. If pin named the view first on every edge, this
    // check would miss them and each call would add four more.
    for (const auto& c : holder.constraints())
        if (c->secondItem() == content) return;
    pin(content, holder, insets);
}

void pinToSafeArea(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets) {
    kindsAdopt(view, holder);
    ui::LayoutConstraint::activate(
        {view->topAnchor().constraintEqualTo(holder.safeAreaTopAnchor(), insets.top),
         view->leadingAnchor().constraintEqualTo(holder.safeAreaLeadingAnchor(), insets.leading),
         holder.safeAreaBottomAnchor().constraintEqualTo(view->bottomAnchor(), insets.bottom),
         holder.safeAreaTrailingAnchor().constraintEqualTo(view->trailingAnchor(), insets.trailing)});
}

void fixSize(ui::View& view, double width, double height) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    std::vector<ui::LayoutConstraintPtr> sizes;
    // Zero counts as a fixed size; only a negative value is skipped. popupCard passes -1 to fix a
    // picture's height and leave its width to the stack.
    if (width >= 0) sizes.push_back(view.widthAnchor().constraintEqualToConstant(width));
    if (height >= 0) sizes.push_back(view.heightAnchor().constraintEqualToConstant(height));
    ui::LayoutConstraint::activate(sizes);
}

std::shared_ptr<ui::StackView> stack(bool vertical, double spacing, const Views& views) {
    auto stack = std::make_shared<ui::StackView>();
    stack->axis = vertical ? ui::StackView::Axis::vertical : ui::StackView::Axis::horizontal;
    stack->spacing = spacing;
    // Null entries are dropped, so callers can list optional views without testing them, and no
    // spacing is left for them.
    for (const auto& view : views)
        if (view) stack->addArrangedSubview(view);
    return stack;
}

std::shared_ptr<ui::View> boxed(const std::shared_ptr<ui::View>& inner, Insets insets) {
    auto box = std::make_shared<ui::View>();
    pin(inner, *box, insets);
    return box;
}

std::shared_ptr<ui::View> atLeadingEdge(const std::shared_ptr<ui::View>& view, Insets insets) {
    auto holder = std::make_shared<ui::View>();
    kindsAdopt(view, *holder);
    // The trailing edge is an inequality, so the view keeps its width in a wider holder: a
    // 40-point view in a 200-point row with no insets leaves 160 free after it.
    ui::LayoutConstraint::activate(
        {view->topAnchor().constraintEqualTo(holder->topAnchor(), insets.top),
         holder->bottomAnchor().constraintEqualTo(view->bottomAnchor(), insets.bottom),
         view->leadingAnchor().constraintEqualTo(holder->leadingAnchor(), insets.leading),
         holder->trailingAnchor().constraint(view->trailingAnchor(), insets.trailing, ui::LayoutRelation::greaterThanOrEqual)});
    return holder;
}

std::shared_ptr<ui::View> atTrailingEdge(const std::shared_ptr<ui::View>& view, double width, double height) {
    auto holder = std::make_shared<ui::View>();
    kindsAdopt(view, *holder);
    fixSize(*view, width, height);
    // No constraint joins the leading edges, so the view does not set the holder's width; that
    // must come from whatever contains the holder.
    ui::LayoutConstraint::activate({view->topAnchor().constraintEqualTo(holder->topAnchor()),
                                    holder->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
                                    holder->trailingAnchor().constraintEqualTo(view->trailingAnchor())});
    return holder;
}

std::shared_ptr<ui::StackView> bidScreen(ui::View& root, const std::shared_ptr<ui::ScrollView>& scroll,
                                         const std::shared_ptr<ui::Button>& confirm) {
    kindsAdopt(scroll, root);
    kindsAdopt(confirm, root);
    auto content = stack(true, 12, {});
    kindsAdopt(content, *scroll);
    // The button takes 12 + 52 + 16 = 80 points, so a safe area 700 high leaves the scroll view
    // 620. Tying the content to the scroll view's four edges defines the scrollable area, and the
    // separate width constraint prevents sideways scrolling: 390 wide gives content of 390 - 32 =
    // 358.
    ui::LayoutConstraint::activate({
        scroll->topAnchor().constraintEqualTo(root.safeAreaTopAnchor()),
        scroll->leadingAnchor().constraintEqualTo(root.safeAreaLeadingAnchor()),
        scroll->trailingAnchor().constraintEqualTo(root.safeAreaTrailingAnchor()),
        confirm->topAnchor().constraintEqualTo(scroll->bottomAnchor(), 12),
        confirm->leadingAnchor().constraintEqualTo(root.safeAreaLeadingAnchor(), kindsMargin),
        root.safeAreaTrailingAnchor().constraintEqualTo(confirm->trailingAnchor(), kindsMargin),
        root.safeAreaBottomAnchor().constraintEqualTo(confirm->bottomAnchor(), kindsMargin),
        confirm->heightAnchor().constraintEqualToConstant(52),
        content->topAnchor().constraintEqualTo(scroll->topAnchor(), kindsMargin),
        content->leadingAnchor().constraintEqualTo(scroll->leadingAnchor(), kindsMargin),
        scroll->bottomAnchor().constraintEqualTo(content->bottomAnchor(), kindsMargin),
        scroll->trailingAnchor().constraintEqualTo(content->trailingAnchor(), kindsMargin),
        content->widthAnchor().constraintEqualTo(scroll->widthAnchor(), -2 * kindsMargin),
    });
    // Still empty at this point; the caller adds the arranged views.
    return content;
}

std::shared_ptr<ui::View> purchaseList(ui::View& root, const std::shared_ptr<ui::View>& filterBar, double closedHeight,
                                       const std::shared_ptr<ui::View>& list, const std::shared_ptr<ui::View>& empty) {
    auto holder = std::make_shared<ui::View>();
    pinToSafeArea(holder, root);
    kindsAdopt(list, *holder);
    ui::LayoutConstraint::activate({list->topAnchor().constraintEqualTo(holder->topAnchor(), closedHeight),
                                    list->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
                                    holder->trailingAnchor().constraintEqualTo(list->trailingAnchor()),
                                    holder->bottomAnchor().constraintEqualTo(list->bottomAnchor())});
    // Runs after the list is in the holder, because the empty state is constrained to the list and
    // has to be added above it.
    emptyStateOver(empty, *holder, *list);
    // Last, so that its open panels lie over the list.
    holder->addSubview(filterBar);
    // The bar skips kindsAdopt so that its mask stays in force. It starts at width 0 in a holder
    // that is also 0 wide, so flexible width makes it grow by the same amount as the holder.
    filterBar->setFrame({0, 0, 0, closedHeight});
    filterBar->autoresizingMask = ui::flexibleWidth;
    return holder;
}

// The list must already share an ancestor with the holder. The empty state begins 32 below the
// list's top and is 300 high, whatever the list's height.
void emptyStateOver(const std::shared_ptr<ui::View>& empty, ui::View& holder, ui::View& list) {
    kindsAdopt(empty, holder);
    ui::LayoutConstraint::activate({empty->topAnchor().constraintEqualTo(list.topAnchor(), 32),
                                    empty->leadingAnchor().constraintEqualTo(list.leadingAnchor()),
                                    list.trailingAnchor().constraintEqualTo(empty->trailingAnchor()),
                                    empty->heightAnchor().constraintEqualToConstant(300)});
}

std::shared_ptr<ui::View> popupCard(ui::View& root, const Views& views, const std::shared_ptr<ui::View>& topPicture,
                                    double pictureHeight) {
    root.setBackgroundColor(ui::Color::black().withAlpha(0.4));
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(assetColor("surface"));
    card->layer().cornerRadius = 16;
    // Without clipping, a picture at the top edge would cover the rounded corners.
    card->setClipsToBounds(true);
    kindsAdopt(card, root);
    auto column = stack(true, 12, views);
    if (topPicture) {
        fixSize(*topPicture, -1, pictureHeight);
        // The column's top inset is 0 because the stack's spacing of 16 already separates it from
        // the picture.
        auto whole = stack(true, 16, {topPicture, boxed(column, {0, 16, 16, 16})});
        pin(whole, *card);
    } else {
        pin(column, *card, {24, 16, 16, 16});
    }
    // The width gives way to the required 24-point margins: with no side safe-area insets, a
    // 430-point root gets a 360 card, a 320-point one 272. Centring makes the leading limit hold
    // on the trailing side too. The priority is lowered before activation, as an active constraint
    // may not change from required to optional.
    auto preferred = card->widthAnchor().constraintEqualToConstant(360);
    preferred->priority = ui::LayoutPriority::defaultHigh;
    ui::LayoutConstraint::activate({card->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
                                    card->centerYAnchor().constraintEqualTo(root.centerYAnchor()),
                                    card->leadingAnchor().constraint(root.safeAreaLeadingAnchor(), 24,
                                                                     ui::LayoutRelation::greaterThanOrEqual),
                                    card->topAnchor().constraint(root.safeAreaTopAnchor(), 24,
                                                                 ui::LayoutRelation::greaterThanOrEqual),
                                    preferred});
    return card;
}

std::shared_ptr<ui::View> loadingFooter(const std::shared_ptr<ui::View>& indicator) {
    // The list sets the footer's width; the indicator keeps to its middle.
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 80});
    footer->setBackgroundColor(ui::Color::clear());
    footer->addSubview(indicator);
    // The footer is 0 wide here, so x = -10 puts the 20-point indicator's centre on the footer's
    // middle. Both side margins then share any growth equally: at 390 wide, x becomes -10 + 195 =
    // 185 and the centre 195.
    indicator->setFrame({-10, 46, 20, 20});
    indicator->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    return footer;
}

void fitUnderBadge(const std::shared_ptr<ui::View>& view) {
    // Null and other kinds of view fail the cast and are left alone, which lets row pass its views
    // without sorting them.
    auto under = std::dynamic_pointer_cast<MarketsPlayUnderView>(view);
    if (!under) return;
    // Equal edges from label to background to badge let the text decide the size: a label of 20 by
    // 10 gives a badge of 28 by 12.
    pin(under->label, *under->backGround, {1, 4, 1, 4});
    under->backGround->layer().cornerRadius = 4;
    pin(under->backGround, *under);
}

// The badge must not be null, while null texts and trailing views are skipped. Each call adds a
// new line to the content and removes nothing, so call it once per content view.
void row(ui::View& content, const std::shared_ptr<ui::View>& badge, double badgeSize, const Views& texts,
         const Views& trailing) {
    // The under-age badge at its own width under the texts.
    Views lines;
    for (const auto& text : texts) {
        if (!text) continue;
        const bool under = std::dynamic_pointer_cast<MarketsPlayUnderView>(text) != nullptr;
        fitUnderBadge(text);
        // The column fills its width, which would stretch the under-age badge, so that one goes
        // into a holder that absorbs the extra width.
        lines.push_back(under ? atLeadingEdge(text) : text);
    }
    for (const auto& view : trailing) fitUnderBadge(view);
    auto column = stack(true, 2, lines);
    column->alignment = ui::StackView::Alignment::fill;
    Views across{badge, column};
    for (const auto& view : trailing)
        if (view) across.push_back(view);
    auto line = stack(false, 12, across);
    line->alignment = ui::StackView::Alignment::center;
    fixSize(*badge, badgeSize, badgeSize);
    // The texts take what the badge and the trailing views leave.
    column->setContentHuggingPriority(ui::LayoutPriority::defaultLow - 1, ui::LayoutConstraintAxis::horizontal);
    // Sits below the usual resistance, so in a narrow row the texts give up width before the
    // trailing views do.
    column->setContentCompressionResistancePriority(ui::LayoutPriority::defaultLow - 1,
                                                    ui::LayoutConstraintAxis::horizontal);
    kindsAdopt(line, content);
    ui::LayoutConstraint::activate({
        line->topAnchor().constraint(content.topAnchor(), 12, ui::LayoutRelation::greaterThanOrEqual),
        line->centerYAnchor().constraintEqualTo(content.centerYAnchor()),
        line->leadingAnchor().constraintEqualTo(content.leadingAnchor(), kindsMargin),
        content.trailingAnchor().constraintEqualTo(line->trailingAnchor(), kindsMargin),
    });
    auto hug = content.bottomAnchor().constraintEqualTo(line->bottomAnchor(), 12);
    hug->priority = ui::LayoutPriority::defaultHigh;
    ui::LayoutConstraint::activate({hug});
}

} // namespace drovo::markets_kinds_layout
