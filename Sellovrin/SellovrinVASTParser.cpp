/*
 * Works through ad tags one at a time on a background queue: a tag is macro-expanded, fetched and
 * parsed, and a wrapper answer sends the loop round again with the wrapper's URI. One shared
 * Traversal carries the state between these asynchronous steps. startTag resets it for a tag,
 * requestCurrent and handleBody follow the chain, and tagFailed moves on to the next tag or
 * reports the failure. parseXML reads one document through XPath dictionaries and adds to the VAST
 * object, so the data of a chain builds up in it. Both callbacks are posted to the main queue.
 */
#include "Sellovrin/SellovrinVASTParser.hpp"

#include <cctype>
#include <cstdlib>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Sellovrin/SellovrinMacroReplacer.hpp"
#include "Sellovrin/SellovrinUserAgentInfo.hpp"
#include "Sellovrin/SellovrinUtils.hpp"
#include "Sellovrin/SellovrinXPath.hpp"

namespace sellovrin {
namespace {

using VastNode = fnd::Value::Object;

// The cast to unsigned char matters: tolower is undefined for the negative values that bytes above
// 127 have where char is signed.
std::string vastLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const fnd::Value* vastField(const VastNode& node, const char* key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &it->second;
}

// A missing key and a value that is not a string both give none, so callers cannot tell them
// apart.
std::optional<std::string> vastString(const VastNode& node, const char* key) {
    auto* v = vastField(node, key);
    if (!v || !v->asString()) return std::nullopt;
    return *v->asString();
}

// Element names are compared in lower case, so "MediaFile" and "mediafile" are the same here. A
// node without a name gives an empty string, which matches none of the names tested. The XPath
// expressions in parseXML stay case-sensitive.
std::string vastName(const VastNode& node) { return vastLower(vastString(node, "nodeName").value_or("")); }

// The pointers lead into the node's own array, so they hold only while that dictionary tree lives
// unchanged. Items that are not objects are skipped, and a missing key gives an empty list.
std::vector<const VastNode*> vastList(const VastNode& node, const char* key) {
    std::vector<const VastNode*> list;
    auto* v = vastField(node, key);
    if (!v || !v->asArray()) return list;
    for (const auto& item : *v->asArray())
        if (auto* object = item.asObject()) list.push_back(object);
    return list;
}

std::vector<const VastNode*> vastChildren(const VastNode& node) { return vastList(node, "nodeChildArray"); }
std::vector<const VastNode*> vastAttributes(const VastNode& node) { return vastList(node, "nodeAttributeArray"); }

// The element text rule; `failed` is set when the element has several
// children and no text of its own.
std::optional<std::string> vastText(const VastNode& element, bool& failed) {
    // Text of the element itself wins. A value wrapped in a CDATA section is not element text but
    // a child node, so blanks around the section leave an empty "nodeContent" here and the lookup
    // goes on to the children.
    auto content = vastString(element, "nodeContent");
    if (content && !content->empty()) return content;
    if (vastField(element, "nodeChildArray")) {
        auto children = vastChildren(element);
        if (children.size() != 1) {
            failed = true;
            return std::nullopt;
        }
        // The single child's content is returned as it stands, so blanks inside a CDATA section
        // are kept.
        return vastString(*children.front(), "nodeContent");
    }
    // An element with only blank text and no children gives an empty string, not none, and callers
    // that test just for none accept it.
    if (content) return std::string();
    return std::nullopt;
}

// The leading integer of an attribute value ("360px" reads 360), 0 for none.
std::int64_t vastLeadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        any = true;
        // The bound keeps value * 10 + 9 within 64 bits; once it is reached, further digits are
        // read but dropped. For "-12px" the sign is noted, the value goes 1, 12, the loop stops at
        // "p" and the result is -12.
        if (value < (INT64_MAX - 9) / 10) value = value * 10 + (text[i] - '0');
    }
    return any ? (negative ? -value : value) : 0;
}

