/*
 * Answers ad loads without contacting a server. Each method writes its log line on the calling
 * thread and then queues the completion, so a caller gets its answer after the method has handed
 * it over, not through a direct call. file_ is dereferenced unchecked and must not be null.
 */
#include "Platform/Services/LogFileAdServer.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

namespace {
// Copies the targeting pairs into a Value object so that dump() can render them as one piece of
// text.
std::string adServerTargetingText(const AdRequest& request) {
    fnd::Value::Object targeting;
    for (const auto& [key, value] : request.customTargeting) targeting[key] = value;
    return fnd::Value(targeting).dump();
}
} // namespace

void LogFileAdServer::start(std::function<void()> completion) {
    file_->write("ad server: started");
    if (completion) dispatch::Queue::main()->async(std::move(completion));
}

void LogFileAdServer::loadInterstitial(const std::string& adUnitID, const AdRequest& request, InterstitialCompletion completion) {
    file_->write("ad server: interstitial " + adUnitID + " targeting " + adServerTargetingText(request) + " (no fill)");
    if (completion)
        dispatch::Queue::main()->async([completion = std::move(completion)] { completion(nullptr, ServiceError::noFill()); });
}

void LogFileAdServer::loadBanner(const std::string& adUnitID, const AdSize& size, const AdRequest& request,
                                 BannerCompletion completion) {
    // The casts drop fractions: a width of 320.5 is logged as 320.
    file_->write("ad server: banner " + adUnitID + " " + std::to_string(static_cast<int>(size.width)) + "x" +
                 std::to_string(static_cast<int>(size.height)) + " targeting " + adServerTargetingText(request) + " (no fill)");
    if (completion) dispatch::Queue::main()->async([completion = std::move(completion)] { completion(ServiceError::noFill()); });
}

} // namespace services
