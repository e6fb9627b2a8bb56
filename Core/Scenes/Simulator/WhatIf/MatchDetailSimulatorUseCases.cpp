/*
 * Turns simulation results and edited players into the rows of the results and edit screens, and
 * the edits back into the body of the next simulation. Result rows are built from a response,
 * while edit rows and the request body read the players held by the edit repository, so an update
 * written there shows in the next build of either. Home and away lists are paired by index, with
 * the first 11 entries as starters and the rest as bench, so list order matters. One use case
 * instance runs one simulation at a time and answers through the edit screen's action relay.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailDoubleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCellViewModels.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailSingleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorRepository.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/Scenes/Simulator/MatchDetailSimulatorGetHeaderUseCase.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorHeaderViewModel.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

namespace {

// Grades from 55 up are the live feed's markers of a player without a grade.
constexpr double simulatorFirstMarkerGrade = 55;

using SimulatorPlayerState = MatchDetailSimulatorPlayersCellViewModel::PlayerState;

// Compares the type of the current league's stored copy. Without a repository or a stored league
// the answer is false, so the edit rows fall back to classic roles.
bool simulatorIsVelandraLeague(const LeagueRepository* leagues) {
    if (!leagues) return false;
    auto league = leagues->storedLeague(LeagueInfo::shared().leagueIdentifier());
    return league && league->type == LeagueType::velandra;
}

// Keeps the team's own player order, which the caller needs to pair home and away by index. The
// captain ids are fetched once and handed to each row, where the first id means captain and the
// second vice-captain.
std::vector<MatchDetailSimulatorPlayerCellViewModel> simulatorResultPlayers(const ProjectionsInfoResultTeam& team) {
    std::vector<MatchDetailSimulatorPlayerCellViewModel> list;
    const auto captains = team.captainIds();
    for (const auto& player : team.players) list.emplace_back(player, captains);
    return list;
}

// Maps one edited player to a request entry; his state decides where the rank comes from. A
// notAvailable player with grade 6.5 goes out as played with rank 6.5, and with grade 55 as not
// played with rank 55.
ProjectionsInfoResultPlayer simulatorRequestPlayer(const ProjectionsInfoPlayer& player) {
    ProjectionsInfoResultPlayer entry;
    entry.id = player.id;
    entry.totBM = player.totalBonus;
    entry.malus = 0;
    entry.bm = player.events;
    switch (player.state.kind) {
    case ProjectionsInfoPlayerState::Kind::notAvailable:
        // A live grade of 55 and above marks a player without one (did not
        // play, no grade): sent as it is, never as a grade he played for.
        entry.played = player.grade < simulatorFirstMarkerGrade;
        entry.rank = player.grade;
        break;
    case ProjectionsInfoPlayerState::Kind::enabled:
        entry.played = false;
        entry.rank = player.state.grade.value_or(0);
        break;
    case ProjectionsInfoPlayerState::Kind::disabled:
        entry.played = false;
        // 56 lies past simulatorFirstMarkerGrade, so a result row given this rank shows "-" at
        // half alpha instead of a number.
        entry.rank = 56;
        break;
    }
    return entry;
}

// Combines the team fields of the last result with the edited players, which replace the result's
// own list. Besides the id, the formations and the switch fields nothing is copied, and other
// fields keep their defaults. `current` may be null.
ProjectionsInfoResultTeam simulatorRequestTeam(const ProjectionsInfoResultTeam* current,
                                               const std::vector<ProjectionsInfoPlayer>& players) {
    ProjectionsInfoResultTeam team;
    if (current) {
        team.id = current->id;
        team.formation = current->formation;
        team.switchState = current->switchState;
        team.switchFieldPlayerId = current->switchFieldPlayerId;
        team.switchBenchPlayerId = current->switchBenchPlayerId;
    }
    // Always sent, empty when the result has none.
    team.formationAfterSwitch = current && current->formationAfterSwitch ? *current->formationAfterSwitch : "";
    for (const auto& player : players) team.players.push_back(simulatorRequestPlayer(player));
    return team;
}

} // namespace

// ---- results sections

MatchDetailSimulatorGetSectionsUseCase::MatchDetailSimulatorGetSectionsUseCase(
    std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> headerUseCase)
    : headerUseCase(std::move(headerUseCase)) {}

// Lays out the results screen: starters, a bench if a list that counts runs past 11, and a footer
// that comes even when the response has no teams. Team 0 is home and team 1 away.
std::vector<MatchDetailSimulatorSection> MatchDetailSimulatorGetSectionsUseCase::execute(
    const MatchDetailStaticModel& model, const ProjectionsInfoResult& response,
    const rx::PublishRelay<MatchDetailSimulatorActions>& actions) const {
    std::vector<MatchDetailSimulatorSection> sections;
    const bool oneTeam = model.isOneTeamMatch;
    if (!response.teams.empty()) {
        const auto home = simulatorResultPlayers(response.teams[0]);
        const auto away = response.teams.size() > 1 ? simulatorResultPlayers(response.teams[1])
                                                    : std::vector<MatchDetailSimulatorPlayerCellViewModel>{};
        // Builds row i for either section. Past the end of a list the side has no player, and its
        // state tells the cell what to draw: with 18 home and 15 away players in a two-team match,
        // row 16 has a home player and an unavailable away side. The lambda refers to local lists,
        // so it must not outlive this call.
        auto row = [&](std::size_t i, bool bench) {
            MatchDetailSimulatorPlayersCellViewModel cell;
            if (i < home.size()) cell.homePlayer = home[i];
            cell.homePlayerState = i < home.size() ? SimulatorPlayerState::available : SimulatorPlayerState::unavailable;
            if (!oneTeam && i < away.size()) cell.awayPlayer = away[i];
            cell.awayPlayerState = i < away.size() ? SimulatorPlayerState::available
                                   : oneTeam       ? SimulatorPlayerState::notRequired
                                                   : SimulatorPlayerState::unavailable;
            // A one-team match leaves the away side out of its bench whatever the list.
            if (oneTeam && bench) cell.awayPlayerState = SimulatorPlayerState::notRequired;
            if (oneTeam) cell.awayPlayer.reset();
            MatchDetailSimulatorCellType item;
            item.kind = MatchDetailSimulatorCellType::Kind::player;
            item.players = std::move(cell);
            return item;
        };
        MatchDetailSimulatorSection starters;
        starters.model.kind = MatchDetailSimulatorSectionType::Kind::startersList;
        if (headerUseCase)
            starters.model.header =
                headerUseCase->execute(model, std::make_shared<const ProjectionsInfoResult>(response), actions);
        // There are 11 rows even for a shorter list: with 9 home players, rows 9 and 10 get an
        // unavailable home side.
        for (std::size_t i = 0; i < 11; ++i) starters.items.push_back(row(i, false));
        sections.push_back(std::move(starters));

        // A one-team match ignores the away list for its bench.
        const std::size_t h = home.size();
        const std::size_t a = oneTeam ? 0 : away.size();
        // The longer list sets the bench length: 18 home and 20 away players give rows 11 to 19,
        // the last two without a home player. In a one-team match with 18 home players the bench
        // stops at row 17.
        const std::size_t longest = std::max(h, a);
        if (longest > 11) {
            MatchDetailSimulatorSection bench;
            bench.model.kind = MatchDetailSimulatorSectionType::Kind::benchList;
            bench.model.benchHeader = MatchDetailSimulatorBenchHeaderViewModel::results();
            for (std::size_t i = 11; i < longest; ++i) bench.items.push_back(row(i, true));
            sections.push_back(std::move(bench));
        }
    }
    MatchDetailSimulatorSection footer;
    footer.model.kind = MatchDetailSimulatorSectionType::Kind::footer;
    MatchDetailSimulatorCellType item;
    // The footer follows the match type, not the number of teams in the response, and fills just
    // the pointer that goes with its kind.
    if (oneTeam) {
        item.kind = MatchDetailSimulatorCellType::Kind::finalSingleFooter;
        item.singleFooter = std::make_shared<const MatchDetailSingleTeamFinalResultsCellViewModel>(response);
    } else {
        item.kind = MatchDetailSimulatorCellType::Kind::finalDoubleFooter;
        item.doubleFooter = std::make_shared<const MatchDetailDoubleTeamFinalResultsCellViewModel>(response);
    }
    footer.items.push_back(std::move(item));
    sections.push_back(std::move(footer));
    return sections;
}

// ---- edit sections

MatchDetailSimulatorEditGetSectionsUseCase::MatchDetailSimulatorEditGetSectionsUseCase(
    std::shared_ptr<PlayerRepository> playersRepository, std::shared_ptr<LeagueRepository> leagueRepository,
    std::shared_ptr<MatchDetailSimulatorEditRepository> repository,
    std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> headerUseCase)
    : playersRepository(std::move(playersRepository)),
      leagueRepository(std::move(leagueRepository)),
      repository(std::move(repository)),
      headerUseCase(std::move(headerUseCase)) {}

// Lays out the edit screen from the edit repository rather than from a response, so changes
// already made show up. There are 11 starter rows whatever the list lengths.
std::vector<MatchDetailSimulatorEditSection> MatchDetailSimulatorEditGetSectionsUseCase::execute(
    const MatchDetailStaticModel& model, const std::vector<std::int64_t>& homeCaptainIds,
    const std::vector<std::int64_t>& awayCaptainIds, const rx::PublishRelay<MatchDetailSimulatorEditActions>& actions) const {
    const bool velandra = simulatorIsVelandraLeague(leagueRepository.get());
    // Stands in for both lists when there is no repository. It is a named local because `home` and
    // `away` may refer to it.
    const std::vector<ProjectionsInfoPlayer> none;
    const auto& home = repository ? repository->homePlayers() : none;
    const auto& away = repository ? repository->awayPlayers() : none;
    const bool oneTeam = model.isOneTeamMatch;
    // Roles come from the stored player, not from the edited copy. An unknown id yields no roles;
    // outside velandra just the first classic role is kept, and a player without one counts as P.
    auto roles = [&](std::int64_t id) -> std::vector<PlayerRole> {
        auto stored = playersRepository ? playersRepository->player(id) : std::nullopt;
        if (!stored) return {};
        if (velandra) return stored->velandraRoles;
        return {stored->classicRoles.empty() ? PlayerRole::P : stored->classicRoles.front()};
    };
    auto playerAt = [&](const std::vector<ProjectionsInfoPlayer>& list, std::size_t i,
                        const std::vector<std::int64_t>& captains) {
        if (i >= list.size()) return MatchDetailSimulatorEditPlayerViewModel(std::nullopt, {}, {});
        return MatchDetailSimulatorEditPlayerViewModel(list[i], roles(list[i].id), captains);
    };
    std::vector<MatchDetailSimulatorEditSection> sections;
    MatchDetailSimulatorEditSection starters;
    starters.model.kind = MatchDetailSimulatorEditSectionType::Kind::starters;
    if (headerUseCase) starters.model.header = headerUseCase->execute(model);
    for (std::size_t i = 0; i < 11; ++i) {
        MatchDetailSimulatorEditPlayersCellViewModel row{playerAt(home, i, homeCaptainIds), std::nullopt, actions};
        if (!oneTeam && i < away.size()) row.awayPlayer = playerAt(away, i, awayCaptainIds);
        starters.items.push_back(std::move(row));
    }
    sections.push_back(std::move(starters));
    // The away list counts here even in a one-team match.
    const std::size_t longest = std::max(home.size(), away.size());
    if (longest >= 12) {
        MatchDetailSimulatorEditSection bench;
        bench.model.kind = MatchDetailSimulatorEditSectionType::Kind::bench;
        bench.model.benchHeader = MatchDetailSimulatorBenchHeaderViewModel::edit();
        for (std::size_t i = 11; i < longest; ++i) {
            MatchDetailSimulatorEditPlayersCellViewModel row{playerAt(home, i, homeCaptainIds), std::nullopt, actions};
            // Unlike the starters, where a missing away player leaves the right half hidden, a
            // two-team bench fills the away side past the end of its list: with 18 home and 15
            // away players, rows 15 to 17 get an empty away model and keep the right half visible.
            if (!oneTeam) row.awayPlayer = playerAt(away, i, awayCaptainIds);
            bench.items.push_back(std::move(row));
        }
        sections.push_back(std::move(bench));
    }
    return sections;
}

// ---- routes

void MatchDetailSimulatorEditVotesUseCase::execute(const rx::BehaviorRelay<ProjectionsInfoResult>& response,
                                                   const MatchDetailStaticModel& model) {
    router.trigger(MatchDetailSimulatorRoute::editVotes(response, model));
}

void MatchDetailSimulatorGoBackUseCase::execute() { router.trigger(MatchDetailSimulatorRoute::back()); }

void MatchDetailSimulatorEditPlayerUseCase::execute(const ProjectionsInfoPlayer& player,
                                                    const rx::PublishRelay<MatchDetailSimulatorEditActions>& actions) {
    router.trigger(MatchDetailSimulatorRoute::editPlayer(player, actions));
}

void MatchDetailSimulatorOpenSponsorLinkUseCase::execute(const SectionSponsorItemTap& tap) {
    if (!tap.link) return;
    ui::Application::shared().open(*tap.link);
    FirebaseAnalyticsManager::shared().logEvent(tap.analyticsTag);
}

// ---- players

std::optional<ProjectionsInfoPlayer> MatchDetailSimulatorGetPlayerUseCase::execute(std::int64_t id) const {
    return repository ? repository->player(id) : std::nullopt;
}

// Writes to the repository that the row and request builders read, provided they were given the
// same instance. Without a repository the edit is dropped silently.
void MatchDetailSimulatorUpdatePlayerUseCase::execute(const ProjectionsInfoPlayer& player) {
    if (repository) repository->update(player);
}

// The home entry is added in any case. The away entry depends on the response having a second
// team, not on the away list, so a one-team response gives a one-team body even if away players
// exist.
ProjectionsInfoResult MatchDetailSimulatorEditGetRequestUseCase::execute(const ProjectionsInfoResult& response) const {
    const std::vector<ProjectionsInfoPlayer> none;
    ProjectionsInfoResult body;
    const auto* home = response.teams.empty() ? nullptr : &response.teams[0];
    body.teams.push_back(simulatorRequestTeam(home, repository ? repository->homePlayers() : none));
    if (response.teams.size() >= 2)
        body.teams.push_back(simulatorRequestTeam(&response.teams[1], repository ? repository->awayPlayers() : none));
    return body;
}

// ---- the simulation

MatchDetailSimulatorEditGetResultsUseCase::MatchDetailSimulatorEditGetResultsUseCase(
    std::shared_ptr<MatchDetailSimulatorRepository> repository)
    : repository(std::move(repository)) {}

// The flag is set before the request starts and cleared in the callback before the action is
// queued, so a listener that reacts to the action can start the next simulation.
void MatchDetailSimulatorEditGetResultsUseCase::execute(const MatchDetailStaticModel& model, const ProjectionsInfoResult& request,
                                                        const rx::PublishRelay<MatchDetailSimulatorEditActions>& actions) {
    if (!repository || *inFlight_) return;
    *inFlight_ = true;
    ActivityIndicatorView::shared()->show();
    // The callback holds copies of the relay and of the shared flag, not `this`, so it still works
    // if the use case is destroyed while the request runs. Until it is called, the overlay stays
    // and further calls are ignored.
    repository->simulate(model.competitionId, model.leagueDay, request,
                         [actions, inFlight = inFlight_](fnd::Result<ProjectionsInfoResult> result) {
                             ActivityIndicatorView::shared()->hide();
                             *inFlight = false;
                             auto action = result.isSuccess()
                                               ? MatchDetailSimulatorEditActions::showResults(result.value())
                                               : MatchDetailSimulatorEditActions::showToast(
                                                     ToastView::ToastType::error, result.error().localizedDescription());
                             dispatch::Queue::main()->async([actions, action] { actions.accept(action); });
                         });
}

// ---- row view models

MatchDetailSimulatorPlayerCellViewModel::MatchDetailSimulatorPlayerCellViewModel(const ProjectionsInfoResultPlayer& player,
                                                                                 const std::vector<std::int64_t>& captainIds)
    : name("-"), id(player.id) {
    // Without a realm or a stored player the name stays "-" and the roles empty, while the vote
    // and the captain marks still come from the result.
    std::vector<PlayerRole> roles;
    if (auto realm = RealmManager::shared().realm()) {
        if (auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(player.id))) {
            name = stored->n();
            roles = stored->roles(LeagueInfo::shared().leagueType() == LeagueType::velandra);
        }
    }
    // The markers are no votes: 55 played without a grade, 56 (and the
    // fantasy grade 100 of the former) show none.
    vote = player.rank == simulatorFirstMarkerGrade  ? "SV"
           : player.rank > simulatorFirstMarkerGrade ? "-"
                                                     : simulatorNumberText(player.rank);
    voteColor = assetColor("primary");
    playerRolesViewModel = RolesViewModel(roles, false);
    isMalusHidden = player.malus == 0;
    // Full strength needs both the played flag and a real grade: played with rank 6 gives 1.0,
    // played with rank 55 gives 0.5.
    alpha = player.played && player.rank < simulatorFirstMarkerGrade ? 1.0 : 0.5;
    isCaptain = !captainIds.empty() && captainIds[0] == id;
    isViceCaptain = captainIds.size() >= 2 && captainIds[1] == id;
}

// Turns an edited player into the texts and colours of one half row. The two colours set up front
// are the neutral look, which an empty slot keeps; the enabled and disabled states can replace
// them so that an edit stands out.
MatchDetailSimulatorEditPlayerViewModel::MatchDetailSimulatorEditPlayerViewModel(
    const std::optional<ProjectionsInfoPlayer>& player, const std::vector<PlayerRole>& roles,
    const std::vector<std::int64_t>& captainIds)
    : voteColor(assetColor("primary")), voteContainerColor(assetColor("primaryContainer")) {
    if (!player) return;
    name = player->name;
    id = player->id;
    playerRolesViewModel = RolesViewModel(roles, true);
    isCapitan = !captainIds.empty() && captainIds[0] == id;
    isViceCapitan = captainIds.size() >= 2 && captainIds[1] == id;
    const auto& state = player->state;
    switch (state.kind) {
    case ProjectionsInfoPlayerState::Kind::notAvailable:
        alpha = 0.5;
        if (player->grade == 55) vote = "SV";
        else if (player->grade == 56) vote = "-";
        else vote = simulatorNumberText(state.grade.value_or(player->grade));
        break;
    case ProjectionsInfoPlayerState::Kind::enabled:
        // A grade of exactly 6 without a bonus keeps the neutral colours. An enabled state without
        // a grade does not match here, because an empty optional is not equal to 6.0; it is shown
        // as 6 plus the bonus in the filled colours.
        if (state.grade == 6.0 && player->totalBonus == 0) {
            vote = "6";
        } else {
            // Grade and bonus are summed into one figure: 6.5 with a bonus of 3 gives 9.5, and 7
            // with -1 gives 6, still in the filled colours.
            vote = simulatorNumberText(state.grade.value_or(6) + player->totalBonus);
            voteColor = assetColor("onPrimary");
            voteContainerColor = assetColor("primary");
        }
        break;
    case ProjectionsInfoPlayerState::Kind::disabled:
        vote = "SV";
        voteColor = ui::Color::white();
        voteContainerColor = assetColor("primary");
        break;
    }
}

// The value is built on the first call and then shared, so its colours are looked up once and the
// returned reference stays valid until the program exits.
const MatchDetailSimulatorBenchHeaderViewModel& MatchDetailSimulatorBenchHeaderViewModel::results() {
    static const MatchDetailSimulatorBenchHeaderViewModel value{assetColor("surface3"), assetColor("onSurface")};
    return value;
}

const MatchDetailSimulatorBenchHeaderViewModel& MatchDetailSimulatorBenchHeaderViewModel::edit() {
    static const MatchDetailSimulatorBenchHeaderViewModel value{assetColor("primary"), assetColor("onPrimary")};
    return value;
}

std::string simulatorNumberText(double value) { return pointsText(value); }

} // namespace drovo
