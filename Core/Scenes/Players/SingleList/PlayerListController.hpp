#pragma once
// The single-list player screen: the stored Serie A players under a search
// bar, five sort buttons and a filter button with the count of active
// filters; its filter screen edits a copy of the list's model and hands it
// back only on confirmation. Both built in code; no route opens them yet.
#include <memory>
#include <vector>

#include "Core/Scenes/Players/SingleList/PlayerListFilterCells.hpp"
#include "Core/Scenes/Players/SingleList/PlayerListFilterModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class RLM_Calciatori;

class CORE_EXPORT PlayerListController : public BaseViewController, public ui::TableViewDelegate, public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "PlayerListController";
    // The listed stored players (ced 0) of the current league's game mode.
    PlayerListController();
    explicit PlayerListController(std::vector<std::shared_ptr<RLM_Calciatori>> players);

    std::shared_ptr<PlayerListFilterModel> filterModel;
    std::vector<std::shared_ptr<RLM_Calciatori>> players;
    std::vector<std::shared_ptr<RLM_Calciatori>> shownPlayers;

    std::shared_ptr<ui::SearchBar> searchBar;
    // Role, name, club, fantasy average, quotation; a second tap turns the direction.
    std::vector<std::shared_ptr<ui::Button>> sortButtons;
    std::shared_ptr<ui::Button> filterButton;
    std::shared_ptr<ui::Label> filterBadgeLabel;
    std::shared_ptr<ui::TableView> tableView;

    void loadView() override;
    void viewDidLoad() override;
    void openFilters();
    // Takes the confirmed model, filters, reloads, scrolls to the top, refreshes the badge.
    void applyFilterModel(std::shared_ptr<PlayerListFilterModel> model);

    void didSelectRow(ui::TableView&, ui::IndexPath indexPath) override;
    void textDidChange(ui::SearchBar&, const std::string& searchText) override;

private:
    void sortTapped(PlayerListFilterModel::SortType type);
    void refresh();
    // The shown players' rows.
    struct Rows;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