// Owns the parsed tree so that every early return of parseXML frees it. Copying is disabled
// because two copies would free the same tree. The pointer is null when parsing failed, which the
// free function accepts.
struct VastDocument {
    explicit VastDocument(const fnd::Data& body) : document(SellovrinParseXMLDocument(body)) {}
    ~VastDocument() { SellovrinFreeXMLDocument(document); }
    VastDocument(const VastDocument&) = delete;
    VastDocument& operator=(const VastDocument&) = delete;
    _xmlDoc* document;
};

// Fills the object as it goes, so a false return leaves the earlier entries in place. The
// traversal drops them, since a failed tag's object is never handed to the completion.
bool vastReadLinear(const VastNode& linear, SellovrinVASTObject& object) {
    for (const auto* part : vastChildren(linear)) {
        auto name = vastName(*part);
        if (name == "trackingevents") {
            for (const auto* tracking : vastChildren(*part)) {
                if (vastName(*tracking) != "tracking") continue;
                auto attributes = vastAttributes(*tracking);
                if (attributes.empty()) continue;
                // Only the first attribute is looked at: a tracking element is skipped unless that
                // one is "event" with a value.
                const auto& first = *attributes.front();
                auto event = vastString(first, "nodeContent");
                if (vastString(first, "attributeName").value_or("") != "event" || !event) continue;
                bool failed = false;
                auto text = vastText(*tracking, failed);
                if (failed) return false;
                // The list is created before the text is tested, so an event without text still
                // gets an entry, with nothing in it.
                auto& list = object.trackingEvents[*event];
                if (text) list.push_back(*text);
            }
        } else if (name == "videoclicks") {
            for (const auto* click : vastChildren(*part)) {
                auto clickName = vastName(*click);
                if (clickName != "clicktracking" && clickName != "clickthrough") continue;
                bool failed = false;
                auto text = vastText(*click, failed);
                if (failed) return false;
                if (!text) continue;
                // Click trackings add up over the chain, while a later click-through replaces an
                // earlier one, so the document nearest the end of the chain decides.
                if (clickName == "clicktracking") object.clickTrackings.push_back(*text);
                else object.clickThrough = *text;
            }
        } else if (name == "mediafiles") {
            for (const auto* media : vastChildren(*part)) {
                if (vastName(*media) != "mediafile") continue;
                auto attributes = vastAttributes(*media);
                // Stricter than for tracking elements: a media file without attributes or text
                // fails the whole document instead of being skipped.
                if (attributes.empty()) return false;
                SellovrinVASTMediaFile file;
                for (const auto* attribute : attributes) {
                    auto attributeName = vastString(*attribute, "attributeName").value_or("");
                    auto value = vastString(*attribute, "nodeContent").value_or("");
                    if (attributeName == "width") file.width = vastLeadingInteger(value);
                    else if (attributeName == "height") file.height = vastLeadingInteger(value);
                }
                // Computed after the loop because width and height may come in either order.
                file.aspectRatioFactor = SellovrinVASTMediaFile::factorFor(file.width, file.height);
                bool failed = false;
                auto text = vastText(*media, failed);
                if (failed || !text) return false;
                file.url = *text;
                object.mediaFiles.push_back(std::move(file));
            }
        }
    }
    return true;
}

