#pragma once
// The league statistics menu: five fixed rows, the same for every member,
// each pushing a new screen of its entry on the menu's navigation stack.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

enum class StatisticsMenuItem { comparison, topTeam, attendance, points, events };

// "CONFRONTI", "TOPTEAM", "PRESENZE", "PUNTI", "EVENTI".
CORE_EXPORT std::string toRaw(StatisticsMenuItem item);
CORE_EXPORT std::string statisticsMenuIconName(StatisticsMenuItem item);
CORE_EXPORT const std::vector<StatisticsMenuItem>& allStatisticsMenuItems();
// A new screen of the entry each time.
CORE_EXPORT std::shared_ptr<ui::ViewController> statisticsMenuViewController(StatisticsMenuItem item);

class CORE_EXPORT StatisticsMenuCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "StatisticsMenuCell";
    StatisticsMenuCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::Label> itemLabel;
    std::shared_ptr<ui::ImageView> itemImageView;
    std::shared_ptr<ui::View> labelContainer;

    void configure(StatisticsMenuItem item);
};

class CORE_EXPORT StatisticsMenuController : public BaseViewController,
                                             public ui::TableViewDelegate,
                                             public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "StatisticsMenuController";
    StatisticsMenuController();
    ~StatisticsMenuController() override;

    std::optional<std::string> screenName() const override { return "league_stats"; }
    bool canPresentInterstitial() const override { return true; }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::Label> seasonLabel;
    const std::vector<StatisticsMenuItem> menuItems;

    void loadView() override;
    void viewDidLoad() override;
    void setupUI();
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    void didSelectRow(ui::TableView&, ui::IndexPath indexPath) override;

private:
    // The menu's rows.
    struct Rows;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
