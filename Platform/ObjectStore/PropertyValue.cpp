/*
 * Reads, compares and prints the variant behind a property value. The typed readers answer nothing
 * when another kind is held, and convert only between integers and doubles. Equality and
 * description go down into lists by calling themselves on the elements.
 */
#include "Platform/ObjectStore/PropertyValue.hpp"

#include <cmath>
#include <cstdio>

#include "Platform/ObjectStore/Object.hpp"

namespace odb {

std::optional<bool> PropertyValue::asBool() const {
    if (auto* b = std::get_if<bool>(&storage_)) return *b;
    return std::nullopt;
}

std::optional<std::int64_t> PropertyValue::asInteger() const {
    if (auto* i = std::get_if<std::int64_t>(&storage_)) return *i;
    if (auto* d = std::get_if<double>(&storage_)) {
        // Only a whole double converts: 3.0 gives 3, 3.5 gives nothing. The bound lies just under
        // 2^63, which keeps the cast defined.
        if (std::isfinite(*d) && std::floor(*d) == *d && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> PropertyValue::asDouble() const {
    if (auto* d = std::get_if<double>(&storage_)) return *d;
    // Integers beyond 2^53 in size may be rounded here.
    if (auto* i = std::get_if<std::int64_t>(&storage_)) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<Date> PropertyValue::asDate() const {
    if (auto* d = std::get_if<Date>(&storage_)) return *d;
    return std::nullopt;
}

// Null means either that no object is held or that the value is of another kind.
ObjectPtr PropertyValue::asObject() const {
    if (auto* o = std::get_if<ObjectPtr>(&storage_)) return *o;
    return nullptr;
}

bool PropertyValue::operator==(const PropertyValue& other) const {
    auto* a = std::get_if<ObjectPtr>(&storage_);
    auto* b = std::get_if<ObjectPtr>(&other.storage_);
    // Two instances can stand for one stored row, so different pointers are still compared by
    // isSameObject.
    if (a && b) return (*a == *b) || ((*a) && (*b) && (*a)->isSameObject(**b));
    // Values of different kinds are unequal here: integer 1 is not double 1.0, though asDouble
    // gives 1.0 for both.
    return storage_ == other.storage_;
}

std::string PropertyValue::description() const {
    struct V {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char buf[32];
            // Seventeen digits are enough to read the same double back, so 0.1 prints as
            // 0.10000000000000001. The longest result fits the buffer.
            std::snprintf(buf, sizeof buf, "%.17g", d);
            return buf;
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(Date d) const { return "date(" + (*this)(d.timeIntervalSinceReferenceDate()) + ")"; }
        std::string operator()(const Bytes& b) const { return "<" + std::to_string(b.size()) + " bytes>"; }
        std::string operator()(const ObjectPtr& o) const { return o ? o->objectSchema().name() + " object" : "null"; }
        std::string operator()(const List& l) const {
            std::string out = "[";
            for (std::size_t i = 0; i < l.size(); ++i) out += (i ? ", " : "") + l[i].description();
            return out + "]";
        }
    };
    return std::visit(V{}, storage_);
}

} // namespace odb
