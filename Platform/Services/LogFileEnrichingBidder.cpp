/*
 * Logs the bidder's set-up and answers each demand request with no bid. An ad request passed for
 * enrichment stays unchanged.
 */
#include "Platform/Services/LogFileEnrichingBidder.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace services {

void LogFileEnrichingBidder::setVerboseLogging(bool verbose) {
    file_->write(std::string("second bidder: verbose logging ") + (verbose ? "on" : "off"));
}

void LogFileEnrichingBidder::registerPublisher(const std::string& publisherId, const std::string& storeId,
                                               const std::vector<DemandAdUnit>& adUnits) {
    std::string units;
    // The separator goes before every id but the first: "a" and "b" give "a, b". An empty list
    // leaves nothing after "ad units".
    for (const auto& unit : adUnits) units += (units.empty() ? "" : ", ") + unit.adUnitId;
    file_->write("second bidder: publisher " + publisherId + ", store " + storeId + ", ad units " + units);
}

void LogFileEnrichingBidder::fetchDemand(const DemandAdUnit& adUnit, DemandCompletion completion) {
    file_->write("second bidder: demand for " + adUnit.adUnitId + " (no bid)");
    if (completion)
        dispatch::Queue::global(dispatch::QoS::utility)->async([completion = std::move(completion)] {
            // Runs on a global utility queue, not the main one, so a completion that touches the
            // interface must switch queues itself.
            completion(std::nullopt);
        });
}

void LogFileEnrichingBidder::enrich(AdRequest&, const DemandBid& bid) {
    file_->write("second bidder: nothing added for " + bid.adUnitId);
}

} // namespace services
