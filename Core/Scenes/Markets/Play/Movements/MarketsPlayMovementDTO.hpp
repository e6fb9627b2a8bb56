#pragma once
// One closed operation as the markets API sends it, kept as its JSON object:
// every kind's movement lists read "id", "del", "pid", "tid", "cost" and the
// kind's date key from it.
#include "Core/Network/JsonObjectRecord.hpp"

namespace drovo {

struct MarketsPlayMovementDTOTag {};
using MarketsPlayMovementDTO = JsonObjectRecord<MarketsPlayMovementDTOTag>;

} // namespace drovo
