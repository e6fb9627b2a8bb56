/*
 * Makes the standings' section headers available to a table and hands out the right one for each
 * section. Registration comes first: it stores the layout builders once for the program, then
 * registers the header views with the given table. For each section, rankingSectionHeader dequeues
 * a view by header kind, writes the group's name where there is one, and leaves columns, bindings
 * and arrows to the base class's configure. The header classes differ mainly in the columns they
 * show, which configure learns through the virtual showsColumn.
 */
#include "Core/Scenes/Shared/Ranking/RankingHeaderViews.hpp"

#include <algorithm>
#include <cctype>

#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// The group's title strip above the base columns; the columns' titles in their own view.
template <class Header>
std::shared_ptr<ui::View> rankingHeaderViewsGroup(const char* name) {
    // Constructing the header already loads the base layout with its sort buttons; the views made
    // below are added on top of it.
    auto header = std::make_shared<Header>(ui::fromNib, ui::Rect{0, 0, 375, 72});
    auto title = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 0, 359, 36});
    title->accessibilityIdentifier = std::string(name) + ".title";
    auto group = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{12, 8, 335, 20});
    group->accessibilityIdentifier = std::string(name) + ".group";
    group->font = latoFont(LatoFace::bold, 14);
    title->addSubview(group);
    auto labels = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 36, 359, 36});
    labels->accessibilityIdentifier = std::string(name) + ".labels";
    header->contentView()->addSubview(title);
    header->contentView()->addSubview(labels);
    // Weak outlets: the header's view tree owns these views, and the outlets only let the
    // configuring code find them again.
    header->groupLabel = group;
    header->labelsView = labels;
    header->titleView = title;
    return header;
}

// A template because the two group headers share these outlets by name only, not through a common
// base class.
template <class Header>
void rankingHeaderViewsConfigureGroup(Header& header, const std::string& group, int section) {
    std::string upper = group;
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes beyond ASCII. A group "a" becomes "Gruppo A".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (auto label = header.groupLabel.lock()) label->setText("Gruppo " + upper);
    if (auto labels = header.labelsView.lock()) labels->setHidden(section != 0);
}

void registerRankingHeaderViewLayouts() {
    // The static's initializer runs once, so registering a second table does not add the layouts
    // again.
    static const bool registered = [] {
        auto& registry = ui::LayoutBuilderRegistry::shared();
        // Here the header is itself the root of the layout, so the owner passed to the builder is
        // not used.
        registry.registerNib(ExtendedRankingHeaderView::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
            return std::make_shared<ExtendedRankingHeaderView>(ui::fromNib, ui::Rect{0, 0, 375, 36});
        });
        registry.registerNib(BattleRoyaleRankingHeaderView::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
            return std::make_shared<BattleRoyaleRankingHeaderView>(ui::fromNib, ui::Rect{0, 0, 375, 36});
        });
        registry.registerNib(GroupBaseRankingHeaderView::typeName, [](ui::NibOwner) {
            return rankingHeaderViewsGroup<GroupBaseRankingHeaderView>(GroupBaseRankingHeaderView::typeName);
        });
        registry.registerNib(GroupExtendedRankingHeaderView::typeName, [](ui::NibOwner) {
            return rankingHeaderViewsGroup<GroupExtendedRankingHeaderView>(GroupExtendedRankingHeaderView::typeName);
        });
        return true;
    }();
    (void)registered;
}

} // namespace

// The layouts go in before the table refers to them. The base header is registered by class
// instead of by layout, since its constructor registers its own layout on first use.
void registerRankingHeaderViews(ui::TableView& table) {
    registerRankingHeaderViewLayouts();
    table.registerHeaderFooterClass<BaseRankingHeaderView>("BaseRankingHeaderView");
    registerHeaderFooterNib<ExtendedRankingHeaderView>(table);
    registerHeaderFooterNib<GroupBaseRankingHeaderView>(table);
    registerHeaderFooterNib<GroupExtendedRankingHeaderView>(table);
    registerHeaderFooterNib<BattleRoyaleRankingHeaderView>(table);
}

// Returns null for `none`, and also when the table yields no view of the expected class, so the
// caller must be ready for a section without a header.
std::shared_ptr<BaseRankingHeaderView> rankingSectionHeader(ui::TableView& table, RankingHeaderType type,
                                                            const std::string& group, int section,
                                                            const std::shared_ptr<RankingSectionViewModel>& model) {
    std::shared_ptr<BaseRankingHeaderView> header;
    switch (type) {
    case RankingHeaderType::none: return nullptr;
    case RankingHeaderType::base:
        header = std::dynamic_pointer_cast<BaseRankingHeaderView>(table.dequeueReusableHeaderFooterView("BaseRankingHeaderView"));
        break;
    case RankingHeaderType::extended: header = dequeueXIBHeaderFooter<ExtendedRankingHeaderView>(table); break;
    case RankingHeaderType::groupBase: {
        auto groupHeader = dequeueXIBHeaderFooter<GroupBaseRankingHeaderView>(table);
        // Done while the pointer still has its concrete type: the group outlets are not part of
        // BaseRankingHeaderView, which is all that `header` knows afterwards.
        if (groupHeader) rankingHeaderViewsConfigureGroup(*groupHeader, group, section);
        header = groupHeader;
        break;
    }
    case RankingHeaderType::groupExtended: {
        auto groupHeader = dequeueXIBHeaderFooter<GroupExtendedRankingHeaderView>(table);
        if (groupHeader) rankingHeaderViewsConfigureGroup(*groupHeader, group, section);
        header = groupHeader;
        break;
    }
    case RankingHeaderType::battleRoyale: header = dequeueXIBHeaderFooter<BattleRoyaleRankingHeaderView>(table); break;
    }
    // Common to all kinds. The virtual showsColumn gives each its columns: three for the base and
    // group base headers, all eight for the extended ones, six for battle royale.
    if (header) header->configure(model);
    return header;
}

} // namespace drovo