// Reads only extensions whose "type" attribute has the expected value. That value and the
// attribute names are compared exactly, unlike the element names. As in vastReadLinear, a false
// return can leave entries already added.
bool vastReadExtensions(const VastNode& extensions, SellovrinVASTObject& object) {
    for (const auto* extension : vastChildren(extensions)) {
        if (vastName(*extension) != "extension") continue;
        bool ours = false;
        for (const auto* attribute : vastAttributes(*extension)) {
            if (vastString(*attribute, "attributeName").value_or("") == "type" &&
                vastString(*attribute, "nodeContent").value_or("") == "brumavelAction")
                ours = true;
        }
        if (!ours) continue;
        for (const auto* action : vastChildren(*extension)) {
            if (vastName(*action) != "actionclick") continue;
            auto attributes = vastAttributes(*action);
            if (attributes.empty()) continue;
            auto id = vastString(*attributes.front(), "nodeContent");
            if (vastString(*attributes.front(), "attributeName").value_or("") != "id" || !id) continue;
            // An id met again, in this document or a later one of the chain, reuses its entry:
            // trackings are added and the click-through is replaced. The entry exists even if no
            // click text follows.
            auto& entry = object.extensionActionClicks[*id];
            for (const auto* click : vastChildren(*action)) {
                auto clickName = vastName(*click);
                if (clickName != "clicktracking" && clickName != "clickthrough") continue;
                bool failed = false;
                auto text = vastText(*click, failed);
                if (failed) return false;
                if (!text) continue;
                if (clickName == "clicktracking") entry.clickTrackings.push_back(*text);
                else entry.clickThrough = *text;
            }
        }
    }
    return true;
}

} // namespace

// The state of one performTraverse call. Each queued closure holds it by shared pointer, which
// keeps it and the parser alive between steps. A step hands over to the next one instead of
// running beside it, so the fields need no lock.
struct SellovrinVASTParser::Traversal {
    std::shared_ptr<SellovrinVASTParser> parser;
    Completion completion;
    Failure failure;
    // Position in the parser's tag list; it only moves forward.
    std::size_t index = 0;
    std::shared_ptr<SellovrinVASTObject> object;
    SellovrinVASTCreativeEndpoint endpoint;
    // The URL to request next, or none when the text gave no usable URL, which requestCurrent
    // treats as a failed tag.
    std::optional<fnd::URL> current;
    // Wrappers met since the current tag was started.
    int wrappers = 0;
};

// Creates the parser under shared ownership, which performTraverse needs: shared_from_this throws
// on an object no shared pointer owns.
std::shared_ptr<SellovrinVASTParser> SellovrinVASTParser::initWithTags(std::vector<std::string> tags) {
    return std::make_shared<SellovrinVASTParser>(std::move(tags));
}

SellovrinVASTParser::SellovrinVASTParser(std::vector<std::string> tags) : adTags_(std::move(tags)) {}

void SellovrinVASTParser::performTraverse(Completion completion, Failure failure) {
    // With no tags neither callback is ever called, and startTag can rely on index 0 being valid.
    if (adTags_.empty()) return;
    auto traversal = std::make_shared<Traversal>();
    traversal->parser = shared_from_this();
    traversal->completion = std::move(completion);
    traversal->failure = std::move(failure);
    dispatch::Queue::global(dispatch::QoS::background)->async([traversal] { startTag(traversal); });
}

void SellovrinVASTParser::startTag(std::shared_ptr<Traversal> traversal) {
    // A fresh object per tag keeps the partial data of a failed chain out of the next tag's
    // result. The index is left alone, as tagFailed has already moved it.
    traversal->object = std::make_shared<SellovrinVASTObject>();
    traversal->endpoint = {};
    traversal->wrappers = 0;
    auto tag = SellovrinMacroReplacer::replaceMacros(traversal->parser->adTags_[traversal->index]);
    traversal->current = tag ? fnd::URL::fromString(*tag) : std::nullopt;
    requestCurrent(std::move(traversal));
}

void SellovrinVASTParser::requestCurrent(std::shared_ptr<Traversal> traversal) {
    if (!traversal->current) {
        tagFailed(std::move(traversal));
        return;
    }
    // Recorded before the answer is known, so a tag followed through two wrappers leaves three
    // URLs here.
    traversal->object->tags.push_back(*traversal->current);
    performHTTPRequestForTag(*traversal->current, [traversal](std::optional<fnd::Data> body) {
        // Leaves the session's queue before parsing, so that a long document does not hold it up.
        // The closure is mutable so that the body can be moved out of it.
        dispatch::Queue::global(dispatch::QoS::background)->async([traversal, body = std::move(body)]() mutable {
            handleBody(traversal, std::move(body));
        });
    });
}

