#pragma once
// A stored player's price and votes in two steps, so that a caller reading
// many players reads the league's options once: the options, then each value.
#include <cstdint>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

// The league's roster credits the prices scale by (1000 without options).
CORE_EXPORT double storedPlayerPriceBudget();
// The player's price for that budget (what RLM_Calciatori::price gives).
CORE_EXPORT std::int64_t storedPlayerPrice(const RLM_Calciatori& player, bool velandra, double budget);

// The current league's options that a player's figures depend on.
struct CORE_EXPORT StoredPlayerOptions {
    std::int64_t voteSource = 0; // 0 without options
    double priceBudget = 1000;
    static StoredPlayerOptions current();
};
// What RLM_Calciatori's readers of the same names give under those options.
CORE_EXPORT std::int64_t storedPlayerPlayedGames(const RLM_Calciatori& player, const StoredPlayerOptions& options);
CORE_EXPORT double storedPlayerAverageVote(const RLM_Calciatori& player, const StoredPlayerOptions& options);
CORE_EXPORT double storedPlayerAverageFantasyVote(const RLM_Calciatori& player, const StoredPlayerOptions& options);

} // namespace drovo
