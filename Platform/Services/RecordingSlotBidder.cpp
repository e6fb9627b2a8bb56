/*
 * Answers bid requests from a table keyed by slot identifier, or parks them in held_ when the
 * table has no entry. Both routes use the same deliver wrapper, which puts the completion on
 * queue_ instead of running it inside loadBids. A script has to be set before the load it should
 * answer, because a held request is not looked up again. The settings, scripts and load list share
 * one mutex, which is released before an answer is delivered or held.
 */
#include "Platform/Services/RecordingSlotBidder.hpp"

namespace services {

RecordingSlotBidder::RecordingSlotBidder() : queue_(dispatch::Queue::global(dispatch::QoS::utility)) {}

void RecordingSlotBidder::setApplicationKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    key_ = key;
}

void RecordingSlotBidder::setMraidPolicy(MraidPolicy policy) {
    std::lock_guard lock(mutex_);
    policy_ = policy;
}

std::optional<SlotSize> RecordingSlotBidder::makeBannerSlot(double width, double height, const std::string& slotId) {
    std::lock_guard lock(mutex_);
    if (unavailable_.count(slotId)) return std::nullopt;
    return SlotSize{SlotSize::Kind::banner, width, height, slotId};
}

std::optional<SlotSize> RecordingSlotBidder::makeInterstitialSlot(const std::string& slotId) {
    std::lock_guard lock(mutex_);
    if (unavailable_.count(slotId)) return std::nullopt;
    // An interstitial is made without dimensions, so width and height are 0.
    return SlotSize{SlotSize::Kind::interstitial, 0, 0, slotId};
}

void RecordingSlotBidder::loadBids(const std::vector<SlotSize>& slots, LoadCompletion completion) {
    auto queue = queue_;
    auto deliver = [queue, completion = std::move(completion)](SlotBidResult result) {
        if (completion) queue->async([completion, result = std::move(result)] { completion(result); });
    };
    std::optional<SlotBidResult> scripted;
    {
        std::lock_guard lock(mutex_);
        loads_.push_back(slots);
        // Only the first slot picks the script: a load for slots A and B uses A's entry, and is
        // held if only B has one. An empty list matches nothing and is held as well.
        if (!slots.empty()) {
            auto it = scripted_.find(slots.front().slotId);
            // Copied out of the table, so the same script also answers later loads.
            if (it != scripted_.end()) scripted = it->second;
        }
    }
    if (scripted) deliver(std::move(*scripted));
    else held_.hold(slots, std::move(deliver));
}

void RecordingSlotBidder::scriptSlotUnavailable(const std::string& slotId) {
    std::lock_guard lock(mutex_);
    unavailable_.insert(slotId);
}

void RecordingSlotBidder::scriptBids(const std::string& slotId, SlotBidResult result) {
    std::lock_guard lock(mutex_);
    scripted_[slotId] = std::move(result);
}

std::optional<std::string> RecordingSlotBidder::applicationKey() const {
    std::lock_guard lock(mutex_);
    return key_;
}

std::optional<MraidPolicy> RecordingSlotBidder::mraidPolicy() const {
    std::lock_guard lock(mutex_);
    return policy_;
}

std::vector<std::vector<SlotSize>> RecordingSlotBidder::loads() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

} // namespace services
