#pragma once
// A read-only view of one JSON value: either a fnd::Value, or a value inside a parsed
// document (JsonDocument.hpp), read where it lies without building a Value tree. The
// coders (JsonCoder.hpp), the field tables and the stored classes' readers decode from
// nodes, so a payload parsed once is decoded straight from the parser's document, and a
// Value decodes through the same code. A node is a small copyable handle; one of a
// document is valid while its document lives, one of a Value while the Value does.
//
// Numbers read as the Value built from the same text would hold them: an integer within
// 64 bits is an integer, anything else (fractions, exponents, larger integers) a real.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {

class FOUNDATION_EXPORT Node {
public:
    enum class Kind : std::uint8_t { null, boolean, integer, real, text, array, object };

    // Every Value is a node (the Value must outlive it).
    Node(const Value& value) noexcept : value_(&value) {}
    // A null.
    Node() noexcept : value_(&nullValue()) {}

    Kind kind() const {
        if (value_) return kindOf(*value_);
        return documentKind();
    }
    bool isNull() const { return kind() == Kind::null; }
    bool isObject() const { return kind() == Kind::object; }
    bool isArray() const { return kind() == Kind::array; }

    // The scalar readers expect the matching kind.
    bool boolean() const { return value_ ? *std::get_if<bool>(&value_->storage()) : documentBoolean(); }
    std::int64_t integer() const { return value_ ? *std::get_if<std::int64_t>(&value_->storage()) : documentInteger(); }
    double real() const { return value_ ? *std::get_if<double>(&value_->storage()) : documentReal(); }
    std::string_view text() const { return value_ ? std::string_view(*value_->asString()) : documentText(); }

    // All of a scalar in one read, for loops over many values (containers give their kind
    // only). Only the field of the kind is meaningful.
    struct Scalar {
        Kind kind = Kind::null;
        bool boolean = false;
        std::int64_t integer = 0;
        double real = 0;
        std::string_view text;
    };
    Scalar scalar() const;

    // Elements of an array, members of an object (a key given twice counts twice); 0 otherwise.
    std::size_t size() const;

    // The value of the last member with that key (as a Value built from the text keeps the
    // last); none when absent or not an object.
    std::optional<Node> find(std::string_view key) const;
    std::optional<Node> find(const std::string& key) const;
    std::optional<Node> find(const char* key) const { return find(std::string_view(key)); }

    // The Value this node views, or null for a node of a document.
    const Value* value() const { return value_; }
    // A Value of its own (a copy of the Value viewed, or built from the document).
    Value toValue() const;

    // Walks an array's elements in order: `while (elements.next(node)) ...`.
    class FOUNDATION_EXPORT Elements {
    public:
        bool next(Node& out);
        // The next element and all of it as a scalar, in one read.
        bool next(Node& out, Scalar& scalar);
        // The next elements as scalars, up to `capacity` of them: how many were read (0 at the end).
        std::size_t nextScalars(Scalar* out, std::size_t capacity);

    private:
        friend class Node;
        const Value* at_ = nullptr; // of a Value
        const Value* end_ = nullptr;
        alignas(8) unsigned char position_[16] = {}; // of a document
        alignas(8) unsigned char end_position_[16] = {};
        bool document_ = false;
    };
    // Empty when the node is not an array.
    Elements elements() const;

    // Walks an object's members: in key order for a Value, in the text's order (a key given
    // twice appearing twice) for a document.
    class FOUNDATION_EXPORT Members {
    public:
        bool next(std::string_view& key, Node& value);

    private:
        friend class Node;
        Value::Object::const_iterator at_{};
        Value::Object::const_iterator end_{};
        alignas(8) unsigned char position_[16] = {};
        alignas(8) unsigned char end_position_[16] = {};
        bool document_ = false;
        bool active_ = false;
    };
    // Empty when the node is not an object.
    Members members() const;

private:
    friend class Document;
    struct OfDocument {};
    explicit Node(OfDocument) noexcept {}

    static const Value& nullValue() {
        static const Value null;
        return null;
    }
    static Kind kindOf(const Value& v) {
        switch (v.storage().index()) {
        case 0: return Kind::null;
        case 1: return Kind::boolean;
        case 2: return Kind::integer;
        case 3: return Kind::real;
        case 4: return Kind::text;
        case 5: return Kind::array;
        default: return Kind::object;
        }
    }
    Kind documentKind() const;
    bool documentBoolean() const;
    std::int64_t documentInteger() const;
    double documentReal() const;
    std::string_view documentText() const;

    const Value* value_ = nullptr;
    // A node of a document: the parser's element, kept opaque so no header needs the parser.
    alignas(8) unsigned char element_[16] = {};
};

} // namespace fnd::json
