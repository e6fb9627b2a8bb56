#include "Platform/Foundation/JsonParser.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

namespace {

// Builds the Value while nlohmann's lexer reads the text: no intermediate document.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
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

Error parseError(std::string detail) {
    Error::UserInfo info;
    info.emplace(Error::localizedDescriptionKey,
                 "The data couldn\u2019t be read because it isn\u2019t valid JSON: " + detail + ".");
    info.emplace(debugDescriptionKey, std::move(detail));
    return Error(errorDomain, parseCorruptCode, std::move(info));
}

} // namespace

Result<Value> parse(std::string_view text) {
    if (text.empty()) return parseError("the data is empty");
    ValueBuilder builder;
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
    return std::move(builder.root);
}

} // namespace fnd::json
