#pragma once
// The values of the match-selection sheet: a stored favourite, the sheet's
// state, its section and row kinds and the row models the cells bind.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Competition.hpp"
#include "Core/Model/League.hpp"
#include "Core/Model/MatchTeamState.hpp"
#include "Core/Model/ShirtLogoViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionActions.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class MatchDetailFavouriteObject;

// -2 ghost, -1 resting, 0 absent, any other identifier a team.
CORE_EXPORT MatchTeamState matchDetailSelectionTeamState(std::int64_t teamId);

// A starred match of the logged-in user as the sheet lists it.
struct CORE_EXPORT MatchDetailSelectionFavourite {
    std::int64_t userId = 0;
    std::int64_t championshipDay = 0;
    std::string primaryKey{};
    std::int64_t matchId = 0;
    std::int64_t homeTeamId = 0;
    std::string homeTeamName{};
    MatchTeamState homeTeamState = MatchTeamState::absent;
    std::string homeTeamLogoURL{};
    std::int64_t awayTeamId = 0;
    std::string awayTeamName{};
    MatchTeamState awayTeamState = MatchTeamState::absent;
    std::string awayTeamLogoURL{};
    std::int64_t leagueId = 0;
    std::string leagueName{};
    std::int64_t competitionId = 0;
    std::string competitionName{};
    std::optional<std::int64_t> battleRoyaleTeamId{};
    bool operator==(const MatchDetailSelectionFavourite&) const = default;

    static MatchDetailSelectionFavourite make(const MatchDetailFavouriteObject& object);
};

struct MatchDetailSelectionState {
    std::int64_t championshipDay = 0;
    bool showFavourites = false;
    std::vector<MatchDetailSelectionFavourite> favouriteMatches{};
    bool isOneTeamMatch = false;
    std::optional<League> currentLeague{};
    std::optional<Competition> currentCompetition{};
    std::vector<MatchDetailSelectionMatchModel> matches{};
};

struct MatchDetailSelectioMatchesHeaderViewModel {
    std::string title{};
    double leadingSpace = 0;
};

struct MatchDetailSelectionEmptyCellViewModel {
    std::string imageName{};
    std::string description{};
};

struct MatchDetailLeagueCellViewModel {
    double containerLeadingConstraintConstant = 0;
    bool isleagueLogoHidden = false;
    std::optional<fnd::URL> leagueLogoURL{};
    std::string itemLabel{};
    rx::Driver<bool> isLoading = rx::Driver<bool>::just(false);
};

struct MatchDetailCompetitionSelectionCellViewModel {
    double containerLeadingConstraintConstant = 0;
    bool isleagueLogoHidden = false;
    CompetitionType competitionType = CompetitionType::none;
    std::string itemLabel{};
    rx::Driver<bool> isLoading = rx::Driver<bool>::just(false);
};

struct CORE_EXPORT MatchDetailSelectionMatchCellViewModel {
    static constexpr const char* favouriteIcon = "match_detail_selection_favourite_icon";
    static constexpr const char* notFavouriteIcon = "match_detail_selection_not_favourite_icon";

    bool isFavouriteButtonHidden = true;
    std::string favouriteIconName{};
    ui::Color matchContainerBorderColor = ui::Color::clear();
    ShirtLogoViewModel homeShirtLogoViewModel{};
    std::string homeTeamName{};
    bool isVSContainerHidden = false;
    bool isAwayTeamContainerHidden = false;
    ShirtLogoViewModel awayShirtLogoViewModel{};
    std::string awayTeamName{};
    bool isLeagueInfoContainerHidden = true;
    std::string leaugeInfo{};
    bool isSelected = false;
    bool isFavourite = false;
    double leadingSpace = 24;
    MatchDetailMatchIdentifier matchIdentifier{};
    rx::PublishRelay<MatchDetailSelectionActions> actionsRelay{};

    // A row of the matches section.
    static MatchDetailSelectionMatchCellViewModel make(const MatchDetailSelectionMatchModel& match, bool showFavouriteButton,
                                                       const std::optional<std::string>& leagueInfo,
                                                       rx::PublishRelay<MatchDetailSelectionActions> actionsRelay);
    // A row of the favourites section (its star always removes).
    static MatchDetailSelectionMatchCellViewModel make(const MatchDetailSelectionFavourite& favourite, bool isSelected,
                                                       rx::PublishRelay<MatchDetailSelectionActions> actionsRelay);
};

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
