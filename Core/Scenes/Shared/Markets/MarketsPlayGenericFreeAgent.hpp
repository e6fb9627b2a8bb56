#pragma once
// A player a market offers or the user owns, as the shared market lists
// read him. Role lists are held converted to the markets roles (classic
// reading in `classicRoles`, Velandra reading in `velandraRoles`). Equality
// and hashing cover every field.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

struct CORE_EXPORT MarketsPlayGenericFreeAgent {
    std::int64_t id = 0;
    std::string playerName;
    std::string imageURL;
    std::int64_t age = 0;
    std::int64_t teamId = 0;
    std::string teamName;
    std::string teamAbbreviation;
    std::int64_t championshipId = 0;
    std::vector<MarketsPlayerRole> classicRoles;
    std::vector<MarketsPlayerRole> velandraRoles;
    // Credits.
    std::int64_t currentQuotation = 0;
    std::int64_t xevQuotation = 0;
    std::int64_t playedGames = 0;
    double averageMark = 0;
    double averageFantasyMark = 0;
    std::optional<std::int64_t> availabilityIndex;
    bool isPurchasable = true;

    MarketsPlayGenericFreeAgent() = default;
    // From a stored player: the classic list follows the current league's
    // role system, values follow `isVelandra`; purchasable, no starter index.
    MarketsPlayGenericFreeAgent(const RLM_Calciatori& realmPlayer, bool isVelandra);

    const std::vector<MarketsPlayerRole>& classicRolesAsMarketsRoles() const { return classicRoles; }
    const std::vector<MarketsPlayerRole>& velandraRolesAsMarketsRoles() const { return velandraRoles; }
    const std::vector<MarketsPlayerRole>& marketsRoles(bool isVelandra) const {
        return isVelandra ? velandraRoles : classicRoles;
    }

    bool operator==(const MarketsPlayGenericFreeAgent&) const = default;
};

} // namespace drovo

template <>
struct std::hash<drovo::MarketsPlayGenericFreeAgent> {
    CORE_EXPORT std::size_t operator()(const drovo::MarketsPlayGenericFreeAgent& agent) const noexcept;
};
