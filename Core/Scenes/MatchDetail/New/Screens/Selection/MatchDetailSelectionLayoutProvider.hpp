#pragma once
// The sheet's compositional layout: full-width rows stacked per section, 8
// points between sections; the favourites section under a 72-point header,
// the league and competition sections under a 22-point title (16 points
// above their row), the matches under an estimated 20-point title (20
// points above). Asked of its delegate, the screen, for each section's kind.
#include <memory>
#include <optional>

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/Scenes/Shared/MatchDetail/CollectionLayoutProvider.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MatchDetailSelectionLayoutProviderDelegate {
public:
    virtual ~MatchDetailSelectionLayoutProviderDelegate() = default;
    // None for a section the data source does not hold.
    virtual std::optional<MatchDetailSelectionSectionType::Kind> selectionSectionKind(int section) const = 0;
};

class CORE_EXPORT MatchDetailSelectionLayoutProvider : public CollectionLayoutProvider,
                                                       public std::enable_shared_from_this<MatchDetailSelectionLayoutProvider> {
public:
    static constexpr double interSectionSpacing = 8;
    std::weak_ptr<MatchDetailSelectionLayoutProviderDelegate> delegate;

    // A new layout at each call.
    std::shared_ptr<ui::CollectionViewLayout> layout() override;
    ui::LayoutSection section(int index) const;
    static ui::LayoutSection section(MatchDetailSelectionSectionType::Kind kind);
};

} // namespace drovo
