#pragma once
// Decoding of stored classes from the server's JSON, straight from the parsed
// document (or a Value: both are nodes) into the object's members: one call per
// key, in the order the payload is read. A reader stops at the first missing, null or mistyped
// required key; the decoder then holds the error with the key path, and the
// caller drops the half-built object, so a payload is stored whole or not at
// all. Include this only in source files.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoder.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonDocument.hpp"
#include "Platform/Foundation/JsonNode.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT JsonRecordReader {
public:
    // Fails at once (type mismatch) when the value is not an object.
    JsonRecordReader(fnd::json::Node value, fnd::json::Decoder& decoder);

    bool ok() const { return ok_; }
    fnd::json::Decoder& decoder() { return d_; }
    // The value under a key, or none when absent.
    std::optional<fnd::json::Node> find(std::string_view key) const;

    // Every plain and value-list property of the object's class, in
    // declaration order, each under its own name and required, except the named ones.
    JsonRecordReader& plainFields(odb::Object& object, std::initializer_list<std::string_view> except = {});

    // A required key: missing or null fails.
    template <typename T>
    JsonRecordReader& req(odb::Field<T>& field, std::string_view key) {
        if (!ok_) return *this;
        T value{};
        if (!readRequired(key, [&](fnd::json::Node v) { return fnd::json::decodeNode<T>(v, value, d_); })) return *this;
        field.set(std::move(value));
        return *this;
    }
    // An optional key: absent or null keeps the field's default; a present value must have the right type.
    template <typename T>
    JsonRecordReader& opt(odb::Field<T>& field, std::string_view key) {
        if (!ok_) return *this;
        T value{};
        bool present = false;
        if (!readOptional(key, present, [&](fnd::json::Node v) { return fnd::json::decodeNode<T>(v, value, d_); })) return *this;
        if (present) field.set(std::move(value));
        return *this;
    }
    template <typename T>
    JsonRecordReader& values(odb::ValueList<T>& field, std::string_view key, bool required = true) {
        if (!ok_) return *this;
        std::vector<T> items;
        bool present = true;
        auto decode = [&](fnd::json::Node v) { return fnd::json::decodeNode<std::vector<T>>(v, items, d_); };
        if (!(required ? readRequired(key, decode) : readOptional(key, present, decode))) return *this;
        if (present) field.set(items);
        return *this;
    }
    // A nested object decoded by C::decodeJson; `adjust` runs on it before it is linked.
    template <typename C, typename Adjust = std::nullptr_t>
    JsonRecordReader& link(odb::Link<C>& field, std::string_view key, bool required, Adjust adjust = nullptr) {
        if (!ok_) return *this;
        std::shared_ptr<C> child;
        bool present = true;
        auto decode = [&](fnd::json::Node v) { return (child = C::decodeJson(v, d_)) != nullptr; };
        if (!(required ? readRequired(key, decode) : readOptional(key, present, decode))) return *this;
        if (!present) return *this;
        if constexpr (!std::is_same_v<Adjust, std::nullptr_t>) adjust(*child);
        field.set(child);
        return *this;
    }
    // An array of nested objects decoded by C::decodeJson, appended in array order.
    template <typename C, typename Adjust = std::nullptr_t>
    JsonRecordReader& list(odb::List<C>& field, std::string_view key, bool required = true, Adjust adjust = nullptr) {
        if (!ok_) return *this;
        std::vector<std::shared_ptr<C>> children;
        bool present = true;
        auto decode = [&](fnd::json::Node v) {
            return decodeArray(v, [&](fnd::json::Node e) {
                auto child = C::decodeJson(e, d_);
                if (!child) return false;
                if constexpr (!std::is_same_v<Adjust, std::nullptr_t>) adjust(*child);
                children.push_back(std::move(child));
                return true;
            });
        };
        if (!(required ? readRequired(key, decode) : readOptional(key, present, decode))) return *this;
        field.set(children);
        return *this;
    }

    // A custom step under a key: `decode(value)` reads it and answers false with the decoder's error.
    JsonRecordReader& custom(std::string_view key, bool required, const std::function<bool(fnd::json::Node)>& decode);

    // Walks an array, reporting each element under its index.
    bool decodeArray(fnd::json::Node value, const std::function<bool(fnd::json::Node)>& element);

