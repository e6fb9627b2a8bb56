/*
 * Parses bytes with libxml2, evaluates an XPath expression on the tree and copies the matching
 * nodes into plain dictionaries, so results outlive the document. The one-shot functions parse,
 * query and free in a single call. For several queries a caller parses once, passes the document
 * to each query and frees it at the end. The copying is recursive: text is trimmed into its
 * element's content, and other accepted nodes become dictionaries of their own.
 */
#include "Sellovrin/SellovrinXPath.hpp"

#include <memory>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

namespace sellovrin {
namespace {

// Strips blanks at both ends only; text that is all blanks gives an empty string.
std::string xpathTrim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string xpathText(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : std::string(); }

// The kinds a node tree has. Everything else (entity references and
// declarations, DTD nodes, XInclude markers, documents) gets no dictionary:
// an entity reference's children are its declaration, not content.
bool xpathWalked(const xmlNode* node) {
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return true;
    default: return false;
    }
}

std::optional<std::string> xpathContent(const xmlNode* node) {
    // libxml2 allocates this string for the caller, so it is copied and then released with
    // xmlFree.
    xmlChar* content = xmlNodeGetContent(node);
    if (!content) return std::nullopt;
    std::string text = xpathText(content);
    xmlFree(content);
    return text;
}

// Appends a text node's trimmed text to its parent's content.
void xpathAppendText(const xmlNode* text, fnd::Value::Object& parent) {
    // Pieces are joined without a separator: " a " followed by " b " gives "ab".
    auto trimmed = xpathTrim(xpathContent(text).value_or(""));
    auto it = parent.find("nodeContent");
    if (it != parent.end() && it->second.asString()) it->second = *it->second.asString() + trimmed;
    else parent["nodeContent"] = std::move(trimmed);
}

// One walked node other than text. An element's text children are gathered
// into one string as they come, so a text split into many pieces costs its
// length, not its length times the pieces.
fnd::Value::Object xpathDictionary(const xmlNode* node) {
    fnd::Value::Object dictionary;
    if (node->name) dictionary["nodeName"] = xpathText(node->name);
    if (node->type != XML_ELEMENT_NODE) {
        if (auto content = xpathContent(node)) dictionary["nodeContent"] = std::move(*content);
        return dictionary;
    }
    fnd::Value::Array attributes;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        fnd::Value::Object attributeDictionary;
        if (attribute->name) attributeDictionary["attributeName"] = xpathText(attribute->name);
        // Only the first child node of an attribute is read as its value. An attribute without one
        // keeps just its name.
        if (const xmlNode* value = attribute->children; value && xpathWalked(value)) {
            if (value->type == XML_TEXT_NODE) xpathAppendText(value, attributeDictionary);
            else attributeDictionary["attributeContent"] = xpathDictionary(value);
        }
        if (!attributeDictionary.empty()) attributes.emplace_back(std::move(attributeDictionary));
    }
    if (!attributes.empty()) dictionary["nodeAttributeArray"] = std::move(attributes);
    std::string text;
    // Tells an element with blank text, which gets an empty "nodeContent", from one without text
    // nodes, which gets no such key. The VAST parser's text rule depends on the difference.
    bool hasText = false;
    fnd::Value::Array children;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (!xpathWalked(child)) continue;
        if (child->type == XML_TEXT_NODE) {
            hasText = true;
            text += xpathTrim(xpathContent(child).value_or(""));
        } else {
            // Recurses once per nesting level, so stack use grows with the depth of the document.
            // For an element holding " x ", a child element and " y ", the content becomes "xy"
            // and the child goes into the array, so their relative order is lost.
            children.emplace_back(xpathDictionary(child));
        }
    }
    if (hasText) dictionary["nodeContent"] = std::move(text);
    if (!children.empty()) dictionary["nodeChildArray"] = std::move(children);
    return dictionary;
}

// Lets a unique_ptr free the document on every return path; it is not called for a null pointer.
struct XPathDocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

} // namespace

std::optional<fnd::Value::Object> SellovrinDictionaryForNode(_xmlNode* node, fnd::Value::Object* parent) {
    if (!node || !xpathWalked(node)) return std::nullopt;
    if (node->type == XML_TEXT_NODE) {
        // Without a parent the text has nowhere to go and is dropped.
        if (parent) xpathAppendText(node, *parent);
        return std::nullopt;
    }
    return xpathDictionary(node);
}

// An expression that matches nothing gives an empty array. None means there was no document, the
// evaluation failed, or the result was not a node set, as with count().
std::optional<fnd::Value::Array> SellovrinPerformXPathQuery(_xmlDoc* document, const std::string& query) {
    if (!document) return std::nullopt;
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    if (!context) return std::nullopt;
    std::optional<fnd::Value::Array> result;
    xmlXPathObjectPtr evaluated = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(query.c_str()), context);
    if (evaluated) {
        if (evaluated->type == XPATH_NODESET) {
            fnd::Value::Array nodes;
            // libxml2 may leave the set pointer null when nothing matched.
            if (evaluated->nodesetval) {
                for (int i = 0; i < evaluated->nodesetval->nodeNr; ++i) {
                    // No parent is passed, so text nodes selected directly add nothing, and
                    // attribute nodes are not an accepted kind. Expressions ending in text() or
                    // @id therefore give an empty array.
                    if (auto dictionary = SellovrinDictionaryForNode(evaluated->nodesetval->nodeTab[i], nullptr))
                        nodes.emplace_back(std::move(*dictionary));
                }
            }
            result = std::move(nodes);
        }
        // Can be freed here because the dictionaries hold copies, not pointers into the tree.
        xmlXPathFreeObject(evaluated);
    }
    xmlXPathFreeContext(context);
    return result;
}

_xmlDoc* SellovrinParseXMLDocument(const fnd::Data& document) {
    // This limit of 1048576 bytes also guarantees that the size fits the int that libxml2 takes.
    if (document.size() > maximumXMLDocumentSize) return nullptr;
    // No network, no external entities or DTD loading, no entity substitution;
    // libxml2's own limits on entity expansion stay (no XML_PARSE_HUGE).
    return xmlReadMemory(reinterpret_cast<const char*>(document.data()), static_cast<int>(document.size()), "", nullptr,
                         XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET);
}

void SellovrinFreeXMLDocument(_xmlDoc* document) {
    if (document) xmlFreeDoc(document);
}

std::optional<fnd::Value::Array> SellovrinPerformXMLXPathQuery(const fnd::Data& document, const std::string& query) {
    std::unique_ptr<xmlDoc, XPathDocumentFree> doc(SellovrinParseXMLDocument(document));
    if (!doc) return std::nullopt;
    // The result is built before the document is freed on leaving the function.
    return SellovrinPerformXPathQuery(doc.get(), query);
}

std::optional<fnd::Value::Array> SellovrinPerformHTMLXPathQuery(const fnd::Data& document, const std::string& query) {
    if (document.size() > maximumXMLDocumentSize) return std::nullopt;
    // The HTML parser repairs broken markup and stores tag names in lower case, so queries must
    // use lower-case names.
    std::unique_ptr<xmlDoc, XPathDocumentFree> doc(htmlReadMemory(reinterpret_cast<const char*>(document.data()),
                                                                  static_cast<int>(document.size()), "", nullptr,
                                                                  HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    if (!doc) return std::nullopt;
    return SellovrinPerformXPathQuery(doc.get(), query);
}

} // namespace sellovrin
