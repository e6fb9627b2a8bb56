#pragma once
// The first bidder as the test scripts it: slot identifiers whose sizes
// cannot be made, and loader answers per slot identifier (of the first
// slot asked for), scripted ahead or held until the test releases them.
// Answers come on a global queue. Safe from any thread.
#include <mutex>
#include <set>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/HeldCalls.hpp"
#include "Platform/Services/SlotBidder.hpp"

namespace services {

class SERVICES_EXPORT RecordingSlotBidder : public SlotBidder {
public:
    RecordingSlotBidder();

    void setApplicationKey(const std::string& key) override;
    void setMraidPolicy(MraidPolicy policy) override;
    std::optional<SlotSize> makeBannerSlot(double width, double height, const std::string& slotId) override;
    std::optional<SlotSize> makeInterstitialSlot(const std::string& slotId) override;
    void loadBids(const std::vector<SlotSize>& slots, LoadCompletion completion) override;

    void scriptSlotUnavailable(const std::string& slotId);
    void scriptBids(const std::string& slotId, SlotBidResult result);

    std::optional<std::string> applicationKey() const;
    std::optional<MraidPolicy> mraidPolicy() const;
    // The slots of every load, in call order.
    std::vector<std::vector<SlotSize>> loads() const;
    HeldCalls<std::vector<SlotSize>, SlotBidResult>& heldLoads() { return held_; }
    const dispatch::QueuePtr& queue() const { return queue_; }

private:
    mutable std::mutex mutex_;
    std::optional<std::string> key_;
    std::optional<MraidPolicy> policy_;
    std::set<std::string> unavailable_;
    std::map<std::string, SlotBidResult> scripted_;
    std::vector<std::vector<SlotSize>> loads_;
    HeldCalls<std::vector<SlotSize>, SlotBidResult> held_;
    dispatch::QueuePtr queue_;
};

} // namespace services
