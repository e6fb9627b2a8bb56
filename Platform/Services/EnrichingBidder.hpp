#pragma once
// The second header-bidding service: the publisher registered at start-up
// with the store identifier and its ad units; demand fetched per ad unit,
// answered on a background queue with a bid or none; and the enrichment of
// an ad-server request with a bid's keys (equal keys replaced).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/AdServer.hpp"
#include "ServicesExport.hpp"

namespace services {

struct DemandAdUnit {
    enum class Kind { banner, interstitial };
    Kind kind = Kind::banner;
    std::string adUnitId;
    std::optional<AdSize> size;
    bool operator==(const DemandAdUnit&) const = default;
};

struct DemandBid {
    std::string adUnitId;
    std::map<std::string, std::string> keywords;
};

class SERVICES_EXPORT EnrichingBidder {
public:
    using DemandCompletion = std::function<void(const std::optional<DemandBid>& bid)>;

    virtual ~EnrichingBidder();

    virtual void setVerboseLogging(bool verbose) = 0;
    virtual void registerPublisher(const std::string& publisherId, const std::string& storeId,
                                   const std::vector<DemandAdUnit>& adUnits) = 0;
    virtual void fetchDemand(const DemandAdUnit& adUnit, DemandCompletion completion) = 0;
    virtual void enrich(AdRequest& request, const DemandBid& bid) = 0;

    // Safe from any thread.
    static std::shared_ptr<EnrichingBidder> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<EnrichingBidder> instance);
};

} // namespace services
