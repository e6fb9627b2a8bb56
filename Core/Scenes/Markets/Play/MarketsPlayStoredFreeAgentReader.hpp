#pragma once
// Free agents from stored players for a whole answer: what they read of the
// league (the vote source, the budget, the role system, the picture host) is
// read once here, not once per player, where each read opens the store again
// (most of the cost of 600). The values are those of
// MarketsPlayGenericFreeAgent(realmPlayer, isVelandra).
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"

namespace odb {
class Database;
}

namespace drovo {

class RLM_Calciatori;

class CORE_EXPORT MarketsPlayStoredFreeAgentReader {
public:
    explicit MarketsPlayStoredFreeAgentReader(odb::Database& realm);
    // Writes the stored player's fields into `agent`, leaving any others as they are.
    void fill(MarketsPlayGenericFreeAgent& agent, const RLM_Calciatori& p, bool isVelandra) const;

private:
    // The stored player's price rule: exact halves toward zero, at least 1.
    std::int64_t price(std::int64_t xev) const;

    bool leagueVelandra_;
    std::string pictures_;
    std::int64_t voteSource_ = 0;
    double budget_ = 1000;
};

} // namespace drovo
