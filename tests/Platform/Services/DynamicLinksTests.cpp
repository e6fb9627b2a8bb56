#include <gtest/gtest.h>

#include "Platform/Services/LogFileDynamicLinks.hpp"
#include "Platform/Services/RecordingDynamicLinks.hpp"
#include "Platform/Services/ServiceError.hpp"
#include "ServiceTestSupport.hpp"

namespace {

using drovo::test::ServiceTest;
using services::RecordingDynamicLinks;

// A text that is no URL is reported as a failure, and a file URL is returned in its place so that
// the test goes on without reading an empty optional.
fnd::URL linkURL(const char* text) {
    auto url = fnd::URL::fromString(text);
    EXPECT_TRUE(url) << text;
    return url.value_or(fnd::URL::fileURL("/"));
}

struct ResolutionProbe {
    std::vector<std::string> answers; // resolved text or "none", then the error code
    bool offMain = true;
    int calls = 0;
    services::DynamicLinks::Resolution completion(const dispatch::QueuePtr& expected) {
        return [this, expected](const std::optional<fnd::URL>& resolved, const std::optional<fnd::Error>& error) {
            ++calls;
            // Once false it stays false, so one answer on the wrong queue is enough to fail. It is
            // also true when no answer came, so tests check it together with the answers.
            offMain = offMain && !dispatch::Queue::main()->isCurrent() && expected->isCurrent();
            answers.push_back((resolved ? resolved->absoluteString() : std::string("none")) + "|" +
                              (error ? std::to_string(error->code()) : std::string("-")));
        };
    }
};

class DynamicLinksStandIn : public ServiceTest {};

TEST_F(DynamicLinksStandIn, RecognisesOnlyWhatTheTablesHold) {
    RecordingDynamicLinks links;
    auto universal = linkURL("https://drovo.page.link/abc");
    auto custom = linkURL("drovo://google/link/?deep_link_id=x");
    auto deep = linkURL("https://drovo.example/accetta-invito?e30");
    links.addUniversalLink(universal, deep);
    // A link can be known and still carry no deep link. Recognition is then an object with an
    // empty `deepLink` and not an empty result, and callers have to test both.
    links.addCustomSchemeLink(custom, std::nullopt);
    links.addShortLink(linkURL("https://drovo.page.link/short"));

    ASSERT_TRUE(links.dynamicLinkFromUniversalLink(universal));
    EXPECT_EQ(links.dynamicLinkFromUniversalLink(universal)->deepLink->absoluteString(), deep.absoluteString());
    EXPECT_FALSE(links.dynamicLinkFromUniversalLink(custom));
    EXPECT_TRUE(links.shouldHandleCustomSchemeLink(custom));
    ASSERT_TRUE(links.dynamicLinkFromCustomSchemeURL(custom));
    EXPECT_FALSE(links.dynamicLinkFromCustomSchemeURL(custom)->deepLink) << "recognised, without a deep link";
    EXPECT_FALSE(links.shouldHandleCustomSchemeLink(universal));
    EXPECT_TRUE(links.matchesShortLinkFormat(linkURL("https://drovo.page.link/short")));
    // Each table is asked on its own: the universal link is no short link, although both have the
    // same host.
    EXPECT_FALSE(links.matchesShortLinkFormat(universal));
}

TEST_F(DynamicLinksStandIn, AScriptedResolutionAnswersOnceOffMainOnALaterTurn) {
    RecordingDynamicLinks links;
    auto shortLink = linkURL("https://drovo.page.link/short");
    links.scriptResolution(shortLink, {linkURL("drovo://link?x=1"), std::nullopt});
    ResolutionProbe probe;
    links.resolveShortLink(shortLink, probe.completion(links.queue()));
    EXPECT_EQ(probe.calls, 0) << "never inline";
    drain();
    // The second drain gives a repeated answer the chance to show up; the list must still hold one
    // entry.
    drain();
    EXPECT_EQ(probe.answers, (std::vector<std::string>{"drovo://link?x=1|-"}));
    EXPECT_TRUE(probe.offMain);
    ASSERT_EQ(links.resolutionRequests().size(), 1u);
    // A scripted request is recorded like any other but never joins the held ones.
    EXPECT_EQ(links.heldResolutions().pendingCount(), 0u);
}

TEST_F(DynamicLinksStandIn, UnscriptedResolutionsWaitForTheTestInAnyOrder) {
    RecordingDynamicLinks links;
    ResolutionProbe first, second;
    links.resolveShortLink(linkURL("https://s.example/1"), first.completion(links.queue()));
    links.resolveShortLink(linkURL("https://s.example/2"), second.completion(links.queue()));
    drain();
    EXPECT_EQ(first.calls + second.calls, 0);
    ASSERT_EQ(links.heldResolutions().pendingCount(), 2u);

    // Index 1 is the second request, released ahead of the first. Its place is then used up, so
    // releasing it again returns false, while the first stays untouched until releaseNext reaches
    // it.
    EXPECT_TRUE(links.heldResolutions().release(1, {std::nullopt, fnd::Error("links", 7)}));
    EXPECT_FALSE(links.heldResolutions().release(1, {})) << "answered once";
    drain();
    EXPECT_EQ(second.answers, (std::vector<std::string>{"none|7"}));
    EXPECT_EQ(first.calls, 0);
    EXPECT_TRUE(links.heldResolutions().releaseNext({linkURL("drovo://one"), std::nullopt}));
    drain();
    EXPECT_EQ(first.answers, (std::vector<std::string>{"drovo://one|-"}));
    EXPECT_TRUE(first.offMain && second.offMain);
}

TEST_F(DynamicLinksStandIn, TheProgramBindingRecognisesNothingAndCannotResolve) {
    services::LogFileDynamicLinks links(logFile());
    auto url = linkURL("https://drovo.page.link/abc?code=1234");
    EXPECT_FALSE(links.dynamicLinkFromUniversalLink(url));
    EXPECT_FALSE(links.matchesShortLinkFormat(url));
    EXPECT_FALSE(links.shouldHandleCustomSchemeLink(url));
    EXPECT_FALSE(links.dynamicLinkFromCustomSchemeURL(url));
    int answers = 0;
    // The counter is captured by reference and is read after the drain below. A failing ASSERT in
    // here leaves only the lambda, not the test.
    links.resolveShortLink(url, [&](const std::optional<fnd::URL>& resolved, const std::optional<fnd::Error>& error) {
        ++answers;
        EXPECT_FALSE(dispatch::Queue::main()->isCurrent());
        EXPECT_FALSE(resolved);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), services::ServiceError::notAvailableCode);
    });
    drain();
    EXPECT_EQ(answers, 1);
    auto text = logText();
    // The host and path stay readable in the log, while the whole query becomes "****", so the
    // code 1234 is gone.
    EXPECT_NE(text.find("https://drovo.page.link/abc?****"), std::string::npos) << text;
    EXPECT_EQ(text.find("1234"), std::string::npos) << "link parameters stay out of the log";
}

