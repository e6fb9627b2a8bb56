#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsCreateRecoveryRecordDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A smart auction's round: its roles and its end, both required (or both optional).
template <bool Lenient>
struct MarketsSmartAuctionRoundOf {
    MarketsRecordField<Lenient, std::vector<std::int64_t>> roles;
    MarketsRecordField<Lenient, std::string> eDate;
    DROVO_MARKETS_FIELDS(MarketsSmartAuctionRoundOf, marketsRecordField<Lenient>("roles", &Self::roles),
                         marketsRecordField<Lenient>("eDate", &Self::eDate))
};

} // namespace drovo
