/*
 * Declares two collection-view cells that are built by a registered builder and filled from a view
 * model. `registerLayout` must run first, then a cell is created by its `typeName`, then
 * `configure` may be called as often as needed. The outlets in between are weak, so the cells'
 * view trees stay the owners.
 */
#pragma once
// The partial-results footer cells, one team or two: display only, every
// `configure` sets all their views so a reused cell shows only its new model.
// Identifiers "<class>.<outlet>".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
// Forward declarations are enough here because the outlets are weak pointers; code that uses what
// they point to must include the full headers.
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

// Whoever calls `configure` has to include the view model's own header.
struct MatchDetailSingleTeamPartialResultsCellViewModel;
struct MatchDetailDoubleTeamPartialResultsCellViewModel;

class CORE_EXPORT MatchDetailSingleTeamPartialResultsCell : public ui::CollectionViewCell {
public:
    // Serves as class name, registry key and prefix of the accessibility identifiers, so changing
    // it changes all three.
    static constexpr const char* typeName = "MatchDetailSingleTeamPartialResultsCell";
    explicit MatchDetailSingleTeamPartialResultsCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    // Outlets are empty until the builder in `registerLayout` sets them; lock them and check the
    // result before use.
    std::weak_ptr<ui::View> topLabelContainer;
    std::weak_ptr<ui::Label> footerTitleLabel;
    std::weak_ptr<ui::View> pointsContainer;
    std::weak_ptr<ui::View> liveLabelContainer;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::Label> pointsWithBonusLabel;
    std::weak_ptr<ui::Label> lineupDateLabel;
    std::weak_ptr<ui::View> lineupDateLabelsContainer;

    void configure(const MatchDetailSingleTeamPartialResultsCellViewModel& model);
    static void registerLayout();
};

class CORE_EXPORT MatchDetailDoubleTeamPartialResultsCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailDoubleTeamPartialResultsCell";
    explicit MatchDetailDoubleTeamPartialResultsCell(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> headerCotainer;
    std::weak_ptr<ui::Label> footerTitleLabel;
    std::weak_ptr<ui::View> pointsContainer;
    std::weak_ptr<ui::View> fieldFactorContainer;
    // Points to a constraint and not a view, so the row's height can change without rebuilding the
    // layout.
    std::weak_ptr<ui::LayoutConstraint> fieldFactorHeightContraint;
    std::weak_ptr<ui::View> liveLabelContainer;
    std::weak_ptr<ui::Label> homePointsLabel;
    std::weak_ptr<ui::Label> awayPointsLabel;
    std::weak_ptr<ui::Label> homeFieldFactorLabel;
    // The layout's fixed text: the factor is a home value only.
    std::weak_ptr<ui::Label> awayFieldFactorLabel;
    std::weak_ptr<ui::Label> homePointsWithBonusLabel;
    std::weak_ptr<ui::Label> awayPointsWithBonusLabel;
    std::weak_ptr<ui::View> lineupDateLabelsContainer;
    std::weak_ptr<ui::Label> awayLineupDateLabel;
    std::weak_ptr<ui::Label> homeLineupDateLabel;

    void configure(const MatchDetailDoubleTeamPartialResultsCellViewModel& model);
    static void registerLayout();
};

} // namespace drovo
