#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPromiseRecordOf.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlayBidPromiseRecordDTO = MarketsPlayBidPromiseRecordOf<"eDate">;

} // namespace drovo
