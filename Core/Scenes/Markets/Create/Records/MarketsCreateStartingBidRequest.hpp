#pragma once
#include <concepts>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

// "iauvs": free 1, quotation percentage 2, XEV percentage 3.
using MarketsCreateStartingBidRequest = MarketsCreateCodedOption<"iaTyp">;

} // namespace drovo
