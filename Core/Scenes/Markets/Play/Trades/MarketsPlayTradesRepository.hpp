#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayTradesRepository {
public:
    virtual ~MarketsPlayTradesRepository() = default;
    // The item once, never completed; a failure ends the stream with its error.
    virtual rx::Observable<MarketsPlayTradesItem> item(const std::string& division, const std::string& marketId) const = 0;
};

} // namespace drovo
