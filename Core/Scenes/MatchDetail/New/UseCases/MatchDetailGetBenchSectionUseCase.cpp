/*
 * Turns the state of one or two teams into bench rows, a bench header model and a pair of
 * background colours. Players are split by position alone: the first eleven are starters and
 * everyone after them is bench. Nothing is kept between calls, so each result depends only on the
 * arguments. Rows and header decide separately whether there is a bench: the two-team rows go by a
 * table of state pairs, the header by whether a shown team has an available line-up. A new line-up
 * state has to be considered in both places.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"

#include <algorithm>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"

namespace drovo {

namespace {

using BenchSectionState = MatchDetailTeamState::State;
constexpr std::size_t benchSectionStarters = 11;

// The size is compared before subtracting because it is unsigned: 9 players give 0 instead of
// wrapping round to a huge count, and 18 players give 7.
std::size_t benchSectionLength(const MatchDetailTeamState& team) {
    return team.players.size() > benchSectionStarters ? team.players.size() - benchSectionStarters : 0;
}

// Which pairs of line-up states show a bench at all (first team by row, second by column).
bool benchSectionHasRows(BenchSectionState first, BenchSectionState second) {
    using S = BenchSectionState;
    // The table reads the same with the teams swapped. An absent team on either side means no
    // rows, and so do two ghosts or any pairing of unavailable and hidden. An available team
    // brings rows against everything but an absent one.
    switch (first) {
    case S::unavailable:
    case S::hidden: return second == S::ghost || second == S::available;
    case S::ghost: return second == S::unavailable || second == S::hidden || second == S::available;
    case S::absent: return false;
    case S::available: return second != S::absent;
    }
    // Reached only by a value that none of the cases names; it then counts as no bench.
    return false;
}

} // namespace

std::vector<MatchDetailSharedCellType> MatchDetailGetBenchSectionUseCase::singleTeamBenchRows(
    const MatchDetailTeamState& teamState, bool isCompact, MatchDetailMatchState matchState, bool isField) const {
    std::vector<MatchDetailSharedCellType> rows;
    if (teamState.state != BenchSectionState::available) return rows;
    // With eleven players or fewer the loop never runs and the result is empty, just as for a
    // line-up that is not available.
    for (std::size_t i = benchSectionStarters; i < teamState.players.size(); ++i) {
        auto model = std::make_shared<MatchDetailListSinglePlayerCellViewModel>();
        model->playerModel = MatchDetailListPlayerViewModel::player(teamState.players[i], isCompact, matchState);
        model->isBottomLineVisible = true;
        model->isCompact = isCompact;
        model->topCornerRounded = false;
        // The photo needs both conditions: the field tab and the full-size layout. Either the list
        // tab or the compact layout hides it.
        model->isPlayerImageHidden = isCompact || !isField;
        rows.push_back(MatchDetailSharedCellType::listSinglePlayer(std::move(model)));
    }
    return rows;
}

std::vector<MatchDetailSharedCellType> MatchDetailGetBenchSectionUseCase::doubleTeamBenchRows(
    const MatchDetailTeamState& firstTeamState, const MatchDetailTeamState& secondTeamState, bool isCompact,
    MatchDetailMatchState matchState, bool isField) const {
    std::vector<MatchDetailSharedCellType> rows;
    if (!benchSectionHasRows(firstTeamState.state, secondTeamState.state)) return rows;
    // The longer bench sets the number of rows. Teams of 18 and 14 players have benches of 7 and
    // 3, so there are 7 rows and the second team's side is empty in the last 4.
    const auto count = std::max(benchSectionLength(firstTeamState), benchSectionLength(secondTeamState));
    // Past the end of a team's players the slot holds no player. That keeps both columns the same
    // length and avoids reading outside the shorter list.
    auto slot = [](const MatchDetailTeamState& team, std::size_t row) {
        const auto index = benchSectionStarters + row;
        return MatchDetailListPlayerViewModelType::normal(
            index < team.players.size() ? std::optional<MatchDetailPlayerData>(team.players[index]) : std::nullopt);
    };
    for (std::size_t row = 0; row < count; ++row) {
        // Only the row at index 10 goes without a bottom line, whatever the bench's length.
        auto model = MatchDetailListDoublePlayerCellViewModel::make(slot(firstTeamState, row), slot(secondTeamState, row),
                                                                    isCompact, matchState, row == 10, isField);
        // Set before the model is wrapped as a pointer to const, since the row cannot be changed
        // through that pointer afterwards.
        model.topCornerRounded = false;
        rows.push_back(MatchDetailSharedCellType::listDoublePlayer(
            std::make_shared<const MatchDetailListDoublePlayerCellViewModel>(std::move(model))));
    }
    return rows;
}

MatchDetailBenchHeaderViewModel MatchDetailGetBenchSectionUseCase::benchHeader(
    const MatchDetailTeamState& firstTeamState, const MatchDetailTeamState& secondTeamState, bool isOneTeamMatch,
    MatchDetailMatchState, bool isField, const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) const {
    MatchDetailBenchHeaderViewModel model;
    // The spacing and the tab are set ahead of the early return, so a header with everything
    // hidden still carries them.
    model.topSpace = isField ? 50 : 22;
    model.isField = isField;
    const bool firstAvailable = firstTeamState.state == BenchSectionState::available;
    const bool secondAvailable = secondTeamState.state == BenchSectionState::available;
    // In a one-team match the second state is ignored, so an available second team does not keep
    // the header's contents visible.
    if (!firstAvailable && (isOneTeamMatch || !secondAvailable)) {
        model.isShareButtonHidden = true;
        model.isButtonsContainerHidden = true;
        model.isBenchLabelHidden = true;
        // A relay of its own: nothing can be shared from an empty bench.
        model.actionRelay = rx::PublishRelay<MatchDetailSharedActions>();
        return model;
    }
    model.isShareButtonHidden = false;
    model.isButtonsContainerHidden = false;
    model.actionRelay = actionsRelay;
    // Twelve is the eleven starters plus one: 11 players hide the label, 12 show it. With two
    // teams one bench is enough to show it. The buttons stay visible either way, because they
    // depend on the line-up and not on the bench.
    const auto noBench = [](const MatchDetailTeamState& team) { return team.players.size() < 12; };
    model.isBenchLabelHidden = isOneTeamMatch ? noBench(firstTeamState) : noBench(firstTeamState) && noBench(secondTeamState);
    return model;
}

std::vector<ui::Color> MatchDetailGetBackgroundColorsUseCase::execute(const MatchDetailStaticModel& staticModel,
                                                                      MatchDetailMatchState matchState) const {
    // Dividing by 255.0 keeps the channels fractional; with whole numbers 71 / 255 would be 0.
    const ui::Color accent(71 / 255.0, 200 / 255.0, 1.0, 1);
    const ui::Color plain(252 / 255.0, 252 / 255.0, 1.0, 1);
    const ui::Color loaded(232 / 255.0, 238 / 255.0, 250 / 255.0, 1);
    // Everything other than loaded ends here, a failed load included, so the team details below
    // are read only once the data is in.
    if (staticModel.dataState != MatchDetailDataState::loaded) return {accent, plain};
    if (matchState == MatchDetailMatchState::futureMatch) {
        // A missing team detail counts as not sent, and one team with a date is enough for the
        // loaded surface.
        const auto sent = [](const std::optional<MatchDetailTeam>& team) { return team && team->lineupDate(); };
        // No fantasy team has sent a line-up yet: the lighter surface.
        return {accent, sent(staticModel.firstTeamDetail) || sent(staticModel.secondTeamDetail) ? loaded : plain};
    }
    return {accent, loaded};
}

} // namespace drovo
