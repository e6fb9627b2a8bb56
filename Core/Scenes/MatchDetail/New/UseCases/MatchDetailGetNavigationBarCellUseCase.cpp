#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetNavigationBarCellUseCase.hpp"

#include "Core/Persistence/Repositories/CompetitionRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"

namespace drovo {

MatchDetailGetNavigationBarCellUseCase::MatchDetailGetNavigationBarCellUseCase(
    std::shared_ptr<const LeagueRepository> leagueRepository, std::shared_ptr<const CompetitionRepository> competitionRepository)
    : leagueRepository_(std::move(leagueRepository)), competitionRepository_(std::move(competitionRepository)) {}

MatchDetailSharedCellType MatchDetailGetNavigationBarCellUseCase::execute(
    const MatchDetailStaticModel& staticModel, const MatchDetailTeamState& firstTeamState,
    const MatchDetailTeamState& secondTeamState, const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay, bool isField,
    bool isCompact) const {
    auto league = leagueRepository_ ? leagueRepository_->storedLeague(staticModel.leagueId) : std::nullopt;
    auto competition = competitionRepository_ ? competitionRepository_->competition(staticModel.competitionId) : std::nullopt;
    auto row = std::make_shared<MatchDetailNavigationBarCellViewModel>();
    if (league && !league->logoURL.empty()) row->titleViewModel.leagueLogoURL = fnd::URL::fromString(league->logoURL);
    row->titleViewModel.leagueName = league ? league->name : "-";
    row->titleViewModel.competitionName = competition ? competition->name : "-";
    row->isCompact = isCompact;
    row->isField = isField;
    using State = MatchDetailTeamState::State;
    row->isShareButtonEnabled =
        firstTeamState.state == State::available || (!staticModel.isOneTeamMatch && secondTeamState.state == State::available);
    row->actionsRelay = actionsRelay;
    return MatchDetailSharedCellType::navigationBar(std::move(row));
}

} // namespace drovo
