#pragma once
// The state of one decoding run: the reader's options, the current key path and the first
// failure. Coders report a failure through the methods below, which record the error
// (with the path as it stands) and answer false so a coder can `return d.typeMismatch(...)`.
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/CodingPath.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/JsonNode.hpp"
#include "Platform/Foundation/JsonOptions.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {

class FOUNDATION_EXPORT Decoder {
public:
    explicit Decoder(ReaderOptions options = {}) : options_(options), dates_(options.dates) {}

    const ReaderOptions& options() const { return options_; }
    bool isLenient() const { return options_.mode == ReaderOptions::Mode::lenient; }

    // The date strategy in force; a field may override it for its own value.
    DateStrategy dateStrategy() const { return dates_; }
    void setDateStrategy(DateStrategy s) { dates_ = s; }

    CodingPath& path() { return path_; }

    // Failures. The current path ends with the key or index of the value in question.
    bool keyNotFound();
    bool valueNotFound();
    // `expected` reads as "an integer", "a text", "an object" ...
    bool typeMismatch(std::string_view expected, Node found);
    bool numberDoesNotFit(std::string_view target, Node found);
    bool invalidRawValue(Node found);
    bool unknownKey(std::string_view key);
    bool dataCorrupted(std::string_view message);

    bool failed() const { return error_.has_value(); }
    const Error& error() const { return *error_; }
    Error takeError();
    void clearError() { error_.reset(); }

    // "null", "a boolean", "a number", "a text", "an array", "an object".
    static const char* kindName(Node v);

private:
    bool fail(long code, std::string message);

    ReaderOptions options_;
    DateStrategy dates_;
    CodingPath path_;
    std::optional<Error> error_;
};

} // namespace fnd::json
