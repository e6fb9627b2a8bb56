#pragma once
// The search, sort and filter state of the single-list player screen: five
// collapsed filter rows (clubs, value 1…60, roles, availability, age), the
// identifiers held by the teams of the user's division (read once, carried
// by copies), the count of active rows for the badge, and the filtering and
// stable sorting of stored players. The filter screen edits a copy.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Players/SingleList/PlayerListFilterCellModels.hpp"
#include "Core/View/Components/Buttons/SortOrder.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

class CORE_EXPORT PlayerListFilterModel {
public:
    enum class SortType { role, player, team, fantavote, rate };

    // Reads the stored Serie A clubs, the current league's game mode and the
    // rosters of the user's division (none readable: nobody is held).
    PlayerListFilterModel();
    explicit PlayerListFilterModel(LeagueType leagueType);

    std::string searchedText;
    SortType sortType = SortType::role;
    SortOrder sortOrder = SortOrder::descending;
    std::vector<std::shared_ptr<PlayerListFilterCellModel>> dataModel;
    std::set<std::int64_t> notAvailablePlayers;

    // Independent rows (collapsed), the same texts, sort and held players.
    std::shared_ptr<PlayerListFilterModel> copy() const;
    int activeFiltersCount() const;
    // Those passing every filter, sorted. The game mode is the one the model was made with.
    std::vector<std::shared_ptr<RLM_Calciatori>> filter(const std::vector<std::shared_ptr<RLM_Calciatori>>& players) const;

    LeagueType leagueType() const { return leagueType_; }

private:
    LeagueType leagueType_;
};

} // namespace drovo
