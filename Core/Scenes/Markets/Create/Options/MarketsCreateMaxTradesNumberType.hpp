#pragma once
#include "Core/Scenes/Markets/Create/Options/MarketsCreateLimitType.hpp"

namespace drovo {

using MarketsCreateMaxTradesNumberType = MarketsCreateLimitType<false>;

} // namespace drovo
