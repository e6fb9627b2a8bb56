/*
 * Wraps optional exclusion data, whose presence alone means excluded. So playersExcluded with
 * empty data still reports true and differs from noPlayersExcluded, which holds none.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateTokenExcludedData.hpp"

namespace drovo {

struct MarketsCreateTokenExcludedType {
    std::optional<MarketsCreateTokenExcludedData> data;

    static MarketsCreateTokenExcludedType playersExcluded(MarketsCreateTokenExcludedData d) { return {std::move(d)}; }
    static MarketsCreateTokenExcludedType noPlayersExcluded() { return {}; }
    bool isExcluded() const { return data.has_value(); }
    bool operator==(const MarketsCreateTokenExcludedType&) const = default;
};

} // namespace drovo
