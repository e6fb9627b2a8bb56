/*
 * Gives the program one shared bidder, reached by shared and setShared through the same holder,
 * whose factory makes a recording bidder.
 */
#include "Platform/Services/SlotBidder.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingSlotBidder.hpp"

namespace services {

namespace {
fnd::SharedInstance<SlotBidder>& slotBidderInstance() {
    // Built on the first call, and only once even if several threads arrive together.
    static fnd::SharedInstance<SlotBidder> slot(
        []() -> std::shared_ptr<SlotBidder> { return std::make_shared<RecordingSlotBidder>(); });
    return slot;
}
} // namespace

SlotBidder::~SlotBidder() = default;

std::shared_ptr<SlotBidder> SlotBidder::shared() { return slotBidderInstance().get(); }

void SlotBidder::setShared(std::shared_ptr<SlotBidder> instance) { slotBidderInstance().set(std::move(instance)); }

} // namespace services
