#pragma once
// What the selfie camera's overlay shows: each side's name and badge (or
// hidden), and the result of the match.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class CompetitionRepository;
class TeamRepository;
struct Match;
struct MatchDetailStaticModel;
struct Team;

struct CORE_EXPORT MatchDetailSelfieHeaderViewModel {
    // A side with a team shows it; without one a ghost side shows "Ghost"
    // with the ghost badge, any other is hidden.
    MatchDetailSelfieHeaderViewModel(const std::optional<Team>& homeTeam, bool isHomeGhost, const std::optional<Team>& awayTeam,
                                     bool isAwayGhost, std::string result);
    MatchDetailSelfieHeaderViewModel() = default;

    bool isHomeTeamHidden = true;
    std::string homeTeamName;
    ShirtLogoViewModel homeTeamShirtLogoViewModel;
    bool isAwayTeamHidden = true;
    std::string awayTeamName;
    ShirtLogoViewModel awayTeamShirtLogoViewModel;
    std::string result = "-";
};

class CORE_EXPORT MatchDetailSelfieGetHeaderViewModelUseCase {
public:
    MatchDetailSelfieGetHeaderViewModelUseCase(std::shared_ptr<const TeamRepository> teamRepository,
                                               std::shared_ptr<const CompetitionRepository> competitionRepository);
    // Opened for a battle-royale team, only that team (home) and its points
    // of the league day; no match: both sides hidden, "-".
    MatchDetailSelfieHeaderViewModel execute(const std::optional<Match>& match,
                                             std::optional<std::int64_t> battleRoyaleTeamId) const;

private:
    std::string resultText(const Match& match, std::optional<std::int64_t> battleRoyaleTeamId) const;

    std::shared_ptr<const TeamRepository> teamRepository_;
    std::shared_ptr<const CompetitionRepository> competitionRepository_;
};

} // namespace drovo
