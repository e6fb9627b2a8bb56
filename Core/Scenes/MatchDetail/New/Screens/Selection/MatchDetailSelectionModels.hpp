/*
 * Plain values that pass from the state builder to the section builder and on to the cells. A
 * state describes the league, competition and matches on show. It is turned into sections, each
 * holding a kind, a header and rows. Sections and rows are tagged by an enum rather than
 * subclassed, so a reader switches on `kind` first and then takes the field that belongs to it.
 */
#pragma once
// The values of the match-selection sheet: a stored favourite, the sheet's
// state, its section and row kinds and the row models the cells bind.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailCompetitionSelectionCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailLeagueCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectioMatchesHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionEmptyCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionFavourite.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMatchCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// -2 ghost, -1 resting, 0 absent, any other identifier a team.
CORE_EXPORT MatchTeamState matchDetailSelectionTeamState(std::int64_t teamId);

// The view model keeps the newest of these as its latest state and answers favourite actions from
// it, so it must hold what is on screen.
struct MatchDetailSelectionState {
    std::int64_t championshipDay = 0;
    bool showFavourites = false;
    std::vector<MatchDetailSelectionFavourite> favouriteMatches{};
    bool isOneTeamMatch = false;
    std::optional<League> currentLeague{};
    std::optional<Competition> currentCompetition{};
    // Searched when a match is added to the favourites, by primary identifier together with battle
    // royale team, so both must be filled in for a row to be found.
    std::vector<MatchDetailSelectionMatchModel> matches{};
};

// `kind` names the one pointer to read. Nothing ties the two together: a default cell is `empty`
// yet its `empty` pointer is null, so whoever makes a cell must set both.
struct MatchDetailSelectionCellType {
    enum class Kind { match, competition, league, empty };
    Kind kind = Kind::empty;
    std::shared_ptr<const MatchDetailSelectionMatchCellViewModel> match{};
    std::shared_ptr<const MatchDetailCompetitionSelectionCellViewModel> competition{};
    std::shared_ptr<const MatchDetailLeagueCellViewModel> league{};
    std::shared_ptr<const MatchDetailSelectionEmptyCellViewModel> empty{};
};

struct MatchDetailSelectionSectionType {
    enum class Kind { favourites, league, competition, matches };
    Kind kind = Kind::favourites;
    // league, competition, matches.
    MatchDetailSelectioMatchesHeaderViewModel header{};
};

// A section model: its kind and its rows.
using MatchDetailSelectionSection = ui::SectionModel<MatchDetailSelectionSectionType, MatchDetailSelectionCellType>;

} // namespace drovo
