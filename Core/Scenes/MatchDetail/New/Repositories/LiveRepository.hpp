#pragma once
// The live store of one match-detail scene: the live players merged from
// every answer of the live file (in order of first arrival, with an index by
// identifier) and the four sets of Serie A clubs by the state of their match.
// Every property sits behind its own lock, so a reader sees each one whole but
// two reads may come from different answers; `update` is called from one
// thread at a time (the scene's chain).
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "Core/Helper/Atomic.hpp"
#include "Core/Scenes/MatchDetail/LiveMatchStateTeamSets.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class LiveRepository {
public:
    using Teams = std::set<std::int64_t>;
    virtual ~LiveRepository() = default;

    // A first payload has been stored.
    virtual bool livePlayersAvailable() const = 0;
    virtual std::vector<LiveSerieAPlayer> players() const = 0;
    virtual std::map<std::int64_t, std::size_t> playersIndex() const = 0;
    // The stored record of one player (looked up in the index, then read from
    // the list), without copying the rest.
    virtual std::optional<LiveSerieAPlayer> livePlayer(std::int64_t id) const = 0;
    virtual Teams updatedPlayersIds() const = 0;
    virtual Teams postponedTeamIdentifiers() const = 0;
    virtual Teams playedTeamIdentifiers() const = 0;
    virtual Teams suspendedTeamIdentifiers() const = 0;
    virtual Teams playingTeamIdentifiers() const = 0;

    // Takes in an answer's payload; true when the stored players changed
    // (always for the first payload). No payload: false, nothing changes.
    virtual bool update(const std::optional<LiveResponse>& response) = 0;
};

class CORE_EXPORT LiveNetworkRepository final : public LiveRepository {
public:
    bool livePlayersAvailable() const override { return livePlayersAvailable_.load(); }
    std::vector<LiveSerieAPlayer> players() const override { return players_.get(); }
    std::map<std::int64_t, std::size_t> playersIndex() const override { return playersIndex_.get(); }
    std::optional<LiveSerieAPlayer> livePlayer(std::int64_t id) const override;
    Teams updatedPlayersIds() const override { return updatedPlayersIds_.get(); }
    Teams postponedTeamIdentifiers() const override { return teamSets_.postponedTeamIdentifiers(); }
    Teams playedTeamIdentifiers() const override { return teamSets_.playedTeamIdentifiers(); }
    Teams suspendedTeamIdentifiers() const override { return teamSets_.suspendedTeamIdentifiers(); }
    Teams playingTeamIdentifiers() const override { return teamSets_.playingTeamIdentifiers(); }

    bool update(const std::optional<LiveResponse>& response) override;

private:
    LiveMatchStateTeamSets teamSets_;
    Atomic<std::vector<LiveSerieAPlayer>> players_;
    Atomic<std::map<std::int64_t, std::size_t>> playersIndex_;
    Atomic<Teams> updatedPlayersIds_;
    // Read from any thread, hence atomic.
    std::atomic<bool> livePlayersAvailable_{false};
};

} // namespace drovo
