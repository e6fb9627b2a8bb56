/*
 * Turns a match into the texts and badges of the selfie overlay.
 * MatchDetailSelfieViewModel::header picks the battle royale team, if there is one, and hands it
 * with the match to the use case. That looks up the teams, chooses the result text by competition
 * type and builds the header model, whose constructor decides per side between a real team, a
 * ghost and nothing. Battle royale points are read from the stored standings in Realm, the rest
 * from the match and the repositories.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieHeaderViewModel.hpp"

#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/CompetitionRepository.hpp"
#include "Core/Persistence/Repositories/TeamRepository.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieViewModel.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// Starts hidden and blank, which is what a side with neither team nor ghost keeps.
struct Side {
    bool hidden = true;
    std::string name;
    ShirtLogoViewModel badge;
};

// A real team wins over the ghost flag, so "Ghost" appears when no team was found and the flag is
// set.
Side side(const std::optional<Team>& team, bool isGhost) {
    if (team) return {false, team->name, {fnd::URL::fromString(team->shirtURL), fnd::URL::fromString(team->logoURL), false}};
    if (isGhost) return {false, "Ghost", makeShirtLogoViewModel(true)};
    return {};
}

std::string scoreLine(const Match& match) { return match.resultTexts().first; }

// The team's points on the match's league day in the stored standings; "-" when any step is missing.
std::string battleRoyalePoints(std::int64_t competitionId, std::int64_t leagueDay, std::int64_t teamId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return "-";
    auto competition = realm->object<RLM_Competizioni>(odb::PropertyValue(competitionId));
    // The stored type is compared as its raw integer, and a competition of another type gives "-"
    // before its standings are looked up.
    if (!competition || competition->tipo() != static_cast<std::int64_t>(CompetitionType::battleRoyale)) return "-";
    auto standings = realm->object<RLM_Competizioni_BattleRoyale>(odb::PropertyValue(competitionId));
    if (!standings) return "-";
    for (const auto& day : standings->days()) {
        if (!day || day->leagueDay() != leagueDay) continue;
        for (const auto& team : day->teams())
            if (team && team->id() == teamId) return std::to_string(team->points());
        // The first entry for the league day decides. If the team is not in it the search stops,
        // and later entries are not tried. With team 7 at 45 points on day 12, asking for day 12
        // gives "45" and asking for team 9 gives "-".
        return "-";
    }
    return "-";
}

} // namespace

// The parameter result hides the member of the same name and has been moved from once the body
// runs, so the body must not read it.
MatchDetailSelfieHeaderViewModel::MatchDetailSelfieHeaderViewModel(const std::optional<Team>& homeTeam, bool isHomeGhost,
                                                                   const std::optional<Team>& awayTeam, bool isAwayGhost,
                                                                   std::string result)
    : result(std::move(result)) {
    auto home = side(homeTeam, isHomeGhost);
    isHomeTeamHidden = home.hidden;
    homeTeamName = std::move(home.name);
    homeTeamShirtLogoViewModel = home.badge;
    auto away = side(awayTeam, isAwayGhost);
    isAwayTeamHidden = away.hidden;
    awayTeamName = std::move(away.name);
    awayTeamShirtLogoViewModel = away.badge;
}

// Both repositories may be null: execute then finds no teams, and resultText falls back to the
// plain score.
MatchDetailSelfieGetHeaderViewModelUseCase::MatchDetailSelfieGetHeaderViewModelUseCase(
    std::shared_ptr<const TeamRepository> teamRepository, std::shared_ptr<const CompetitionRepository> competitionRepository)
    : teamRepository_(std::move(teamRepository)), competitionRepository_(std::move(competitionRepository)) {}

MatchDetailSelfieHeaderViewModel MatchDetailSelfieGetHeaderViewModelUseCase::execute(
    const std::optional<Match>& match, std::optional<std::int64_t> battleRoyaleTeamId) const {
    // Without a match the header is the default one, and neither repository is asked.
    if (!match) return {};
    std::optional<std::int64_t> homeId = match->firstTeamId;
    // The battle royale team takes the home place. With teams 5 and 8 in the match, team 8 gives
    // home 8, team 5 gives home 5, and team 9, not part of it, gives none. Without a battle royale
    // team, home is 5 and away is 8.
    if (battleRoyaleTeamId && *battleRoyaleTeamId != match->firstTeamId)
        homeId = *battleRoyaleTeamId == match->secondTeamId ? std::optional<std::int64_t>(match->secondTeamId) : std::nullopt;
    // Stays empty for a battle royale team, so no away team is looked up.
    std::optional<std::int64_t> awayId;
    if (!battleRoyaleTeamId) awayId = match->secondTeamId;
    auto find = [&](std::optional<std::int64_t> id) -> std::optional<Team> {
        if (!id || !teamRepository_) return std::nullopt;
        return teamRepository_->team(*id);
    };
    return MatchDetailSelfieHeaderViewModel(find(homeId), match->teamsState.first == MatchTeamState::ghost, find(awayId),
                                            match->teamsState.second == MatchTeamState::ghost,
                                            resultText(*match, battleRoyaleTeamId));
}

std::string MatchDetailSelfieGetHeaderViewModelUseCase::resultText(const Match& match,
                                                                   std::optional<std::int64_t> battleRoyaleTeamId) const {
    const auto competition = competitionRepository_ ? competitionRepository_->competition(match.competitionId) : std::nullopt;
    // The type is unknown without the competition, so the match's own score is the fallback.
    if (!competition) return scoreLine(match);
    switch (competition->type) {
    case CompetitionType::oneVersusAll:
    case CompetitionType::formulaOne:
    // These three types show the home points alone, with no opposing score.
    case CompetitionType::highlander: return pointsText(match.homePoints);
    case CompetitionType::battleRoyale:
        // The standings are read per team, so without one there is nothing to look up.
        if (!battleRoyaleTeamId) return scoreLine(match);
        return battleRoyalePoints(competition->id, match.leagueDay, *battleRoyaleTeamId);
    default: {
        const auto [score, extra] = match.resultTexts();
        // Score on the first line, the extra text on the second. A missing extra still leaves the
        // line break, so the text keeps two lines.
        return score + "\n" + extra.value_or("");
    }
    }
}

// headerViewModel is what the screen shows at first. staticModels is optional, and without it that
// header stays.
MatchDetailSelfieViewModel::MatchDetailSelfieViewModel(
    MatchDetailSelfieHeaderViewModel headerViewModel, std::shared_ptr<const MatchDetailSelfieGetHeaderViewModelUseCase> useCase,
    std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> staticModels)
    : headerViewModel(std::move(headerViewModel)), useCase(std::move(useCase)), staticModels(std::move(staticModels)) {}

MatchDetailSelfieViewModel::~MatchDetailSelfieViewModel() = default;

MatchDetailSelfieHeaderViewModel MatchDetailSelfieViewModel::header(const MatchDetailStaticModel& model) const {
    // Without a use case nothing can be computed, so the current header is returned unchanged.
    if (!useCase) return headerViewModel;
    std::optional<std::int64_t> team;
    // The team id is taken for the container kind alone. For other kinds team stays empty, and
    // execute fills both sides from the match.
    if (model.battleRoyaleState.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer)
        team = model.battleRoyaleState.teamId;
    return useCase->execute(model.match, team);
}

} // namespace drovo
