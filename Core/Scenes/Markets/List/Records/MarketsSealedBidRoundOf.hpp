/*
 * Declares the record of one sealed-bid round and ties its members to their JSON keys. One
 * template flag sets both the members' types and how their keys are read, so the two agree. The
 * dates stay plain text: nothing here parses them or checks that one precedes the other.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsCreateRecoveryRecordDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A sealed-bid round: all five keys required (or all optional).
template <bool Lenient>
struct MarketsSealedBidRoundOf {
    MarketsRecordField<Lenient, std::string> sDate;
    MarketsRecordField<Lenient, std::string> id;
    MarketsRecordField<Lenient, std::string> lid;
    MarketsRecordField<Lenient, std::vector<std::int64_t>> roles;
    MarketsRecordField<Lenient, std::string> eDate;
    // Pairs each key with its member by pointer; a member added above needs its own entry here to
    // take part.
    DROVO_MARKETS_FIELDS(MarketsSealedBidRoundOf, marketsRecordField<Lenient>("sDate", &Self::sDate),
                         marketsRecordField<Lenient>("id", &Self::id), marketsRecordField<Lenient>("lid", &Self::lid),
                         marketsRecordField<Lenient>("roles", &Self::roles), marketsRecordField<Lenient>("eDate", &Self::eDate))
};

} // namespace drovo
