#pragma once
// The sealed-bid market's rules screen: the dates and six rows of the
// market's settings, then its rounds under "markets.sealedBid.rounds_name"
// (the header stays without rounds), in the server's order.
#include <vector>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlaySealedBidRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlaySealedBidItem> {};

class CORE_EXPORT MarketsPlaySealedBidRulesGetSectionsUseCase
    : public MarketsPlayRulesGetBidSectionsUseCase<MarketsPlaySealedBidItem, MarketsPlaySealedBidRulesRepository> {
public:
    using MarketsPlayRulesGetBidSectionsUseCase::MarketsPlayRulesGetBidSectionsUseCase;
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlaySealedBidItem& item) const override;
};

} // namespace drovo