// A long link's deep link travels in its "link" query item: the program reads
// it without the network; one without an http(s) deep link is no link.
TEST_F(DynamicLinksStandIn, TheProgramBindingReadsALongLinksDeepLink) {
    services::LogFileDynamicLinks links(logFile());
    const auto deep = std::string("https://www.drovo.it/attiva-registrazione?eyJ1c2VybmFtZSI6InUifQ");
    // The `link` item is percent-encoded and has to come back decoded, with the deep link's own
    // query kept: "%3F" becomes the "?" before its parameters.
    auto recognised = links.dynamicLinkFromUniversalLink(
        linkURL("https://drovo.page.link/?link=https%3A%2F%2Fwww.drovo.it%2Fattiva-registrazione%3FeyJ1c2VybmFtZSI6InUifQ"));
    ASSERT_TRUE(recognised);
    ASSERT_TRUE(recognised->deepLink);
    EXPECT_EQ(recognised->deepLink->absoluteString(), deep);
    // Each address fails for another reason: a deep link whose scheme is javascript, no `link`
    // item at all, and an outer address that is ftp although its deep link is https.
    for (const char* other : {"https://drovo.page.link/?link=javascript%3Aalert(1)", "https://drovo.page.link/?other=1",
                              "ftp://drovo.page.link/?link=https%3A%2F%2Fa.it%2Fx"})
        EXPECT_FALSE(links.dynamicLinkFromUniversalLink(linkURL(other))) << other;
    EXPECT_EQ(logText().find("eyJ1c2VybmFtZSI6InUifQ"), std::string::npos) << "link parameters stay out of the log";
}

} // namespace
