#pragma once
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"

namespace drovo {

// One page: the releases ("id", "pid", "tid", "cost", "eDate" as
// "yyyyMMddHHmmss" in UTC, "del") kept as the objects they arrived as (the
// shared lists read them), and the next page's cursor.
using MarketsPlayHiddenReleasesMovementsResponse = MarketsPlayMovementsPageDTO;

} // namespace drovo
