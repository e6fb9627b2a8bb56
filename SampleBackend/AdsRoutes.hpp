#pragma once
// The overlay video ad of the demo, as an ad server would serve it under
// "ads/": a wrapper document that points at the inline document, the inline
// document (its impression, its start, quartile, complete and sound
// trackings, one media file: the clip manifest), the manifest and the clip
// itself, and the tracking address, which records every hit it receives
// (an impression or an event, the document it came from and the program's
// time) in the back-end's state.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

class SampleBackend;

struct AdsService {
    // The host that serves the ads and the network codes its ad units carry.
    static constexpr const char* adServerDomain = "127.0.0.1";
    static constexpr const char* networkCode = "7700321";
    static constexpr const char* secondNetworkCode = "7700322";
    // Hits kept in the state, the latest ones.
    static constexpr std::size_t keptHits = 200;
    // Seconds the player may wait for the clip's download.
    static constexpr int prefetchSeconds = 3;

    // The configuration's two ad tags: the first reaches the inline ad through
    // the wrapper, the second asks for it directly; both carry the ad library's
    // placeholders, which it fills in before it asks.
    static std::string firstTag(const std::string& base);
    static std::string secondTag(const std::string& base);

    static std::string wrapperDocument(const std::string& base);
    static std::string inlineDocument(const std::string& base);
    static nlohmann::json manifest(const std::string& base);
    static std::string clipPath() { return "ads/media/overlay-1.clip"; }
};

// The answer for a path under "ads/", none for other paths.
std::optional<test::Route> answerAds(SampleBackend& backend, const test::RecordedRequest& request, const std::string& path);

} // namespace drovo::sample
