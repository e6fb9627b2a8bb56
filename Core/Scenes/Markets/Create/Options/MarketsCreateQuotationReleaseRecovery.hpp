#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateCodedRecoverySet.hpp"
#include "CoreExport.hpp"

namespace drovo {

using MarketsCreateQuotationReleaseRecovery = MarketsCreateCodedRecoverySet<"markets.quotation_fixed_value.title">;

} // namespace drovo
