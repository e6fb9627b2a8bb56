#pragma once
// The standings legend, pushed from the main bar on the standings tab: in
// which order the criteria rank teams in the current competition (as its
// settings list them) beside the fixed order of the partial standings
// computed for a narrower range (points, sum, goal difference).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Ranking/RankingLegendCellViewModel.hpp"
#include "Core/Scenes/Ranking/RankingLegendViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

class RoundedView;

enum class RankingLegendCriterion {
    points = 1,
    pointsSum = 2,
    goalDifference = 3,
    goalsMade = 4,
    goalsConceded = 5,
    classificaAvulsa = 6
};

// None outside 1...6.
CORE_EXPORT std::optional<RankingLegendCriterion> rankingLegendCriterionFromRaw(std::int64_t raw);
// The criterion's localisation key ("points_criterion", ...), localised.
CORE_EXPORT std::string localizedName(RankingLegendCriterion criterion);

class CORE_EXPORT RankingLegendCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "RankingLegendCell";
    RankingLegendCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<RoundedView> completeRankingOrderContainer;
    std::weak_ptr<ui::Label> completeRankingOrderLabel;
    std::weak_ptr<ui::Label> completeRankingCriterionLabel;
    std::weak_ptr<ui::Label> partialRankingOrderLabel;
    std::weak_ptr<ui::Label> partialRankingCriterionLabel;
    std::weak_ptr<RoundedView> partialRankingOrderContainer;

    void configure(const RankingLegendCellViewModel& row);
    void prepareForReuse() override;
};

class CORE_EXPORT RankingLegendController : public BaseViewController {
public:
    static constexpr const char* typeName = "RankingLegendController";
    RankingLegendController();
    ~RankingLegendController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    std::weak_ptr<ui::Label> completeRankingLabel;
    std::weak_ptr<ui::Label> partialRankingLabel;
    std::shared_ptr<RankingLegendViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "dashboard_ranking_legend"; }

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;

private:
    struct DataSource;
    std::shared_ptr<DataSource> dataSource_;
    std::size_t contentSizeToken_ = 0;
};

} // namespace drovo
