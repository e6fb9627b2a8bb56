// The sample back-end's overlay ad over the wire, followed as the ad
// library follows it: the configured tag's wrapper leads to the inline
// document, whose media file is the manifest, whose clip is in the player's
// container with the digest the manifest gives; every tracking address the
// documents name records its hit, on the program's clock, in the state.
#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>
#include <string>
#include <vector>

#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "SampleBackend/AdsClip.hpp"
#include "SampleBackend/AdsRoutes.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::AdsClip;
using sample::AdsService;
using sample::SampleBackend;

// A status of 0 means that no reply came at all, since fetch then returns a Fetched left at its
// defaults. A check against an HTTP status fails on it like on any other wrong answer.
struct Fetched {
    int status = 0;
    std::string body;
    std::string contentType;
};

// A GET of an absolute address on the back-end, with the program's clock when given.
Fetched fetch(const SampleBackend& backend, const std::string& url, std::optional<std::int64_t> clock = std::nullopt) {
    const std::string base = backend.base();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    // The address has to begin with the back-end's base, as its length is cut off below to leave
    // the path and query; a shorter address, an empty one for instance, makes substr throw.
    EXPECT_EQ(url.rfind(base, 0), 0u) << url;
    httplib::Client client("127.0.0.1", backend.server().port());
    httplib::Headers headers;
    // Without a clock the header is left out, not sent as zero, so 0 remains a time a test can
    // send.
    if (clock) headers.emplace("Drovo-Clock", std::to_string(*clock));
    auto result = client.Get(url.substr(base.size()), headers);
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Type")};
}

// The texts of every element of that name, CDATA or not.
std::vector<std::string> elementTexts(const std::string& xml, const std::string& name) {
    std::vector<std::string> out;
    std::regex element("<" + name + "(?: [^>]*)?>(?:<!\\[CDATA\\[)?([^<]*?)(?:\\]\\]>)?</" + name + ">");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" by "ab" in "aa" gives "abab". The searched text must not be empty, since
// an empty one is found at every position and the loop would not end.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

class AdsBackendTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the state file of the restart test starts out
    // absent. The back-ends are made in the test bodies instead, which lets that test end one and
    // start another.
    TempDir dir;
};

