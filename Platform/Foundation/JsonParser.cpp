#include "Platform/Foundation/JsonParser.hpp"

// GCC 12 at -O2 and above reports moves of a freshly made Value (a std::variant) into a
// Result as "may be used uninitialized"; a known false positive of that compiler.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "Platform/Foundation/JsonDocument.hpp"
#include "Platform/Foundation/JsonError.hpp"
#include "Platform/Foundation/JsonReferenceReader.hpp"

// The reference reader: nlohmann's event parser building a Value. Text is read by simdjson
// first (JsonDocument.cpp); whatever simdjson refuses comes here, and this reader decides:
// it writes the error, with its byte position, or accepts the few texts it is more lenient
// about than simdjson (a byte order mark, integers beyond 64 bits, which become doubles).
// So the errors and the strictness are this reader's, and its cost is paid only for text
// that is not plain JSON.

namespace fnd::json {

namespace {

Error jsonParserError(std::string detail) {
    Error::UserInfo info;
    // A person reads the platform's words for data in the wrong format; the detail is for the logs.
    info.emplace(Error::localizedDescriptionKey, makeError(parseCorruptCode, "", "").localizedDescription());
    info.emplace(debugDescriptionKey, std::move(detail));
    return Error(errorDomain, parseCorruptCode, std::move(info));
}

// ---- the reference reader

// Builds the Value while nlohmann's lexer reads the text: no intermediate document.
class JsonParserReferenceBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return put(Value()); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t i) override { return put(Value(static_cast<long long>(i))); }
    bool number_unsigned(number_unsigned_t u) override {
        if (u <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return put(Value(static_cast<long long>(u)));
        return put(Value(static_cast<double>(u)));
    }
    bool number_float(number_float_t d, const string_t& text) override {
        if (!std::isfinite(d)) return fail("the number " + text + " is out of range");
        return put(Value(d));
    }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return open(Value(Value::Object{})); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return open(Value(Value::Array{})); }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1,
        // column 5: syntax error while parsing value - unexpected '}'; expected ..."; keep the
        // part after the exception tag.
        std::string what = ex.what();
        auto tag = what.find("] ");
        if (tag != std::string::npos) what = what.substr(tag + 2);
        message_ = what;
        position_ = position;
        return false;
    }

    Value root;
    std::string message_;
    std::size_t position_ = 0;
    bool failedHere_ = false;

private:
    bool fail(std::string message) {
        message_ = std::move(message);
        failedHere_ = true;
        return false;
    }
    Value* insert(Value v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Value* top = stack_.back();
        if (auto a = top->asArray()) {
            a->push_back(std::move(v));
            return &a->back();
        }
        // A key given twice keeps its last value.
        return &top->asObject()->insert_or_assign(std::move(key_), std::move(v)).first->second;
    }
    bool put(Value v) {
        insert(std::move(v));
        return true;
    }
    bool open(Value v) {
        if (stack_.size() >= maxDepth) return fail("nesting deeper than " + std::to_string(maxDepth) + " levels");
        stack_.push_back(insert(std::move(v)));
        return true;
    }

    std::vector<Value*> stack_;
    std::string key_;
};

// nlohmann takes a NUL byte for the end of the input, so the text before it would pass
// as the whole document. Anywhere else a raw NUL is already refused (a control character
// in a string, or no token at all), so a NUL still present after a successful read
// stands after the top-level value.
Error jsonParserTrailingNulError(std::string_view text, std::size_t nul) {
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < nul; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    std::string at = std::to_string(nul + 1);
    return jsonParserError("parse error at line " + std::to_string(line) + ", column " + std::to_string(nul + 1 - lineStart) +
                           ": syntax error while parsing value - unexpected NUL byte; expected end of input (byte " + at + ")");
}

} // namespace

namespace detail {

Result<Value> parseWithReference(std::string_view text) {
    if (text.empty()) return jsonParserError("the data is empty");
    JsonParserReferenceBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The SAX parser reports errors through parse_error; this is only a last guard
        // (allocation failure and the like) so nothing escapes the library.
        return jsonParserError(e.what());
    }
    if (!ok) {
        if (builder.failedHere_) return jsonParserError(builder.message_);
        return jsonParserError(builder.message_ + " (byte " + std::to_string(builder.position_) + ")");
    }
    if (const void* nul = std::memchr(text.data(), 0, text.size()))
        return jsonParserTrailingNulError(text, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    return std::move(builder.root);
}

} // namespace detail

Result<Value> parse(std::string_view text) {
    auto document = Document::parse(text);
    if (document.isFailure()) return document.error();
    return document.value().takeValue();
}

} // namespace fnd::json
