/*
 * Turns section kinds into compositional layout sections for the two what-if screens. A layout
 * object calls back with a section index, the provider asks its delegate which kind sits there,
 * and the helpers build rows of estimated height, with a top header where the kind has one. The
 * kind is asked for on every call, so a list whose sections change needs no new layout object.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorLayoutProviders.hpp"

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorViews.hpp"

namespace drovo {

namespace {

// Full-width items of an estimated height, one per group.
ui::LayoutSection simulatorLayoutRows(double estimatedHeight) {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1), ui::LayoutDimension::estimated(estimatedHeight)};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    return section;
}

// Rows of an estimated 60 with a full-width header pinned to the section's top boundary. The kind
// string is the header view's typeName, so the list must supply its header under that same string.
ui::LayoutSection simulatorLayoutWithHeader(const char* kind, ui::LayoutDimension height) {
    auto section = simulatorLayoutRows(60);
    section.boundarySupplementaryItems.push_back(
        {{ui::LayoutDimension::fractionalWidth(1), height}, kind, ui::LayoutBoundarySupplementaryItem::Alignment::top});
    return section;
}

// The teams' header is laid out by frames at its drawn height: it gets all of
// it, so that the first rows start under it. The edit screen's header never
// shows the strip.
ui::LayoutSection simulatorLayoutStarters(bool strip) {
    return simulatorLayoutWithHeader(MatchDetailSimulatorHeaderView::typeName,
                                     ui::LayoutDimension::absolute(MatchDetailSimulatorHeaderView::height(strip)));
}
ui::LayoutSection simulatorLayoutBench() {
    return simulatorLayoutWithHeader(MatchDetailSimulatorBenchHeader::typeName, ui::LayoutDimension::estimated(42));
}

template <class Provider>
std::shared_ptr<ui::CollectionViewLayout> simulatorLayout(const std::shared_ptr<Provider>& provider) {
    // The layout's closure keeps a weak pointer, so a layout outliving its provider does not keep
    // it alive. Whoever creates the provider has to hold on to it for as long as the list needs
    // sections.
    std::weak_ptr<Provider> weak = provider;
    return std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            if (!self) return std::nullopt;
            return self->section(index);
        });
}

} // namespace

ui::LayoutSection MatchDetailSimulatorResultsLayoutProvider::section(MatchDetailSimulatorSectionType::Kind kind) {
    switch (kind) {
    case MatchDetailSimulatorSectionType::Kind::startersList: return simulatorLayoutStarters(true);
    case MatchDetailSimulatorSectionType::Kind::benchList: return simulatorLayoutBench();
    case MatchDetailSimulatorSectionType::Kind::footer: return simulatorLayoutRows(100);
    }
    return emptySection();
}

// shared_from_this needs a provider already owned by a shared_ptr; on one made on the stack it
// throws std::bad_weak_ptr.
std::shared_ptr<ui::CollectionViewLayout> MatchDetailSimulatorResultsLayoutProvider::layout() {
    return simulatorLayout(shared_from_this());
}

ui::LayoutSection MatchDetailSimulatorResultsLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return emptySection();
    auto kind = owner->resultsSectionKind(index);
    // An index the delegate has no kind for, such as one past the current sections, gets the
    // placeholder.
    if (!kind) return emptySection();
    return section(*kind);
}

std::shared_ptr<ui::CollectionViewLayout> MatchDetailSimulatorEditLayoutProvider::layout() {
    return simulatorLayout(shared_from_this());
}

ui::LayoutSection MatchDetailSimulatorEditLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return emptySection();
    auto kind = owner->editSectionKind(index);
    // An empty optional never equals bench, so an index without a kind is laid out as starters
    // here, while the results provider answers the placeholder.
    if (kind == MatchDetailSimulatorEditSectionType::Kind::bench) return simulatorLayoutBench();
    return simulatorLayoutStarters(false);
}

} // namespace drovo
