/*
 * Builds the list's compositional layout, choosing row and header sizes by section kind. For each
 * index the layout asks the provider, which asks its delegate for the kind and turns that into a
 * section. When the provider, the delegate or the kind is missing, an empty section is returned
 * instead.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionLayoutProvider.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionCells.hpp"

namespace drovo {

namespace {

// Item and group share one size of full width, so each group holds exactly one row on either axis.
// An estimated height is only a starting value that the cell's own content can replace.
ui::LayoutSection selectionLayoutRows(ui::LayoutDimension height, ui::LayoutGroup::Axis axis) {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1), height};
    ui::LayoutSection section;
    section.group = axis == ui::LayoutGroup::Axis::horizontal ? ui::LayoutGroup::horizontal(size, {ui::LayoutItem{size}})
                                                              : ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    return section;
}

// The kind must be the typeName of the header class, since the controller compares the two before
// dequeuing.
ui::LayoutBoundarySupplementaryItem selectionLayoutHeader(const char* kind, ui::LayoutDimension height) {
    return {{ui::LayoutDimension::fractionalWidth(1), height}, kind, ui::LayoutBoundarySupplementaryItem::Alignment::top};
}

} // namespace

ui::LayoutSection MatchDetailSelectionLayoutProvider::section(MatchDetailSelectionSectionType::Kind kind) {
    using Kind = MatchDetailSelectionSectionType::Kind;
    using D = ui::LayoutDimension;
    switch (kind) {
    case Kind::favourites: {
        auto s = selectionLayoutRows(D::estimated(162), ui::LayoutGroup::Axis::horizontal);
        s.boundarySupplementaryItems.push_back(
            selectionLayoutHeader(MatchDetailSelectionFavouritesHeaderView::typeName, D::absolute(72)));
        return s;
    }
    // Both sections hold the same cell class and so share one geometry: rows estimated at 66 under
    // a header of exactly 22.
    case Kind::league:
    case Kind::competition: {
        auto s = selectionLayoutRows(D::estimated(66), ui::LayoutGroup::Axis::vertical);
        s.boundarySupplementaryItems.push_back(
            selectionLayoutHeader(MatchDetailSelectioMatchesHeader::typeName, D::absolute(22)));
        s.contentInsets = {16, 0, 0, 0};
        return s;
    }
    case Kind::matches: {
        auto s = selectionLayoutRows(D::estimated(58), ui::LayoutGroup::Axis::vertical);
        // Here the header height is an estimate too, so it can grow with its title, unlike the
        // fixed 22 above.
        s.boundarySupplementaryItems.push_back(
            selectionLayoutHeader(MatchDetailSelectioMatchesHeader::typeName, D::estimated(20)));
        s.contentInsets = {20, 0, 0, 0};
        return s;
    }
    }
    return emptySection();
}

ui::LayoutSection MatchDetailSelectionLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return emptySection();
    auto kind = owner->selectionSectionKind(index);
    if (!kind) return emptySection();
    return section(*kind);
}

std::shared_ptr<ui::CollectionViewLayout> MatchDetailSelectionLayoutProvider::layout() {
    // The layout's closure holds the provider weakly, so the layout does not keep it alive;
    // shared_from_this requires the provider to be owned by a shared_ptr.
    std::weak_ptr<MatchDetailSelectionLayoutProvider> weak = shared_from_this();
    return std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            if (!self) return emptySection();
            return self->section(index);
        },
        ui::CompositionalLayoutConfiguration{interSectionSpacing});
}

} // namespace drovo
