#pragma once
// The matches of a coupon: a calendar day's matches without those against
// team -1, ascending id (stable), so the n-th sign of a column belongs to the
// n-th match. Empty without a day.
#include <memory>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri;
class RLM_Calendario_Incontri_Incontri;

CORE_EXPORT std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>> betCouponMatches(
    const std::shared_ptr<RLM_Calendario_Incontri>& day);

} // namespace drovo
