#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBar.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::markets_layout {

namespace {

using ui::LayoutConstraint;
using ui::LayoutConstraintPtr;
using ui::LayoutPriority;

constexpr double screenMargin = 16;
// Far below a label's own (the trailing values' texts), so that the row's
// spare width goes to its texts' column, however many texts it stacks.
constexpr float textHugging = LayoutPriority::defaultLow - 100;

// A piece not yet placed by constraints that was made with a size (a field,
// a badge) keeps it; one made without takes its content's.
void keepFrameSize(ui::View& view) {
    if (!view.translatesAutoresizingMaskIntoConstraints) return;
    const auto frame = view.frame();
    fixSize(view, frame.width() > 0 ? frame.width() : -1, frame.height() > 0 ? frame.height() : -1);
}

} // namespace

std::shared_ptr<ui::View> screenRoot() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    return root;
}

void pinHubCollection(ui::View& root, ui::View& collection) {
    const auto view = collection.shared_from_this();
    pinToSafeArea(view, root, {}, edges::sides | edges::bottom);
    if (marketsPlayIsPhone()) pin(view, root, {}, edges::top);
    else pinToSafeArea(view, root, {}, edges::top);
    // The header runs under the status bar from the top: no inset for the safe
    // area, which would change as the tabs show and hide the navigation bar
    // and leave the header lower on return.
    if (auto* scroll = dynamic_cast<ui::ScrollView*>(&collection))
        scroll->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
}

void endsEditingOnTouch(ui::Control& control) {
    // A tap sends touch down before touch up inside, whatever order the actions were added in.
    control.addAction(ui::touchDown, [](ui::Control& touched) {
        if (auto window = touched.window()) window->endEditing(true);
    });
}

std::shared_ptr<ui::StackView> bidScreen(ui::View& root, const std::shared_ptr<ui::ScrollView>& scroll,
                                         const std::shared_ptr<ui::Button>& confirm) {
    endsEditingOnTouch(*confirm);
    adopt(scroll, root);
    adopt(confirm, root);
    auto content = column(12, {});
    adopt(content, *scroll);
    layout::activate({
        layout::safeEdgesTo(*scroll, root, {}, layout::edges::top | layout::edges::sides),
        confirm->topAnchor().constraintEqualTo(scroll->bottomAnchor(), 12),
        layout::safeEdgesTo(*confirm, root, {0, screenMargin, screenMargin, screenMargin}, edges::sides | edges::bottom),
        confirm->heightAnchor().constraintEqualToConstant(52),
        // The content's edges give the scrolled size (not the scroll view's
        // own height, which would squeeze the sheet); its width the scroll view's.
        layout::edgesTo(*content, scroll->contentLayoutGuide(), {screenMargin, screenMargin, screenMargin, screenMargin}),
        content->widthAnchor().constraintEqualTo(scroll->frameLayoutGuide().widthAnchor(), -2 * screenMargin),
    });
    return content;
}

std::shared_ptr<ui::View> purchaseList(ui::View& root, const std::shared_ptr<ui::View>& filterBar, double closedHeight,
                                       const std::shared_ptr<ui::View>& list, const std::shared_ptr<ui::View>& empty) {
    auto holder = std::make_shared<ui::View>();
    pinToSafeArea(holder, root);
    adopt(list, *holder);
    // The list starts at the bar's bottom, wherever an open panel moves it.
    auto listTop = list->topAnchor().constraintEqualTo(holder->topAnchor(), closedHeight);
    layout::activate({
        listTop,
        layout::edgesTo(*list, *holder, {}, layout::edges::leading | layout::edges::trailing | layout::edges::bottom),
    });
    emptyStateOver(empty, *holder, *list);
    holder->addSubview(filterBar);
    filterBar->setFrame({0, 0, 0, closedHeight});
    filterBar->autoresizingMask = ui::flexibleWidth;
    if (auto bar = std::dynamic_pointer_cast<PlayersFilterBar>(filterBar)) bar->keepListBelow({listTop});
    return holder;
}

void emptyStateOver(const std::shared_ptr<ui::View>& empty, ui::View& holder, ui::View& list) {
    adopt(empty, holder);
    layout::activate({
        layout::edgesTo(*empty, list, {32, 0, 0, 0}, layout::edges::top | layout::edges::sides),
        empty->heightAnchor().constraintEqualToConstant(300),
    });
}

