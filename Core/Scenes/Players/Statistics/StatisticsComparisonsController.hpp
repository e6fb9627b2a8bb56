#pragma once
// Two fantasy teams of the current league side by side inside one
// competition: wins, draws and losses of each, each team's latest five
// results as coloured slots, and a line chart of the running competition
// points or of the fantasy points per matchday. Either team or the
// competition can be picked; every pick reloads. Each request carries the
// pair and competition it was made for: an answer for another selection is
// dropped, and every answer hides the overlay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Players/Statistics/StatisticsRecords.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/ChartData.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ChartView;
class ImageView;
class Label;
class ScrollView;
class SegmentedControl;
class StackView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class GradientView;
class RLM_Competizioni;
class RLM_Fantasquadre;
class RoundedView;
class ShirtLogoImageView;

class CORE_EXPORT StatisticsTeamComparisonBox : public ui::View {
public:
    explicit StatisticsTeamComparisonBox(ui::Rect frame = {});
    std::string className() const override { return "StatisticsTeamComparisonBox"; }
    std::shared_ptr<RoundedView> teamColorView;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ShirtLogoImageView> shirtLogoView;
    std::shared_ptr<GradientView> gradientView;
    // Red unless set.
    ui::Color teamColor = ui::Color::red();
    // Applies the colour (what waking from the layout does).
    void applyTeamColor();
    // No team: no name and both images cleared, no fetch left running.
    void configure(const std::shared_ptr<RLM_Fantasquadre>& team);
    // The name and the background follow the box's width.
    void layoutSubviews() override;
};

class CORE_EXPORT StatitisticsWinDrawLostBox : public ui::View {
public:
    explicit StatitisticsWinDrawLostBox(ui::Rect frame = {}, std::string title = {});
    std::string className() const override { return "StatitisticsWinDrawLostBox"; }
    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<ui::Label> titleLabel, leftValueLabel, rightValueLabel;
    std::string title;
    void configure(std::int64_t left, std::int64_t right);
    // The title across the box, a value in each half.
    void layoutSubviews() override;
};

// Two line series, first team (0, 170, 229) then second (247, 177, 49):
// circles without hole, radius 4, no values, left axis.
CORE_EXPORT ui::ChartData statisticsComparisonChartData(std::vector<ui::ChartDataEntry> first,
                                                        std::vector<ui::ChartDataEntry> second);
// The comparison chart's look: no description, legend or right axis, no touches.
CORE_EXPORT void applyComparisonStyle(ui::ChartView& chart);
// The colour of a result slot.
CORE_EXPORT ui::Color statisticsSignColor(std::optional<StatisticsComparisonDayTeamSign> sign);

class CORE_EXPORT StatisticsComparisonsController : public BaseViewController, public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "StatisticsComparisonsController";
    StatisticsComparisonsController();
    ~StatisticsComparisonsController() override;

    std::optional<std::string> screenName() const override { return "league_stats_comparisons"; }
    bool canPresentInterstitial() const override { return true; }

    std::shared_ptr<StatisticsTeamComparisonBox> leftTeamBox, rightTeamBox;
    std::shared_ptr<ui::View> competitionContainerView;
    std::shared_ptr<ui::Label> competitionLabel, leftTeamNameLabel, rightTeamNameLabel;
    std::shared_ptr<ui::ImageView> chevronImageView;
    std::shared_ptr<ui::SegmentedControl> pointsSwitch;
    std::shared_ptr<StatitisticsWinDrawLostBox> winBox, drawBox, lostBox;
    std::shared_ptr<ui::ChartView> pointsChart;
    std::shared_ptr<ui::StackView> leftTeamLastFiveMatchsView, rightTeamLastFiveMatchsView;
    std::shared_ptr<ui::ScrollView> scrollView;

    std::shared_ptr<RLM_Fantasquadre> leftTeam, rightTeam;
    std::shared_ptr<RLM_Competizioni> selectedCompetition;
    std::vector<StatisticsComparisonDay> currentData;
    std::optional<ui::ChartData> matchPointsDataSet, pointSumDataSet;

    void loadView() override;
    void viewDidLoad() override;
    // The boxes share the width there is, at any size.
    void viewDidLayoutSubviews() override;
    void setupUI();
    void loadComparison();
    void updateComparison();
    void resetTeams();
    void leftTeamBoxPressed();
    void rightTeamBoxPressed();
    void competitionBoxPressed();
    void pointsSwitchChangedValue();
    void adsBannerViewWithHeightDidChangeTo(double height) override;

private:
    void preselectTeams();
    void pickTeam(bool left);
    std::tuple<std::int64_t, std::int64_t, std::int64_t> selection() const;
    std::tuple<std::int64_t, std::int64_t, std::int64_t> requested_{};
    std::vector<std::shared_ptr<ui::TapGestureRecognizer>> taps_;
};

} // namespace drovo
