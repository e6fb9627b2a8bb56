#pragma once
// JSON text parsed once and read in place: the root node of the document (JsonNode.hpp)
// and every node under it stay valid while the document lives. What the text may be and
// which errors it gives are exactly those of fnd::json::parse (JsonParser.hpp). Decoding
// a payload from its document costs the parse and the reads, not a Value tree as well.
// Move-only; never throws.
#include <memory>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/JsonNode.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {

class FOUNDATION_EXPORT Document {
public:
    static Result<Document> parse(std::string_view text);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    Node root() const;
    // The whole document as a Value (the document is left empty).
    Value takeValue();

    struct Impl;

private:
    explicit Document(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace fnd::json
