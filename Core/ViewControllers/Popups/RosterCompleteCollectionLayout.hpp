#pragma once
// The roster-complete grid: 8-point dots in rows, a separator under each
// group and, in a classic league, the role badge left and the count right
// of each group's first row.
#include <string>

#include "Core/Model/League/LeagueType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CORE_EXPORT RosterCompleteCollectionLayout : public ui::CollectionViewFlowLayout {
public:
    explicit RosterCompleteCollectionLayout(LeagueType leagueType);

    const std::string leftSupplementaryIdentifier = "roleView";
    const std::string rightSupplementaryIdentifier = "constraintsView";
    const std::string decoratorIdentifier = "separator";
    const double leftPadding = 4;
    const ui::Size leftSupplementaryViewSize{18, 18};
    const ui::Size rightSupplementaryViewSize{50, 22};
    const double padding = 4;
    const double classicContentOffset = 16;
    const LeagueType leagueType;

    void prepare() override;
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(ui::Rect rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                                           ui::IndexPath p) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForDecorationView(const std::string& kind,
                                                                                        ui::IndexPath p) const override;
};

} // namespace drovo