void SellovrinVASTParser::handleBody(std::shared_ptr<Traversal> traversal, std::optional<fnd::Data> body) {
    if (!body) {
        tagFailed(std::move(traversal));
        return;
    }
    std::optional<std::string> wrapperUri;
    if (!parseXML(*body, *traversal->current, *traversal->object, traversal->endpoint, wrapperUri)) {
        tagFailed(std::move(traversal));
        return;
    }
    if (wrapperUri) {
        // Counted before the test: with a maximum of 5, the fifth wrapper is still followed and
        // the sixth gives 6 > 5 and fails the tag. One tag therefore costs at most six requests.
        if (++traversal->wrappers > maximumWrapperDepth) {
            tagFailed(std::move(traversal));
            return;
        }
        // Unlike the tag itself, a wrapper's URI is percent-encoded after macro replacement. If
        // encoding or URL parsing fails, the current URL becomes none and the tag fails in
        // requestCurrent.
        auto replaced = SellovrinMacroReplacer::replaceMacros(*wrapperUri).value_or("");
        auto encoded = fnd::PercentEncoding::encode(replaced, fnd::PercentEncoding::Allowed::query);
        traversal->current = encoded ? fnd::URL::fromString(*encoded) : std::nullopt;
        requestCurrent(std::move(traversal));
        return;
    }
    auto object = std::move(traversal->object);
    auto endpoint = traversal->endpoint;
    dispatch::Queue::main()->async([traversal, object, endpoint] {
        // The test is needed because calling an empty std::function throws.
        if (traversal->completion) traversal->completion(object, endpoint);
    });
}

void SellovrinVASTParser::tagFailed(std::shared_ptr<Traversal> traversal) {
    // With three tags, index 1 gives 2 >= 3, false, and the third tag is tried; index 2 gives 3 >=
    // 3 and the failure is reported.
    if (traversal->index + 1 >= traversal->parser->adTags_.size()) {
        dispatch::Queue::main()->async([traversal] {
            if (traversal->failure) traversal->failure();
        });
        return;
    }
    ++traversal->index;
    startTag(std::move(traversal));
}

void SellovrinVASTParser::performHTTPRequestForTag(const fnd::URL& url,
                                                   std::function<void(std::optional<fnd::Data>)> completion) {
    http::URLRequest request(url, http::CachePolicy::reloadIgnoringLocalCacheData, requestTimeout);
    request.setHTTPMethod("GET");
    request.setValue(SellovrinUserAgentInfo::userAgent(), "User-Agent");
    SellovrinUtils::sendRequest(
        std::move(request),
        [completion = std::move(completion)](std::optional<fnd::Data> body, std::optional<http::HTTPURLResponse>,
                                             std::optional<fnd::Error>) { completion(std::move(body)); },
        true);
}

