#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsCreateCodedOption.hpp"

namespace drovo {

// "iauvs": where an auction's bidding starts: 2 quotation, 3 XEV value (percentages), else free.
using MarketsItemStartingBidDTO = MarketsCreateCodedOption<"iaTyp">;

} // namespace drovo
