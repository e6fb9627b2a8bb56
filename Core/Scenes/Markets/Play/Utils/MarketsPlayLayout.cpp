#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBar.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::markets_layout {

namespace {

using ui::LayoutConstraint;
using ui::LayoutPriority;

constexpr double screenMargin = 16;
// Far below a label's own (the trailing values' texts), so that the row's
// spare width goes to its texts' column, however many texts it stacks.
constexpr float textHugging = LayoutPriority::defaultLow - 100;
// Just below a label's own (the trailing values' texts and icons): a row too
// narrow for all of it shortens its texts, never a value, which would else
// weigh the same and be cut at the solve's pick, past nothing down to a
// negative width.
constexpr float textCompression = LayoutPriority::defaultHigh - 1;

// A piece not yet placed by constraints that was made with a size (a field,
// a badge) keeps it; one made without takes its content's.
void keepFrameSize(ui::View& view, const std::source_location& where) {
    if (!view.translatesAutoresizingMaskIntoConstraints) return;
    const auto frame = view.frame();
    layout::fixSize(view, frame.width() > 0 ? frame.width() : -1, frame.height() > 0 ? frame.height() : -1, layout::required,
                    where);
}

} // namespace

std::shared_ptr<ui::View> screenRoot() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    return root;
}

void pinHubCollection(ui::View& root, ui::View& collection, std::source_location where) {
    const auto view = collection.shared_from_this();
    layout::pinToSafeArea(view, root, {}, layout::edges::sides | layout::edges::bottom, where);
    if (marketsPlayIsPhone()) layout::pin(view, root, {}, layout::edges::top, where);
    else layout::pinToSafeArea(view, root, {}, layout::edges::top, where);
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
                                         const std::shared_ptr<ui::Button>& confirm, std::source_location where) {
    endsEditingOnTouch(*confirm);
    layout::adopt(scroll, root);
    layout::adopt(confirm, root);
    auto content = layout::column(12, {});
    layout::adopt(content, *scroll);
    layout::activate({
        // The button floats over the scrolled content, which the screen's
        // bottom inset lets scroll clear of it.
        layout::safeEdgesTo(*scroll, root, {}, layout::edges::all, where),
        layout::safeEdgesTo(*confirm, root, {0, screenMargin, screenMargin, screenMargin},
                            layout::edges::sides | layout::edges::bottom, where),
        layout::heightOf(*confirm, 52, layout::required, where),
        // The content's edges give the scrolled size (not the scroll view's
        // own height, which would squeeze the sheet); its width the scroll view's.
        layout::edgesTo(*content, scroll->contentLayoutGuide(), {screenMargin, screenMargin, screenMargin, screenMargin},
                        layout::edges::all, where),
        layout::widthAs(*content, scroll->frameLayoutGuide(), -2 * screenMargin, where),
    });
    return content;
}

std::shared_ptr<ui::View> purchaseList(ui::View& root, const std::shared_ptr<ui::View>& filterBar, double closedHeight,
                                       const std::shared_ptr<ui::View>& list, const std::shared_ptr<ui::View>& empty,
                                       std::source_location where) {
    auto holder = std::make_shared<ui::View>();
    layout::pinToSafeArea(holder, root, {}, layout::edges::all, where);
    layout::adopt(list, *holder);
    // The list starts at the bar's bottom, wherever an open panel moves it.
    auto listTop = layout::edgesTo(*list, *holder, {closedHeight, 0, 0, 0}, layout::edges::top, where).front();
    layout::activate({
        listTop,
        layout::edgesTo(*list, *holder, {}, layout::edges::leading | layout::edges::trailing | layout::edges::bottom, where),
    });
    emptyStateOver(empty, *holder, *list, where);
    holder->addSubview(filterBar);
    filterBar->setFrame({0, 0, 0, closedHeight});
    filterBar->autoresizingMask = ui::flexibleWidth;
    if (auto bar = std::dynamic_pointer_cast<PlayersFilterBar>(filterBar)) bar->keepListBelow({listTop});
    return holder;
}

void emptyStateOver(const std::shared_ptr<ui::View>& empty, ui::View& holder, ui::View& list, std::source_location where) {
    layout::adopt(empty, holder);
    layout::activate({
        layout::edgesTo(*empty, list, {32, 0, 0, 0}, layout::edges::top | layout::edges::sides, where),
        layout::heightOf(*empty, 300, layout::required, where),
    });
}

