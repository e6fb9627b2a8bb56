/*
 * Feeds the same bytes to three readers in turn: the VAST parser, the XML query and the HTML
 * query. The queries run whether or not the VAST parse succeeded, so malformed input still reaches
 * them. Refusing a document is accepted throughout; the checks concern what each reader hands
 * back.
 */
#pragma once
// Ad documents from the ad servers: the VAST document read into an ad, and the
// node trees of the XML and HTML query helpers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Sellovrin/SellovrinVASTParser.hpp"
#include "Sellovrin/SellovrinXPath.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

inline void fuzzVAST(const std::uint8_t* data, std::size_t size) {
    const fnd::Data body(data, data + size);
    // Built once and kept for later inputs; the literal must parse, since the result is
    // dereferenced unchecked.
    static const auto from = *fnd::URL::fromString("http://127.0.0.1/vast?iu=/1234/unit");
    sellovrin::SellovrinVASTObject object;
    sellovrin::SellovrinVASTCreativeEndpoint endpoint;
    std::optional<std::string> wrapperUri;
    if (sellovrin::SellovrinVASTParser::parseXML(body, from, object, endpoint, wrapperUri)) {
        for (const auto& file : object.mediaFiles)
            check(file.aspectRatioFactor == sellovrin::SellovrinVASTMediaFile::factorFor(file.width, file.height),
                  "a media file's factor follows its size");
        // Checked on success only: a document of exactly the maximum size may still parse.
        check(size <= sellovrin::maximumXMLDocumentSize, "a document over the limit is refused");
    } else {
        check(!wrapperUri, "a document that fails gives no wrapper");
    }
    // No result at all is accepted; only returned nodes are checked.
    if (auto nodes = sellovrin::SellovrinPerformXMLXPathQuery(body, "//*"))
        for (const auto& node : *nodes) check(node.asObject() != nullptr, "an XML query answers dictionaries");
    if (auto nodes = sellovrin::SellovrinPerformHTMLXPathQuery(body, "//*"))
        for (const auto& node : *nodes) check(node.asObject() != nullptr, "an HTML query answers dictionaries");
}

} // namespace drovo::fuzz
