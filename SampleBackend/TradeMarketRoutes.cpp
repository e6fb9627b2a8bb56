// The trades' routes.
#include "SampleBackend/Markets.hpp"

namespace drovo::sample {

void addTradeMarketRoutes(MarketRoutes& routes) { (void)routes; }

} // namespace drovo::sample
