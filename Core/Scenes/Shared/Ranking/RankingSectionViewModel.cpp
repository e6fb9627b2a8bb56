/*
 * Derives how a standings section is presented from its competition's type: row layout, header
 * kind, whether points are hidden and whether an extended mode exists. The sort lives in a relay
 * that the header publishes to.
 */
#include "Core/Scenes/Shared/Ranking/RankingSectionViewModel.hpp"

#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"

namespace drovo {

// Starts a relay of its own with a default sort, shared with no other section.
RankingSectionViewModel::RankingSectionViewModel() : relay_(RankingSortModel{}) {}

RankingSectionViewModel::RankingSectionViewModel(const RLM_Competizioni_Squadre& team,
                                                 std::optional<CompetitionType> competitionType,
                                                 rx::BehaviorRelay<RankingSortModel> sortingRelay)
    : group(team.gr()), relay_(std::move(sortingRelay)) {
    // A missing type is treated as `none`, which gives extended rows under the base header.
    const auto type = competitionType.value_or(CompetitionType::none);
    hidesPoints = type == CompetitionType::oneVersusAll;
    // There is no default case, so a new competition type needs a branch here; without one, these
    // three fields would keep their initial values.
    switch (type) {
    case CompetitionType::oneVersusAll:
    case CompetitionType::formulaOne:
    case CompetitionType::highlander:
        cellType = RankingCellType::base;
        headerType = RankingHeaderType::base;
        supportExtendedMode = false;
        break;
    case CompetitionType::battleRoyale:
        cellType = RankingCellType::battleRoyale;
        headerType = RankingHeaderType::base;
        supportExtendedMode = true;
        break;
    case CompetitionType::groups:
    case CompetitionType::roundTripGroups:
    case CompetitionType::roundTripGroupsWithDecisiveFinal:
        cellType = RankingCellType::extended;
        headerType = RankingHeaderType::groupBase;
        supportExtendedMode = true;
        break;
    case CompetitionType::none:
    case CompetitionType::calendar:
    case CompetitionType::directClash:
    case CompetitionType::roundTripDirectClash:
    case CompetitionType::roundTripDirectClashWithDecisiveFinal:
        cellType = RankingCellType::extended;
        headerType = RankingHeaderType::base;
        supportExtendedMode = true;
        break;
    }
}

} // namespace drovo