std::shared_ptr<ui::View> popupCard(ui::View& root, const Views& views, const std::shared_ptr<ui::View>& topPicture,
                                    double pictureHeight) {
    root.setBackgroundColor(ui::Color::black().withAlpha(0.4));
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(assetColor("surface"));
    card->layer().cornerRadius = 16;
    card->setClipsToBounds(true);
    adopt(card, root);
    auto inside = column(12, views);
    if (topPicture) {
        fixSize(*topPicture, -1, pictureHeight);
        auto whole = column(16, {topPicture, boxed(inside, {0, 16, 16, 16})});
        pin(whole, *card);
    } else {
        pin(inside, *card, {24, 16, 16, 16});
    }
    auto preferred = card->widthAnchor().constraintEqualToConstant(360);
    preferred->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::centersOn(*card, root),
        card->leadingAnchor().constraint(root.safeAreaLeadingAnchor(), 24,
                                                                     ui::LayoutRelation::greaterThanOrEqual),
        card->topAnchor().constraint(root.safeAreaTopAnchor(), 24,
                                                                 ui::LayoutRelation::greaterThanOrEqual),
        preferred,
    });
    return card;
}

std::shared_ptr<ui::View> loadingFooter(const std::shared_ptr<ui::View>& indicator, std::optional<double> fixedWidth) {
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, fixedWidth.value_or(0), 80});
    footer->setBackgroundColor(ui::Color::clear());
    footer->addSubview(indicator);
    if (fixedWidth) {
        indicator->setFrame({*fixedWidth / 2 - 10, 46, 20, 20});
        return footer;
    }
    // The list sets the footer's width; the indicator keeps to its middle.
    indicator->setFrame({-10, 46, 20, 20});
    indicator->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    return footer;
}

void fitUnderBadge(const std::shared_ptr<ui::View>& view) {
    auto under = std::dynamic_pointer_cast<MarketsPlayUnderView>(view);
    if (!under) return;
    // The badge sizes itself by its text (its intrinsic size, held at the
    // required priorities): a row that hugs its content cannot squeeze it.
    under->invalidateIntrinsicContentSize();
}

void valueBox(ui::View& box, ui::View& value, ui::View& icon) {
    box.layer().cornerRadius = 8;
    layout::activate({
        layout::edgesTo(value, box, {5, 8, 5, 0}, edges::top | edges::leading | edges::bottom),
        // The coin's glyph begins at its image's edge: a gap so it does not touch the figure.
        icon.leadingAnchor().constraintEqualTo(value.trailingAnchor(), 6),
        icon.centerYAnchor().constraintEqualTo(value.centerYAnchor()),
        layout::sizeOf(icon, 20, 20),
        icon.trailingAnchor().constraintEqualTo(box.trailingAnchor(), -6),
    });
}

void picker(ui::View& root, const PickerParts& parts) {
    pin(parts.searchBar, *parts.searchContainer, {0, 8, 0, 8});
    pinToSafeArea(parts.searchContainer, root, {8, 0, 0, 0}, edges::top | edges::sides);
    pinToSafeArea(parts.list, root, {}, edges::sides);
    pinToSafeArea(parts.empty, root, {}, edges::sides);
    std::vector<LayoutConstraintPtr> out{
        parts.searchContainer->heightAnchor().constraintEqualToConstant(44),
        parts.list->topAnchor().constraintEqualTo(parts.searchContainer->bottomAnchor(), 8),
        parts.empty->topAnchor().constraintEqualTo(parts.list->topAnchor()),
        parts.empty->bottomAnchor().constraintEqualTo(parts.list->bottomAnchor()),
    };
    if (parts.buttonContainer && parts.button) {
        pin(parts.button, *parts.buttonContainer, {8, 16, 16, 16});
        pinToSafeArea(parts.buttonContainer, root, {}, edges::bottom | edges::sides);
        out.push_back(parts.button->heightAnchor().constraintEqualToConstant(parts.buttonHeight));
        out.push_back(parts.list->bottomAnchor().constraintEqualTo(parts.buttonContainer->topAnchor()));
    } else {
        out.push_back(parts.list->bottomAnchor().constraintEqualTo(root.safeAreaBottomAnchor()));
    }
    LayoutConstraint::activate(out);
}

