#pragma once
// XPath queries over XML (or HTML) bytes, answering each matching node as a
// plain dictionary tree: "nodeName", "nodeContent" (an element's direct text
// children, each trimmed, joined; the raw content of a CDATA section or a
// comment), "nodeAttributeArray" (each "attributeName" with its trimmed
// "nodeContent", or "attributeContent" when the value is not plain text) and
// "nodeChildArray" (child nodes except text). Keys appear only with a value.
// libxml2 stays inside the library: its document and node types are only
// named here.
#include <cstddef>
#include <optional>
#include <string>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Value.hpp"
#include "SellovrinExport.hpp"

struct _xmlDoc;
struct _xmlNode;

namespace sellovrin {

// Larger documents are refused unparsed: no real ad document comes near it.
inline constexpr std::size_t maximumXMLDocumentSize = 1 << 20;

// None when the bytes do not parse or the expression gives no node set.
SELLOVRIN_EXPORT std::optional<fnd::Value::Array> SellovrinPerformXMLXPathQuery(const fnd::Data& document,
                                                                                const std::string& query);
SELLOVRIN_EXPORT std::optional<fnd::Value::Array> SellovrinPerformHTMLXPathQuery(const fnd::Data& document,
                                                                                 const std::string& query);
SELLOVRIN_EXPORT std::optional<fnd::Value::Array> SellovrinPerformXPathQuery(_xmlDoc* document, const std::string& query);
// Parses once for several queries (null when the bytes do not parse or are
// too large); free with SellovrinFreeXMLDocument.
SELLOVRIN_EXPORT _xmlDoc* SellovrinParseXMLDocument(const fnd::Data& document);
SELLOVRIN_EXPORT void SellovrinFreeXMLDocument(_xmlDoc* document);
// Only elements, text, CDATA sections, comments and processing instructions
// have dictionaries; any other kind of node gives none.
// A text node gives none: its trimmed text goes into the parent's "nodeContent".
SELLOVRIN_EXPORT std::optional<fnd::Value::Object> SellovrinDictionaryForNode(_xmlNode* node, fnd::Value::Object* parent);

} // namespace sellovrin
