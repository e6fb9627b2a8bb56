/*
 * Collects the simulator header's inputs into one struct and passes them to a replaceable builder
 * function. The match's team identifiers become detached team values read from the database, the
 * sponsor is asked for after them, and whatever was not found stays empty in the struct for the
 * builder to deal with.
 */
#include "Core/Scenes/Simulator/MatchDetailSimulatorGetHeaderUseCase.hpp"

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorHeaderViewModel.hpp"

namespace drovo {

// Delegates to the other constructor with a builder that wraps the made header in a shared
// constant object.
MatchDetailSimulatorGetHeaderUseCase::MatchDetailSimulatorGetHeaderUseCase(
    std::shared_ptr<UserRepository> userRepository, std::shared_ptr<TeamRepository> teamRepository,
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase)
    : MatchDetailSimulatorGetHeaderUseCase(std::move(userRepository), std::move(teamRepository), std::move(sponsorUseCase),
                                           [](const MatchDetailSimulatorHeaderInput& input) {
                                               return std::make_shared<const MatchDetailSimulatorHeaderViewModel>(
                                                   MatchDetailSimulatorHeaderViewModel::make(input));
                                           }) {}

MatchDetailSimulatorGetHeaderUseCase::MatchDetailSimulatorGetHeaderUseCase(
    std::shared_ptr<UserRepository> userRepository, std::shared_ptr<TeamRepository> teamRepository,
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, HeaderBuilder buildHeader)
    : userRepository(std::move(userRepository)),
      teamRepository(std::move(teamRepository)),
      sponsorUseCase(std::move(sponsorUseCase)),
      buildHeader_(std::move(buildHeader)) {}

// Two steps can end without a team, the lookup and the freezing; both give an empty optional, so
// the caller need not tell them apart.
std::optional<Team> MatchDetailSimulatorGetHeaderUseCase::storedTeam(std::int64_t identifier) {
    auto stored = RLM_Fantasquadre::find(identifier);
    if (!stored) return std::nullopt;
    // The value may travel to other threads: it is made from a snapshot, not the live object.
    auto frozen = stored->frozenCopy();
    if (!frozen) return std::nullopt;
    return frozen->team();
}

MatchDetailSimulatorGetHeaderUseCase::Header MatchDetailSimulatorGetHeaderUseCase::execute(
    const MatchDetailStaticModel& model, std::shared_ptr<const ProjectionsInfoResult> projection,
    std::optional<rx::PublishRelay<MatchDetailSimulatorActions>> actionsRelay) const {
    MatchDetailSimulatorHeaderInput input;
    input.actionsRelay = std::move(actionsRelay);
    input.model = model;
    input.projection = std::move(projection);
    const auto& teams = model.teamIdentifiers;
    // Position decides the side: the first identifier is home, the second away. With a single
    // identifier only the home team is read, and further ones are ignored.
    if (!teams.empty()) input.homeTeam = storedTeam(teams[0]);
    if (teams.size() > 1) input.awayTeam = storedTeam(teams[1]);
    if (sponsorUseCase)
        input.sponsorItem = sponsorUseCase->execute(SectionSponsor::Section::liveSimulator, SectionSponsor::SubSection::main);
    // Calling an empty std::function throws, so a missing builder gives a null header instead.
    return buildHeader_ ? buildHeader_(input) : nullptr;
}

} // namespace drovo