private:
    // Templates, not std::function: they run once per member of every record,
    // and wrapping each step's lambda would allocate.
    template <typename Decode>
    bool readRequired(std::string_view key, Decode&& decode) {
        if (!ok_) return false;
        fnd::json::CodingPathGuard guard(d_.path(), key);
        const std::optional<fnd::json::Node> v = requiredValue(key);
        if (!v) return false;
        return ok_ = decode(*v);
    }
    template <typename Decode>
    bool readOptional(std::string_view key, bool& present, Decode&& decode) {
        if (!ok_) return false;
        fnd::json::CodingPathGuard guard(d_.path(), key);
        const std::optional<fnd::json::Node> v = find(key);
        present = v && !v->isNull();
        if (!present) return true;
        return ok_ = decode(*v);
    }
    // The value under a key; missing or null sets the decoder's error (the key is on the path).
    std::optional<fnd::json::Node> requiredValue(std::string_view key);
    // plainFields in the text's order, one pass over the members; false (the decoder
    // clean) when the payload needs the reading in declaration order for its error.
    bool plainFieldsInTextOrder(odb::Object& object, std::initializer_list<std::string_view> except);

    fnd::json::Node object_;
    fnd::json::Decoder& d_;
    bool ok_ = true;
};

// Entry points: one record, or a JSON array of records, from a parsed value (or
// document node) or from text, which is decoded straight from its document.
template <typename C>
fnd::Result<std::shared_ptr<C>> decodeRecord(fnd::json::Node value) {
    fnd::json::Decoder d;
    auto record = C::decodeJson(value, d);
    if (!record) return d.takeError();
    return record;
}

CORE_EXPORT bool decodeRecordArray(fnd::json::Node value, fnd::json::Decoder& d,
                                   const std::function<bool(fnd::json::Node)>& element);

template <typename C>
fnd::Result<std::vector<std::shared_ptr<C>>> decodeRecords(fnd::json::Node value) {
    fnd::json::Decoder d;
    std::vector<std::shared_ptr<C>> out;
    out.reserve(value.size());
    bool ok = decodeRecordArray(value, d, [&](fnd::json::Node e) {
        auto record = C::decodeJson(e, d);
        if (!record) return false;
        out.push_back(std::move(record));
        return true;
    });
    if (!ok) return d.takeError();
    return out;
}

CORE_EXPORT fnd::Result<fnd::Value> parseJson(std::string_view text);
// The same errors as parseJson; the document's nodes are read in place.
CORE_EXPORT fnd::Result<fnd::json::Document> parseJsonDocument(std::string_view text);

template <typename C>
fnd::Result<std::shared_ptr<C>> decodeRecord(std::string_view text) {
    auto parsed = parseJsonDocument(text);
    if (parsed.isFailure()) return parsed.error();
    return decodeRecord<C>(parsed.value().root());
}
template <typename C>
fnd::Result<std::vector<std::shared_ptr<C>>> decodeRecords(std::string_view text) {
    auto parsed = parseJsonDocument(text);
    if (parsed.isFailure()) return parsed.error();
    return decodeRecords<C>(parsed.value().root());
}

} // namespace drovo

// Stored classes travel inside envelopes and lists as shared pointers.
namespace fnd::json {
template <typename C>
requires requires(Node v, Decoder& d) { C::decodeJson(v, d); }
struct Coder<std::shared_ptr<C>> {
    static bool decode(Node v, std::shared_ptr<C>& out, Decoder& d) {
        out = C::decodeJson(v, d);
        return out != nullptr;
    }
    static void encode(const std::shared_ptr<C>& x, Encoder& e) {
        if constexpr (requires { C::encodeJson(*x, e); }) {
            if (x) C::encodeJson(*x, e);
            else e.writeNull();
        } else {
            e.writeNull();
        }
    }
};
} // namespace fnd::json

namespace drovo {
// The JSON text of a class that encodes itself (C::encodeJson), keys in its own order.
template <typename C>
fnd::Result<std::string> encodeRecord(const C& record) {
    fnd::json::TextEncoder e;
    C::encodeJson(record, e);
    if (e.failed()) return e.error();
    return e.take();
}
} // namespace drovo
