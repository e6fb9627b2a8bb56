/*
 * Builds the match header as a section with a single item. It looks the teams up in the local
 * store, works out the formation texts, gathers these into an inputs value and lets the match
 * state choose which kind of cell model is made from it. One-team matches are finished and
 * returned first; the rest of the method handles two teams. Live scores are computed from the
 * line-ups through the footer use case, while final scores come from the details already in the
 * static model.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetHeaderSectionUseCase.hpp"

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailOpponentNotificationUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// A team that is not in the store gives no value, and the header is still built without it.
std::optional<Team> headerSectionTeam(std::int64_t identifier) {
    auto stored = RLM_Fantasquadre::find(identifier);
    if (!stored) return std::nullopt;
    // Frozen: the value outlives this turn of the main loop.
    auto frozen = stored->frozenCopy();
    if (!frozen) return std::nullopt;
    return frozen->team();
}

MatchDetailSharedSection headerSectionOf(MatchDetailSharedCellType item) {
    return {MatchDetailSharedSectionType::of(MatchDetailSharedSectionType::Kind::header), {std::move(item)}};
}

} // namespace

MatchDetailGetHeaderSectionUseCase::MatchDetailGetHeaderSectionUseCase(
    std::shared_ptr<const TeamRepository> teamRepository, std::shared_ptr<const CompetitionRepository> competitionRepository,
    std::shared_ptr<const MatchDetailObserveNotificationButtonStateUseCase> opponentNotificationUseCase)
    : teamRepository_(std::move(teamRepository)),
      competitionRepository_(std::move(competitionRepository)),
      opponentNotificationUseCase_(std::move(opponentNotificationUseCase)) {}

// The calendar state is asked first, then the line-up state, and only then is the real formation
// used. A resting team therefore shows "riposo" even if a line-up is available for it.
std::string MatchDetailGetHeaderSectionUseCase::formationText(const MatchDetailStaticModel& staticModel,
                                                              const MatchDetailTeamState& teamState, bool isFirstTeam) {
    const auto calendarState = isFirstTeam ? staticModel.teamStates.first : staticModel.teamStates.second;
    const auto& detail = isFirstTeam ? staticModel.firstTeamDetail : staticModel.secondTeamDetail;
    switch (calendarState) {
    case MatchTeamState::resting: return "riposo";
    // A fixed text: the formation in the team state is not read for a team that the calendar marks
    // as ghost.
    case MatchTeamState::ghost: return "3-4-3";
    case MatchTeamState::absent: return "";
    // Only a normal team goes on to the check of its line-up state.
    case MatchTeamState::normal: break;
    }
    switch (teamState.state) {
    // The detail tells two cases apart: with it the team is known to have no line-up, without it
    // there is nothing to say yet and the text stays empty.
    case MatchDetailTeamState::State::unavailable: return detail ? "non schierata" : "";
    case MatchDetailTeamState::State::hidden: return "invisibile";
    // These states fall through to the formation held in the team state. That includes a ghost
    // line-up of a team the calendar calls normal, which does not get the fixed text above.
    case MatchDetailTeamState::State::ghost:
    case MatchDetailTeamState::State::absent:
    case MatchDetailTeamState::State::available: break;
    }
    return dashedModule(teamState.formation);
}

// Forwards to the footer's lookup, so header and footer cannot disagree about the factor.
std::optional<double> MatchDetailGetHeaderSectionUseCase::homeFactor(const MatchDetailStaticModel& staticModel) {
    return MatchDetailGetFooterSectionUseCase::homeFactor(staticModel);
}

double MatchDetailGetHeaderSectionUseCase::liveTotal(const MatchDetailTeamState& teamState,
                                                     const MatchDetailStaticModel& staticModel, bool includeHomeFactor) {
    // The same sum as the partial-results footer, so the header's score equals its totals.
    return MatchDetailGetFooterSectionUseCase::liveTotals(teamState, staticModel, includeHomeFactor).fantaGrades;
}

MatchDetailSharedSection MatchDetailGetHeaderSectionUseCase::execute(
    const MatchDetailStaticModel& staticModel, MatchDetailMatchState matchState, const MatchDetailTeamState& firstTeamState,
    const MatchDetailTeamState& secondTeamState, const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
    bool isField) const {
    if (staticModel.isOneTeamMatch) {
        MatchDetailSingleTeamHeaderCellViewModel::Inputs in;
        // Inside a battle royale container the shown team is named by its own identifier. Its
        // calendar state is found by comparing that identifier with the first team's; any other
        // identifier takes the second state.
        if (staticModel.battleRoyaleState.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer) {
            const auto teamId = staticModel.battleRoyaleState.teamId;
            in.team = headerSectionTeam(teamId);
            in.teamState =
                teamId == staticModel.firstTeamIdentifier() ? staticModel.teamStates.first : staticModel.teamStates.second;
        } else {
            in.team = headerSectionTeam(staticModel.firstTeamIdentifier());
            in.teamState = staticModel.teamStates.first;
        }
        in.formation = formationText(staticModel, firstTeamState, true);
        in.formationChangedBySwitch = firstTeamState.formationWasChangedBySwitch;
        // The inputs keep the real match state even after a failed load; shownState below only
        // decides which kind of model is made.
        in.matchState = matchState;
        in.actionsRelay = actionsRelay;
        in.isField = isField;
        MatchDetailSingleTeamHeaderCellViewModel model;
        // Line-ups that failed to load have no figures to show.
        const auto shownState =
            staticModel.dataState == MatchDetailDataState::failed ? MatchDetailMatchState::futureMatch : matchState;
        // Only the live and final cases carry points. A failed load during a live match thus takes
        // the last branch instead of showing a total of 0.
        switch (shownState) {
        case MatchDetailMatchState::live:
            // No home factor, as in the one-team footer, so both show the same total.
            model = MatchDetailSingleTeamHeaderCellViewModel::liveTotal(in, liveTotal(firstTeamState, staticModel, false));
            break;
        case MatchDetailMatchState::finalResult:
            // Without a team detail the final points are shown as 0.
            model = MatchDetailSingleTeamHeaderCellViewModel::finalPoints(
                in, staticModel.firstTeamDetail ? staticModel.firstTeamDetail->totalPoints : 0);
            break;
        // The three states without a score share one factory, which receives the actual state
        // through the inputs.
        case MatchDetailMatchState::waitingForLive:
        case MatchDetailMatchState::toBeCalculated:
        case MatchDetailMatchState::futureMatch: model = MatchDetailSingleTeamHeaderCellViewModel::matchState(in); break;
        }
        return headerSectionOf(MatchDetailSharedCellType::singleTeamHeader(
            std::make_shared<const MatchDetailSingleTeamHeaderCellViewModel>(std::move(model))));
    }

    // From here on there are two teams, the first being the home side. The order matters: the home
    // factor, the notification bells and the penalty takers are all passed on home first.
    MatchDetailDoubleTeamHeaderCellViewModel::Inputs in;
    in.homeTeam = headerSectionTeam(staticModel.firstTeamIdentifier());
    in.homeTeamState = staticModel.teamStates.first;
    in.homeFormation = formationText(staticModel, firstTeamState, true);
    in.awayTeam = headerSectionTeam(staticModel.secondTeamIdentifier());
    in.awayTeamState = staticModel.teamStates.second;
    in.awayFormation = formationText(staticModel, secondTeamState, false);
    in.homeFormationChangedBySwitch = firstTeamState.formationWasChangedBySwitch;
    in.awayFormationChangedBySwitch = secondTeamState.formationWasChangedBySwitch;
    in.matchState = matchState;
    in.actionsRelay = actionsRelay;
    in.isField = isField;
    MatchDetailDoubleTeamHeaderCellViewModel model;
    // The same fallback as for one team: after a failed load neither the live totals nor the bells
    // are asked for.
    switch (staticModel.dataState == MatchDetailDataState::failed ? MatchDetailMatchState::futureMatch : matchState) {
    case MatchDetailMatchState::live: {
        using Bell = MatchDetailDoubleTeamHeaderCellViewModel::Bell;
        // The bells are requested only for a live match. Without the use case each side gets a
        // stream with the single value hidden, so the model receives two usable streams in both
        // cases.
        auto bells = opponentNotificationUseCase_ ? opponentNotificationUseCase_->execute(staticModel, true)
                                                  : MatchDetailObserveNotificationButtonStateUseCase::States{
                                                        Bell::just(MatchDetailOpponentNotificationState::hidden),
                                                        Bell::just(MatchDetailOpponentNotificationState::hidden)};
        // The factor goes to the home total alone. If the starters add up to 70 and 68 and the
        // factor is 2, the header shows 72 against 68, as the footer does.
        model = MatchDetailDoubleTeamHeaderCellViewModel::liveTotals(in, liveTotal(firstTeamState, staticModel, true),
                                                                     liveTotal(secondTeamState, staticModel, false),
                                                                     std::move(bells.first), std::move(bells.second));
        break;
    }
    case MatchDetailMatchState::finalResult: {
        const auto& home = staticModel.firstTeamDetail;
        const auto& away = staticModel.secondTeamDetail;
        // Without a match detail the result is an empty text, and the line under it is built from
        // the team totals further down.
        std::string result = staticModel.matchDetail ? staticModel.matchDetail->resultText() : "";
        std::optional<std::string> post = staticModel.matchDetail ? staticModel.matchDetail->postResultText() : std::nullopt;
        // The match's own text wins; the totals are used only when it has none, with 0 for a team
        // without detail. After this line post holds a value, which the dereference in the call
        // below needs.
        if (!post) post = pointsText(home ? home->totalPoints : 0, away ? away->totalPoints : 0);
        // One empty list stands in for the takers of a team without detail. Being static, it is
        // built once and stays alive after the call returns.
        static const std::vector<MatchDetailPenaltyTaker> noTakers;
        model = MatchDetailDoubleTeamHeaderCellViewModel::finalResult(in, std::move(result), std::move(*post),
                                                                      home ? home->penaltyTakers : noTakers,
                                                                      away ? away->penaltyTakers : noTakers);
        break;
    }
    // No score to show yet, or none that loaded: the model is made from the inputs alone.
    case MatchDetailMatchState::waitingForLive:
    case MatchDetailMatchState::toBeCalculated:
    case MatchDetailMatchState::futureMatch: model = MatchDetailDoubleTeamHeaderCellViewModel::matchState(in); break;
    }
    // The finished model is moved into a shared pointer to const, so whoever holds the section can
    // read it but not change it through that pointer.
    return headerSectionOf(MatchDetailSharedCellType::doubleTeamHeader(
        std::make_shared<const MatchDetailDoubleTeamHeaderCellViewModel>(std::move(model))));
}

} // namespace drovo
