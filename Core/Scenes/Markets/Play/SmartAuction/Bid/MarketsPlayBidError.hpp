/*
 * Lists the outcomes of checking a bid amount, `none` included.
 */
#pragma once

namespace drovo {

enum class MarketsPlayBidError { noValue, underMinimum, overBudget, none };

} // namespace drovo
