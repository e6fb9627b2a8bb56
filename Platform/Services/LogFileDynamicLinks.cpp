/*
 * Recognises long links by reading the URL locally and gives a fixed answer to the other link
 * questions. Each method logs the URL through maskedURL(), because the query can hold the deep
 * link itself. Only resolveShortLink() answers later, through queue_; the others return their
 * result directly.
 */
#include "Platform/Services/LogFileDynamicLinks.hpp"

#include "Platform/Services/ServiceError.hpp"

namespace services {

LogFileDynamicLinks::LogFileDynamicLinks(std::shared_ptr<LogFile> file)
    : file_(std::move(file)), queue_(dispatch::Queue::makeSerial("services.dynamic-links")) {}

std::optional<DynamicLink> LogFileDynamicLinks::dynamicLinkFromUniversalLink(const fnd::URL& url) const {
    // A long link carries its deep link in the query item "link": read here,
    // as the vendor's library reads it, without asking anyone.
    if (const auto scheme = url.scheme(); scheme && (*scheme == "https" || *scheme == "http"))
        if (const auto items = url.components().queryItems())
            for (const auto& item : *items) {
                // An item named "link" without a value is passed over, so a later one that has a
                // value can still match.
                if (item.name != "link" || !item.value) continue;
                auto deep = fnd::URL::fromString(*item.value);
                // Empty both when the text does not parse as a URL and when it has no scheme; the
                // next test treats the two alike.
                const auto deepScheme = deep ? deep->scheme() : std::nullopt;
                // The first "link" item with a value decides. If it is not a web address, the
                // search ends here and falls through to the "not recognised" line, even if another
                // "link" item follows.
                if (!deepScheme || (*deepScheme != "https" && *deepScheme != "http")) break;
                file_->write("dynamic links: long link recognised: " + LogFile::maskedURL(url));
                return DynamicLink{std::move(deep)};
            }
    file_->write("dynamic links: universal link not recognised: " + LogFile::maskedURL(url));
    return std::nullopt;
}

bool LogFileDynamicLinks::matchesShortLinkFormat(const fnd::URL& url) const {
    file_->write("dynamic links: not a short link: " + LogFile::maskedURL(url));
    return false;
}

bool LogFileDynamicLinks::shouldHandleCustomSchemeLink(const fnd::URL& url) const {
    file_->write("dynamic links: custom-scheme link not recognised: " + LogFile::maskedURL(url));
    return false;
}

std::optional<DynamicLink> LogFileDynamicLinks::dynamicLinkFromCustomSchemeURL(const fnd::URL& url) const {
    file_->write("dynamic links: no deep link in " + LogFile::maskedURL(url));
    return std::nullopt;
}

void LogFileDynamicLinks::resolveShortLink(const fnd::URL& url, Resolution completion) {
    file_->write("dynamic links: short link not resolved (not available): " + LogFile::maskedURL(url));
    // Checked after logging, so a call without a completion still leaves its line.
    if (!completion) return;
    queue_->async(
        [completion = std::move(completion)] { completion(std::nullopt, ServiceError::notAvailable("link dinamici")); });
}

} // namespace services
