#pragma once
// The what-if simulator's use cases and the two bundles its screens hold.
// Results screen: sections, edit votes and back over strong routers (the
// results screen keeps the flow alive), the sponsor link. Edit screen: player
// reads and writes on the shared edit repository, the popup route over a weak
// router, the request body, the simulation, and back over a strong router
// that wraps a weak one (so the edit screen never keeps the flow alive).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorRoute.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class LeagueRepository;
class MatchDetailSimulatorEditRepository;
class MatchDetailSimulatorGetHeaderUseCase;
class MatchDetailSimulatorRepository;
class PlayerRepository;

class CORE_EXPORT MatchDetailSimulatorGetSectionsUseCase {
public:
    explicit MatchDetailSimulatorGetSectionsUseCase(std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> headerUseCase);
    // Reads the stored players on the calling thread; never fails.
    std::vector<MatchDetailSimulatorSection> execute(const MatchDetailStaticModel& model, const ProjectionsInfoResult& response,
                                                     const rx::PublishRelay<MatchDetailSimulatorActions>& actions) const;
    const std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> headerUseCase;
};

class CORE_EXPORT MatchDetailSimulatorEditGetSectionsUseCase {
public:
    MatchDetailSimulatorEditGetSectionsUseCase(std::shared_ptr<PlayerRepository> playersRepository,
                                               std::shared_ptr<LeagueRepository> leagueRepository,
                                               std::shared_ptr<MatchDetailSimulatorEditRepository> repository,
                                               std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> headerUseCase);
    std::vector<MatchDetailSimulatorEditSection> execute(const MatchDetailStaticModel& model,
                                                         const std::vector<std::int64_t>& homeCaptainIds,
                                                         const std::vector<std::int64_t>& awayCaptainIds,
                                                         const rx::PublishRelay<MatchDetailSimulatorEditActions>& actions) const;
    const std::shared_ptr<PlayerRepository> playersRepository;
    const std::shared_ptr<LeagueRepository> leagueRepository;
    const std::shared_ptr<MatchDetailSimulatorEditRepository> repository;
    const std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> headerUseCase;
};

class CORE_EXPORT MatchDetailSimulatorEditVotesUseCase {
public:
    explicit MatchDetailSimulatorEditVotesUseCase(ui::StrongRouter<MatchDetailSimulatorRoute> router)
        : router(std::move(router)) {}
    void execute(const rx::BehaviorRelay<ProjectionsInfoResult>& response, const MatchDetailStaticModel& model);
    ui::StrongRouter<MatchDetailSimulatorRoute> router;
};

class CORE_EXPORT MatchDetailSimulatorGoBackUseCase {
public:
    explicit MatchDetailSimulatorGoBackUseCase(ui::StrongRouter<MatchDetailSimulatorRoute> router) : router(std::move(router)) {}
    void execute();
    ui::StrongRouter<MatchDetailSimulatorRoute> router;
};

class CORE_EXPORT MatchDetailSimulatorEditPlayerUseCase {
public:
    explicit MatchDetailSimulatorEditPlayerUseCase(ui::WeakRouter<MatchDetailSimulatorRoute> router)
        : router(std::move(router)) {}
    void execute(const ProjectionsInfoPlayer& player, const rx::PublishRelay<MatchDetailSimulatorEditActions>& actions);
    ui::WeakRouter<MatchDetailSimulatorRoute> router;
};

class CORE_EXPORT MatchDetailSimulatorOpenSponsorLinkUseCase {
public:
    // Nothing without a link; otherwise the link opens and the tap's tag is logged.
    void execute(const SectionSponsorItemTap& tap);
};

class CORE_EXPORT MatchDetailSimulatorGetPlayerUseCase {
public:
    explicit MatchDetailSimulatorGetPlayerUseCase(std::shared_ptr<MatchDetailSimulatorEditRepository> repository)
        : repository(std::move(repository)) {}
    std::optional<ProjectionsInfoPlayer> execute(std::int64_t id) const;
    const std::shared_ptr<MatchDetailSimulatorEditRepository> repository;
};

class CORE_EXPORT MatchDetailSimulatorUpdatePlayerUseCase {
public:
    explicit MatchDetailSimulatorUpdatePlayerUseCase(std::shared_ptr<MatchDetailSimulatorEditRepository> repository)
        : repository(std::move(repository)) {}
    void execute(const ProjectionsInfoPlayer& player);
    const std::shared_ptr<MatchDetailSimulatorEditRepository> repository;
};

// The body of the next simulation: the current result's team fields and the
// edited players (rank by state: notAvailable his own grade and played,
// enabled the grade set or 0, disabled 56), every figure the server works
// out zeroed. A result without teams still sends a home entry with id 0.
class CORE_EXPORT MatchDetailSimulatorEditGetRequestUseCase {
public:
    explicit MatchDetailSimulatorEditGetRequestUseCase(std::shared_ptr<MatchDetailSimulatorEditRepository> repository)
        : repository(std::move(repository)) {}
    ProjectionsInfoResult execute(const ProjectionsInfoResult& response) const;
    const std::shared_ptr<MatchDetailSimulatorEditRepository> repository;
};

// Sends a body with the loading overlay shown; later accepts one action on
// `actions`, asynchronously on main: `showResults`, or an error `showToast`
// with the error's localised description. A call while one is in flight is
// ignored.
class CORE_EXPORT MatchDetailSimulatorEditGetResultsUseCase {
public:
    explicit MatchDetailSimulatorEditGetResultsUseCase(std::shared_ptr<MatchDetailSimulatorRepository> repository);
    void execute(const MatchDetailStaticModel& model, const ProjectionsInfoResult& request,
                 const rx::PublishRelay<MatchDetailSimulatorEditActions>& actions);
    bool isSimulating() const { return *inFlight_; }
    const std::shared_ptr<MatchDetailSimulatorRepository> repository;

private:
    std::shared_ptr<bool> inFlight_ = std::make_shared<bool>(false);
};

struct MatchDetailSimulatorUseCases {
    std::shared_ptr<MatchDetailSimulatorGetSectionsUseCase> sectionsUseCase;
    std::shared_ptr<MatchDetailSimulatorEditVotesUseCase> editUseCase;
    std::shared_ptr<MatchDetailSimulatorGoBackUseCase> backUseCase;
    std::shared_ptr<MatchDetailSimulatorOpenSponsorLinkUseCase> sponsorLinkUseCase;
};

struct MatchDetailSimulatorEditUseCases {
    std::shared_ptr<MatchDetailSimulatorGetPlayerUseCase> getPlayer;
    std::shared_ptr<MatchDetailSimulatorEditPlayerUseCase> editPlayer;
    std::shared_ptr<MatchDetailSimulatorUpdatePlayerUseCase> updatePlayer;
    std::shared_ptr<MatchDetailSimulatorEditGetRequestUseCase> getRequest;
    std::shared_ptr<MatchDetailSimulatorEditGetSectionsUseCase> getSections;
    std::shared_ptr<MatchDetailSimulatorEditGetResultsUseCase> simulate;
    std::shared_ptr<MatchDetailSimulatorGoBackUseCase> goBackUseCase;
};

} // namespace drovo
