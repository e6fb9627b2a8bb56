#pragma once
// A free agent of a token market with his line-up for the market's matchday
// (starter or bench with his match, or why he will not play), whether he may
// be bought, and the models of what the token screens show of him: the
// line-up row, the avatar with its playing-percentage ring, and a row of the
// purchase list. Equality and hashing of a free agent cover every field.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;
struct MarketsPlayTokenFreeAgentDTO;

struct CORE_EXPORT MarketsPlayTokenFreeAgentState {
    enum class Kind { starter, bench, noInfo, injured, banned, notCalled };
    Kind kind = Kind::noInfo;
    // Starter and bench only: the two sides of his match, and whether his team plays at home.
    std::string homeTeam;
    std::string awayTeam;
    bool isHome = false;

    MarketsPlayTokenFreeAgentState() = default;
    MarketsPlayTokenFreeAgentState(Kind kind, std::string home = {}, std::string away = {}, bool isHome = false);
    // "stuts" 1 starter, 0 bench (sides from the record, empty without),
    // 2 injured, 3 banned, 4 not called, anything else or none no information.
    MarketsPlayTokenFreeAgentState(std::optional<std::int64_t> status, const MarketsPlayTokenFreeAgentDTO* dto);
    bool operator==(const MarketsPlayTokenFreeAgentState&) const = default;
};

struct CORE_EXPORT MarketsPlayTokenFreeAgent : MarketsPlayGenericFreeAgent {
    MarketsPlayTokenFreeAgentState state;

    MarketsPlayTokenFreeAgent() = default;
    // The stored player's values in the league's mode; the playing
    // percentage is "perc" (0 without), purchasable only when "stop" is
    // present and false.
    MarketsPlayTokenFreeAgent(const RLM_Calciatori& storedPlayer, const MarketsPlayTokenFreeAgentDTO* dto,
                              LeagueType leagueType);
    bool operator==(const MarketsPlayTokenFreeAgent&) const = default;
};

// The filled share of a ring for a value in percent: 100 fills it, any
// other value v fills (v mod 100) hundredths.
CORE_EXPORT double marketsPlayTokenRingFill(double percentage);

} // namespace drovo

template <>
struct std::hash<drovo::MarketsPlayTokenFreeAgent> {
    CORE_EXPORT std::size_t operator()(const drovo::MarketsPlayTokenFreeAgent& agent) const noexcept;
};
