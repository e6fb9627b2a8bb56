#pragma once
// One screen of the league statistics: the players of one fantasy team of
// the current league in groups by role (P, D, C, A; in a Velandra league
// goalkeepers, then outfield players), with the figures of one section
// (events, points or attendance) for the season, home or away games. It
// opens on the user's team; another team can be picked unless rosters are
// hidden. Each request carries the team it was made for: an answer for a
// team no longer shown is dropped, and every answer hides the overlay.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsPlayersCells.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class GestureRecognizer;
class Label;
class PanGestureRecognizer;
class SegmentedControl;
} // namespace ui

namespace drovo {

class GradientView;
class RLM_Fantasquadre;
class ShirtLogoImageView;
struct StatisticsPlayers;

class CORE_EXPORT StatisticsPlayersController : public BaseViewController,
                                                public ui::TableViewDelegate,
                                                public AdsBannerViewDelegate {
public:
    enum class Section { events = 0, points = 1, attendance = 2 };
    using SubSection = StatisticsPlayersSubSection;
    static constexpr const char* typeName = "StatisticsPlayersController";

    explicit StatisticsPlayersController(Section section);
    ~StatisticsPlayersController() override;

    std::optional<std::string> screenName() const override;
    bool canPresentInterstitial() const override { return true; }

    std::shared_ptr<ui::Label> teamLabel, coachLabel, headerTableLabel, noDataLabel;
    std::shared_ptr<ui::SegmentedControl> tabSwitch;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ShirtLogoImageView> shirtLogoimageView;
    std::shared_ptr<GradientView> gradientView;
    std::shared_ptr<ui::Button> changeTeamButton;
    std::shared_ptr<ui::PanGestureRecognizer> swipeRecognizer;

    const Section section;
    const std::vector<PlayerRole> tableSections{PlayerRole::P, PlayerRole::D, PlayerRole::C, PlayerRole::A};
    const std::vector<bool> velandraTableSections{false, true};
    SubSection subSection = SubSection::total;
    std::shared_ptr<RLM_Fantasquadre> team;
    std::map<PlayerRole, std::vector<StatisticsPlayers>> playersStatistics;
    std::map<bool, std::vector<StatisticsPlayers>> velandraPlayersStatistics;
    const bool hiddenRosters;
    const LeagueType leagueType;

    void loadView() override;
    void viewDidLayoutSubviews() override;
    void viewDidLoad() override;
    void setupTeamHeader();
    void loadStatistics();
    void groupStatistics(const std::vector<StatisticsPlayers>& players);
    void selectSubSection(int segment);
    // A horizontal swipe over the list, acted on when it ends.
    void handleSwipe(ui::PanGestureRecognizer& pan);
    void showTeamSelection();
    void teamSelected(std::shared_ptr<RLM_Fantasquadre> picked);
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView&, int) override { return StatisticsPlayerBaseHeaderView::height; }

private:
    const std::vector<StatisticsPlayers>* group(int section) const;
    // The groups into the table's sections (none before the first answer).
    void showRows();
    struct Rows;
    std::shared_ptr<Rows> rows_;
    std::int64_t requestedTeam_ = 0;
    // Where the parts' frames place the bar's end.
    double placedTop_ = 90;
};

} // namespace drovo
