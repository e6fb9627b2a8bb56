#pragma once
// What the selfie camera's overlay shows: each side's name and badge (or
// hidden), and the result of the match.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Model/ShirtLogoViewModel.hpp"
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

class CORE_EXPORT MatchDetailSelfieViewModel {
public:
    // With the scene's models, the header follows a change of match (same
    // Serie A day, so the scene's tabs stand).
    MatchDetailSelfieViewModel(MatchDetailSelfieHeaderViewModel headerViewModel,
                               std::shared_ptr<const MatchDetailSelfieGetHeaderViewModelUseCase> useCase,
                               std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> staticModels = std::nullopt);
    ~MatchDetailSelfieViewModel();
    MatchDetailSelfieHeaderViewModel headerViewModel;
    const std::shared_ptr<const MatchDetailSelfieGetHeaderViewModelUseCase> useCase;
    const std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> staticModels;
    // The header of a scene model (its match, and its team in a battle royale opened for one).
    MatchDetailSelfieHeaderViewModel header(const MatchDetailStaticModel& model) const;
};

} // namespace drovo
