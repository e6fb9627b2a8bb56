#pragma once
// A free agent of a token market with his line-up for the market's matchday
// (starter or bench with his match, or why he will not play), whether he may
// be bought, and the models of what the token screens show of him: the
// line-up row, the avatar with its playing-percentage ring, and a row of the
// purchase list. Equality of a free agent covers every field.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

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
    // The stored player's values with the record's line-up; the playing
    // percentage is "perc" (0 without), purchasable only when "stop" is
    // present and false.
    MarketsPlayTokenFreeAgent(MarketsPlayGenericFreeAgent storedPlayer, const MarketsPlayTokenFreeAgentDTO* dto);
    bool operator==(const MarketsPlayTokenFreeAgent&) const = default;
};

// The filled share of a ring for a value in percent: 100 fills it, any
// other value v fills (v mod 100) hundredths.
CORE_EXPORT double marketsPlayTokenRingFill(double percentage);

// The line-up row under a player's name: his match (the own side drawn
// stronger) for starters and bench players, nothing for no information, or
// the reason he will not play.
struct CORE_EXPORT MarketsPlayTokenFreeAgentStateViewModel {
    bool isMatchConainerHidden = false;
    std::string homeTeamText;
    ui::Color homeTeamTextColor = ui::Color::clear();
    std::string awayTeamText;
    ui::Color awayTeamTextColor = ui::Color::clear();
    bool isStateContainerHidden = true;
    ui::Color stateIconContainerColor = ui::Color::clear();
    std::string stateIconName;
    std::string stateDescription;

    explicit MarketsPlayTokenFreeAgentStateViewModel(const MarketsPlayTokenFreeAgentState& state);
    bool operator==(const MarketsPlayTokenFreeAgentStateViewModel&) const = default;
};

// The avatar: photo, role badges (up to three in Velandra leagues, one in
// classic ones) and the ring with the playing percentage, coloured by the
// line-up state.
struct CORE_EXPORT MarketsPlayTokenPlayerViewModel {
    std::string imageURL;
    std::array<MarketsPlayRoleBadge, 3> roleBadges;
    ui::Color stateColor = ui::Color::clear();
    // Percent, 0 to 100.
    double ringPercentage = 0;
    std::string percentageText;
    bool isBenchIconHidden = true;

    MarketsPlayTokenPlayerViewModel(const MarketsPlayTokenFreeAgent& player, bool isVelandra);
    bool operator==(const MarketsPlayTokenPlayerViewModel&) const = default;
};

// One row of the purchase list.
struct CORE_EXPORT MarketsPlayTokenPurchaseCellViewModel {
    MarketsPlayTokenFreeAgent player;
    // 1 when he may be bought, else 0.5.
    double alpha = 1;
    MarketsPlayTokenPlayerViewModel playerViewModel;
    std::string name;
    MarketsPlayTokenFreeAgentStateViewModel stateViewModel;
    // Games played, average fantasy grade ("6", "6.5"), and the XEV value or
    // the quotation by the sorting.
    std::string firstStatisticsText;
    std::string secondStatisticsText;
    std::string thirdStatisticsText;

    MarketsPlayTokenPurchaseCellViewModel(const MarketsPlayTokenFreeAgent& player, bool isVelandra,
                                          MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                          MarketsPlayFreeAgentsSortingCriteria defaultSorting);
    bool operator==(const MarketsPlayTokenPurchaseCellViewModel&) const = default;
};

} // namespace drovo
