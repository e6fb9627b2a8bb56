#pragma once
// The lower half of the player card: the bonus-and-malus bars (a row of
// cells, one per matchday, centred when short), the grades chart, the
// quotation line, the attendance strip, their legends and empty states.
// Built in code; identifiers "PlayerDetail.<outlet>".
#include <memory>
#include <optional>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class ChartView;
class CollectionView;
class Label;
class LayoutConstraint;
class StackView;
} // namespace ui

namespace drovo {

struct PlayerDetailAttendanceCellViewModel;
class PlayerDetailBarChartCellViewModel;
class PlayerDetailChartsViewModel;
class RoundedView;

class CORE_EXPORT PlayerDetailBarChartCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "PlayerDetailBarChartCell";
    static constexpr double scalingFactor = 0.75;
    static constexpr double noDataScalingFactor = 0.97;
    PlayerDetailBarChartCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::Label> axisLabel, negativeValueLabel, positiveValueLabel;
    std::shared_ptr<ui::LayoutConstraint> negativeValuesConstraint, positiveValuesConstraint, axisLabelBottomConstraint;
    std::shared_ptr<ui::View> negativeValuesBar, positiveValuesBar;
    double barHeight = 0;
    // The share of the bonus side no day of the season reaches: the column
    // starts that much lower down, so no blank band stands over every bar.
    double topTrim = 0;

    void configure(const PlayerDetailBarChartCellViewModel& model);
    void prepareForReuse() override;
    // The bars as the two constraints size them: the empty share above the
    // bonus bar and below the malus bar, each label at its bar's end.
    void layoutSubviews() override;
};

class CORE_EXPORT PlayerDetailAttendanceCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "PlayerDetailAttendanceCell";
    PlayerDetailAttendanceCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::View> attendanceView;
    std::shared_ptr<ui::Label> dayLabel;

    void configure(const PlayerDetailAttendanceCellViewModel& model);
};

class CORE_EXPORT PlayerDetailChartsView : public ui::View {
public:
    explicit PlayerDetailChartsView(ui::Rect frame = {});
    ~PlayerDetailChartsView() override;
    std::string className() const override { return "PlayerDetailChartsView"; }

    std::shared_ptr<ui::ChartView> barChartView, rateChartView;
    std::shared_ptr<ui::Label> ratesLabel, noDataLabel, noAttendanceDataLabel;
    std::shared_ptr<ui::CollectionView> collectionView, attendanceCollectionView;
    std::shared_ptr<ui::LayoutConstraint> collectionViewHeightConstraint, attendanceCollectionViewHeightConstraint;
    std::shared_ptr<RoundedView> noGradeSymbol;
    std::shared_ptr<ui::View> bonusChartLegendView;
    std::shared_ptr<ui::StackView> attendanceLegendView;
    std::optional<ui::IndexPath> maxBonusIndexPath;

    // Once: rows, legends, empty states and both charts.
    void bind(const PlayerDetailChartsViewModel& model);
    // The latest matchday's bar at the row's right edge, when it exists.
    void scrollToLastMatchday();
    void layoutSubviews() override;

private:
    void followContentSizes();
    void setupGradesChart(const PlayerDetailChartsViewModel& model);
    void setupRatesChart(const PlayerDetailChartsViewModel& model);
    std::shared_ptr<void> bars_, squares_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
