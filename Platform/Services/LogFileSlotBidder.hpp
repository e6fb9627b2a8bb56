#pragma once
// The program's first bidder: sizes are made, but no bid is asked for; every
// load answers success without a response (no fill), on a global queue. The
// application key is written to the log file masked.
#include <memory>

#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/SlotBidder.hpp"

namespace services {

class SERVICES_EXPORT LogFileSlotBidder : public SlotBidder {
public:
    explicit LogFileSlotBidder(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void setApplicationKey(const std::string& key) override;
    void setMraidPolicy(MraidPolicy policy) override;
    std::optional<SlotSize> makeBannerSlot(double width, double height, const std::string& slotId) override;
    std::optional<SlotSize> makeInterstitialSlot(const std::string& slotId) override;
    void loadBids(const std::vector<SlotSize>& slots, LoadCompletion completion) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
