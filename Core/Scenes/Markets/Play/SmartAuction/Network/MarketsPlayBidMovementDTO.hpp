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
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The bid markets' record of one bid, auction or envelope: its identifier, the
// player, the team, the amount and the end, whose key is "eDate" in most
// replies (`DateKey` where a reply names it otherwise). The kinds' records
// append their own keys.
template <MarketsCreateKeyText DateKey>
struct MarketsPlayBidRecordOf {
    std::optional<std::string> id;
    std::optional<std::int64_t> pid;
    std::optional<std::int64_t> tid;
    std::optional<std::int64_t> cost;
    std::optional<std::string> eDate;
    DROVO_MARKETS_FIELDS(MarketsPlayBidRecordOf, optional("id", &Self::id), optional("pid", &Self::pid),
                         optional("tid", &Self::tid), optional("cost", &Self::cost), optional(DateKey.view(), &Self::eDate))
};
using MarketsPlayBidRecordDTO = MarketsPlayBidRecordOf<"eDate">;

// A bid record with its deletion flag ("del"): an ended auction or a closed envelope.
struct MarketsPlayBidMovementDTO : MarketsPlayBidRecordDTO {
    std::optional<bool> del;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayBidMovementDTO, MarketsPlayBidRecordDTO, optional("del", &Self::del))
};

} // namespace drovo
