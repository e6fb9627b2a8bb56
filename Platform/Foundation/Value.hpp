#pragma once
// A JSON-like value: the payload of error user information, user defaults,
// notification user information and loosely typed dictionaries.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FoundationExport.hpp"
#include "SortedMembers.hpp"

namespace fnd {

class FOUNDATION_EXPORT Value {
public:
    using Array = std::vector<Value>;
    using Object = SortedMembers<Value>;
    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object>;

    Value() : storage_(nullptr) {}
    Value(std::nullptr_t) : storage_(nullptr) {}
    Value(bool b) : storage_(b) {}
    Value(int i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(long i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(long long i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(unsigned i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(double d) : storage_(d) {}
    Value(const char* s) : storage_(std::string(s)) {}
    Value(std::string s) : storage_(std::move(s)) {}
    explicit Value(std::string_view s) : storage_(std::in_place_type<std::string>, s) {}
    Value(Array a) : storage_(std::move(a)) {}
    Value(Object o) : storage_(std::move(o)) {}

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(storage_); }
    bool isBool() const { return std::holds_alternative<bool>(storage_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(storage_); }
    bool isDouble() const { return std::holds_alternative<double>(storage_); }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isString() const { return std::holds_alternative<std::string>(storage_); }
    bool isArray() const { return std::holds_alternative<Array>(storage_); }
    bool isObject() const { return std::holds_alternative<Object>(storage_); }

    std::optional<bool> asBool() const;
    // Integral doubles (3.0) answer as integers; fractional ones do not.
    std::optional<std::int64_t> asInteger() const;
    std::optional<double> asDouble() const;
    const std::string* asString() const { return std::get_if<std::string>(&storage_); }
    const Array* asArray() const { return std::get_if<Array>(&storage_); }
    const Object* asObject() const { return std::get_if<Object>(&storage_); }
    Array* asArray() { return std::get_if<Array>(&storage_); }
    Object* asObject() { return std::get_if<Object>(&storage_); }
    // For builders that fill a value where it stays: it becomes an empty array or object.
    Array& emplaceArray() { return storage_.emplace<Array>(); }
    Object& emplaceObject() { return storage_.emplace<Object>(); }

    // Object member lookup; nullptr when not an object or the key is absent.
    const Value* find(const std::string& key) const;

    const Storage& storage() const { return storage_; }
    bool operator==(const Value& other) const { return storage_ == other.storage_; }

    // Compact JSON text of the value (for logs and debug printing).
    std::string dump() const;

private:
    Storage storage_;
};

} // namespace fnd
