#pragma once
// The top team of a fantasy team of the current league: formation, points
// total and one row per player (role, name, club, bonus, malus, grade,
// fantasy grade, an icon per event). Opens on the user's team; the teams of
// the current competition can be picked unless rosters are hidden. Each
// request carries the team it was made for: an answer for a team no longer
// shown is dropped, and every answer hides the overlay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Players/Statistics/StatisticsRecords.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class GradientView;
class PlayerRolesView;
class RLM_Fantasquadre;
class ShirtLogoImageView;

// The icon of an event ("Ammonito", "GolFatto", ...).
CORE_EXPORT std::string statisticsEventIconName(PlayerEvent event);

class CORE_EXPORT StatisticsTopTeamCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "StatisticsTopTeamCell";
    StatisticsTopTeamCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::Label> playerNameLabel, teamLabel, bonusLabel, malusLabel, gradeLabel, fantasyGradeLabel;
    std::shared_ptr<PlayerRolesView> playerRolesView;
    std::shared_ptr<ui::CollectionView> collectionView;

    void configure(const StatisticsTopTeamPlayer& player);
    // The player's events, as the strip shows them.
    const std::vector<PlayerEvent>& collectionViewDataModel() const;

private:
    struct Events;
    std::shared_ptr<Events> events_;
};

class CORE_EXPORT StatisticsTopTeamController : public BaseViewController,
                                                public ui::TableViewDelegate,
                                                public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "StatisticsTopTeamController";
    StatisticsTopTeamController();
    ~StatisticsTopTeamController() override;

    std::optional<std::string> screenName() const override { return "league_stats_top_team"; }
    bool canPresentInterstitial() const override { return true; }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ShirtLogoImageView> shirtLogoImageView;
    std::shared_ptr<ui::Label> teamLabel, formationLabel, noDataLabel, totalTopTeamLabel;
    std::shared_ptr<GradientView> gradientView;
    std::shared_ptr<ui::Button> changeTeamButton;
    std::shared_ptr<ui::View> tableHeaderView, tableFooterView;

    std::vector<StatisticsTopTeamPlayer> players;
    std::shared_ptr<RLM_Fantasquadre> team;
    const bool hiddenRosters;

    void loadView() override;
    void viewDidLayoutSubviews() override;
    void viewDidLoad() override;
    void setupUI();
    void setupTeamHeader();
    void loadTopTeam();
    void apply(const StatisticsTopTeamResponse& answer);
    void showTeamSelection();
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;

private:
    std::int64_t requestedTeam_ = 0;
    // The team's rows.
    struct Rows;
    std::shared_ptr<Rows> rows_;
    // Where the parts' frames place the bar's end.
    double placedTop_ = 90;
};

} // namespace drovo
