#pragma once
// The working copy of the two teams' players in a what-if simulation: match
// detail fills it before each first simulation, the simulator edits it in
// place and builds every later request from it. There is no other copy, so
// leaving the edit screen and coming back shows the same edits. Main thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Shared/Projections/ProjectionsInfoPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MatchDetailSimulatorEditRepository {
public:
    virtual ~MatchDetailSimulatorEditRepository() = default;
    virtual const std::vector<ProjectionsInfoPlayer>& homePlayers() const = 0;
    virtual const std::vector<ProjectionsInfoPlayer>& awayPlayers() const = 0;
    virtual void setHomePlayers(std::vector<ProjectionsInfoPlayer> players) = 0;
    virtual void setAwayPlayers(std::vector<ProjectionsInfoPlayer> players) = 0;
    // The first player with that identifier, home players first.
    virtual std::optional<ProjectionsInfoPlayer> player(std::int64_t id) const = 0;
    // Replaces in place the first home player with the player's identifier,
    // and then the first such away player; appends nothing.
    virtual void update(const ProjectionsInfoPlayer& player) = 0;
};

class CORE_EXPORT MatchDetailSimulatorEditDefaultRepository final : public MatchDetailSimulatorEditRepository {
public:
    MatchDetailSimulatorEditDefaultRepository() = default;
    MatchDetailSimulatorEditDefaultRepository(std::vector<ProjectionsInfoPlayer> homePlayers,
                                              std::vector<ProjectionsInfoPlayer> awayPlayers);

    const std::vector<ProjectionsInfoPlayer>& homePlayers() const override { return homePlayers_; }
    const std::vector<ProjectionsInfoPlayer>& awayPlayers() const override { return awayPlayers_; }
    void setHomePlayers(std::vector<ProjectionsInfoPlayer> players) override { homePlayers_ = std::move(players); }
    void setAwayPlayers(std::vector<ProjectionsInfoPlayer> players) override { awayPlayers_ = std::move(players); }
    std::optional<ProjectionsInfoPlayer> player(std::int64_t id) const override;
    void update(const ProjectionsInfoPlayer& player) override;

private:
    std::vector<ProjectionsInfoPlayer> homePlayers_;
    std::vector<ProjectionsInfoPlayer> awayPlayers_;
};

} // namespace drovo
