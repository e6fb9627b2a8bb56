#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {

using ui::LayoutConstraint;
using ui::LayoutConstraintPtr;
using ui::LayoutPriority;

LayoutConstraintPtr withPriority(LayoutConstraintPtr constraint, float priority) {
    constraint->priority = priority;
    return constraint;
}

// A piece made with a size (a field, a badge) keeps it; one made without
// takes its content's.
void keepFrameSize(ui::View& view, std::vector<LayoutConstraintPtr>& out) {
    const auto frame = view.frame();
    if (frame.width() > 0) out.push_back(view.widthAnchor().constraintEqualToConstant(frame.width()));
    if (frame.height() > 0) out.push_back(view.heightAnchor().constraintEqualToConstant(frame.height()));
}

} // namespace

std::shared_ptr<ui::View> marketsPlayScreenRoot() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    return root;
}

std::shared_ptr<ui::View> marketsPlayContentHolder(ui::View& view) {
    auto holder = std::make_shared<ui::View>(view.bounds());
    holder->autoresizingMask = ui::flexibleSize;
    holder->setBackgroundColor(ui::Color::clear());
    view.addSubview(holder);
    return holder;
}

void marketsPlayPin(ui::View& holder, ui::View& view, ui::EdgeInsets insets, unsigned edges, bool safeArea) {
    namespace e = marketsPlayEdges;
    std::vector<LayoutConstraintPtr> out;
    if (edges & e::top)
        out.push_back(view.topAnchor().constraintEqualTo(safeArea ? holder.safeAreaTopAnchor() : holder.topAnchor(), insets.top));
    if (edges & e::leading)
        out.push_back(view.leadingAnchor().constraintEqualTo(
            safeArea ? holder.safeAreaLeadingAnchor() : holder.leadingAnchor(), insets.left));
    if (edges & e::bottom)
        out.push_back(view.bottomAnchor().constraintEqualTo(
            safeArea ? holder.safeAreaBottomAnchor() : holder.bottomAnchor(), -insets.bottom));
    if (edges & e::trailing)
        out.push_back(view.trailingAnchor().constraintEqualTo(
            safeArea ? holder.safeAreaTrailingAnchor() : holder.trailingAnchor(), -insets.right));
    LayoutConstraint::activate(out);
    view.translatesAutoresizingMaskIntoConstraints = false;
}

void marketsPlayPinHubCollection(ui::View& root, ui::View& collection) {
    namespace e = marketsPlayEdges;
    const bool phone = MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone;
    marketsPlayPin(root, collection, {}, e::sides | e::bottom, true);
    marketsPlayPin(root, collection, {}, e::top, !phone);
}

void marketsPlaySelfSizingRows(ui::TableView& table, double estimate) {
    table.rowHeight = ui::TableView::automaticDimension;
    table.estimatedRowHeight = estimate;
}

void marketsPlayLayOutPlayerRow(ui::View& content, const MarketsPlayPlayerRowParts& parts, ui::EdgeInsets cardInsets) {
    const double badgeSide = parts.badgeSide, margin = 8, gap = 8;
    auto& card = *parts.card;
    std::vector<LayoutConstraintPtr> out;
    if (&card != &content) {
        marketsPlayPin(content, card, cardInsets);
    }
    auto& badge = *parts.badge;
    out.push_back(badge.leadingAnchor().constraintEqualTo(card.leadingAnchor(),
                                                          &card == &content ? cardInsets.left + margin : margin));
    out.push_back(badge.centerYAnchor().constraintEqualTo(card.centerYAnchor()));
    out.push_back(badge.widthAnchor().constraintEqualToConstant(badgeSide));
    out.push_back(badge.heightAnchor().constraintEqualToConstant(badgeSide));
    out.push_back(badge.topAnchor().constraint(card.topAnchor(), margin, ui::LayoutRelation::greaterThanOrEqual));
    out.push_back(badge.bottomAnchor().constraint(card.bottomAnchor(), -margin, ui::LayoutRelation::lessThanOrEqual));

    // The name over the team, the pair centred on the card.
    auto& title = *parts.title;
    auto& subtitle = *parts.subtitle;
    out.push_back(title.leadingAnchor().constraintEqualTo(badge.trailingAnchor(), gap));
    out.push_back(title.topAnchor().constraint(card.topAnchor(), margin, ui::LayoutRelation::greaterThanOrEqual));
    out.push_back(subtitle.leadingAnchor().constraintEqualTo(title.leadingAnchor()));
    out.push_back(subtitle.topAnchor().constraintEqualTo(title.bottomAnchor(), 4));
    out.push_back(subtitle.bottomAnchor().constraint(card.bottomAnchor(), -margin, ui::LayoutRelation::lessThanOrEqual));
    out.push_back(withPriority(title.bottomAnchor().constraintEqualTo(card.centerYAnchor(), -2), LayoutPriority::defaultHigh));
    ui::View* lastText = &subtitle;
    if (parts.subtitleBadge) {
        auto& under = *parts.subtitleBadge;
        keepFrameSize(under, out);
        out.push_back(under.leadingAnchor().constraintEqualTo(subtitle.trailingAnchor(), 4));
        out.push_back(under.centerYAnchor().constraintEqualTo(subtitle.centerYAnchor()));
        lastText = &under;
    }
    for (auto* text : {&title, &subtitle}) {
        text->setContentCompressionResistancePriority(LayoutPriority::defaultLow, ui::LayoutConstraintAxis::horizontal);
        text->setContentHuggingPriority(LayoutPriority::defaultLow, ui::LayoutConstraintAxis::horizontal);
    }

    // The values from the card's end backwards; the texts stop before the first.
    const double endInset = &card == &content ? cardInsets.right + margin : margin;
    ui::View* after = nullptr;
    for (auto it = parts.values.rbegin(); it != parts.values.rend(); ++it) {
        auto& value = **it;
        keepFrameSize(value, out);
        value.setContentCompressionResistancePriority(LayoutPriority::required - 1, ui::LayoutConstraintAxis::horizontal);
        out.push_back(value.centerYAnchor().constraintEqualTo(card.centerYAnchor()));
        if (after) out.push_back(value.trailingAnchor().constraintEqualTo(after->leadingAnchor(), -gap));
        else out.push_back(value.trailingAnchor().constraintEqualTo(card.trailingAnchor(), -endInset));
        after = &value;
    }
    const auto& end = after ? after->leadingAnchor() : card.trailingAnchor();
    const double endGap = after ? -gap : -endInset;
    out.push_back(title.trailingAnchor().constraint(end, endGap, ui::LayoutRelation::lessThanOrEqual));
    out.push_back(lastText->trailingAnchor().constraint(end, endGap, ui::LayoutRelation::lessThanOrEqual));
    LayoutConstraint::activate(out);
    for (auto* view : {&badge, &title, &subtitle}) view->translatesAutoresizingMaskIntoConstraints = false;
    if (parts.subtitleBadge) parts.subtitleBadge->translatesAutoresizingMaskIntoConstraints = false;
    for (const auto& value : parts.values) value->translatesAutoresizingMaskIntoConstraints = false;
}

