#pragma once
// Players of the market screens looked up among the stored championship
// players by identifier; none when the store cannot be opened or the player
// is not stored. Synchronous, on the calling thread. And the reload of the
// stored fantasy teams a market screen reads.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayRepository {
public:
    virtual ~MarketsPlayRepository() = default;
    virtual std::optional<MarketsPlayer> player(std::int64_t id) const = 0;
    virtual std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t id, bool isVelandra) const = 0;
    // One look-up per identifier, in order (none for a player not stored);
    // the stored players' repository reads them all through one handle.
    virtual std::vector<std::optional<MarketsPlayer>> players(const std::vector<std::int64_t>& ids) const {
        std::vector<std::optional<MarketsPlayer>> out;
        out.reserve(ids.size());
        for (auto id : ids) out.push_back(player(id));
        return out;
    }
};

// Holds nothing; market repositories derive from it for the look-ups.
class CORE_EXPORT RealmMarketsPlayRepository : public MarketsPlayRepository {
public:
    std::optional<MarketsPlayer> player(std::int64_t id) const override;
    std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t id, bool isVelandra) const override;
    std::vector<std::optional<MarketsPlayer>> players(const std::vector<std::int64_t>& ids) const override;
};

// Reloads the stored fantasy teams of the stored login's league from the main
// back-end before a market screen reads them. Holds nothing.
class CORE_EXPORT MarketsPlayRefreshFantaTeamsUseCase {
public:
    virtual ~MarketsPlayRefreshFantaTeamsUseCase() = default;
    // The league is read when called (0 without a store or login); each
    // subscription sends one request and delivers one value on the main
    // queue when it has finished, a failure included (the stream then ends).
    virtual rx::Observable<rx::Void> execute() const;
};

} // namespace drovo
