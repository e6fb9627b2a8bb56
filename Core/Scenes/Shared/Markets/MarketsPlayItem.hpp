#pragma once
// What every market kind's play item shows of its market, and the one rule
// that turns an item and the server clock into the market's state.
#include <cstdint>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

enum class MarketsPlayGenericState { running, paused, closed };

// Operations a team may still make in a market: a count, or no limit.
struct MarketsPlayRemainingOperations {
    enum class Kind { limited, unlimited };
    Kind kind = Kind::unlimited;
    std::int64_t count = 0;
    static MarketsPlayRemainingOperations limited(std::int64_t n) { return {Kind::limited, n}; }
    static MarketsPlayRemainingOperations unlimited() { return {}; }
    bool operator==(const MarketsPlayRemainingOperations&) const = default;
};

struct CORE_EXPORT MarketsPlayItem {
    virtual ~MarketsPlayItem() = default;

    std::string id;
    std::string name;
    // Hexadecimal RGB, "#" optional.
    std::string color;
    std::string division;
    MarketsType type = MarketsType::standard;
    fnd::Date startDate;
    fnd::Date endDate;
    bool isPaused = false;

    // Read anew each time: against the server clock, or the device's before
    // any server time is known. An end at or before that moment is closed,
    // paused or not; the start takes no part.
    MarketsPlayGenericState state() const;

    bool operator==(const MarketsPlayItem&) const = default;
};

} // namespace drovo
