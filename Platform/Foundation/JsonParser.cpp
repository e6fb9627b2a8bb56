#include "Platform/Foundation/JsonParser.hpp"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "Platform/Foundation/JsonError.hpp"

// Two parsers, one behaviour. Text is read by simdjson, which validates the whole
// document (UTF-8 included) before the value is built from its tape. Whatever simdjson
// refuses goes through the reference reader (nlohmann's event parser), which decides:
// it writes today's error, with its byte position, or accepts the few texts it is more
// lenient about than simdjson (a byte order mark, integers beyond 64 bits, which become
// doubles). So the errors and the strictness are those of the reference reader, and its
// cost is paid only for text that is not plain JSON.

namespace fnd::json {

namespace {

Error parseError(std::string detail) {
    Error::UserInfo info;
    info.emplace(Error::localizedDescriptionKey,
                 "The data couldn\u2019t be read because it isn\u2019t valid JSON: " + detail + ".");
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
Error trailingNulError(std::string_view text, std::size_t nul) {
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < nul; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    std::string at = std::to_string(nul + 1);
    return parseError("parse error at line " + std::to_string(line) + ", column " + std::to_string(nul + 1 - lineStart) +
                      ": syntax error while parsing value - unexpected NUL byte; expected end of input (byte " + at + ")");
}

Result<Value> parseWithReference(std::string_view text) {
    JsonParserReferenceBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The SAX parser reports errors through parse_error; this is only a last guard
        // (allocation failure and the like) so nothing escapes the library.
        return parseError(e.what());
    }
    if (!ok) {
        if (builder.failedHere_) return parseError(builder.message_);
        return parseError(builder.message_ + " (byte " + std::to_string(builder.position_) + ")");
    }
    if (const void* nul = std::memchr(text.data(), 0, text.size()))
        return trailingNulError(text, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    return std::move(builder.root);
}

// ---- the fast reader

// Documents up to this size are read by a parser kept per thread, whose buffers
// (several times the text's size) are then reused; larger ones get a parser of their own.
constexpr std::size_t jsonParserKeptCapacity = 2u << 20;

simdjson::dom::parser& jsonParserForThread() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

// One member of an object being built: its key, its value in the document and its place
// among the object's members.
struct JsonParserMember {
    std::string_view key;
    simdjson::dom::element value;
    std::size_t order;
};

// Byte order, as std::string compares, but inline: keys are short and many, and a call
// to memcmp per comparison costs more than the comparison.
inline int jsonParserKeyCompare(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Builds Values from the document's tape. An object's members are sorted first, so the
// map receives them in its own order and each insertion is one comparison at the end.
class JsonParserTapeReader {
public:
    // The value of `e`; `ok` turns false when the nesting is deeper than allowed (the
    // reference reader then writes the error).
    Value build(simdjson::dom::element e, std::size_t depth, bool& ok) {
        using T = simdjson::dom::element_type;
        switch (e.type()) {
        case T::ARRAY: {
            if (depth >= maxDepth) return ok = false, Value();
            simdjson::dom::array a = e.get_array().value_unsafe();
            Value out{Value::Array{}};
            auto& items = *out.asArray();
            items.reserve(a.size());  // the tape's count saturates, emplace_back goes on
            for (simdjson::dom::element item : a) {
                items.emplace_back(build(item, depth + 1, ok));
                if (!ok) break;
            }
            return out;
        }
        case T::OBJECT: {
            if (depth >= maxDepth) return ok = false, Value();
            simdjson::dom::object o = e.get_object().value_unsafe();
            const std::size_t first = scratch_.size();
            for (simdjson::dom::key_value_pair member : o)
                scratch_.push_back({member.key, member.value, scratch_.size() - first});
            auto begin = scratch_.begin() + static_cast<std::ptrdiff_t>(first);
            std::sort(begin, scratch_.end(), [](const JsonParserMember& a, const JsonParserMember& b) {
                int c = jsonParserKeyCompare(a.key, b.key);
                return c != 0 ? c < 0 : a.order < b.order;
            });
            Value out{Value::Object{}};
            auto& members = *out.asObject();
            // Members are read by index: deeper objects push onto the same scratch stack.
            const std::size_t last = scratch_.size();
            for (std::size_t i = first; i < last && ok; ++i) {
                // A key given twice keeps its last value.
                if (i + 1 < last && jsonParserKeyCompare(scratch_[i + 1].key, scratch_[i].key) == 0) continue;
                const JsonParserMember member = scratch_[i];  // the stack may move while the value is built
                members.emplace_hint(members.end(), std::piecewise_construct, std::forward_as_tuple(member.key),
                                     std::forward_as_tuple(build(member.value, depth + 1, ok)));
            }
            scratch_.resize(first);
            return out;
        }
        case T::INT64: return Value(static_cast<long long>(e.get_int64().value_unsafe()));
        case T::UINT64: return Value(static_cast<double>(e.get_uint64().value_unsafe()));
        case T::DOUBLE: return Value(e.get_double().value_unsafe());
        case T::STRING: return Value(std::string(e.get_string().value_unsafe()));
        case T::BOOL: return Value(e.get_bool().value_unsafe());
        case T::NULL_VALUE: return Value();
        }
        ok = false;
        return Value();
    }

private:
    std::vector<JsonParserMember> scratch_;
};

// The value, or none when the text needs the reference reader's verdict.
std::optional<Value> parseFast(std::string_view text) {
    // A raw NUL byte is never part of JSON; simdjson would take one after a number for padding.
    if (std::memchr(text.data(), 0, text.size())) return std::nullopt;
    std::unique_ptr<simdjson::dom::parser> own;
    simdjson::dom::parser* parser = &jsonParserForThread();
    if (text.size() > jsonParserKeptCapacity) {
        own = std::make_unique<simdjson::dom::parser>();
        parser = own.get();
    }
    simdjson::dom::element root;
    if (parser->parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS) return std::nullopt;
    JsonParserTapeReader reader;
    bool ok = true;
    Value out = reader.build(root, 0, ok);
    if (!ok) return std::nullopt;
    return out;
}

} // namespace

Result<Value> parse(std::string_view text) {
    if (text.empty()) return parseError("the data is empty");
    try {
        if (auto fast = parseFast(text)) return std::move(*fast);
    } catch (const std::exception&) {
        // Allocation failure while building: the reference reader answers (or fails) below.
    }
    return parseWithReference(text);
}

} // namespace fnd::json
