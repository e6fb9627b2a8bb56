#pragma once
// The value of one property read or written by name: what migrations,
// detached copies, predicates and sorting pass around without knowing the
// stored class at compile time.
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ObjectStoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace odb {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

// Dates are the project's one date type; stored as a REAL of seconds since
// 2001-01-01 00:00:00 UTC. The alias keeps odb::Date spelt as before.
using Date = fnd::Date;

// Raw bytes (stored as a blob).
using Bytes = std::vector<std::uint8_t>;

class OBJECTSTORE_EXPORT PropertyValue {
public:
    using List = std::vector<PropertyValue>;
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, Bytes, ObjectPtr, List>;

    PropertyValue() = default;
    PropertyValue(std::nullptr_t) {}
    PropertyValue(std::nullopt_t) {}
    PropertyValue(bool b) : storage_(b) {}
    PropertyValue(int i) : storage_(static_cast<std::int64_t>(i)) {}
    PropertyValue(long i) : storage_(static_cast<std::int64_t>(i)) {}
    PropertyValue(long long i) : storage_(static_cast<std::int64_t>(i)) {}
    PropertyValue(unsigned i) : storage_(static_cast<std::int64_t>(i)) {}
    PropertyValue(double d) : storage_(d) {}
    PropertyValue(const char* s) : storage_(std::string(s)) {}
    PropertyValue(std::string s) : storage_(std::move(s)) {}
    PropertyValue(Date d) : storage_(d) {}
    PropertyValue(Bytes b) : storage_(std::move(b)) {}
    PropertyValue(ObjectPtr o) {
        if (o) storage_ = std::move(o);
    }
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    PropertyValue(std::shared_ptr<T> o) : PropertyValue(ObjectPtr(std::move(o))) {}
    PropertyValue(List l) : storage_(std::move(l)) {}
    template <typename T>
    PropertyValue(const std::optional<T>& o) {
        if (o) *this = PropertyValue(*o);
    }
    template <typename T>
    PropertyValue(const std::vector<T>& items) {
        List l;
        l.reserve(items.size());
        for (const auto& item : items) l.emplace_back(item);
        storage_ = std::move(l);
    }

    bool isNull() const { return storage_.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(storage_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(storage_); }
    bool isDouble() const { return std::holds_alternative<double>(storage_); }
    bool isString() const { return std::holds_alternative<std::string>(storage_); }
    bool isDate() const { return std::holds_alternative<Date>(storage_); }
    bool isBytes() const { return std::holds_alternative<Bytes>(storage_); }
    bool isObject() const { return std::holds_alternative<ObjectPtr>(storage_); }
    bool isList() const { return std::holds_alternative<List>(storage_); }

    std::optional<bool> asBool() const;
    std::optional<std::int64_t> asInteger() const;
    // Integers answer as doubles too.
    std::optional<double> asDouble() const;
    const std::string* asString() const { return std::get_if<std::string>(&storage_); }
    std::optional<Date> asDate() const;
    const Bytes* asBytes() const { return std::get_if<Bytes>(&storage_); }
    ObjectPtr asObject() const;
    const List* asList() const { return std::get_if<List>(&storage_); }
    List* asList() { return std::get_if<List>(&storage_); }

    const Storage& storage() const { return storage_; }
    // Objects compare by identity of the stored row (or of the instance when unmanaged).
    bool operator==(const PropertyValue& other) const;

    // Short text for messages and debugging.
    std::string description() const;

private:
    Storage storage_;
};

} // namespace odb
