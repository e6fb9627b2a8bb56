#pragma once
#include <concepts>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

// The quotation kind's "prchs": 1 fixed, 2 free. The key is "ptype" here.
using MarketsCreatePurchaseRequest = MarketsCreateCodedOption<"ptype">;

} // namespace drovo
