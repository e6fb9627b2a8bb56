#pragma once
// The medical list's data: the user's fantasy-team roster, the feed's
// reduction to the user's players in three groups, the rows of one group,
// the badges of a row, and the use cases the list's view model holds.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/ProbableLineups/Medical/MedicalCoordinator.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalFilterType.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class LeagueRepository;
class MedicalUnavailablePlayersRepository;
class PlayerRepository;
class SectionSponsorGetSponsorItemUseCase;
struct UnavailableLineups;

struct MedicalPlayer {
    std::string description; // the entry's text, or its short text when empty; may hold HTML
    Player playerModel;
    bool operator==(const MedicalPlayer&) const = default;
};

struct MedicalListPlayers {
    std::vector<MedicalPlayer> unavailablePlayers;
    std::vector<MedicalPlayer> inDoubtPlayers;
    std::vector<MedicalPlayer> bannedPlayers;
    bool operator==(const MedicalListPlayers&) const = default;
};

class MedicalTeamPlayersRepository {
public:
    virtual ~MedicalTeamPlayersRepository() = default;
    // The roster of the user's current fantasy team; empty when anything is missing.
    virtual std::set<std::int64_t> getTeamPlayerIds() const = 0;
};

class CORE_EXPORT MedicalTeamPlayersRealmRepository final : public MedicalTeamPlayersRepository {
public:
    std::set<std::int64_t> getTeamPlayerIds() const override;
};

class CORE_EXPORT MedicalGetUnavailablePlayersIdListUseCase {
public:
    explicit MedicalGetUnavailablePlayersIdListUseCase(std::shared_ptr<MedicalUnavailablePlayersRepository> repository);
    rx::Observable<fnd::Result<std::vector<UnavailableLineups>>> execute() const;
    const std::shared_ptr<MedicalUnavailablePlayersRepository> repository;
};

class CORE_EXPORT MedicalListGetPlayersUseCase {
public:
    MedicalListGetPlayersUseCase(std::shared_ptr<PlayerRepository> playersRepository,
                                 std::shared_ptr<MedicalTeamPlayersRepository> teamPlayersRepository);
    // Club by club in feed order: unavailables, doubts and disqualifieds of the
    // user's stored players; no sorting, no merging.
    MedicalListPlayers execute(const std::vector<UnavailableLineups>& lineups) const;
    const std::shared_ptr<PlayerRepository> playersRepository;
    const std::shared_ptr<MedicalTeamPlayersRepository> teamPlayersRepository;
};

class CORE_EXPORT MedicalListGetCellViewModelsUseCase {
public:
    explicit MedicalListGetCellViewModelsUseCase(std::shared_ptr<LeagueRepository> leagueRepository);
    // The rows of the filter's group: the name, the description as plain text, the badges of the league's role system.
    std::vector<MedicalListCellViewModel> execute(const MedicalListPlayers& players, MedicalFilterType filter) const;
    const std::shared_ptr<LeagueRepository> leagueRepository;
};

class MedicalListNavigationUseCase {
public:
    explicit MedicalListNavigationUseCase(ui::StrongRouter<MedicalRoute> router) : router(std::move(router)) {}
    ui::StrongRouter<MedicalRoute> router;
};

struct MedicalListUseCases {
    std::shared_ptr<MedicalListGetPlayersUseCase> getPlayersUseCase;
    std::shared_ptr<MedicalGetUnavailablePlayersIdListUseCase> getUnavailablePlayersListUseCase;
    std::shared_ptr<MedicalListGetCellViewModelsUseCase> getCellViewModels;
    std::shared_ptr<MedicalListNavigationUseCase> navigationUseCase;
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
};

} // namespace drovo
