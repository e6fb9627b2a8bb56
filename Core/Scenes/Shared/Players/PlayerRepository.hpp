#pragma once
// The stored Serie A players as `Player` values: every active player, the
// released players of a division, one player by identifier. The Realm
// implementations keep no state; each call reads the database on the calling
// thread and answers plain copies, so results may cross threads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Players/Player.hpp"
#include "CoreExport.hpp"

namespace drovo {

class PlayerRepository {
public:
    virtual ~PlayerRepository() = default;
    // Every active stored player (`ced` 0) by classic role code descending,
    // classic quotation descending, then name; empty without a database.
    virtual std::vector<Player> getPlayers() const = 0;
    // The stored player with that identifier, active or not; none when absent.
    virtual std::optional<Player> player(std::int64_t id) const = 0;
};

class PlayersListRepository {
public:
    virtual ~PlayersListRepository() = default;
    // The active players no fantasy team of the current league's division
    // owns, in the database's order; empty without a database.
    virtual std::vector<Player> getReleasedPlayers(const std::string& division) const = 0;
};

class CORE_EXPORT PlayerRealmRepository final : public PlayerRepository {
public:
    std::vector<Player> getPlayers() const override;
    std::optional<Player> player(std::int64_t id) const override;
};

class CORE_EXPORT PlayersListRelamRepository final : public PlayersListRepository {
public:
    std::vector<Player> getReleasedPlayers(const std::string& division) const override;
};

} // namespace drovo
