#pragma once
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesCreateProposalService.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

using MarketsPlayTradesDeleteProposalService = MarketsPlayTradesProposalActionService<bool>;

} // namespace drovo
