#pragma once
// The first header-bidding service: an application key and an MRAID policy
// set at start-up; slot sizes (banner or interstitial, by slot identifier),
// which can fail to be made; and a loader that asks for bids on slots and
// answers, on a background queue, with a bid response carrying custom
// targeting (or none), or with a failure code.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServicesExport.hpp"

namespace services {

enum class MraidPolicy { none = 0, custom = 1, adServer = 2 };

struct SlotSize {
    enum class Kind { banner, interstitial };
    Kind kind = Kind::banner;
    double width = 0;
    double height = 0;
    std::string slotId;
    bool operator==(const SlotSize&) const = default;
};

struct SlotBidResponse {
    std::map<std::string, std::string> customTargeting;
    bool operator==(const SlotBidResponse&) const = default;
};

// What a loader answers: success with a response or without one, or a
// failure with its code.
struct SlotBidResult {
    std::optional<SlotBidResponse> response;
    std::optional<int> failureCode;
    static SlotBidResult success(std::optional<SlotBidResponse> response) { return {std::move(response), std::nullopt}; }
    static SlotBidResult failure(int code) { return {std::nullopt, code}; }
};

class SERVICES_EXPORT SlotBidder {
public:
    using LoadCompletion = std::function<void(const SlotBidResult& result)>;

    virtual ~SlotBidder();

    virtual void setApplicationKey(const std::string& key) = 0;
    virtual void setMraidPolicy(MraidPolicy policy) = 0;
    // None when the service cannot make the size.
    virtual std::optional<SlotSize> makeBannerSlot(double width, double height, const std::string& slotId) = 0;
    virtual std::optional<SlotSize> makeInterstitialSlot(const std::string& slotId) = 0;
    virtual void loadBids(const std::vector<SlotSize>& slots, LoadCompletion completion) = 0;

    // Safe from any thread.
    static std::shared_ptr<SlotBidder> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<SlotBidder> instance);
};

} // namespace services
