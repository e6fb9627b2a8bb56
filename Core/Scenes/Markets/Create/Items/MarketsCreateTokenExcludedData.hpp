/*
 * Groups player identifiers with two optional values, each beside a flag. Flag and value are
 * independent: a flag can be true while its value is unset.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace drovo {

struct MarketsCreateTokenExcludedData {
    std::vector<std::int64_t> customPlayers;
    bool isQuotationActive = false;
    std::optional<std::int64_t> quotationValue;
    bool isXEVpActive = false;
    std::optional<std::int64_t> xevpValue;

    static MarketsCreateTokenExcludedData empty() { return {}; }
    bool operator==(const MarketsCreateTokenExcludedData&) const = default;
};

} // namespace drovo
