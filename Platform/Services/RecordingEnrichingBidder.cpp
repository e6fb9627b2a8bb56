/*
 * Simulates a demand source: a fetch is logged, then answered from the script for its ad unit or
 * held for release. Both routes use one closure that turns the answer into a bid and queues the
 * completion. Enriching is a separate, synchronous step that copies a bid's keywords into an ad
 * request. The mutex guards the records and scripts, not the caller's request.
 */
#include "Platform/Services/RecordingEnrichingBidder.hpp"

namespace services {

RecordingEnrichingBidder::RecordingEnrichingBidder() : queue_(dispatch::Queue::global(dispatch::QoS::utility)) {}

void RecordingEnrichingBidder::setVerboseLogging(bool verbose) {
    std::lock_guard lock(mutex_);
    verbose_ = verbose;
}

void RecordingEnrichingBidder::registerPublisher(const std::string& publisherId, const std::string& storeId,
                                                 const std::vector<DemandAdUnit>& adUnits) {
    std::lock_guard lock(mutex_);
    registrations_.push_back({publisherId, storeId, adUnits});
}

void RecordingEnrichingBidder::fetchDemand(const DemandAdUnit& adUnit, DemandCompletion completion) {
    auto queue = queue_;
    // The ad unit's id is captured here because the answer carries only keywords, and the bid
    // needs both.
    auto deliver = [queue, id = adUnit.adUnitId, completion = std::move(completion)](DemandAnswer answer) {
        if (!completion) return;
        std::optional<DemandBid> bid;
        // An empty map still makes a bid, one without keywords; only an absent map means no bid.
        if (answer) bid = DemandBid{id, std::move(*answer)};
        queue->async([completion, bid = std::move(bid)] { completion(bid); });
    };
    // Two layers again: a scripted "no bid" fills the outer optional and is delivered at once,
    // while an ad unit without a script leaves it empty and the fetch is held.
    std::optional<DemandAnswer> scripted;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(adUnit);
        auto it = scripted_.find(adUnit.adUnitId);
        if (it != scripted_.end()) scripted = it->second;
    }
    if (scripted) deliver(std::move(*scripted));
    else held_.hold(adUnit, std::move(deliver));
}

void RecordingEnrichingBidder::enrich(AdRequest& request, const DemandBid& bid) {
    {
        std::lock_guard lock(mutex_);
        ++enrichments_;
    }
    // Bid keywords win over existing targeting and other keys stay: a=1, b=3 enriched with a=2
    // becomes a=2, b=3.
    for (const auto& [key, value] : bid.keywords) request.customTargeting[key] = value;
}

void RecordingEnrichingBidder::scriptDemand(const std::string& adUnitId, DemandAnswer answer) {
    std::lock_guard lock(mutex_);
    scripted_[adUnitId] = std::move(answer);
}

bool RecordingEnrichingBidder::isVerbose() const {
    std::lock_guard lock(mutex_);
    return verbose_;
}

std::vector<RecordingEnrichingBidder::Registration> RecordingEnrichingBidder::registrations() const {
    std::lock_guard lock(mutex_);
    return registrations_;
}

std::vector<DemandAdUnit> RecordingEnrichingBidder::demandRequests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t RecordingEnrichingBidder::enrichmentCount() const {
    std::lock_guard lock(mutex_);
    return enrichments_;
}

} // namespace services
