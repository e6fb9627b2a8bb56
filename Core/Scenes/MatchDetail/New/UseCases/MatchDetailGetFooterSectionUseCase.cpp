/*
 * Builds the results footer as a section with a single item, in a one-team or a two-team form. The
 * live and awaiting-calculation footers share one path that sums the starters' grades and differ
 * only in a flag; the stored footer leaves its figures to the cell model, and the pre-match one
 * fills in only the line-up texts. The home factor is read from the stored competition detail at
 * each call, so the result depends on the store as well as on the arguments. The header's live
 * score uses the same sums, so a change to them moves both.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Model/Competition/Competition.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailDoubleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"

namespace drovo {

namespace {

using FooterSectionKind = MatchDetailSharedSectionType::Kind;

// Every footer built here passes through this function, which is what gives them all the same
// section kind and exactly one item.
MatchDetailSharedSection footerSectionOf(MatchDetailSharedCellType item) {
    return {MatchDetailSharedSectionType::of(FooterSectionKind::footer), {std::move(item)}};
}

// Calendar competitions with an odd number of legs play the last leg without the factor.
std::optional<double> footerSectionCalendarFactor(const Competition& competition, std::int64_t leagueDay) {
    // With an even number of legs, or with the competition's flag set, the factor holds on every
    // day and the leg need not be worked out.
    if (competition.numberOfGroups % 2 == 0 || competition.isOddHomeFactor) return competition.homeFactor;
    const auto participants = competition.numberOfPaticipants;
    // Days in one round-robin leg. Ten participants need 9 days; nine also need 9, because with an
    // odd number one of them rests each day.
    const auto perLeg = participants % 2 == 0 ? participants - 1 : participants;
    // A detail without participants cannot place the day in a leg: keep the factor.
    if (perLeg <= 0) return competition.homeFactor;
    // Division rounded up, so the last day of a leg still belongs to it. With 9 days a leg, day 9
    // gives 1 + 0 = leg 1, day 10 gives 1 + 1 = leg 2 and day 19 gives 2 + 1 = leg 3.
    const auto leg = leagueDay / perLeg + (leagueDay % perLeg != 0 ? 1 : 0);
    // With three legs, day 18 falls in leg 2 and keeps the factor, while day 19 falls in leg 3 and
    // has none. Days beyond the last leg have none either.
    if (leg < competition.numberOfGroups) return competition.homeFactor;
    return std::nullopt;
}

} // namespace

MatchDetailGetFooterSectionUseCase::MatchDetailGetFooterSectionUseCase(
    std::shared_ptr<const CompetitionRepository> competitionRepository, std::shared_ptr<const TimerRepository> timerRepository)
    : competitionRepository_(std::move(competitionRepository)), timerRepository_(std::move(timerRepository)) {}

std::optional<double> MatchDetailGetFooterSectionUseCase::homeFactor(const MatchDetailStaticModel& staticModel) {
    auto stored = RLM_CompetizioniDettaglio::find(staticModel.competitionId);
    if (!stored) return std::nullopt;
    auto frozen = stored->frozenCopy();
    if (!frozen) return std::nullopt;
    const Competition competition(*frozen);
    // Both factors must be 0 to end here. If only one is, the switch can still return a factor
    // that is present but 0, which is not the same as none.
    if (competition.homeFactor == 0 && competition.finalHomeFactor == 0) return std::nullopt;
    const auto& group = staticModel.match.group;
    // The group code matters only in some formats. "T" selects the final's factor in the plain
    // group formats, but means no factor in the two formats with a decisive final. "H" selects the
    // final's factor only in groups with a decisive final; direct clashes give it no special
    // treatment.
    switch (competition.type) {
    case CompetitionType::calendar:
        // A leg counts the competition's own days, so the league day places the match.
        return footerSectionCalendarFactor(competition, staticModel.match.leagueDay);
    case CompetitionType::groups:
    case CompetitionType::roundTripGroups: return group == "T" ? competition.finalHomeFactor : competition.homeFactor;
    case CompetitionType::roundTripGroupsWithDecisiveFinal:
        if (group == "T") return std::nullopt;
        return group == "H" ? competition.finalHomeFactor : competition.homeFactor;
    case CompetitionType::directClash:
    case CompetitionType::roundTripDirectClash: return competition.homeFactor;
    case CompetitionType::roundTripDirectClashWithDecisiveFinal:
        if (group == "T") return std::nullopt;
        return competition.homeFactor;
    // Formats without a home factor. As the switch has no default, a compiler that checks switches
    // can point out a format added to the enum but not handled here.
    case CompetitionType::oneVersusAll:
    case CompetitionType::formulaOne:
    case CompetitionType::none:
    case CompetitionType::battleRoyale:
    case CompetitionType::highlander: return std::nullopt;
    }
    return std::nullopt;
}

// Returns zeros and no factor when the line-up is not available, even if the factor was asked for:
// a home side without a line-up totals 0, not the factor.
MatchDetailLiveTotals MatchDetailGetFooterSectionUseCase::liveTotals(const MatchDetailTeamState& teamState,
                                                                     const MatchDetailStaticModel& staticModel,
                                                                     bool includeHomeFactor) {
    MatchDetailLiveTotals totals;
    if (teamState.state != MatchDetailTeamState::State::available) return totals;
    // The cap leaves the bench out of the sums and the minimum keeps the loop inside a line-up of
    // fewer than eleven.
    const auto starters = std::min<std::size_t>(teamState.players.size(), 11);
    for (std::size_t i = 0; i < starters; ++i) {
        const auto& player = teamState.players[i];
        const bool played = player.state.kind == MatchDetailPlayerState::Kind::isPlaying ||
                            player.state.kind == MatchDetailPlayerState::Kind::hasPlayed;
        // A skipped player is left out of both sums together. Starters who played with grades 6,
        // 55 and 7 give 13, and the second one's fantaGrade is not added either.
        if (player.grade >= 55 || !played) continue;
        totals.grades += player.grade;
        totals.fantaGrades += player.fantaGrade;
    }
    if (includeHomeFactor) {
        totals.homeFactor = homeFactor(staticModel);
        // Only the fantaGrades sum takes the factor: with 66.5 and a factor of 2 it becomes 68.5,
        // while grades stays as it was. The factor is also returned by itself, so a caller must
        // not add it again.
        if (totals.homeFactor) totals.fantaGrades += *totals.homeFactor;
    }
    return totals;
}

MatchDetailSharedSection MatchDetailGetFooterSectionUseCase::live(const MatchDetailStaticModel& staticModel,
                                                                  const MatchDetailTeamState& firstTeamState,
                                                                  const MatchDetailTeamState& secondTeamState,
                                                                  bool isToBeCalculated) const {
    // One team alone has no home side, so the factor is not asked for and the second team state is
    // not read.
    if (staticModel.isOneTeamMatch) {
        auto totals = liveTotals(firstTeamState, staticModel, false);
        return footerSectionOf(MatchDetailSharedCellType::partialSingleFooter(
            std::make_shared<const MatchDetailSingleTeamPartialResultsCellViewModel>(
                MatchDetailSingleTeamPartialResultsCellViewModel::live(staticModel, pointsText(totals.grades),
                                                                       pointsText(totals.fantaGrades), isToBeCalculated))));
    }
    // The first team is the home side and the only one to get the factor. It is handed on
    // separately below although home.fantaGrades already contains it.
    auto home = liveTotals(firstTeamState, staticModel, true);
    auto away = liveTotals(secondTeamState, staticModel, false);
    return footerSectionOf(
        MatchDetailSharedCellType::partialDoubleFooter(std::make_shared<const MatchDetailDoubleTeamPartialResultsCellViewModel>(
            MatchDetailDoubleTeamPartialResultsCellViewModel::live(staticModel, home.homeFactor, isToBeCalculated, home.grades,
                                                                   home.fantaGrades, away.grades, away.fantaGrades))));
}

MatchDetailSharedSection MatchDetailGetFooterSectionUseCase::executeLive(const MatchDetailStaticModel& staticModel,
                                                                         const MatchDetailTeamState& firstTeamState,
                                                                         const MatchDetailTeamState& secondTeamState) const {
    return live(staticModel, firstTeamState, secondTeamState, false);
}

MatchDetailSharedSection MatchDetailGetFooterSectionUseCase::executeToBeCalculated(
    const MatchDetailStaticModel& staticModel, const MatchDetailTeamState& firstTeamState,
    const MatchDetailTeamState& secondTeamState) const {
    return live(staticModel, firstTeamState, secondTeamState, true);
}

MatchDetailSharedSection MatchDetailGetFooterSectionUseCase::executeStored(const MatchDetailStaticModel& staticModel) const {
    if (staticModel.isOneTeamMatch)
        return footerSectionOf(MatchDetailSharedCellType::partialSingleFooter(
            std::make_shared<const MatchDetailSingleTeamPartialResultsCellViewModel>(
                MatchDetailSingleTeamPartialResultsCellViewModel::stored(staticModel))));
    // The stored footer looks the factor up only when the first team's calendar state is normal; a
    // resting, ghost or absent home side gets none. The live path relies on the line-up state for
    // this instead.
    auto factor = staticModel.teamStates.first == MatchTeamState::normal ? homeFactor(staticModel) : std::nullopt;
    return footerSectionOf(
        MatchDetailSharedCellType::partialDoubleFooter(std::make_shared<const MatchDetailDoubleTeamPartialResultsCellViewModel>(
            MatchDetailDoubleTeamPartialResultsCellViewModel::stored(staticModel, factor))));
}

std::optional<MatchDetailSharedSection> MatchDetailGetFooterSectionUseCase::executeLineupsOnly(
    const MatchDetailStaticModel& staticModel) const {
    // A missing team detail counts as having no date.
    auto hasDate = [](const std::optional<MatchDetailTeam>& team) { return team && team->lineupDate(); };
    // Gives the description first and the date second, with empty strings for whatever is missing.
    // The pairs unpacked with std::tie below rely on that order.
    auto texts = [](const std::optional<MatchDetailTeam>& team) {
        std::pair<std::string, std::string> out;
        if (!team) return out;
        out.first = team->lineupDescription().value_or("");
        out.second = team->lineupDate().value_or("");
        return out;
    };
    if (staticModel.isOneTeamMatch) {
        if (!hasDate(staticModel.firstTeamDetail)) return std::nullopt;
        MatchDetailSingleTeamPartialResultsCellViewModel model;
        model.isPointsContainerHidden = true;
        model.isLiveLabelContainerHidden = true;
        std::tie(model.lineupDescription, model.lineupDate) = texts(staticModel.firstTeamDetail);
        return footerSectionOf(MatchDetailSharedCellType::partialSingleFooter(
            std::make_shared<const MatchDetailSingleTeamPartialResultsCellViewModel>(std::move(model))));
    }
    // One dated side is enough for a footer. The other side then shows whatever texts it has, or
    // two empty ones when its detail is missing.
    if (!hasDate(staticModel.firstTeamDetail) && !hasDate(staticModel.secondTeamDetail)) return std::nullopt;
    MatchDetailDoubleTeamPartialResultsCellViewModel model;
    model.isPointsContainerHidden = true;
    model.isFieldFactorContainerHidden = true;
    model.fieldFactorContainerHeight = 0;
    model.isLiveLabelContainerHidden = true;
    std::tie(model.homeLineupDescription, model.homeLineupDate) = texts(staticModel.firstTeamDetail);
    std::tie(model.awayLineupDescription, model.awayLineupDate) = texts(staticModel.secondTeamDetail);
    return footerSectionOf(MatchDetailSharedCellType::partialDoubleFooter(
        std::make_shared<const MatchDetailDoubleTeamPartialResultsCellViewModel>(std::move(model))));
}

} // namespace drovo
