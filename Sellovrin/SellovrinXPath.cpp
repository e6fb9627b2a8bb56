#include "Sellovrin/SellovrinXPath.hpp"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

namespace sellovrin {
namespace {

std::string xpathTrim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string xpathText(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : std::string(); }

} // namespace

std::optional<fnd::Value::Object> SellovrinDictionaryForNode(_xmlNode* node, fnd::Value::Object* parent) {
    fnd::Value::Object dictionary;
    if (node->name) dictionary["nodeName"] = xpathText(node->name);
    if (node->content && node->type != XML_DOCUMENT_TYPE_NODE) {
        auto content = xpathText(node->content);
        if (node->type == XML_TEXT_NODE) {
            if (parent) {
                auto trimmed = xpathTrim(content);
                auto it = parent->find("nodeContent");
                if (it != parent->end() && it->second.asString())
                    it->second = *it->second.asString() + trimmed;
                else
                    (*parent)["nodeContent"] = trimmed;
            }
            return std::nullopt;
        }
        dictionary["nodeContent"] = content;
    }
    fnd::Value::Array attributes;
    for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        fnd::Value::Object attributeDictionary;
        if (attribute->name) attributeDictionary["attributeName"] = xpathText(attribute->name);
        if (attribute->children) {
            auto child = SellovrinDictionaryForNode(attribute->children, &attributeDictionary);
            if (child) attributeDictionary["attributeContent"] = *child;
        }
        if (!attributeDictionary.empty()) attributes.emplace_back(std::move(attributeDictionary));
    }
    if (!attributes.empty()) dictionary["nodeAttributeArray"] = std::move(attributes);
    fnd::Value::Array children;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (auto childDictionary = SellovrinDictionaryForNode(child, &dictionary))
            children.emplace_back(std::move(*childDictionary));
    }
    if (!children.empty()) dictionary["nodeChildArray"] = std::move(children);
    return dictionary;
}

std::optional<fnd::Value::Array> SellovrinPerformXPathQuery(_xmlDoc* document, const std::string& query) {
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    if (!context) return std::nullopt;
    std::optional<fnd::Value::Array> result;
    xmlXPathObjectPtr evaluated = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(query.c_str()), context);
    if (evaluated) {
        if (evaluated->type == XPATH_NODESET) {
            fnd::Value::Array nodes;
            if (evaluated->nodesetval) {
                for (int i = 0; i < evaluated->nodesetval->nodeNr; ++i) {
                    if (auto dictionary = SellovrinDictionaryForNode(evaluated->nodesetval->nodeTab[i], nullptr))
                        nodes.emplace_back(std::move(*dictionary));
                }
            }
            result = std::move(nodes);
        }
        xmlXPathFreeObject(evaluated);
    }
    xmlXPathFreeContext(context);
    return result;
}

std::optional<fnd::Value::Array> SellovrinPerformXMLXPathQuery(const fnd::Data& document, const std::string& query) {
    xmlDocPtr doc = xmlReadMemory(reinterpret_cast<const char*>(document.data()), static_cast<int>(document.size()),
                                  "", nullptr, XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return std::nullopt;
    auto result = SellovrinPerformXPathQuery(doc, query);
    xmlFreeDoc(doc);
    return result;
}

std::optional<fnd::Value::Array> SellovrinPerformHTMLXPathQuery(const fnd::Data& document, const std::string& query) {
    htmlDocPtr doc = htmlReadMemory(reinterpret_cast<const char*>(document.data()), static_cast<int>(document.size()),
                                    "", nullptr, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (!doc) return std::nullopt;
    auto result = SellovrinPerformXPathQuery(doc, query);
    xmlFreeDoc(doc);
    return result;
}

} // namespace sellovrin
