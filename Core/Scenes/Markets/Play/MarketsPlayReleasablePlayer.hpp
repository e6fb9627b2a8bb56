#pragma once
// A player of the user's team that a market lets it give up (release carts,
// release promises, release pickers), with the row model that shows it and
// the rule that turns a roster record into a list of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

struct MarketsPlayRosterMarketInfo;

struct CORE_EXPORT MarketsPlayReleasablePlayer {
    MarketsPlayer playerModel;
    // Credits back on release, as the roster record states it.
    std::int64_t releaseValue = 0;
    // Credits paid; 0 where the list comes from the roster information.
    std::int64_t cost = 0;
    bool operator==(const MarketsPlayReleasablePlayer&) const = default;

    // The roster's players in order, those not stored skipped; a failed
    // request gives an empty list. From the roster information the cost is 0,
    // from the roster market's record the entry's cost.
    static std::vector<MarketsPlayReleasablePlayer> list(const fnd::Result<MarketsPlayRosterInfo>& roster,
                                                         const MarketsPlayRepository& players);
    static std::vector<MarketsPlayReleasablePlayer> list(const std::optional<MarketsPlayRosterMarketInfo>& roster,
                                                         const MarketsPlayRepository& players);
};

struct CORE_EXPORT MarketsPlayReleasablePlayerViewModel {
    std::int64_t playerId = 0;
    MarketsPlayReleasablePlayer player;
    std::string playerName;
    // The club's name, not its abbreviation.
    std::string teamAbbreviation;
    MarketsPlayPlayerViewModel playerViewModel;
    std::int64_t releaseValue = 0;
    // When the market has an under rule and the player is at most its age.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayReleasablePlayerViewModel(const MarketsPlayReleasablePlayer& player, bool isVelandra,
                                         std::optional<std::int64_t> underAge);
    bool operator==(const MarketsPlayReleasablePlayerViewModel&) const = default;
};

} // namespace drovo

template <>
struct std::hash<drovo::MarketsPlayReleasablePlayer> {
    std::size_t operator()(const drovo::MarketsPlayReleasablePlayer& p) const noexcept {
        std::size_t h = std::hash<drovo::MarketsPlayer>{}(p.playerModel);
        h ^= std::hash<std::int64_t>{}(p.releaseValue) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<std::int64_t>{}(p.cost) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
