/*
 * Answers link questions by looking up the URL's absolute string in tables, and resolves short
 * links from scripted answers or holds them. Lookups match the whole string, so no URL parsing or
 * pattern matching takes place. Tables and the request log share one mutex, which is released
 * before a resolution is delivered or held.
 */
#include "Platform/Services/RecordingDynamicLinks.hpp"

namespace services {

RecordingDynamicLinks::RecordingDynamicLinks() : queue_(dispatch::Queue::makeSerial("services.dynamic-links")) {}

std::optional<DynamicLink> RecordingDynamicLinks::dynamicLinkFromUniversalLink(const fnd::URL& url) const {
    std::lock_guard lock(mutex_);
    auto it = universal_.find(url.absoluteString());
    if (it == universal_.end()) return std::nullopt;
    // A listed link without a deep link still yields a DynamicLink with none inside; an unlisted
    // URL yields no DynamicLink at all.
    return DynamicLink{it->second};
}

bool RecordingDynamicLinks::matchesShortLinkFormat(const fnd::URL& url) const {
    std::lock_guard lock(mutex_);
    return shortLinks_.count(url.absoluteString()) > 0;
}

bool RecordingDynamicLinks::shouldHandleCustomSchemeLink(const fnd::URL& url) const {
    std::lock_guard lock(mutex_);
    // Key presence decides, so a link listed without a deep link still counts as one to handle.
    return customScheme_.count(url.absoluteString()) > 0;
}

std::optional<DynamicLink> RecordingDynamicLinks::dynamicLinkFromCustomSchemeURL(const fnd::URL& url) const {
    std::lock_guard lock(mutex_);
    auto it = customScheme_.find(url.absoluteString());
    if (it == customScheme_.end()) return std::nullopt;
    return DynamicLink{it->second};
}

void RecordingDynamicLinks::resolveShortLink(const fnd::URL& url, Resolution completion) {
    // The closure captures this copy of the queue rather than the object, so a held resolution
    // does not depend on the object's lifetime to deliver.
    auto queue = queue_;
    auto deliver = [queue, completion = std::move(completion)](ResolutionAnswer answer) {
        if (!completion) return;
        queue->async([completion, answer = std::move(answer)] { completion(answer.resolved, answer.error); });
    };
    std::optional<ResolutionAnswer> scripted;
    {
        std::lock_guard lock(mutex_);
        // Logged before the script is consulted, so held and answered requests both appear.
        requests_.push_back(url);
        auto it = scripted_.find(url.absoluteString());
        if (it != scripted_.end()) scripted = it->second;
    }
    // Scripted and held requests go through the same closure, so both answer asynchronously on the
    // same queue.
    if (scripted) deliver(std::move(*scripted));
    else held_.hold(url, std::move(deliver));
}

void RecordingDynamicLinks::addUniversalLink(const fnd::URL& link, std::optional<fnd::URL> deepLink) {
    std::lock_guard lock(mutex_);
    universal_[link.absoluteString()] = std::move(deepLink);
}

void RecordingDynamicLinks::addShortLink(const fnd::URL& link) {
    std::lock_guard lock(mutex_);
    shortLinks_.insert(link.absoluteString());
}

void RecordingDynamicLinks::addCustomSchemeLink(const fnd::URL& link, std::optional<fnd::URL> deepLink) {
    std::lock_guard lock(mutex_);
    customScheme_[link.absoluteString()] = std::move(deepLink);
}

void RecordingDynamicLinks::scriptResolution(const fnd::URL& link, ResolutionAnswer answer) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier answer for the link. Resolutions already held are not released by this;
    // it affects later requests.
    scripted_[link.absoluteString()] = std::move(answer);
}

std::vector<fnd::URL> RecordingDynamicLinks::resolutionRequests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

} // namespace services