void marketsPlayLayOutValueBox(ui::View& box, ui::View& value, ui::View& icon) {
    box.layer().cornerRadius = 8;
    LayoutConstraint::activate({
        value.leadingAnchor().constraintEqualTo(box.leadingAnchor(), 8),
        value.topAnchor().constraintEqualTo(box.topAnchor(), 5),
        value.bottomAnchor().constraintEqualTo(box.bottomAnchor(), -5),
        icon.leadingAnchor().constraintEqualTo(value.trailingAnchor(), 2),
        icon.centerYAnchor().constraintEqualTo(value.centerYAnchor()),
        icon.widthAnchor().constraintEqualToConstant(20),
        icon.heightAnchor().constraintEqualToConstant(20),
        icon.trailingAnchor().constraintEqualTo(box.trailingAnchor(), -6),
    });
}

void marketsPlayLayOutPicker(ui::View& root, const MarketsPlayPickerParts& parts) {
    namespace e = marketsPlayEdges;
    marketsPlayPin(*parts.searchContainer, *parts.searchBar, {0, 8, 0, 8});
    marketsPlayPin(root, *parts.searchContainer, {8, 0, 0, 0}, e::top | e::sides, true);
    marketsPlayPin(root, *parts.list, {}, e::sides, true);
    marketsPlayPin(root, *parts.empty, {}, e::sides, true);
    std::vector<LayoutConstraintPtr> out{
        parts.searchContainer->heightAnchor().constraintEqualToConstant(44),
        parts.list->topAnchor().constraintEqualTo(parts.searchContainer->bottomAnchor(), 8),
        parts.empty->topAnchor().constraintEqualTo(parts.list->topAnchor()),
        parts.empty->bottomAnchor().constraintEqualTo(parts.list->bottomAnchor()),
    };
    if (parts.buttonContainer && parts.button) {
        marketsPlayPin(*parts.buttonContainer, *parts.button, {8, 16, 16, 16});
        marketsPlayPin(root, *parts.buttonContainer, {}, e::bottom | e::sides, true);
        out.push_back(parts.button->heightAnchor().constraintEqualToConstant(parts.buttonHeight));
        out.push_back(parts.list->bottomAnchor().constraintEqualTo(parts.buttonContainer->topAnchor()));
    } else {
        out.push_back(parts.list->bottomAnchor().constraintEqualTo(root.safeAreaBottomAnchor()));
    }
    LayoutConstraint::activate(out);
}

void marketsPlayLayOutHubHead(ui::View& content, const MarketsPlayHubHeadParts& parts) {
    auto& box = *parts.iconContainer;
    auto& icon = *parts.icon;
    auto& name = *parts.name;
    auto& kind = *parts.kind;
    auto& info = *parts.infoButton;
    auto& summary = *parts.summary;
    // The card's top rises into the sponsor's picture above it: its content starts below that.
    constexpr double topInset = 20;
    marketsPlayPin(content, summary, {0, 16, 0, 16}, marketsPlayEdges::sides);
    LayoutConstraint::activate({
        box.leadingAnchor().constraintEqualTo(content.leadingAnchor(), 16),
        box.topAnchor().constraintEqualTo(content.topAnchor(), topInset + 4),
        box.widthAnchor().constraintEqualToConstant(40),
        box.heightAnchor().constraintEqualToConstant(40),
        icon.centerXAnchor().constraintEqualTo(box.centerXAnchor()),
        icon.centerYAnchor().constraintEqualTo(box.centerYAnchor()),
        icon.widthAnchor().constraintEqualToConstant(24),
        icon.heightAnchor().constraintEqualToConstant(24),
        info.trailingAnchor().constraintEqualTo(content.trailingAnchor(), -16),
        info.centerYAnchor().constraintEqualTo(box.centerYAnchor()),
        info.widthAnchor().constraintEqualToConstant(40),
        info.heightAnchor().constraintEqualToConstant(40),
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

} // namespace drovo
