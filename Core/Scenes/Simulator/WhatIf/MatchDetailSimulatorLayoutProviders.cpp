#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorLayoutProviders.hpp"

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorViews.hpp"

namespace drovo {

namespace {

CollectionLayoutSection simulatorLayoutStarters() {
    return {60, 1, std::string(MatchDetailSimulatorHeaderView::typeName), 42, {}};
}
CollectionLayoutSection simulatorLayoutBench() {
    return {60, 1, std::string(MatchDetailSimulatorBenchHeader::typeName), 42, {0, 0, 0, 0}};
}
CollectionLayoutSection simulatorLayoutFooter() { return {100, 1, std::nullopt, 0, {}}; }

} // namespace

std::shared_ptr<ui::CollectionViewLayout> MatchDetailSimulatorResultsLayoutProvider::layout() {
    std::weak_ptr<MatchDetailSimulatorResultsLayoutProvider> weak = shared_from_this();
    return std::make_shared<CollectionListLayout>([weak](int index) -> std::optional<CollectionLayoutSection> {
        auto self = weak.lock();
        if (!self) return std::nullopt;
        return self->section(index);
    });
}

std::optional<CollectionLayoutSection> MatchDetailSimulatorResultsLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return CollectionLayoutSection::placeholder();
    auto kind = owner->resultsSectionKind(index);
    if (!kind) return CollectionLayoutSection::placeholder();
    switch (*kind) {
    case MatchDetailSimulatorSectionType::Kind::startersList: return simulatorLayoutStarters();
    case MatchDetailSimulatorSectionType::Kind::benchList: return simulatorLayoutBench();
    case MatchDetailSimulatorSectionType::Kind::footer: return simulatorLayoutFooter();
    }
    return CollectionLayoutSection::placeholder();
}

std::shared_ptr<ui::CollectionViewLayout> MatchDetailSimulatorEditLayoutProvider::layout() {
    std::weak_ptr<MatchDetailSimulatorEditLayoutProvider> weak = shared_from_this();
    return std::make_shared<CollectionListLayout>([weak](int index) -> std::optional<CollectionLayoutSection> {
        auto self = weak.lock();
        if (!self) return std::nullopt;
        return self->section(index);
    });
}

std::optional<CollectionLayoutSection> MatchDetailSimulatorEditLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return CollectionLayoutSection::placeholder();
    auto kind = owner->editSectionKind(index);
    if (kind == MatchDetailSimulatorEditSectionType::Kind::bench) return simulatorLayoutBench();
    return simulatorLayoutStarters();
}

} // namespace drovo
