/*
 * Answers addresses under "ads/" with documents built for each request, and records tracking hits
 * in the back-end's state. answerAds splits the query, asks for a known ad unit before it gives
 * either VAST document, and serves the manifest and the clip without one. The documents lead to
 * one another by address: the wrapper names the inline document, which names the manifest, which
 * names the clip. The paths written into them must therefore stay equal to those answerAds
 * compares.
 */
#include "SampleBackend/AdsRoutes.hpp"

#include <map>

#include "SampleBackend/AdsClip.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace drovo::sample {

namespace ads_routes_detail {

// The unit name the tags and the wrapper carry. adsKnownUnit compares the network part alone, so
// changing this name does not change which requests are answered.
constexpr const char* adsUnit = "drovo_overlay";

// The query's pairs, undecoded (the names and values the documents use need no decoding).
std::map<std::string, std::string> adsQuery(const std::string& query) {
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    while (start < query.size()) {
        auto end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const auto pair = query.substr(start, end - start);
        const auto eq = pair.find('=');
        // A pair without "=" is kept with an empty value, since substr up to npos takes the whole
        // pair as the name. A repeated name keeps its last value: "a=1&b&a=2" gives a = "2" and b
        // = "".
        if (!pair.empty()) out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        // After the last pair end is the query's size, so start passes it and the loop ends.
        start = end + 1;
    }
    return out;
}

// An ad unit of one of the ad server's networks: "/<network>/<unit>".
bool adsKnownUnit(const std::string& iu) {
    for (const char* network : {AdsService::networkCode, AdsService::secondNetworkCode}) {
        // Appended, not prepended: g++ 12 at -O3 takes "/" + a string for an overlapping copy.
        std::string prefix = "/";
        prefix += network;
        prefix += '/';
        // rfind from position 0 can match at the start only, which makes it a prefix test. The
        // closing slash in the prefix keeps a longer network code that begins with the same digits
        // from matching.
        if (iu.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// The event goes into the address as it stands, so it must be a name that needs no encoding, as
// those inlineDocument passes are. answerAds stores the "ad" value with the hit.
std::string adsTrackingUrl(const std::string& base, const std::string& event) {
    return base + "/ads/track?event=" + event + "&ad=drovo-overlay-1";
}

test::Route adsXml(std::string body) { return test::Route(200, {}, std::move(body), "application/xml"); }

} // namespace ads_routes_detail

// The base must not end in a slash, because every path added to it here and in the documents
// begins with one.
std::string AdsService::firstTag(const std::string& base) {
    using namespace ads_routes_detail;
    return base + "/ads/vast/wrapper?iu=/" + networkCode + "/" + adsUnit + "&correlator=[timestamp]";
}

std::string AdsService::secondTag(const std::string& base) {
    using namespace ads_routes_detail;
    // The "%3D" keeps "sdk_ver=" inside the value of cust_params. Of all these parameters
    // answerAds reads iu alone.
    return base + "/ads/vast/inline?iu=/" + networkCode + "/" + adsUnit +
           "&correlator=%%KLMZRANDOM%%&rdid=%%KLMZADVID%%&is_lat=%%KLMZISLAT%%&dev=%%KLMZDEVMAN%%"
           "&model=%%KLMZDEVMOD%%&os=%%KLMZDEVSYSVER%%&cust_params=sdk_ver%3D%%KLMZSDKVER%%";
}

std::string AdsService::wrapperDocument(const std::string& base) {
    using namespace ads_routes_detail;
    // The addresses stand in CDATA so that their "&" needs no escaping. In "[timestamp]]]>" the
    // first bracket closes the placeholder and the other two end the CDATA section.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<VAST version=\"3.0\">\n"
           " <Ad id=\"drovo-overlay-wrapper\">\n"
           "  <Wrapper>\n"
           "   <AdSystem>Drovo demo ad server</AdSystem>\n"
           "   <VASTAdTagURI><![CDATA[" +
           base + "/ads/vast/inline?iu=/" + networkCode + "/" + adsUnit +
           "&correlator=[timestamp]]]></VASTAdTagURI>\n"
           "   <Impression><![CDATA[" +
           base +
           "/ads/track?event=impression&doc=wrapper]]></Impression>\n"
           "  </Wrapper>\n"
           " </Ad>\n"
           "</VAST>\n";
}

std::string AdsService::inlineDocument(const std::string& base) {
    using namespace ads_routes_detail;
    std::string trackings;
    // The impression is not in this list: it has its own element below, whose address carries
    // "doc=inline" to tell it from the wrapper's.
    for (const char* event : {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete", "mute", "unmute"})
        trackings +=
            "      <Tracking event=\"" + std::string(event) + "\"><![CDATA[" + adsTrackingUrl(base, event) + "]]></Tracking>\n";
    // The duration is written with a fixed zero before the number, so the clip's seconds must stay
    // a single digit: 4 gives "00:00:04".
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<VAST version=\"3.0\">\n"
           " <Ad id=\"drovo-overlay-1\">\n"
           "  <InLine>\n"
           "   <AdSystem>Drovo demo ad server</AdSystem>\n"
           "   <AdTitle>Drovo Premium</AdTitle>\n"
           "   <Impression><![CDATA[" +
           base +
           "/ads/track?event=impression&doc=inline]]></Impression>\n"
           "   <Creatives>\n"
           "    <Creative id=\"drovo-overlay-1\">\n"
           "     <Linear>\n"
           "      <Duration>00:00:0" +
           std::to_string(AdsClip::seconds) +
           "</Duration>\n"
           "      <TrackingEvents>\n" +
           trackings +
           "      </TrackingEvents>\n"
           "      <MediaFiles>\n"
           "       <MediaFile delivery=\"progressive\" type=\"application/json\" width=\"390\" height=\"844\">"
           "<![CDATA[" +
           base +
           "/ads/media/overlay-1.json]]></MediaFile>\n"
           "      </MediaFiles>\n"
           "     </Linear>\n"
           "    </Creative>\n"
           "   </Creatives>\n"
           "  </InLine>\n"
           " </Ad>\n"
           "</VAST>\n";
}

nlohmann::json AdsService::manifest(const std::string& base) {
    // The digest and the frame size come from AdsClip, which also supplies the bytes served at
    // clipPath, so the manifest follows the clip when it changes.
    nlohmann::json portrait{{"content_url", base + "/" + clipPath()},
                            {"md5sum", AdsClip::md5()},
                            {"frame_width", AdsClip::frameWidth},
                            {"frame_height", AdsClip::frameHeight}};
    return {{"brumavel",
             {{"version", "1"},
              {"supported_orientations", {"portrait"}},
              {"media_files", {{"portrait", portrait}}},
              {"prefetching_waiting_time_before_failure", prefetchSeconds},
              {"show_mute_button", true},
              {"is_initially_muted", true},
              {"pause_on_unsupported_rotation", false},
              {"pause_on_unsupported_rotation_timeout_in_secs", 5},
              {"app_interaction_enabled", true}}}};
}

std::optional<test::Route> answerAds(SampleBackend& backend, const test::RecordedRequest& request, const std::string& path) {
    using namespace ads_routes_detail;
    if (path.rfind("ads/", 0) != 0) return std::nullopt;
    const auto query = adsQuery(request.query);
    auto iu = query.find("iu");
    const bool knownUnit = iu != query.end() && adsKnownUnit(iu->second);
    // A document asked for with a missing or unknown unit is not refused here: it matches none of
    // the later paths and ends in the nullopt at the bottom.
    if (path == "ads/vast/wrapper" && knownUnit) return adsXml(AdsService::wrapperDocument(backend.base()));
    if (path == "ads/vast/inline" && knownUnit) return adsXml(AdsService::inlineDocument(backend.base()));
    if (path == "ads/media/overlay-1.json")
        return test::Route(200, {}, AdsService::manifest(backend.base()).dump(), "application/json");
    if (path == AdsService::clipPath()) return test::Route(200, {}, AdsClip::bytes(), "application/octet-stream");
    if (path == "ads/track") {
        auto event = query.find("event");
        if (event == query.end() || event->second.empty()) return test::Route(400, {}, "", "text/plain");
        nlohmann::json hit{{"event", event->second}, {"at", clockOf(request)}};
        if (auto doc = query.find("doc"); doc != query.end()) hit["document"] = doc->second;
        if (auto ad = query.find("ad"); ad != query.end()) hit["ad"] = ad->second;
        backend.state().change([&hit](nlohmann::json& doc) {
            auto& hits = doc["ads"]["hits"];
            // The first hit finds null here, which becomes an array before anything is added.
            if (!hits.is_array()) hits = nlohmann::json::array();
            hits.push_back(hit);
            // Each call adds one hit, so dropping one is enough to hold the limit: the 201st
            // pushes out the oldest.
            if (hits.size() > AdsService::keptHits) hits.erase(hits.begin());
        });
        return test::Route(204, {}, "", "text/plain");
    }
    return std::nullopt;
}

} // namespace drovo::sample
