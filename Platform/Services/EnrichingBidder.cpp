/*
 * Gives the process a single bidder slot, read by shared() and replaced by setShared(), with a
 * factory for a recording bidder.
 */
#include "Platform/Services/EnrichingBidder.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingEnrichingBidder.hpp"

namespace services {

namespace {
fnd::SharedInstance<EnrichingBidder>& enrichingBidderInstance() {
    // Initialised when first reached, under the language's guarantee that concurrent first callers
    // wait for one construction.
    static fnd::SharedInstance<EnrichingBidder> slot(
        []() -> std::shared_ptr<EnrichingBidder> { return std::make_shared<RecordingEnrichingBidder>(); });
    return slot;
}
} // namespace

EnrichingBidder::~EnrichingBidder() = default;

std::shared_ptr<EnrichingBidder> EnrichingBidder::shared() { return enrichingBidderInstance().get(); }

void EnrichingBidder::setShared(std::shared_ptr<EnrichingBidder> instance) { enrichingBidderInstance().set(std::move(instance)); }

} // namespace services
