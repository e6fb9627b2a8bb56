#pragma once
#include "Core/Scenes/Markets/Create/MarketsCreateLimitType.hpp"

namespace drovo {

using MarketsCreateMaxTradesNumberType = MarketsCreateLimitType<false>;

} // namespace drovo
