// The sealed bids' routes.
#include "SampleBackend/Markets.hpp"

namespace drovo::sample {

void addSealedBidMarketRoutes(MarketRoutes& routes) { (void)routes; }

} // namespace drovo::sample
