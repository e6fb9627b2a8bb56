// The smart auction's routes.
#include "SampleBackend/Markets.hpp"

namespace drovo::sample {

void addSmartAuctionMarketRoutes(MarketRoutes& routes) { (void)routes; }

} // namespace drovo::sample
