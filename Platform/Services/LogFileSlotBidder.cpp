/*
 * Bidder that builds slot descriptions from the caller's values and answers every load with an
 * empty success, so callers take their no-bid path rather than their error path. It keeps no keys,
 * policies or slots between calls.
 */
#include "Platform/Services/LogFileSlotBidder.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace services {

void LogFileSlotBidder::setApplicationKey(const std::string& key) {
    file_->write("first bidder: application key " + LogFile::masked(key));
}

void LogFileSlotBidder::setMraidPolicy(MraidPolicy policy) {
    file_->write("first bidder: MRAID policy " + std::to_string(static_cast<int>(policy)));
}

std::optional<SlotSize> LogFileSlotBidder::makeBannerSlot(double width, double height, const std::string& slotId) {
    return SlotSize{SlotSize::Kind::banner, width, height, slotId};
}

std::optional<SlotSize> LogFileSlotBidder::makeInterstitialSlot(const std::string& slotId) {
    // Width and height stay 0 because this kind is given no size.
    return SlotSize{SlotSize::Kind::interstitial, 0, 0, slotId};
}

void LogFileSlotBidder::loadBids(const std::vector<SlotSize>& slots, LoadCompletion completion) {
    std::string ids;
    // The separator depends on the text so far: ids "a" and "b" give "a, b".
    for (const auto& slot : slots) ids += (ids.empty() ? "" : ", ") + slot.slotId;
    file_->write("first bidder: bids for slots " + ids + " (no fill)");
    if (completion)
        dispatch::Queue::global(dispatch::QoS::utility)->async([completion = std::move(completion)] {
            completion(SlotBidResult::success(std::nullopt));
        });
}

} // namespace services