void hubHead(ui::View& content, const HubHeadParts& parts) {
    auto& box = *parts.iconContainer;
    auto& icon = *parts.icon;
    auto& name = *parts.name;
    auto& kind = *parts.kind;
    auto& info = *parts.infoButton;
    auto& summary = *parts.summary;
    // The card's top rises into the sponsor's picture above it: its content starts below that.
    constexpr double topInset = 20;
    pin(parts.summary, content, {0, 16, 0, 16}, edges::sides);
    layout::activate({
        layout::edgesTo(box, content, {topInset + 4, 16, 0, 0}, edges::top | edges::leading),
        layout::sizeOf(box, 40, 40),
        layout::centersOn(icon, box),
        layout::sizeOf(icon, 24, 24),
        info.trailingAnchor().constraintEqualTo(content.trailingAnchor(), -16),
        info.centerYAnchor().constraintEqualTo(box.centerYAnchor()),
        layout::sizeOf(info, 40, 40),
        name.leadingAnchor().constraintEqualTo(box.trailingAnchor(), 8),
        name.topAnchor().constraintEqualTo(content.topAnchor(), topInset + 2),
        name.trailingAnchor().constraint(info.leadingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        kind.leadingAnchor().constraintEqualTo(name.leadingAnchor()),
        kind.topAnchor().constraintEqualTo(name.bottomAnchor(), 2),
        kind.trailingAnchor().constraint(info.leadingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        summary.topAnchor().constraint(box.bottomAnchor(), 12, ui::LayoutRelation::greaterThanOrEqual),
        summary.topAnchor().constraint(kind.bottomAnchor(), 8, ui::LayoutRelation::greaterThanOrEqual),
        summary.heightAnchor().constraintEqualToConstant(48),
    });
}

void row(ui::View& content, const Row& parts) {
    const auto& s = parts.spacing;
    ui::View* holder = &content;
    Insets around{s.ends, s.sides, s.ends, s.sides};
    if (parts.card && parts.card.get() != &content) {
        pin(parts.card, content, parts.cardInsets);
        holder = parts.card.get();
    } else {
        around = {around.top + parts.cardInsets.top, around.left + parts.cardInsets.left,
                  around.bottom + parts.cardInsets.bottom, around.right + parts.cardInsets.right};
    }
    // The under-age badge at its own width after the text before it (the
    // team), so that it adds no line to the row.
    auto sized = [](const std::shared_ptr<ui::View>& view) {
        fitUnderBadge(view);
        keepFrameSize(*view);
    };
    Views lines;
    auto besideLast = [&](const std::shared_ptr<ui::View>& under) {
        sized(under);
        if (lines.empty()) {
            lines.push_back(atLeadingEdge(under));
            return;
        }
        lines.back()->setContentCompressionResistancePriority(LayoutPriority::defaultLow - 1,
                                                              ui::LayoutConstraintAxis::horizontal);
        auto pair = row(4, {lines.back(), under});
        pair->alignment = ui::StackView::Alignment::center;
        lines.back() = atLeadingEdge(pair);
    };
    for (const auto& text : parts.texts) {
        if (!text) continue;
        if (std::dynamic_pointer_cast<MarketsPlayUnderView>(text)) {
            besideLast(text);
            continue;
        }
        // Wider than their words only when nothing else in the row would be.
        text->setContentHuggingPriority(textHugging, ui::LayoutConstraintAxis::horizontal);
        lines.push_back(text);
    }
    if (parts.besideLastText) besideLast(parts.besideLastText);
    auto texts = column(s.texts, lines);
    texts->alignment = ui::StackView::Alignment::fill;
    Views across{parts.badge, texts};
    for (const auto& view : parts.trailing) {
        if (!view) continue;
        sized(view);
        across.push_back(view);
    }
    auto line = row(s.gap, across);
    line->alignment = ui::StackView::Alignment::center;
    fixSize(*parts.badge, parts.badgeSide, parts.badgeSide);
    // The texts take what the badge and the trailing views leave.
    texts->setContentHuggingPriority(LayoutPriority::defaultLow - 1, ui::LayoutConstraintAxis::horizontal);
    texts->setContentCompressionResistancePriority(LayoutPriority::defaultLow - 1, ui::LayoutConstraintAxis::horizontal);
    adopt(line, *holder);
    LayoutConstraint::activate({
        line->topAnchor().constraint(holder->topAnchor(), around.top, ui::LayoutRelation::greaterThanOrEqual),
        line->centerYAnchor().constraintEqualTo(holder->centerYAnchor(), (around.top - around.bottom) / 2),
        line->leadingAnchor().constraintEqualTo(holder->leadingAnchor(), around.left),
        holder->trailingAnchor().constraintEqualTo(line->trailingAnchor(), around.right),
    });
    auto hug = holder->bottomAnchor().constraintEqualTo(line->bottomAnchor(), around.bottom);
    hug->priority = LayoutPriority::defaultHigh;
    LayoutConstraint::activate({hug});
}

void row(ui::View& content, const std::shared_ptr<ui::View>& badge, double badgeSide, const Views& texts,
         const Views& trailing) {
    row(content, Row{.badge = badge, .badgeSide = badgeSide, .texts = texts, .trailing = trailing});
}

} // namespace drovo::markets_layout
