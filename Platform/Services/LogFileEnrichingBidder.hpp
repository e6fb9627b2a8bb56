#pragma once
// The program's second bidder: the registration is logged, every demand
// fetch answers no bid (on a global queue) and enrichment changes nothing.
#include <memory>

#include "Platform/Services/EnrichingBidder.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileEnrichingBidder : public EnrichingBidder {
public:
    explicit LogFileEnrichingBidder(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void setVerboseLogging(bool verbose) override;
    void registerPublisher(const std::string& publisherId, const std::string& storeId,
                           const std::vector<DemandAdUnit>& adUnits) override;
    void fetchDemand(const DemandAdUnit& adUnit, DemandCompletion completion) override;
    void enrich(AdRequest& request, const DemandBid& bid) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
