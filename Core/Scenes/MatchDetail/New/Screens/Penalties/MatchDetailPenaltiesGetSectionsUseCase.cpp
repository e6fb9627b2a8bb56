/*
 * Joins three sources into the screen's sections: the live team states give the players, the
 * stored teams give names and logos, and the static model gives the result and the kicks. execute
 * checks every source first, then fills the header, then walks both taker lists in step and makes
 * a row for each pair. Players are looked up by id and may be absent, so the row's constructor
 * accepts null for either side.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesGetSectionsUseCase.hpp"

#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/Repositories/TeamRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"

namespace drovo {

namespace {

// The result points into one of the two team states, so it is valid only while that state lives
// unchanged. If an id occurs twice, the first match wins.
const MatchDetailPlayerData* findPlayer(const MatchDetailTeamState& first, const MatchDetailTeamState& second, std::int64_t id) {
    for (const auto* team : {&first, &second})
        for (const auto& player : team->players)
            if (player.id == id) return &player;
    return nullptr;
}

// Goes through the live event types, so these icons are the same ones imageName gives for those
// events.
std::string penaltyImage(bool scored) {
    return imageName(scored ? LiveSerieAPlayerEventType::penaltyScored : LiveSerieAPlayerEventType::penaltyMissed);
}

} // namespace

// Either pointer may be null independently of the other, so each initializer tests its own.
// Everything needed is copied out and no player pointer is kept. The position is printed as given:
// 3 becomes "3°".
MatchDetailPenaltiesPlayersCellViewModel::MatchDetailPenaltiesPlayersCellViewModel(const MatchDetailPlayerData* homePlayer,
                                                                                   bool homeScored,
                                                                                   const MatchDetailPlayerData* awayPlayer,
                                                                                   bool awayScored, int position)
    : homePlayerRolesViewModel(homePlayer ? homePlayer->roles : std::vector<PlayerRole>{}, false),
      homePlayerImageURL(homePlayer ? fnd::URL::fromString(homePlayer->imageURL) : std::nullopt),
      homePlayerName(homePlayer ? homePlayer->name : "-"),
      homePlayerPenaltyImageName(penaltyImage(homeScored)),
      awayPlayerRolesViewModel(awayPlayer ? awayPlayer->roles : std::vector<PlayerRole>{}, false),
      awayPlayerImageURL(awayPlayer ? fnd::URL::fromString(awayPlayer->imageURL) : std::nullopt),
      awayPlayerName(awayPlayer ? awayPlayer->name : "-"),
      awayPlayerPenaltyImageName(penaltyImage(awayScored)),
      positionText(std::to_string(position) + "°") {}

MatchDetailPenaltiesGetSectionsUseCase::MatchDetailPenaltiesGetSectionsUseCase(
    std::shared_ptr<const MatchDetailTeamsRepository> teamsRepository, std::shared_ptr<const TeamRepository> teamRepository)
    : teamsRepository_(std::move(teamsRepository)), teamRepository_(std::move(teamRepository)) {}

MatchDetailPenaltiesSections MatchDetailPenaltiesGetSectionsUseCase::execute(const MatchDetailStaticModel& staticModel) const {
    using State = MatchDetailTeamState::State;
    // matchDetail is dereferenced for the header below, so it has to be checked before anything is
    // built.
    if (!teamsRepository_ || !teamRepository_ || !staticModel.matchDetail) return {};
    // Held as local values, which keeps the pointers from findPlayer valid throughout the loop.
    const auto first = teamsRepository_->firstTeam();
    const auto second = teamsRepository_->secondTeam();
    if (first.state != State::available || second.state != State::available) return {};
    const auto home = teamRepository_->team(staticModel.firstTeamIdentifier());
    const auto away = teamRepository_->team(staticModel.secondTeamIdentifier());
    if (!home || !away) return {};

    // Filled while still mutable; the cell then holds it as a pointer to const.
    auto header = std::make_shared<MatchDetailPenaltiesHeaderViewModel>();
    header->homeTeamLogoURL = fnd::URL::fromString(home->logoURL);
    header->homeTeamName = home->name;
    header->awayTeamLogoURL = fnd::URL::fromString(away->logoURL);
    header->awayTeamName = away->name;
    header->resultText = staticModel.matchDetail->result;
    header->postResultText = staticModel.matchDetail->postResultText().value_or("");

    MatchDetailPenaltiesSection headerSection{{MatchDetailPenaltiesSectionType::Kind::header}, {}};
    // A cell sets only the pointer that matches its kind; the other stays null.
    headerSection.items.push_back({MatchDetailPenaltiesCellType::Kind::header, header, nullptr});

    // Static, so the references below can bind to a living empty list when a team has no detail,
    // without copying the takers.
    static const std::vector<MatchDetailPenaltyTaker> none;
    const auto& homeTakers = staticModel.firstTeamDetail ? staticModel.firstTeamDetail->penaltyTakers : none;
    const auto& awayTakers = staticModel.secondTeamDetail ? staticModel.secondTeamDetail->penaltyTakers : none;
    MatchDetailPenaltiesSection players{{MatchDetailPenaltiesSectionType::Kind::players}, {}};
    // Stops at the shorter list: 5 home and 4 away takers give 4 rows, numbered 1 to 4 because i
    // starts at 0.
    for (std::size_t i = 0; i < homeTakers.size() && i < awayTakers.size(); ++i) {
        auto row = std::make_shared<MatchDetailPenaltiesPlayersCellViewModel>(
            findPlayer(first, second, homeTakers[i].id), homeTakers[i].hasScored, findPlayer(first, second, awayTakers[i].id),
            awayTakers[i].hasScored, static_cast<int>(i + 1));
        players.items.push_back({MatchDetailPenaltiesCellType::Kind::players, nullptr, row});
    }
    // The header is at index 0 and the players at index 1; the second section is present even when
    // it has no rows.
    return {std::move(headerSection), std::move(players)};
}

} // namespace drovo