TEST_F(AdsBackendTest, TheConfiguredTagsLeadThroughTheWrapperToTheManifestAndItsClip) {
    SampleBackend backend;
    const auto configuration = json::parse(backend.configurationJson());
    EXPECT_EQ(configuration.value("ADS_OVERLAY_AD_SERVER", ""), "127.0.0.1");
    EXPECT_EQ(configuration.value("ADS_OVERLAY_NETWORKS", ""), "7700321,7700322");

    // The first tag, its correlator filled as the library fills it.
    const std::string firstTag = configuration.value("ADS_OVERLAY_FIRST_TAG", "");
    // Checked before the replacement, because replaced returns a text without the placeholder
    // unchanged and the request would then prove nothing about it.
    ASSERT_NE(firstTag.find("[timestamp]"), std::string::npos);
    const auto wrapper = fetch(backend, replaced(firstTag, "[timestamp]", "123"));
    ASSERT_EQ(wrapper.status, 200);
    // Looks for a part of the type, so that text/xml, application/xml and an added charset all
    // pass.
    EXPECT_NE(wrapper.contentType.find("xml"), std::string::npos);
    EXPECT_NE(wrapper.body.find("<Wrapper>"), std::string::npos);
    const auto adTagUris = elementTexts(wrapper.body, "VASTAdTagURI");
    ASSERT_EQ(adTagUris.size(), 1u);
    // Comparing the whole list checks the number as well as the address: a second Impression fails
    // here too.
    EXPECT_EQ(elementTexts(wrapper.body, "Impression"),
              std::vector<std::string>{backend.base() + "/ads/track?event=impression&doc=wrapper"});

    // The inline ad, from the ad server's network: the ad library accepts no other.
    const std::string inlineUrl = replaced(adTagUris[0], "[timestamp]", "456");
    EXPECT_NE(inlineUrl.find("iu=/7700321/"), std::string::npos);
    const auto inlineAd = fetch(backend, inlineUrl);
    ASSERT_EQ(inlineAd.status, 200);
    EXPECT_NE(inlineAd.body.find("<InLine>"), std::string::npos);
    EXPECT_EQ(elementTexts(inlineAd.body, "Impression"),
              std::vector<std::string>{backend.base() + "/ads/track?event=impression&doc=inline"});
    // The second group ends at the first "]", which is where the CDATA section closes as long as
    // the address itself has no bracket.
    std::regex tracking("<Tracking event=\"([A-Za-z]+)\"><!\\[CDATA\\[([^\\]]*)\\]\\]>");
    // Looking up an event the document lacks puts an empty string in the map, so the comparison
    // below fails with the event's name instead of throwing. Of two entries for one event the
    // later would stay.
    std::map<std::string, std::string> trackings;
    for (auto it = std::sregex_iterator(inlineAd.body.begin(), inlineAd.body.end(), tracking); it != std::sregex_iterator(); ++it)
        trackings[(*it)[1]] = (*it)[2];
    for (const char* event : {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete"})
        EXPECT_EQ(trackings[event], backend.base() + "/ads/track?event=" + event + "&ad=drovo-overlay-1") << event;

    // The second tag asks for the same inline ad directly.
    const std::string secondTag = configuration.value("ADS_OVERLAY_SECOND_TAG", "");
    EXPECT_NE(secondTag.find("%%KLMZRANDOM%%"), std::string::npos);
    // The bodies must be equal to the last byte although one request was filled with 456 and the
    // other with 7, so the inline document may not repeat the correlator or hold anything else
    // that changes between requests.
    EXPECT_EQ(fetch(backend, replaced(secondTag, "%%KLMZRANDOM%%", "7")).body, inlineAd.body);

    // The media file is the manifest; its clip is there with the digest it names.
    const auto mediaFiles = elementTexts(inlineAd.body, "MediaFile");
    ASSERT_EQ(mediaFiles.size(), 1u);
    // A plain text search, so both attributes must stand in this order with a single space between
    // them.
    EXPECT_NE(inlineAd.body.find("width=\"390\" height=\"844\""), std::string::npos);
    const auto manifestReply = fetch(backend, mediaFiles[0]);
    ASSERT_EQ(manifestReply.status, 200);
    // With exceptions turned off, text that is not JSON gives a discarded value. That is no
    // object, so the next check fails and prints the body.
    const auto manifest = json::parse(manifestReply.body, nullptr, false);
    ASSERT_TRUE(manifest.is_object()) << manifestReply.body;
    const auto& root = manifest["brumavel"];
    EXPECT_EQ(root["supported_orientations"], json::array({"portrait"}));
    for (const char* setting : {"show_mute_button", "is_initially_muted", "pause_on_unsupported_rotation",
                                "pause_on_unsupported_rotation_timeout_in_secs", "app_interaction_enabled"})
        EXPECT_TRUE(root.contains(setting)) << setting;
    // The default of 0 makes a missing setting fail as well.
    EXPECT_GT(root.value("prefetching_waiting_time_before_failure", 0), 0);
    const auto& portrait = root["media_files"]["portrait"];
    const auto clip = fetch(backend, portrait.value("content_url", ""));
    ASSERT_EQ(clip.status, 200);
    // The body is a std::string with its own length, so zero bytes in the clip are compared too.
    EXPECT_EQ(clip.body, AdsClip::bytes());
    EXPECT_EQ(portrait.value("md5sum", ""), sample::md5Hex(clip.body));
    // Taking out everything but lower-case hex digits must leave the digest as it was: "AB12"
    // would become "12" and fail. An empty digest would pass this line, which the length check
    // after it rules out.
    EXPECT_EQ(portrait.value("md5sum", ""), std::regex_replace(portrait.value("md5sum", ""), std::regex("[^0-9a-f]"), ""));
    EXPECT_EQ(portrait.value("md5sum", "").size(), 32u);
}

TEST_F(AdsBackendTest, AdUnitsOfOtherNetworksAndUnknownPathsGetNoAd) {
    SampleBackend backend;
    // In turn: another network's ad unit, no ad unit, a network number without the slashes of an
    // ad unit path, a document that does not exist and a clip that does not exist.
    for (const std::string path : {"/ads/vast/inline?iu=/1234/drovo_overlay", "/ads/vast/inline", "/ads/vast/wrapper?iu=7700321",
                                   "/ads/vast/other?iu=/7700321/drovo_overlay", "/ads/media/other.clip"})
        EXPECT_EQ(fetch(backend, backend.base() + path).status, 404) << path;
}

// The clip as the player reads it: the Base64 header up to the first ";", then
// marker, length, ";" and payload for each chunk.
TEST_F(AdsBackendTest, TheClipIsInThePlayersContainerWithAFrameForEveryTickAndItsSound) {
    const std::string& file = AdsClip::bytes();
    // The first ";" is certain to end the header, because the Base64 alphabet has no such
    // character.
    const auto separator = file.find(';');
    ASSERT_NE(separator, std::string::npos);
    const auto headerBytes = fnd::Base64::decode(std::string_view(file).substr(0, separator));
    ASSERT_TRUE(headerBytes);
    const auto header = json::parse(std::string(headerBytes->begin(), headerBytes->end()), nullptr, false);
    ASSERT_TRUE(header.is_object());
    EXPECT_EQ(header.value("frame_width", 0), AdsClip::frameWidth);
    EXPECT_EQ(header.value("frame_height", 0), AdsClip::frameHeight);
    EXPECT_EQ(header.value("fps", 0), AdsClip::fps);
    EXPECT_DOUBLE_EQ(header.value("duration", 0.0), AdsClip::seconds);
    EXPECT_TRUE(header.value("has_audio", false));
    const std::string frameMarker = header.value("boundary_frame", ""), audioMarker = header.value("boundary_audio", "");
    // An empty marker would compare equal at every position, and every chunk would then count as a
    // frame.
    ASSERT_FALSE(frameMarker.empty());
    ASSERT_NE(frameMarker, audioMarker);

    std::vector<std::string> frames, sounds;
    std::size_t at = separator + 1;
    // The walk goes by the lengths, so a payload may itself contain ";" or the bytes of a marker.
    // With a marker "MM", the chunk "MM5;hello" has its length at offset 2 and its ";" at 3, and
    // the next chunk begins at 9.
    while (at < file.size()) {
        const bool frame = file.compare(at, frameMarker.size(), frameMarker) == 0;
        const bool audio = !frame && file.compare(at, audioMarker.size(), audioMarker) == 0;
        ASSERT_TRUE(frame || audio) << "unknown chunk at " << at;
        const std::size_t lengthAt = at + (frame ? frameMarker : audioMarker).size();
        const auto semicolon = file.find(';', lengthAt);
        ASSERT_NE(semicolon, std::string::npos);
        const std::size_t length = std::stoul(file.substr(lengthAt, semicolon - lengthAt));
        // Needed before substr, which would quietly return a shorter payload if the file ended too
        // early.
        ASSERT_LE(semicolon + 1 + length, file.size());
        (frame ? frames : sounds).push_back(file.substr(semicolon + 1, length));
        at = semicolon + 1 + length;
    }
    // The count is held against the header and then against the constant. The second check also
    // keeps frames[i] within range in the loop below. A header without the count gives -1, which
    // no size equals.
    ASSERT_EQ(static_cast<int>(frames.size()), header.value("number_of_frames", -1));
    ASSERT_EQ(static_cast<int>(frames.size()), AdsClip::frames);
    ASSERT_EQ(sounds.size(), 1u);
    // In a RIFF file the four bytes between these two names hold a size, hence the jump from
    // offset 0 to 8.
    EXPECT_EQ(sounds[0].substr(0, 4), "RIFF");
    EXPECT_EQ(sounds[0].substr(8, 4), "WAVE");

    // Transparent but for the card, whose colour tells the second; the bar grows.
    int previousBar = -1;
    for (int i = 0; i < AdsClip::frames; ++i) {
        auto bitmap = ui::ImageCodec::decode(fnd::Data(frames[i].begin(), frames[i].end()));
        ASSERT_TRUE(bitmap.isSuccess()) << "frame " << i + 1;
        const auto& b = bitmap.value();
        ASSERT_EQ(b.width, AdsClip::frameWidth);
        ASSERT_EQ(b.height, AdsClip::frameHeight);
        EXPECT_EQ(b.at(1, 1)[3], 0) << "frame " << i + 1;
        // The integer division gives the second a frame belongs to: at 10 frames a second, frames
        // 0 to 9 would give 0 and frame 10 would give 1.
        const std::uint32_t colour = AdsClip::cardColour(i / AdsClip::fps);
        const auto* card = b.at(AdsClip::cardLeft + 1, AdsClip::cardTop + 1);
        // Packs red, green and blue into one number to compare with cardColour: 255, 128, 0
        // becomes 0xFF8000.
        EXPECT_EQ((card[0] << 16) | (card[1] << 8) | card[2], colour) << "frame " << i + 1;
        int bar = 0;
        // Counts pixels to the right along one row near the card's lower edge while both red and
        // blue are full; green is not looked at. The count relies on the card's own colour lacking
        // full red or full blue, which is what ends it.
        while (b.at(AdsClip::cardLeft + 2 + bar, AdsClip::cardBottom - 3)[0] == 255 &&
               b.at(AdsClip::cardLeft + 2 + bar, AdsClip::cardBottom - 3)[2] == 255)
            ++bar;
        // The bar has to gain at least one pixel with every frame, so a repeated frame or two
        // frames in the wrong order fail here.
        EXPECT_GT(bar, previousBar) << "frame " << i + 1;
        previousBar = bar;
    }
    // Without these a cardColour that gave the same colour for every second would pass the loop
    // above. Neighbouring seconds are compared, so colours further apart may repeat.
    EXPECT_NE(AdsClip::cardColour(0), AdsClip::cardColour(1));
    EXPECT_NE(AdsClip::cardColour(1), AdsClip::cardColour(2));
    EXPECT_NE(AdsClip::cardColour(2), AdsClip::cardColour(3));
}

TEST_F(AdsBackendTest, TrackingHitsAreRecordedOnTheProgramsClockAndLastAcrossARestart) {
    const auto stateFile = dir.path() / "state.json";
    {
        // The block ends this back-end before the next one opens the same state file.
        SampleBackend backend(SampleBackend::Options{stateFile});
        EXPECT_EQ(fetch(backend, backend.base() + "/ads/track?event=impression&doc=inline", 1'800'000'000'000).status, 204);
        EXPECT_EQ(fetch(backend, backend.base() + "/ads/track?event=start&ad=drovo-overlay-1", 1'800'000'001'000).status, 204);
        // Without an event nothing is recorded.
        EXPECT_EQ(fetch(backend, backend.base() + "/ads/track?ad=drovo-overlay-1").status, 400);
        EXPECT_EQ(fetch(backend, backend.base() + "/ads/track?event=").status, 400);
        const auto hits = backend.adHits();
        // Exactly two, so the two requests answered with 400 left no hit behind.
        ASSERT_EQ(hits.size(), 2u) << hits.dump();
        // JSON equality allows no further keys, so a parameter the request did not carry must not
        // show up: this hit has no "ad" and the next has no "document". The query's "doc" is
        // recorded as "document", and "at" is the clock exactly as sent.
        EXPECT_EQ(hits[0], json({{"event", "impression"}, {"document", "inline"}, {"at", 1'800'000'000'000}}));
        EXPECT_EQ(hits[1], json({{"event", "start"}, {"ad", "drovo-overlay-1"}, {"at", 1'800'000'001'000}}));
    }
    SampleBackend again(SampleBackend::Options{stateFile});
    EXPECT_EQ(again.adHits().size(), 2u);
}

TEST_F(AdsBackendTest, OnlyTheLatestHitsAreKept) {
    SampleBackend backend;
    // The clocks run from 0 to keptHits + 2, so each hit can be told by its time. The three
    // oldest, at 0, 1 and 2, must go: with room for 5, the clocks 0 to 7 would leave 3 to 7.
    for (std::size_t i = 0; i < AdsService::keptHits + 3; ++i)
        ASSERT_EQ(fetch(backend, backend.base() + "/ads/track?event=midpoint", static_cast<std::int64_t>(i)).status, 204);
    const auto hits = backend.adHits();
    ASSERT_EQ(hits.size(), AdsService::keptHits);
    EXPECT_EQ(hits.front().value("at", -1), 3);
    EXPECT_EQ(hits.back().value("at", -1), static_cast<std::int64_t>(AdsService::keptHits + 2));
}

} // namespace
} // namespace drovo::test
