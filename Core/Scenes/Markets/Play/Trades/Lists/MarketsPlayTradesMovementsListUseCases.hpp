#pragma once
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListUseCases.hpp"

namespace drovo {

using MarketsPlayTradesMovementsListUseCases = MarketsPlayTradesProposalsListUseCases;

} // namespace drovo
