#pragma once
// The roster rules of a market item: players per role group (0 goalkeepers;
// 1 defenders, also the Velandra outfield players; 2 midfielders; 3
// strikers), the roster size and per-role limits as constraints, the team
// cap and the under-age rule; built from the eight roster keys every market
// item record carries.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A closed range, one exact number, or no rule. A minimum above its maximum
// makes no rule.
struct CORE_EXPORT MarketsPlayRosterConstraint {
    enum class Kind { range, fixed, none };
    Kind kind = Kind::none;
    std::int64_t lower = 0;
    // For `fixed` equal to `lower`.
    std::int64_t upper = 0;

    static MarketsPlayRosterConstraint range(std::int64_t lower, std::int64_t upper) { return {Kind::range, lower, upper}; }
    static MarketsPlayRosterConstraint fixed(std::int64_t value) { return {Kind::fixed, value, value}; }
    static MarketsPlayRosterConstraint none() { return {}; }
    // From a minimum and a maximum; none when either is missing.
    static MarketsPlayRosterConstraint make(std::optional<std::int64_t> minimum, std::optional<std::int64_t> maximum);
    // From the entries at `index` of the two lists; none when either is too short.
    static MarketsPlayRosterConstraint atIndex(const std::vector<std::int64_t>& minimums,
                                               const std::vector<std::int64_t>& maximums, std::size_t index);
    bool operator==(const MarketsPlayRosterConstraint&) const = default;
};

struct MarketsPlayRosterUnderOptions {
    std::int64_t numberOfPlayers = 0;
    std::int64_t age = 0;
    bool operator==(const MarketsPlayRosterUnderOptions&) const = default;
};

struct MarketsPlayRosterUnderOptionsDTO {
    std::optional<std::int64_t> value;
    std::optional<std::int64_t> age;
    DROVO_MARKETS_FIELDS(MarketsPlayRosterUnderOptionsDTO, optional("value", &Self::value), optional("age", &Self::age))
};

// The roster size and per-role limits, as numbers and as constraints (the
// outfield players' rule is the defenders' too), from the size keys
// ("msltc", "xsltc") and the per-role lists ("minrl", "maxrl").
struct CORE_EXPORT MarketsPlayRosterLimits {
    std::int64_t minNumberOfPlayers = 0;
    std::int64_t maxNumberOfPlayers = 0;
    std::vector<std::int64_t> minNumberPerRole;
    std::vector<std::int64_t> maxNumberPerRole;
    MarketsPlayRosterConstraint playersConstraint;
    MarketsPlayRosterConstraint goalkepersConstraint;
    MarketsPlayRosterConstraint movementPlayersConstraint;
    MarketsPlayRosterConstraint defendersConstraint;
    MarketsPlayRosterConstraint midfieldersConstraint;
    MarketsPlayRosterConstraint strikersConstraint;

    MarketsPlayRosterLimits() = default;
    MarketsPlayRosterLimits(std::optional<std::int64_t> minPlayers, std::optional<std::int64_t> maxPlayers,
                            const std::optional<std::vector<std::int64_t>>& minPerRole,
                            const std::optional<std::vector<std::int64_t>>& maxPerRole);
    bool operator==(const MarketsPlayRosterLimits&) const = default;
};

// The eight roster keys of a market item record, read on their own. A kind's
// item record derives from it and appends `fields()` to its own keys.
struct MarketsPlayRosterOptionsItemDTO {
    std::optional<std::vector<std::int64_t>> rstln;
    std::optional<std::int64_t> cply;
    std::optional<std::int64_t> msltc;
    std::optional<std::int64_t> xsltc;
    std::optional<std::vector<std::int64_t>> minrl;
    std::optional<std::vector<std::int64_t>> maxrl;
    std::optional<std::int64_t> tcap;
    std::optional<MarketsPlayRosterUnderOptionsDTO> under;
    DROVO_MARKETS_FIELDS(MarketsPlayRosterOptionsItemDTO, optional("rstln", &Self::rstln), optional("cply", &Self::cply),
                         optional("msltc", &Self::msltc), optional("xsltc", &Self::xsltc), optional("minrl", &Self::minrl),
                         optional("maxrl", &Self::maxrl), optional("tcap", &Self::tcap), optional("under", &Self::under))
    const MarketsPlayRosterOptionsItemDTO& rosterKeys() const { return *this; }
};

// A kind's item record: the market as "mkt", the asking team's credits
// ("budg") and the roster keys; a kind appends its own keys.
template <class Market>
struct MarketsPlayKindRecordItem : MarketsNetworkResponse, MarketsPlayRosterOptionsItemDTO {
    std::optional<Market> mkt;
    std::optional<std::int64_t> budg;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayKindRecordItem, MarketsPlayRosterOptionsItemDTO, optional("mkt", &Self::mkt),
                              optional("budg", &Self::budg))
};

struct CORE_EXPORT MarketsPlayRosterOptions : MarketsPlayRosterLimits {
    // Counts per role, in role order.
    std::vector<std::int64_t> playersPerRole;
    std::int64_t playersInRoster = 0;
    std::int64_t teamCap = 0;
    // Absent when the market has no under-age rule.
    std::optional<MarketsPlayRosterUnderOptions> underOptions;

    MarketsPlayRosterOptions() = default;
    explicit MarketsPlayRosterOptions(const MarketsPlayRosterOptionsItemDTO& dto);
    bool operator==(const MarketsPlayRosterOptions&) const = default;
};

} // namespace drovo
