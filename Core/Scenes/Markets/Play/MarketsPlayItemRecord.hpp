#pragma once
// The item record of a playable market as its item request answers it, read
// leniently: the market part ("mkt") with the keys every kind shares, and the
// asking team's credits ("budg"); the kind's other keys are left for its own
// module. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayMarketRecord {
    std::optional<std::string> id;
    std::optional<std::string> divis;
    std::optional<std::string> msDat;
    std::optional<std::string> meDat;
    std::optional<std::int64_t> mType;
    std::optional<MarketsItemLabelDTO> mLabl;
    std::optional<MarketsPauseDTO> brks;
    static constexpr auto fields() {
        using namespace fnd::json;
        using M = MarketsPlayMarketRecord;
        return std::tuple{optional("id", &M::id),       optional("divis", &M::divis), optional("msDat", &M::msDat),
                          optional("meDat", &M::meDat), optional("mType", &M::mType), optional("mLabl", &M::mLabl),
                          optional("brks", &M::brks)};
    }
};

template <MarketsType Kind>
struct MarketsPlayKindItemRecord : MarketsNetworkResponse {
    std::optional<MarketsPlayMarketRecord> mkt;
    std::optional<std::int64_t> budg;
    static constexpr auto fields() {
        using namespace fnd::json;
        using R = MarketsPlayKindItemRecord;
        return std::tuple{optional("mkt", &R::mkt), optional("budg", &R::budg)};
    }
};

// The fields every play item shares, from the market part: "-" for a
// missing name, "#FFFFFF" for a missing colour, "A" for the division, the
// kind's own kind without a market part, the standard kind for a number that
// names none, now for a missing or unreadable date, paused when any pause
// flag but the matchday option is set.
CORE_EXPORT void readMarketsPlayItem(MarketsPlayItem& item, const std::optional<MarketsPlayMarketRecord>& market,
                                     MarketsType kindWithoutMarket);

} // namespace drovo
