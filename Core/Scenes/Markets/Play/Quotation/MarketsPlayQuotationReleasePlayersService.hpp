#pragma once
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationFreeAgentsService.hpp"

namespace drovo {

using MarketsPlayQuotationReleasePlayersService = MarketsPlayQuotationChangeService<"action/free/">;

} // namespace drovo
