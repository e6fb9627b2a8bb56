/*
 * Declares the read of one market's trades item by division and market id.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT DefaultMarketsPlayTradesRepository : public MarketsPlayTradesRepository {
public:
    // Yields the bare item without a Result around it, so the value itself cannot tell of a
    // failure.
    rx::Observable<MarketsPlayTradesItem> item(const std::string& division, const std::string& marketId) const override;
};

} // namespace drovo
