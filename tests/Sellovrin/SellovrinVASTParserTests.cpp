// The VAST documents of an ad, read one by one and along a wrapper chain
// served by the loopback server.
#include <gtest/gtest.h>

#include <cmath>

#include "Sellovrin/SellovrinUserAgentInfo.hpp"
#include "Sellovrin/SellovrinVASTParser.hpp"
#include "Sellovrin/SellovrinXPath.hpp"
#include "SellovrinTestSupport.hpp"

namespace sellovrintest {
namespace {

using sellovrin::SellovrinVASTCreativeEndpoint;
using sellovrin::SellovrinVASTObject;
using sellovrin::SellovrinVASTParser;

// Holds the return value of parseXML next to the three things it fills in, so a test can check the
// whole result of one document from a single value.
struct ParseOutcome {
    bool ok = false;
    SellovrinVASTObject object;
    SellovrinVASTCreativeEndpoint endpoint;
    // Stays empty for an inline ad and holds the address of the next document for a wrapper, which
    // is how the tests tell the two kinds apart.
    std::optional<std::string> wrapperUri;
};

// Parses one body without any request. The default address carries iu=/1234/unit, the form from
// which a network id of 1234 is read, so tests that don't care where the document came from can
// leave it out.
ParseOutcome parseDocument(const std::string& body, const std::string& from = "http://127.0.0.1/vast?iu=/1234/unit") {
    ParseOutcome outcome;
    // The URL is dereferenced at once, so `from` has to be a string that forms a URL. The out
    // parameters are filled in place and may be looked at even when ok is false.
    outcome.ok = SellovrinVASTParser::parseXML(toData(body), *fnd::URL::fromString(from), outcome.object, outcome.endpoint,
                                               outcome.wrapperUri);
    return outcome;
}

TEST(SellovrinVASTDocument, InlineAdGivesEveryTrackedPart) {
    auto outcome = parseDocument(vastFixture("inline.xml", {{"BASE", "http://127.0.0.1:9"}}));
    ASSERT_TRUE(outcome.ok);
    EXPECT_FALSE(outcome.wrapperUri);
    const auto& ad = outcome.object;
    // The CDATA impression keeps its spaces; plain text is trimmed.
    ASSERT_EQ(ad.impressions.size(), 2u);
    EXPECT_EQ(ad.impressions[0], " http://127.0.0.1:9/track/impression/spaced ");
    // The [timestamp] placeholder is still there: parsing hands tracking addresses on as written
    // and puts no number in them.
    EXPECT_EQ(ad.impressions[1], "http://127.0.0.1:9/track/impression/inline?cb=[timestamp]");
    EXPECT_EQ(ad.errors, std::vector<std::string>{"http://127.0.0.1:9/track/error?code=[ERRORCODE]"});
    // Each event holds exactly one address, ending in the event's own name. A missing event makes
    // at() throw, which also fails the test.
    for (const char* event : {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete", "mute", "unmute"})
        EXPECT_EQ(ad.trackingEvents.at(event), std::vector<std::string>{std::string("http://127.0.0.1:9/track/") + event})
            << event;
    // Offset before event: skipped.
    EXPECT_EQ(ad.trackingEvents.count("progress"), 0u);
    EXPECT_EQ(ad.clickThrough, "https://landing.example.org/ad");
    EXPECT_EQ(ad.clickTrackings, std::vector<std::string>{"http://127.0.0.1:9/track/click"});
    ASSERT_EQ(ad.mediaFiles.size(), 2u);
    EXPECT_EQ(ad.mediaFiles[0].url, "http://127.0.0.1:9/manifest/portrait.json");
    // The factors fit width over height times 100, rounded to the nearest whole number: a 9:16
    // picture gives 56.25 and reads 56, a 16:9 one gives 177.78 and reads 178, where cutting the
    // fraction would give 177.
    EXPECT_EQ(ad.mediaFiles[0].aspectRatioFactor, 56);
    EXPECT_EQ(ad.mediaFiles[1].height, 1080); // "1080px"
    EXPECT_EQ(ad.mediaFiles[1].aspectRatioFactor, 178);
    // The clicks of the extensions are keyed by action name. An action may come without a landing
    // address: "info" still has its entry, only with clickThrough unset.
    ASSERT_EQ(ad.extensionActionClicks.size(), 2u);
    EXPECT_EQ(ad.extensionActionClicks.at("buy").clickThrough, "https://landing.example.org/buy");
    EXPECT_EQ(ad.extensionActionClicks.at("buy").clickTrackings.size(), 2u);
    EXPECT_FALSE(ad.extensionActionClicks.at("info").clickThrough);
    EXPECT_EQ(outcome.endpoint.domain, "127.0.0.1");
    EXPECT_EQ(outcome.endpoint.networkId, "1234");
}

TEST(SellovrinVASTDocument, DocumentsThatDoNotParse) {
    for (const char* name :
         {"not_vast.xml", "no_version.xml", "comment_cdata.xml", "default_namespace.xml", "two_wrappers.xml"}) {
        EXPECT_FALSE(parseDocument(vastFixture(name, {})).ok) << name;
    }
    EXPECT_FALSE(parseDocument("not xml at all <<<").ok);
    // A media file without attributes, and a wrapper URI without text.
    EXPECT_FALSE(parseDocument("<VAST version=\"3\"><Ad><InLine><Creatives><Creative><Linear><MediaFiles>"
                               "<MediaFile>http://x/</MediaFile></MediaFiles></Linear></Creative></Creatives>"
                               "</InLine></Ad></VAST>")
                     .ok);
    EXPECT_FALSE(parseDocument("<VAST version=\"3\"><Ad><Wrapper><VASTAdTagURI></VASTAdTagURI></Wrapper></Ad></VAST>").ok);
}

TEST(SellovrinVASTDocument, WrapperGivesItsURIAndMediaWithoutHeightHasFactorZero) {
    auto wrapper =
        parseDocument(vastFixture("wrapper.xml", {{"BASE", "http://h"}, {"NAME", "w1"}, {"NEXT", " http://next/tag "}}));
    ASSERT_TRUE(wrapper.ok);
    // The blanks around the address survive, as they do in the CDATA impression above, so code
    // that requests a wrapper's address can't count on the parser to trim it.
    EXPECT_EQ(wrapper.wrapperUri, " http://next/tag ");
    EXPECT_EQ(wrapper.object.impressions, std::vector<std::string>{"http://h/track/impression/w1"});

    // A height of 0 would make the ratio a division by zero. The factor is 0 instead, and the
    // document itself still counts as parsed.
    auto flat = parseDocument(
        "<VAST version=\"3\"><Ad><InLine><Creatives><Creative><Linear><MediaFiles>"
        "<MediaFile width=\"640\" height=\"0\">http://m/</MediaFile></MediaFiles></Linear>"
        "</Creative></Creatives></InLine></Ad></VAST>");
    ASSERT_TRUE(flat.ok);
    EXPECT_EQ(flat.object.mediaFiles.at(0).aspectRatioFactor, 0);
}

TEST(SellovrinVASTDocument, NetworkCodeFromTheIuParameter) {
    // The code is what stands between the first two slashes of an iu value: "/1234/unit/x" gives
    // "1234". Without the leading slash ("1234") or the second one ("/1234") there is none. An iu
    // of the wrong form doesn't end the search, so "iu=1234&iu=/5678/u" gives "5678", and an
    // escaped "iu%3D" isn't taken for the parameter.
    struct Case {
        const char* url;
        std::optional<std::string> code;
    } cases[] = {
        {"http://h/a?iu=/1234/unit", "1234"},
        {"http://h/a?sz=1x1&iu=/1234/unit/x", "1234"},
        {"http://h/a?iu=1234", std::nullopt},
        {"http://h/a?iu=/1234", std::nullopt},
        {"http://h/a?iu=1234&iu=/5678/u", "5678"},
        {"http://h/a?iu%3D/1234/u", std::nullopt},
        {"http://h/a", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SellovrinVASTParser::extractNetworkIdFromTag(*fnd::URL::fromString(c.url)), c.code) << c.url;
}

TEST(SellovrinVASTDocument, NodeDictionariesKeepAttributesAndChildren) {
    auto nodes = sellovrin::SellovrinPerformXMLXPathQuery(toData("<a x=\" 1 \" y=\"\"><b>t</b> tail </a>"), "//a");
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->size(), 1u);
    const auto& a = *(*nodes)[0].asObject();
    EXPECT_EQ(*a.at("nodeName").asString(), "a");
    // nodeContent is the element's own text, trimmed: " tail " reads "tail", and the "t" inside
    // <b> belongs to the child's dictionary, not to this one.
    EXPECT_EQ(*a.at("nodeContent").asString(), "tail");
    const auto& attributes = *a.at("nodeAttributeArray").asArray();
    // Attributes form an array in document order, their values trimmed like text. An empty
    // attribute keeps its place with an empty string instead of being dropped.
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(*attributes[0].asObject()->at("nodeContent").asString(), "1");
    EXPECT_EQ(*attributes[1].asObject()->at("nodeContent").asString(), "");
    // Only <b> counts as a child; the text beside it went into nodeContent.
    EXPECT_EQ(a.at("nodeChildArray").asArray()->size(), 1u);
    // An unclosed element makes the XML query return no result at all, which differs from an empty
    // list. The HTML query below accepts a <p> that is never closed.
    EXPECT_FALSE(sellovrin::SellovrinPerformXMLXPathQuery(toData("<a>"), "//a"));
    EXPECT_TRUE(sellovrin::SellovrinPerformHTMLXPathQuery(toData("<p>hi"), "//p"));
}

// An inline document whose impression is `impression` and whose root is
// preceded by `prologue` (a DTD).
std::string inlineWith(const std::string& prologue, const std::string& impression, const std::string& media = "") {
    // Both texts are pasted in unescaped, so entity references and comments in them act as markup.
    // An empty `media` stands for the default 90 by 160 file, so passing "" does not give a
    // document without media files.
    return "<?xml version=\"1.0\"?>\n" + prologue + "<VAST version=\"3.0\"><Ad><InLine><Impression>" + impression +
           "</Impression><Creatives><Creative><Linear><MediaFiles>" +
           (media.empty() ? std::string("<MediaFile width=\"90\" height=\"160\">http://h/clip.json</MediaFile>") : media) +
           "</MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST>";
}

// Documents with DTDs, entities and processing instructions: the node tree
// holds elements, text, CDATA, comments and processing instructions only, and
// nothing is loaded from outside.
TEST(SellovrinVASTDocument, EntitiesAndDTDsNeverReachTheNodeTree) {
    {
        // An internal entity referenced inside the root: its reference's
        // children are the declaration, which must not be read as an element.
        auto outcome = parseDocument(inlineWith("<!DOCTYPE VAST [<!ENTITY imp \"http://h/imp\">]>", "&imp;"));
        ASSERT_TRUE(outcome.ok);
        // The media file comes after the entity reference in the document, so finding it shows
        // that the reference didn't stop the reading of the rest.
        ASSERT_EQ(outcome.object.mediaFiles.size(), 1u);
        EXPECT_EQ(outcome.object.mediaFiles[0].url, "http://h/clip.json");
        auto nodes = sellovrin::SellovrinPerformXMLXPathQuery(
            toData(inlineWith("<!DOCTYPE VAST [<!ENTITY imp \"http://h/imp\">]>", "a&imp;b")), "//Impression");
        ASSERT_TRUE(nodes);
        ASSERT_EQ(nodes->size(), 1u);
        const auto& impression = *(*nodes)[0].asObject();
        // The text on both sides of the reference is joined and the entity adds nothing: "a&imp;b"
        // reads "ab", without the address it was declared with.
        EXPECT_EQ(*impression.at("nodeContent").asString(), "ab");
        // A node without children has no nodeChildArray key at all, so readers must test for the
        // key before using at().
        EXPECT_EQ(impression.count("nodeChildArray"), 0u);
    }
    {
        // An external entity is not loaded.
        auto outcome = parseDocument(inlineWith("<!DOCTYPE VAST [<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>", "&ext;"));
        // The account file of a Unix system normally names root, so that word in an impression
        // would mean the file had been read. The check holds both for a refused document and for
        // one parsed without the entity.
        for (const auto& impression : outcome.object.impressions) EXPECT_EQ(impression.find("root"), std::string::npos);
    }
    {
        // An entity bomb: libxml2's expansion limits hold; no huge text.
        std::string dtd = "<!DOCTYPE VAST [<!ENTITY a0 \"aaaaaaaaaa\">";
        // Each level refers ten times to the one below. With a0 at 10 characters, a1 stands for
        // 100 and a9 for 10,000,000,000, all from a DTD of well under a kilobyte or so of text.
        for (int i = 1; i < 10; ++i)
            dtd += "<!ENTITY a" + std::to_string(i) + " \"" + [&] {
                std::string refs;
                for (int j = 0; j < 10; ++j) refs += "&a" + std::to_string(i - 1) + ";";
                return refs;
            }() + "\">";
        dtd += "]>";
        auto outcome = parseDocument(inlineWith(dtd, "&a9;"));
        // Whether the document is refused or read without the entity is left open; what counts is
        // that no impression grows to expanded size.
        for (const auto& impression : outcome.object.impressions) EXPECT_LT(impression.size(), 1000u);
    }
    {
        // Attribute defaults of the internal subset are not applied, and the
        // DTD itself gives no node.
        auto outcome = parseDocument(inlineWith("<!DOCTYPE VAST [<!ATTLIST MediaFile width CDATA \"640\">]>", "http://h/i",
                                                "<MediaFile height=\"160\">http://h/clip.json</MediaFile>"));
        ASSERT_TRUE(outcome.ok);
        ASSERT_EQ(outcome.object.mediaFiles.size(), 1u);
        // The file gives no width of its own, so it reads 0; 640 here would mean that the DTD's
        // default had been applied.
        EXPECT_EQ(outcome.object.mediaFiles[0].width, 0);
        EXPECT_EQ(outcome.object.impressions, std::vector<std::string>{"http://h/i"});
        auto root = sellovrin::SellovrinPerformXMLXPathQuery(toData(inlineWith("<!DOCTYPE VAST>", "x")), "/");
        ASSERT_TRUE(root);
        // The path "/" selects the document node, which gets no dictionary. The query succeeds
        // with an empty list, and the DOCTYPE doesn't show up in it either.
        EXPECT_TRUE(root->empty());
    }
    {
        // A processing instruction is a child with its name and content.
        auto nodes = sellovrin::SellovrinPerformXMLXPathQuery(toData("<a><?track me ?>t</a>"), "//a");
        ASSERT_TRUE(nodes);
        const auto& a = *(*nodes)[0].asObject();
        EXPECT_EQ(*a.at("nodeContent").asString(), "t");
        const auto& children = *a.at("nodeChildArray").asArray();
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(*children[0].asObject()->at("nodeName").asString(), "track");
        // The content of a processing instruction keeps its trailing blank, unlike the text of an
        // element, and it isn't mixed into the parent's nodeContent, which is just "t".
        EXPECT_EQ(*children[0].asObject()->at("nodeContent").asString(), "me ");
    }
}

// A text split into many pieces reads in linear time; a document over the
// size limit is refused.
TEST(SellovrinVASTDocument, SplitTextAndDocumentSize) {
    std::string pieces;
    // Each empty comment ends a text node, so the impression arrives as 110,000 pieces of two
    // characters. Copying all the text gathered so far for each piece would make the work grow
    // with the square of their number.
    for (int i = 0; i < 110000; ++i) pieces += "ab<!---->";
    auto outcome = parseDocument(inlineWith("", pieces));
    ASSERT_TRUE(outcome.ok);
    ASSERT_EQ(outcome.object.impressions.size(), 1u);
    // 110,000 pieces of 2 characters make 220,000: no piece is lost and the comments add nothing.
    EXPECT_EQ(outcome.object.impressions[0].size(), 220000u);

    auto document = inlineWith("", "http://h/i");
    // Blanks after the root element are legal XML, so the padding changes only the size. The
    // document is exactly at the limit and still parses; one more blank is refused.
    auto padded = document + std::string(sellovrin::maximumXMLDocumentSize - document.size(), ' ');
    EXPECT_TRUE(parseDocument(padded).ok);
    EXPECT_FALSE(parseDocument(padded + " ").ok);
    EXPECT_FALSE(sellovrin::SellovrinPerformXMLXPathQuery(toData(padded + " "), "//VAST"));
    // The HTML reader tolerates broken markup, so the limit has to be applied to it as well and
    // not only on the XML path.
    EXPECT_FALSE(sellovrin::SellovrinPerformHTMLXPathQuery(toData(padded + " "), "//p"));
}

// Bodies of the wrong shape for an ad document: each one is that document's
// failure to parse, never a crash, however deep, long or cut it is; the
// numbers of a media file read their leading digits whatever follows.
TEST(SellovrinVASTDocument, BodiesOfTheWrongShapeFailTheDocument) {
    const std::string inlineAd = vastFixture("inline.xml", {{"BASE", "http://127.0.0.1:9"}});
    // Every element opened is closed again, so the document is well formed at any depth and only
    // the nesting can make it fail.
    auto nested = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<a>";
            close += "</a>";
        }
        return "<VAST version=\"3\"><Ad><InLine><Impression>http://h/i</Impression><Extensions>" + open + close +
               "</Extensions></InLine></Ad></VAST>";
    };
    struct Case {
        const char* name;
        std::string body;
    };
    // The byte string is built with an explicit length because it holds NUL bytes, at which a
    // plain C string would end. The 5 MB body is a sound ad followed by blanks, so its size alone
    // refuses it.
    const std::vector<Case> failing = {
        {"JSON for XML", R"({"VAST": {"version": "3.0", "Ad": [{"InLine": {}}]}})"},
        {"an empty body", ""},
        {"blanks only", " \n\t "},
        {"bytes that are no text", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"a NUL inside the document", inlineAd.substr(0, 40) + std::string(1, '\0') + inlineAd.substr(40)},
        {"an empty root", "<VAST/>"},
        {"a root holding text only", "<VAST version=\"3\">1e400</VAST>"},
        {"elements nested 10,000 deep", nested(10000)},
        {"a 5 MB body", inlineAd + std::string(5 << 20, ' ')},
        {"a 5 MB impression",
         "<VAST version=\"3\"><Ad><InLine><Impression>" + std::string(5 << 20, 'a') + "</Impression></InLine></Ad></VAST>"},
    };
    for (const auto& c : failing) EXPECT_FALSE(parseDocument(c.body).ok) << c.name;

    // Every cut of a sound document before its end fails.
    const auto end = inlineAd.rfind("</VAST>");
    ASSERT_NE(end, std::string::npos);
    // The uncut document has to parse first, or the failures below would say nothing about the
    // cuts.
    ASSERT_TRUE(parseDocument(inlineAd).ok);
    // The longest cut tried is end + 5 bytes and still holds "</VAS". The assertion stops at the
    // first cut that parses and names its length.
    for (std::size_t length = 0; length < end + 6; ++length)
        ASSERT_FALSE(parseDocument(inlineAd.substr(0, length)).ok) << "cut at " << length;

    // Nesting the XML reader takes is read all the way down.
    EXPECT_TRUE(parseDocument(nested(200)).ok);

    struct Size {
        const char* width;
        const char* height;
        std::int64_t readWidth;
        std::int64_t readHeight;
    };
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // decimal digit: "1e400" gives 1, "0x10" gives 0, " 7 " gives 7. With no digits at all, as in
    // "abc" or "", the value is 0.
    const Size sizes[] = {
        {"1e400", "1", 1, 1}, {"abc", "360", 0, 360}, {"-640", "360", -640, 360}, {"", " 7 ", 0, 7}, {"640", "0x10", 640, 0},
    };
    for (const auto& size : sizes) {
        auto outcome = parseDocument(inlineWith(
            "", "http://h/i",
            std::string("<MediaFile width=\"") + size.width + "\" height=\"" + size.height + "\">http://h/c.json</MediaFile>"));
        // An odd number never refuses the document; it only changes the value that is read.
        ASSERT_TRUE(outcome.ok) << size.width << " x " << size.height;
        ASSERT_EQ(outcome.object.mediaFiles.size(), 1u);
        EXPECT_EQ(outcome.object.mediaFiles[0].width, size.readWidth) << size.width;
        EXPECT_EQ(outcome.object.mediaFiles[0].height, size.readHeight) << size.height;
    }
    // Digits past 64 bits stay a large positive width, its factor finite.
    auto huge = parseDocument(
        inlineWith("", "http://h/i", "<MediaFile width=\"99999999999999999999999999\" height=\"1\">http://h/c.json</MediaFile>"));
    ASSERT_TRUE(huge.ok);
    // Only a lower bound is checked, so the exact value for an overflow is left open; wrapping
    // round to a negative or small number would fail.
    EXPECT_GT(huge.object.mediaFiles.at(0).width, std::int64_t(1) << 59);
    // With a height of 1 the factor is about a hundred times the width. That is past what 64-bit
    // integers hold, so the ratio can't be worked out in them.
    EXPECT_TRUE(std::isfinite(huge.object.mediaFiles.at(0).aspectRatioFactor));
}

// Runs whole traversals against the loopback server: a test serves its documents by path, calls
// traverse with the tags, then checks the outcome and the requests the server saw.
class SellovrinVASTChain : public SellovrinTest {
protected:
    // The callbacks are counted rather than flagged, so that a traversal reporting twice, or both
    // completing and failing, shows up.
    struct Outcome {
        int completions = 0;
        int failures = 0;
        std::shared_ptr<SellovrinVASTObject> object;
        SellovrinVASTCreativeEndpoint endpoint;
    };
    // Runs one traversal to its end. The callbacks write to the local outcome by reference, so the
    // function must not return before they have run; the wait below sees to that.
    Outcome traverse(std::vector<std::string> tags) {
        Outcome outcome;
        auto parser = SellovrinVASTParser::initWithTags(std::move(tags));
        parser->performTraverse(
            [&](std::shared_ptr<SellovrinVASTObject> object, SellovrinVASTCreativeEndpoint endpoint) {
                EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
                ++outcome.completions;
                outcome.object = object;
                outcome.endpoint = endpoint;
            },
            [&] { ++outcome.failures; });
        parser.reset(); // the traversal keeps what it needs
        EXPECT_TRUE(pumpUntil([&] { return outcome.completions + outcome.failures > 0; }));
        // The wait ends at the first callback. Emptying the queues afterwards gives a wrong second
        // one the chance to arrive and be counted.
        dispatch::TestMode::runUntilIdle();
        return outcome;
    }
    // The answer has status 200 whatever the body, so a failure in these tests comes from the
    // document and not from the HTTP status.
    void serve(const std::string& path, const std::string& body) {
        server.route(path, drovo::test::Route{200, {}, body, "application/xml"});
    }
    // w1 leads to w2 and w2 to the inline ad. The first link carries a placeholder and an escaped
    // character to show how a wrapper address is sent; the iu parameter stands only on the last
    // link.
    void serveChain() {
        serve("/vast/w1", vastFixture("wrapper.xml",
                                      {{"BASE", base()}, {"NAME", "w1"}, {"NEXT", base() + "/vast/w2?c=[timestamp]&x=a%3Db"}}));
        serve("/vast/w2",
              vastFixture("wrapper.xml", {{"BASE", base()}, {"NAME", "w2"}, {"NEXT", base() + "/vast/inline?iu=/1234/unit"}}));
        serve("/vast/inline", vastFixture("inline.xml", {{"BASE", base()}}));
    }
};

TEST_F(SellovrinVASTChain, WrapperWrapperInlineGathersEveryDocument) {
    serveChain();
    auto outcome = traverse({base() + "/vast/w1?corr=[timestamp]"});
    ASSERT_EQ(outcome.completions, 1);
    // One tag is kept for each document read, wrappers included.
    ASSERT_EQ(outcome.object->tags.size(), 3u);
    EXPECT_EQ(outcome.object->impressions.at(0), base() + "/track/impression/w1");
    EXPECT_EQ(outcome.object->impressions.at(1), base() + "/track/impression/w2");
    // One impression from each of the two wrappers, in the order they were followed, then the two
    // of the inline ad.
    EXPECT_EQ(outcome.object->impressions.size(), 4u);
    EXPECT_EQ(outcome.object->trackingEvents.at("start").size(), 3u);
    // Neither the first tag nor the link to w2 has an iu parameter, so the id can't come from the
    // start of the chain.
    EXPECT_EQ(outcome.endpoint.networkId, "1234");
    // The wrapper URI is escaped whole: its %3D goes out as %253D, its
    // placeholder as a number.
    auto second = hits("/vast/w2").at(0);
    EXPECT_NE(second.query.find("x=a%253Db"), std::string::npos) << second.query;
    EXPECT_EQ(second.query.find("[timestamp]"), std::string::npos);
    // Every request carries the library's user agent.
    ASSERT_FALSE(sellovrin::SellovrinUserAgentInfo::userAgent().empty());
    for (const auto& r : hits("/vast/")) EXPECT_EQ(r.header("User-Agent"), sellovrin::SellovrinUserAgentInfo::userAgent());
}

TEST_F(SellovrinVASTChain, FirstTagFailingGivesTheSecondTagsAdOnly) {
    serve("/vast/bad", vastFixture("not_vast.xml", {}));
    serve("/vast/inline", vastFixture("inline.xml", {{"BASE", base()}}));
    auto outcome = traverse({base() + "/vast/bad", base() + "/vast/inline?iu=/1234/u"});
    ASSERT_EQ(outcome.completions, 1);
    // The failed first tag leaves no trace in the result: the object lists only the tag whose
    // document parsed.
    ASSERT_EQ(outcome.object->tags.size(), 1u);
    EXPECT_EQ(outcome.object->tags[0].path(), "/vast/inline");
}

TEST_F(SellovrinVASTChain, BothTagsFailingFailOnceAfterTheSecond) {
    serve("/vast/bad", vastFixture("not_vast.xml", {}));
    auto outcome = traverse({base() + "/vast/bad", base() + "/vast/bad"});
    EXPECT_EQ(outcome.completions, 0);
    EXPECT_EQ(outcome.failures, 1);
    // Both tags were really asked for, each once, although the failure is reported a single time.
    EXPECT_EQ(hits("/vast/bad").size(), 2u);
}

TEST_F(SellovrinVASTChain, SelfWrapperStopsAfterFiveWrappers) {
    serve("/vast/self", vastFixture("self_wrapper.xml", {{"BASE", base()}}));
    auto outcome = traverse({base() + "/vast/self"});
    EXPECT_EQ(outcome.failures, 1);
    // The tag's own request plus five wrappers followed make six. The sixth answer is a wrapper
    // again, and it isn't followed.
    EXPECT_EQ(hits("/vast/self").size(), 6u);
}

TEST_F(SellovrinVASTChain, TagThatFormsNoURLOrGetsNoAnswerFails) {
    server.stop();
    // The first string fails before any request can be made and the second at the connection.
    // Together they still give one failure.
    auto outcome = traverse({"not a url", "http://127.0.0.1:1/vast"});
    EXPECT_EQ(outcome.failures, 1);
}

// The same bodies served as the only tag: the traversal ends in its failure.
TEST_F(SellovrinVASTChain, ABodyOfTheWrongShapeFailsTheTag) {
    const std::string inlineAd = vastFixture("inline.xml", {{"BASE", base()}});
    const std::vector<std::pair<const char*, std::string>> bodies = {
        {"JSON", R"({"VAST": {"version": "3.0"}})"},
        {"a cut document", inlineAd.substr(0, inlineAd.size() / 2)},
        {"elements nested 10,000 deep", "<VAST version=\"3\"><Ad><InLine>" +
                                            [] {
                                                // These elements are never closed, so this body is
                                                // both very deep and cut short.
                                                std::string deep;
                                                for (int i = 0; i < 10000; ++i) deep += "<a>";
                                                return deep;
                                            }()},
    };
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        serve("/vast/shape", body);
        // Each body gets a parser and an outcome of its own, so the counts start from zero every
        // time.
        auto outcome = traverse({base() + "/vast/shape"});
        EXPECT_EQ(outcome.completions, 0);
        EXPECT_EQ(outcome.failures, 1);
    }
}

} // namespace
} // namespace sellovrintest
