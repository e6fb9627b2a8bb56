#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One page of a bid kind's movements: its records ("auct") and the next page's cursor ("lstid", absent on the last page).
template <class Record>
struct MarketsPlayBidMovementsPage : MarketsNetworkResponse {
    std::optional<std::vector<Record>> auct;
    std::optional<std::string> lstid;
    DROVO_MARKETS_FIELDS(MarketsPlayBidMovementsPage, optional("auct", &Self::auct), optional("lstid", &Self::lstid))
};

} // namespace drovo
