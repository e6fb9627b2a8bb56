#pragma once
// The step of the what-if simulator that gathers what its header shows: the
// match's two fantasy teams as stored (either may be gone), and the sponsor
// of the simulator's main slot. The simulator's header builder makes the
// header from them, the match and the simulated result.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Core/Model/League/Team.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MatchDetailSimulatorHeaderViewModel;
class SectionSponsorGetSponsorItemUseCase;
class TeamRepository;
class UserRepository;
struct ProjectionsInfoResult;

// What the header builder is given.
struct MatchDetailSimulatorHeaderInput {
    MatchDetailStaticModel model;
    // The simulated result; none on the edit screen.
    std::shared_ptr<const ProjectionsInfoResult> projection;
    std::optional<Team> homeTeam;
    std::optional<Team> awayTeam;
    std::optional<SectionSponsorItem> sponsorItem;
    // The results screen's actions; none on the edit screen.
    std::optional<rx::PublishRelay<MatchDetailSimulatorActions>> actionsRelay;
};

class CORE_EXPORT MatchDetailSimulatorGetHeaderUseCase {
public:
    using Header = std::shared_ptr<const MatchDetailSimulatorHeaderViewModel>;
    // The simulator's header rules.
    using HeaderBuilder = std::function<Header(const MatchDetailSimulatorHeaderInput&)>;

    // With the simulator's own header rules (`MatchDetailSimulatorHeaderViewModel::make`).
    MatchDetailSimulatorGetHeaderUseCase(std::shared_ptr<UserRepository> userRepository,
                                         std::shared_ptr<TeamRepository> teamRepository,
                                         std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);
    MatchDetailSimulatorGetHeaderUseCase(std::shared_ptr<UserRepository> userRepository,
                                         std::shared_ptr<TeamRepository> teamRepository,
                                         std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                         HeaderBuilder buildHeader);

    // Reads the database on the calling thread; asks the sponsor slot at every
    // call (its rotation moves on). Without a database both teams are absent.
    Header execute(const MatchDetailStaticModel& model, std::shared_ptr<const ProjectionsInfoResult> projection = nullptr,
                   std::optional<rx::PublishRelay<MatchDetailSimulatorActions>> actionsRelay = std::nullopt) const;

    // The stored team of that identifier as a value, made from a frozen copy; none when it is not stored.
    static std::optional<Team> storedTeam(std::int64_t identifier);

    const std::shared_ptr<UserRepository> userRepository;
    const std::shared_ptr<TeamRepository> teamRepository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;

private:
    HeaderBuilder buildHeader_;
};

} // namespace drovo
