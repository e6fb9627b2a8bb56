#pragma once
// The seasons tab of the hall of fame: a season and one of its competitions
// picked at the top, the competition's record below (its description, the
// final table with a podium of the first three, or the winner and the final
// matches). Only the latest answer of each kind of load is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Ranking/HonoursList/HonoursListRecords.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class PodiumView;

class CORE_EXPORT HonoursListSeasonsController : public BaseXIBController,
                                                 public ui::TableViewDelegate,
                                                 public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "HonoursListSeasonsController";
    static constexpr const char* readAllText = "Leggi Tutto...";
    static constexpr const char* hideText = "Nascondi...";

    HonoursListSeasonsController();
    ~HonoursListSeasonsController() override;

    std::weak_ptr<ui::Label> seasonLabel;
    std::weak_ptr<ui::ImageView> chevronView;
    std::weak_ptr<ui::Label> competitionLabel;
    std::weak_ptr<ui::View> headerView;
    std::weak_ptr<ui::View> competitionBox;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> noDataView;
    std::weak_ptr<ui::Label> noDataLabel;
    std::shared_ptr<ui::View> competitionDescriptionView;
    std::weak_ptr<ui::Label> competitionDescriptionLabel;
    std::weak_ptr<ui::Label> competitionReadAllLabel;
    std::shared_ptr<PodiumView> podiumView;
    std::shared_ptr<ui::View> owlView;

    bool shouldShowCalendar = false;
    bool shouldPodiumBeVisible = false;

    const std::vector<HonoursListSeason>& seasons() const { return seasons_; }
    // Selects the first visible season.
    void setSeasons(std::vector<HonoursListSeason> seasons);
    const std::optional<HonoursListSeason>& selectedSeason() const { return selectedSeason_; }
    void setSelectedSeason(std::optional<HonoursListSeason> season);
    const std::optional<HonoursListCompetition>& selectedCompetition() const { return selectedCompetition_; }
    void setSelectedCompetition(std::optional<HonoursListCompetition> competition);

    std::optional<std::string> screenName() const override { return "screen_halloffame_seasons"; }
    void loadView() override;
    void viewDidLoad() override;
    // The description header follows the table's width.
    void viewDidLayoutSubviews() override;

    std::vector<HonoursListSeasonCompetition> visibleCompetitions() const;
    std::vector<HonoursListSeason> visibleSeasons() const;

    // The seasons, then the record of the first visible competition of the
    // first visible season; the empty state at the end.
    void loadSeasons();
    // Without both identifiers the record is cleared without a request.
    void loadCompetition(std::optional<std::int64_t> seasonId, std::optional<std::int64_t> competitionId,
                         std::function<void()> completion = {});
    void reloadTable();
    void showSeasonPicker();
    void showCompetitionPicker();
    void toggleDescription();

    // The table's bottom inset follows the banner; the other insets stay.
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int section) override;
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath path) override;
    std::optional<double> heightForHeader(ui::TableView&, int section) override;

private:
    void styleCompetitionBox();
    void updateTableHeader();
    void resizeTableHeader();
    // The rows of the final table (from the fourth team with the podium).
    std::vector<HonoursListCompetitionTeam> rowTeams() const;

    std::vector<HonoursListSeason> seasons_;
    std::optional<HonoursListSeason> selectedSeason_;
    std::optional<HonoursListCompetition> selectedCompetition_;
    std::uint64_t seasonsToken_ = 0;
    std::uint64_t competitionToken_ = 0;
    // The record's rows.
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
