#pragma once
// The second bidder as the test scripts it: per ad unit, the keys a bid
// carries (or no bid), scripted ahead or held until the test releases them.
// Answers come on a global queue; enrichment adds the bid's keys. Safe from
// any thread.
#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/EnrichingBidder.hpp"
#include "Platform/Services/HeldCalls.hpp"

namespace services {

class SERVICES_EXPORT RecordingEnrichingBidder : public EnrichingBidder {
public:
    struct Registration {
        std::string publisherId;
        std::string storeId;
        std::vector<DemandAdUnit> adUnits;
    };
    // The keys of the bid, or none for no bid.
    using DemandAnswer = std::optional<std::map<std::string, std::string>>;

    RecordingEnrichingBidder();

    void setVerboseLogging(bool verbose) override;
    void registerPublisher(const std::string& publisherId, const std::string& storeId,
                           const std::vector<DemandAdUnit>& adUnits) override;
    void fetchDemand(const DemandAdUnit& adUnit, DemandCompletion completion) override;
    void enrich(AdRequest& request, const DemandBid& bid) override;

    void scriptDemand(const std::string& adUnitId, DemandAnswer answer);

    bool isVerbose() const;
    std::vector<Registration> registrations() const;
    std::vector<DemandAdUnit> demandRequests() const;
    std::size_t enrichmentCount() const;
    HeldCalls<DemandAdUnit, DemandAnswer>& heldDemand() { return held_; }
    const dispatch::QueuePtr& queue() const { return queue_; }

private:
    mutable std::mutex mutex_;
    bool verbose_ = false;
    std::vector<Registration> registrations_;
    std::map<std::string, DemandAnswer> scripted_;
    std::vector<DemandAdUnit> requests_;
    std::size_t enrichments_ = 0;
    HeldCalls<DemandAdUnit, DemandAnswer> held_;
    dispatch::QueuePtr queue_;
};

} // namespace services
