/*
 * Extends the shared bid record with two optional keys for a promised release, leaving the date
 * key to the template argument. With "eDate" the record reads seven keys: id, pid, tid, cost,
 * eDate, pidf and cpidf.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidMovementDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A bid record with the player promised for release ("pidf") and his release value ("cpidf").
template <MarketsCreateKeyText DateKey>
struct MarketsPlayBidPromiseRecordOf : MarketsPlayBidRecordOf<DateKey> {
    // Empty when the bid carries no such key, which is distinct from a zero.
    std::optional<std::int64_t> pidf;
    std::optional<std::int64_t> cpidf;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayBidPromiseRecordOf, MarketsPlayBidRecordOf<DateKey>, optional("pidf", &Self::pidf),
                              optional("cpidf", &Self::cpidf))
};

} // namespace drovo