std::shared_ptr<ui::View> popupCard(ui::View& root, const layout::Views& views, const std::shared_ptr<ui::View>& topPicture,
                                    double pictureHeight, std::source_location where) {
    root.setBackgroundColor(ui::Color::black().withAlpha(0.4));
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(assetColor("surface"));
    card->layer().cornerRadius = 16;
    card->setClipsToBounds(true);
    layout::adopt(card, root);
    auto inside = layout::column(12, views);
    if (topPicture) {
        layout::fixSize(*topPicture, -1, pictureHeight, layout::required, where);
        auto whole = layout::column(16, {topPicture, layout::boxed(inside, {0, 16, 16, 16}, where)});
        layout::pin(whole, *card, {}, layout::edges::all, where);
    } else {
        layout::pin(inside, *card, {24, 16, 16, 16}, layout::edges::all, where);
    }
    auto preferred = layout::widthOf(*card, 360, ui::LayoutPriority::defaultHigh, where);
    layout::activate({
        layout::centersOn(*card, root, where),
        layout::atLeast(card->leadingAnchor(), root.safeAreaLeadingAnchor(), 24, where),
        layout::atLeast(card->topAnchor(), root.safeAreaTopAnchor(), 24, where),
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

void valueBox(ui::View& box, ui::View& value, ui::View& icon, std::source_location where) {
    box.layer().cornerRadius = 8;
    layout::activate({
        layout::edgesTo(value, box, {5, 8, 5, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom, where),
        // The coin's glyph begins at its image's edge: a gap so it does not touch the figure.
        layout::after(icon, value, 6, where),
        layout::edgesTo(icon, value, {}, layout::edges::centerY, where),
        layout::sizeOf(icon, 20, 20, where),
        layout::edgesTo(icon, box, {0, 0, 0, 6}, layout::edges::trailing, where),
    });
}

void picker(ui::View& root, const PickerParts& parts, std::source_location where) {
    layout::pin(parts.searchBar, *parts.searchContainer, {0, 8, 0, 8}, layout::edges::all, where);
    layout::pinToSafeArea(parts.searchContainer, root, {8, 0, 0, 0}, layout::edges::top | layout::edges::sides, where);
    layout::pinToSafeArea(parts.list, root, {}, layout::edges::sides, where);
    layout::pinToSafeArea(parts.empty, root, {}, layout::edges::sides, where);
    auto out = layout::join({
        layout::heightOf(*parts.searchContainer, 44, layout::required, where),
        layout::below(*parts.list, *parts.searchContainer, 8, where),
        layout::edgesTo(*parts.empty, *parts.list, {}, layout::edges::top | layout::edges::bottom, where),
    });
    if (parts.buttonContainer && parts.button) {
        layout::pin(parts.button, *parts.buttonContainer, {8, 16, 16, 16}, layout::edges::all, where);
        layout::pinToSafeArea(parts.buttonContainer, root, {}, layout::edges::bottom | layout::edges::sides, where);
        out.push_back(layout::heightOf(*parts.button, parts.buttonHeight, layout::required, where));
        out.push_back(layout::below(*parts.buttonContainer, *parts.list, 0, where));
    } else {
        out.push_back(layout::safeEdgesTo(*parts.list, root, {}, layout::edges::bottom, where).front());
    }
    layout::activate({out});
}

void hubHead(ui::View& content, const HubHeadParts& parts, std::source_location where) {
    auto& box = *parts.iconContainer;
    auto& icon = *parts.icon;
    auto& name = *parts.name;
    auto& kind = *parts.kind;
    auto& info = *parts.infoButton;
    auto& summary = *parts.summary;
    // The card's top rises into the sponsor's picture above it: its content starts below that.
    constexpr double topInset = 20;
    layout::pin(parts.summary, content, {0, 16, 0, 16}, layout::edges::sides, where);
    layout::activate({
        layout::edgesTo(box, content, {topInset + 4, 16, 0, 0}, layout::edges::top | layout::edges::leading, where),
        layout::sizeOf(box, 40, 40, where),
        layout::centersOn(icon, box, where),
        layout::sizeOf(icon, 24, 24, where),
        layout::edgesTo(info, content, {0, 0, 0, 16}, layout::edges::trailing, where),
        layout::edgesTo(info, box, {}, layout::edges::centerY, where),
        layout::sizeOf(info, 40, 40, where),
        layout::after(name, box, 8, where),
        layout::edgesTo(name, content, {topInset + 2, 0, 0, 0}, layout::edges::top, where),
        layout::atMost(name.trailingAnchor(), info.leadingAnchor(), -8, where),
        layout::edgesTo(kind, name, {}, layout::edges::leading, where),
        layout::below(kind, name, 2, where),
        layout::atMost(kind.trailingAnchor(), info.leadingAnchor(), -8, where),
        layout::atLeast(summary.topAnchor(), box.bottomAnchor(), 12, where),
        layout::atLeast(summary.topAnchor(), kind.bottomAnchor(), 8, where),
        layout::heightOf(summary, 48, layout::required, where),
    });
}

void placeRow(ui::View& content, const RowParts& parts, std::source_location where) {
    const auto& s = parts.spacing;
    ui::View* holder = &content;
    layout::Insets around{s.ends, s.sides, s.ends, s.sides};
    if (parts.card && parts.card.get() != &content) {
        layout::pin(parts.card, content, parts.cardInsets, layout::edges::all, where);
        holder = parts.card.get();
    } else {
        around = {around.top + parts.cardInsets.top, around.left + parts.cardInsets.left, around.bottom + parts.cardInsets.bottom,
                  around.right + parts.cardInsets.right};
    }
    // The under-age badge at its own width after the text before it (the
    // team), so that it adds no line to the row.
    auto sized = [&where](const std::shared_ptr<ui::View>& view) {
        fitUnderBadge(view);
        keepFrameSize(*view, where);
    };
    layout::Views lines;
    auto besideLast = [&](const std::shared_ptr<ui::View>& under) {
        sized(under);
        if (lines.empty()) {
            lines.push_back(layout::atLeadingEdge(under, {}, where));
            return;
        }
        lines.back()->setContentCompressionResistancePriority(LayoutPriority::defaultLow - 1,
                                                              ui::LayoutConstraintAxis::horizontal);
        auto pair = layout::row(4, {lines.back(), under});
        pair->alignment = ui::StackView::Alignment::center;
        // As high as the text (or the badge when it is taller): the column's
        // pull towards the row's height would otherwise weigh the same as the
        // pair's hug, leaving its height to the solve (the badge is often hidden).
        auto asHigh = layout::heightAs(*pair, *lines.back(), 0, where);
        asHigh->priority = LayoutPriority::fittingSizeLevel;
        layout::activate({asHigh});
        lines.back() = layout::atLeadingEdge(pair, {}, where);
    };
    for (const auto& text : parts.texts) {
        if (!text) continue;
        if (std::dynamic_pointer_cast<MarketsPlayUnderView>(text)) {
            besideLast(text);
            continue;
        }
        // Wider than their words only when nothing else in the row would be.
        text->setContentHuggingPriority(textHugging, ui::LayoutConstraintAxis::horizontal);
        text->setContentCompressionResistancePriority(textCompression, ui::LayoutConstraintAxis::horizontal);
        lines.push_back(text);
    }
    if (parts.besideLastText) besideLast(parts.besideLastText);
    auto texts = layout::column(s.texts, lines);
    texts->alignment = ui::StackView::Alignment::fill;
    layout::Views across{parts.badge, texts};
    for (const auto& view : parts.trailing) {
        if (!view) continue;
        sized(view);
        across.push_back(view);
    }
    auto line = layout::row(s.gap, across);
    line->alignment = ui::StackView::Alignment::center;
    layout::fixSize(*parts.badge, parts.badgeSide, parts.badgeSide, layout::required, where);
    // The texts take what the badge and the trailing views leave.
    texts->setContentHuggingPriority(LayoutPriority::defaultLow - 1, ui::LayoutConstraintAxis::horizontal);
    texts->setContentCompressionResistancePriority(LayoutPriority::defaultLow - 1, ui::LayoutConstraintAxis::horizontal);
    layout::adopt(line, *holder);
    layout::activate({
        layout::atLeast(line->topAnchor(), holder->topAnchor(), around.top, where),
        layout::equal(line->centerYAnchor(), holder->centerYAnchor(), (around.top - around.bottom) / 2, where),
        layout::edgesTo(*line, *holder, {0, around.left, 0, around.right}, layout::edges::sides, where),
    });
    auto hug = layout::edgesTo(*line, *holder, {0, 0, around.bottom, 0}, layout::edges::bottom, where).front();
    hug->priority = LayoutPriority::defaultHigh;
    layout::activate({hug});
}

void placeRow(ui::View& content, const std::shared_ptr<ui::View>& badge, double badgeSide, const layout::Views& texts,
              const layout::Views& trailing, std::source_location where) {
    placeRow(content, RowParts{.badge = badge, .badgeSide = badgeSide, .texts = texts, .trailing = trailing}, where);
}

} // namespace drovo::markets_layout
