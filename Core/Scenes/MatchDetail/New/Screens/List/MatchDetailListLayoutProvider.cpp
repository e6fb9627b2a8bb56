/*
 * Builds the list tab's compositional layout section by section. The layout calls back into
 * section with an index, the delegate names the kind, and the matching section is made here or by
 * the shared base. Starters are split by their state into rows or one tall message. Section
 * answers are not stored, so a change in the delegate's sections shows the next time the layout
 * asks.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListLayoutProvider.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListHeaderSupplementaryView.hpp"

namespace drovo {

namespace {

using ListLayoutDimension = ui::LayoutDimension;
using ListProviderSectionKind = MatchDetailSharedSectionType::Kind;

// The band sits 22 points over the section's top, so its 58 points end where
// the rows start (36 below).
ui::LayoutBoundarySupplementaryItem listSponsorItem() {
    ui::LayoutBoundarySupplementaryItem sponsor{{ListLayoutDimension::fractionalWidth(1), ListLayoutDimension::estimated(58)},
                                                MatchDetailListLayoutProvider::sponsorKind,
                                                ui::LayoutBoundarySupplementaryItem::Alignment::top};
    sponsor.offset = {0, -22};
    // The band adds no height to the section, so the 36-point top inset set by the callers has to
    // make the room for it.
    sponsor.extendsBoundary = false;
    return sponsor;
}

} // namespace

ui::LayoutSection MatchDetailListLayoutProvider::availableStartersSection() const {
    const ui::LayoutSize row{ListLayoutDimension::fractionalWidth(1), ListLayoutDimension::estimated(500)};
    ui::LayoutSection section;
    // Item and group share one size, which puts one full-width row in each group. The 500 is an
    // estimate that gives way to the cell's own height.
    section.group = ui::LayoutGroup::horizontal(row, {ui::LayoutItem{row}});
    auto owner = delegate.lock();
    // Without a delegate the sponsor is assumed. This matters just for direct calls, because
    // section returns an empty section before it gets here.
    if (!owner || owner->showsStartersSponsor()) {
        section.boundarySupplementaryItems.push_back(listSponsorItem());
        section.contentInsets = {36, 0, 0, 0};
    } else {
        section.contentInsets = {-4, 0, 0, 0};
    }
    return section;
}

ui::LayoutSection MatchDetailListLayoutProvider::unavailableStartersSection() {
    ui::LayoutSection section;
    // The item fills its group and the group takes half the container: in a collection 600 points
    // high the message gets 300.
    section.group = ui::LayoutGroup::vertical(
        {ListLayoutDimension::fractionalWidth(1), ListLayoutDimension::fractionalHeight(0.5)},
        {ui::LayoutItem{{ListLayoutDimension::fractionalWidth(1), ListLayoutDimension::fractionalHeight(1)}}});
    section.contentInsets = {36, 0, 0, 0};
    section.boundarySupplementaryItems.push_back(listSponsorItem());
    return section;
}

// The delegate is locked once and held for the whole call, so it cannot go away between the
// questions put to it.
std::optional<ui::LayoutSection> MatchDetailListLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return emptySection();
    const auto type = owner->sectionType(index);
    switch (type.kind) {
    case ListProviderSectionKind::startersList:
        // A missing starters model counts as unavailable, so rows need both the model and its
        // available state.
        if (type.starters && type.starters->state == MatchDetailListStartersState::available) return availableStartersSection();
        return unavailableStartersSection();
    case ListProviderSectionKind::benchList: return benchSectionLayout(owner->showsBenchLegend());
    case ListProviderSectionKind::header: return headerSectionLayout(true, owner->showsHeaderBackground());
    case ListProviderSectionKind::footer: return footerSectionLayout();
    case ListProviderSectionKind::loading: return loadingSectionLayout();
    // Pitch sections have no place in the list and fall through to the empty section.
    case ListProviderSectionKind::singleTeamField:
    case ListProviderSectionKind::doubleTeamField: break;
    }
    return emptySection();
}

std::shared_ptr<ui::CollectionViewLayout> MatchDetailListLayoutProvider::layout() {
    // The closure holds the provider weakly, so a layout that outlives it does not extend its
    // life. shared_from_this needs the provider to be owned by a shared_ptr already.
    std::weak_ptr<const MatchDetailListLayoutProvider> weak = shared_from_this();
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            if (!self) return std::nullopt;
            return self->section(index);
        });
    // Registration belongs to the layout object, so each new layout needs its own.
    layout->registerDecorationClass<MatchDetailListHeaderSupplementaryView>(MatchDetailListHeaderSupplementaryView::elementKind);
    return layout;
}

} // namespace drovo
