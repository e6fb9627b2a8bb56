/*
 * Declares the two total cells and the row view they share for other points. A cell is created
 * through the factory that registerLayout files, filled by configure, emptied of its rows by
 * prepareForReuse and then configured again. The weak outlets link these steps: constructors set
 * them, and configure locks each one before use.
 */
#pragma once
// The final-results cells of match detail and the what-if results: totals,
// formations after the substitutions, the line-up lines, the live badge and
// one other-points row each, display only. Every `configure` rebuilds the
// rows; reuse removes them. Identifiers "<class>.<outlet>".
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
// Forward declarations are enough because the outlets are weak pointers; code that uses the labels
// or stacks themselves must include their headers.
class Label;
class StackView;
} // namespace ui

namespace drovo {

// The models are only taken by reference here, so a caller of configure needs the full model
// header.
struct MatchDetailSingleTeamFinalResultsCellViewModel;
struct MatchDetailDoubleTeamFinalResultsCellViewModel;
struct MatchDetailFinalResultsOtherPointsViewModel;

// One other-points row: the home value, the title, the away (or single) value.
class CORE_EXPORT MatchDetailFinalResultsOtherPointsView : public ui::View {
public:
    // Serves as class name and as prefix of the row's identifiers, so changing it changes both.
    static constexpr const char* typeName = "MatchDetailFinalResultsOtherPointsView";
    explicit MatchDetailFinalResultsOtherPointsView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    // Weak outlets do not keep views alive; lock one and check the result before use.
    std::weak_ptr<ui::Label> leftPointLabel;
    std::weak_ptr<ui::View> leftPointView;
    std::weak_ptr<ui::Label> rightPointLabel;
    std::weak_ptr<ui::View> rightPointView;
    std::weak_ptr<ui::Label> titleLabel;

    void configure(const MatchDetailFinalResultsOtherPointsViewModel& model);
};

// The cell for a single team, with one total, one formation and one line-up text.
class CORE_EXPORT MatchDetailSingleTeamFinalResultsCell : public BaseXIBCollectionCell {
public:
    // Also the name under which registerLayout files the factory, so a lookup must use the same
    // text.
    static constexpr const char* typeName = "MatchDetailSingleTeamFinalResultsCell";
    MatchDetailSingleTeamFinalResultsCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> topLabelContainer;
    std::weak_ptr<ui::View> otherPointsContainer;
    // Holds the rows that configure replaces; a view added here from outside is lost at the next
    // configure or reuse.
    std::weak_ptr<ui::StackView> otherPointsStackView;
    std::weak_ptr<ui::View> formationsContainer;
    std::weak_ptr<ui::Label> formationLabel;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::View> lineupDateContainer;
    std::weak_ptr<ui::Label> lineupDateLabel;
    std::weak_ptr<ui::View> liveLabelContainer;

    void configure(const MatchDetailSingleTeamFinalResultsCellViewModel& model);
    void prepareForReuse() override;
    static void registerLayout();
};

// The cell for two teams. Home and away have their own labels but share the containers for
// formations, line-up texts and point rows, so those are hidden for both at once.
class CORE_EXPORT MatchDetailDoubleTeamFinalResultsCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MatchDetailDoubleTeamFinalResultsCell";
    MatchDetailDoubleTeamFinalResultsCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> topLabelContainer;
    std::weak_ptr<ui::View> otherPointsContainer;
    std::weak_ptr<ui::StackView> otherPointsStackView;
    std::weak_ptr<ui::View> formationsContainer;
    std::weak_ptr<ui::Label> homeFormationLabel;
    std::weak_ptr<ui::Label> awayFormationLabel;
    // Each total is a pair: the container carries the background colour, the label the text and a
    // matching ink.
    std::weak_ptr<ui::Label> homePointsLabel;
    std::weak_ptr<ui::View> homePointsContainer;
    std::weak_ptr<ui::Label> awayPointsLabel;
    std::weak_ptr<ui::View> awayPointsContainer;
    std::weak_ptr<ui::View> lineupsDateContainer;
    std::weak_ptr<ui::Label> awayLineupDateLabel;
    std::weak_ptr<ui::Label> homeLineupDateLabel;
    std::weak_ptr<ui::View> liveLabelContainer;

    void configure(const MatchDetailDoubleTeamFinalResultsCellViewModel& model);
    void prepareForReuse() override;
    static void registerLayout();
};

} // namespace drovo
