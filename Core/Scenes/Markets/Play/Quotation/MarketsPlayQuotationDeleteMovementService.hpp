#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRosterService.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The withdrawal of a movement: DELETE, no body; `true` is the server's yes.
using MarketsPlayQuotationDeleteMovementService =
    MarketsPlayKindRecord<marketsQuotationPrefix, "action/cancel/", bool, http::HTTPMethod::delete_>;

} // namespace drovo
