#pragma once
// The compositional layouts of the two what-if screens. Each asks its
// delegate (the screen, held weakly) for the current section kinds: starters
// get full-width rows of an estimated 60 under an estimated 42-point header,
// the bench the same with its own header, the results footer one row of an
// estimated 100. A gone delegate answers the placeholder section; a gone
// provider no section.
#include <memory>
#include <optional>

#include "Core/Scenes/Shared/MatchDetail/CollectionLayoutProvider.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MatchDetailSimulatorResultsLayoutProviderDelegate {
public:
    virtual ~MatchDetailSimulatorResultsLayoutProviderDelegate() = default;
    virtual std::optional<MatchDetailSimulatorSectionType::Kind> resultsSectionKind(int section) const = 0;
};

class MatchDetailSimulatorEditLayoutProviderDelegate {
public:
    virtual ~MatchDetailSimulatorEditLayoutProviderDelegate() = default;
    virtual std::optional<MatchDetailSimulatorEditSectionType::Kind> editSectionKind(int section) const = 0;
};

class CORE_EXPORT MatchDetailSimulatorResultsLayoutProvider
    : public CollectionLayoutProvider,
      public std::enable_shared_from_this<MatchDetailSimulatorResultsLayoutProvider> {
public:
    std::shared_ptr<ui::CollectionViewLayout> layout() override;
    ui::LayoutSection section(int index) const;
    static ui::LayoutSection section(MatchDetailSimulatorSectionType::Kind kind);
    std::weak_ptr<const MatchDetailSimulatorResultsLayoutProviderDelegate> delegate;
};

class CORE_EXPORT MatchDetailSimulatorEditLayoutProvider
    : public CollectionLayoutProvider,
      public std::enable_shared_from_this<MatchDetailSimulatorEditLayoutProvider> {
public:
    std::shared_ptr<ui::CollectionViewLayout> layout() override;
    ui::LayoutSection section(int index) const;
    std::weak_ptr<const MatchDetailSimulatorEditLayoutProviderDelegate> delegate;
};

} // namespace drovo
