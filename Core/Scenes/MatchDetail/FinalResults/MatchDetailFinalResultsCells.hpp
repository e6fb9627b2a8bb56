/*
 * Declares two collection cells, one for a match of a single team and one for home and away teams,
 * each built whole by its constructor and then filled by configure. Their views are public shared
 * pointers, also held by the cell's view tree, so a change made through a pointer shows in the
 * cell.
 */
#pragma once
// The final-results cells of match detail: totals, formations after the
// calculation, the message and the other points, display only.
// Identifiers "<class>.<outlet>".
#include <memory>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "CoreExport.hpp"

namespace ui {
// Forward declarations are enough for shared pointers; code that calls into a label or view
// includes its header itself.
class Label;
class View;
} // namespace ui

namespace drovo {

struct MatchDetailSingleTeamFinalResultsCellViewModel;
struct MatchDetailDoubleTeamFinalResultsCellViewModel;
struct MatchDetailOtherPointsViewModel;

class CORE_EXPORT MatchDetailSingleTeamFinalResultsCell : public BaseXIBCollectionCell {
public:
    // Serves both as the class name and as the prefix of the identifiers, so renaming it changes
    // both.
    static constexpr const char* typeName = "MatchDetailSingleTeamFinalResultsCell";
    MatchDetailSingleTeamFinalResultsCell();
    std::string className() const override { return typeName; }
    void configure(const MatchDetailSingleTeamFinalResultsCellViewModel& model);
    std::shared_ptr<ui::Label> pointsLabel, formationLabel, lineupDescriptionLabel, otherPointsLabel;
    std::shared_ptr<ui::View> formationsContainer, otherPointsContainer, lineupDateContainer;
};

class CORE_EXPORT MatchDetailDoubleTeamFinalResultsCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MatchDetailDoubleTeamFinalResultsCell";
    MatchDetailDoubleTeamFinalResultsCell();
    std::string className() const override { return typeName; }
    void configure(const MatchDetailDoubleTeamFinalResultsCellViewModel& model);
    std::shared_ptr<ui::Label> homePointsLabel, awayPointsLabel, homeFormationLabel, awayFormationLabel, lineupDateLabel,
        otherPointsLabel;
    std::shared_ptr<ui::View> formationsContainer, otherPointsContainer, lineupsDateContainer;
};

} // namespace drovo