// On false, the object and the endpoint may already be partly filled. The wrapper URI is assigned
// last, so it is set only when the whole document was read.
bool SellovrinVASTParser::parseXML(const fnd::Data& body, const fnd::URL& fromTag, SellovrinVASTObject& object,
                                   SellovrinVASTCreativeEndpoint& endpoint, std::optional<std::string>& wrapperUri) {
    // Parsed once; every query below reads the same tree.
    VastDocument parsed(body);
    if (!parsed.document) return false;
    auto vastQuery = [&](const std::string& expression) { return SellovrinPerformXPathQuery(parsed.document, expression); };
    // 1. One VAST root with a valued version attribute.
    auto roots = vastQuery("//VAST");
    // The query finds VAST elements at any depth, so a nested second one is refused as well.
    if (!roots || roots->size() != 1 || !(*roots)[0].asObject()) return false;
    auto rootAttributes = vastAttributes(*(*roots)[0].asObject());
    bool versioned = false;
    for (const auto* attribute : rootAttributes) {
        auto value = vastString(*attribute, "nodeContent");
        if (vastLower(vastString(*attribute, "attributeName").value_or("")) == "version" && value && !value->empty())
            versioned = true;
    }
    if (!versioned) return false;

    // 2. Wrapper or inline.
    std::string kind;
    std::optional<std::string> uri;
    auto wrappers = vastQuery("//VAST/Ad/Wrapper");
    // A wrapper takes precedence: if the document holds both kinds, its inline ads are ignored.
    if (wrappers && !wrappers->empty()) {
        auto uris = vastQuery("//VAST/Ad/Wrapper/VASTAdTagURI");
        // The count runs over all ads of the document, so two wrapper ads with one URI each are
        // refused.
        if (!uris || uris->size() != 1 || !(*uris)[0].asObject()) return false;
        bool failed = false;
        uri = vastText(*(*uris)[0].asObject(), failed);
        if (failed || !uri) return false;
        kind = "Wrapper";
    } else {
        auto inlines = vastQuery("//VAST/Ad/InLine");
        if (!inlines || inlines->empty()) return false;
        kind = "InLine";
    }

    // 3. The ad's errors and impressions.
    auto ads = vastQuery("//VAST/Ad/" + kind);
    // Only the first matching ad supplies errors and impressions.
    if (!ads || ads->empty() || !(*ads)[0].asObject()) return false;
    for (const auto* child : vastChildren(*(*ads)[0].asObject())) {
        auto name = vastName(*child);
        if (name != "error" && name != "impression") continue;
        bool failed = false;
        auto text = vastText(*child, failed);
        if (failed) return false;
        if (!text) continue;
        (name == "error" ? object.errors : object.impressions).push_back(*text);
    }

    // 4. Creatives: the endpoint, then the linear creatives.
    auto creatives = vastQuery("//VAST/Ad/" + kind + "/Creatives");
    if (creatives && !creatives->empty() && (*creatives)[0].asObject()) {
        // Written for each document that has creatives, so the values of the last such document in
        // the chain are the ones that remain.
        endpoint.networkId = extractNetworkIdFromTag(fromTag);
        endpoint.domain = extractDomainFromTag(fromTag);
        for (const auto* creative : vastChildren(*(*creatives)[0].asObject())) {
            for (const auto* linear : vastChildren(*creative)) {
                if (vastName(*linear) != "linear") continue;
                if (!vastReadLinear(*linear, object)) return false;
            }
        }
    }

    // 5. Extensions.
    auto extensions = vastQuery("//VAST/Ad/" + kind + "/Extensions");
    if (extensions && !extensions->empty() && (*extensions)[0].asObject()) {
        if (!vastReadExtensions(*(*extensions)[0].asObject(), object)) return false;
    }
    if (uri) wrapperUri = uri;
    return true;
}

// For a query "a=1&iu=/123/news", the second pair's value splits into "", "123" and "news", and
// "123" is returned. A value such as "/123" has just two parts and is passed over, and the search
// goes on.
std::optional<std::string> SellovrinVASTParser::extractNetworkIdFromTag(const fnd::URL& url) {
    auto query = url.query();
    if (!query) return std::nullopt;
    // Empty parts are kept; that is why a leading slash puts the wanted part at index 1.
    auto split = [](const std::string& text, char separator) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (true) {
            auto end = text.find(separator, start);
            parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return parts;
    };
    for (const auto& piece : split(*query, '&')) {
        auto pair = split(piece, '=');
        // A value that itself contains "=" splits into more than two parts and is skipped.
        if (pair.size() != 2 || pair[0] != "iu") continue;
        auto units = split(pair[1], '/');
        if (units.size() > 2) return units[1];
    }
    return std::nullopt;
}

std::optional<std::string> SellovrinVASTParser::extractDomainFromTag(const fnd::URL& url) { return url.host(); }

} // namespace sellovrin
