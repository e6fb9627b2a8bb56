/*
 * Builds the entries of a class's field table and answers questions about them from their type.
 * The factory functions go through make and then fill in the one or two fields their type needs,
 * leaving the rest at the defaults of the struct. initialValue, sameShape and isPlain each branch
 * on the type, so a new PropertyType has to be placed in each of those switches. Nothing here
 * checks that a named class or property exists.
 */
#include "Platform/ObjectStore/Property.hpp"

namespace odb {

const char* toString(PropertyType type) {
    switch (type) {
    case PropertyType::flag: return "flag";
    case PropertyType::integer: return "integer";
    case PropertyType::real: return "real";
    case PropertyType::text: return "text";
    case PropertyType::date: return "date";
    case PropertyType::bytes: return "bytes";
    case PropertyType::link: return "link";
    case PropertyType::objectList: return "objectList";
    case PropertyType::valueList: return "valueList";
    case PropertyType::valueSet: return "valueSet";
    case PropertyType::inverse: return "inverse";
    }
    // Reached only by a value that is none of the enumerators; with no default case, a compiler
    // can warn when a new one is left out.
    return "?";
}

// Property::isColumn builds on this answer, so a type listed here gets a column in its class's
// table.
bool isPlain(PropertyType type) {
    switch (type) {
    case PropertyType::flag:
    case PropertyType::integer:
    case PropertyType::real:
    case PropertyType::text:
    case PropertyType::date:
    case PropertyType::bytes: return true;
    default: return false;
    }
}

Property Property::make(std::string name, PropertyType type, bool optional) {
    Property p;
    p.name = std::move(name);
    p.type = type;
    p.optional = optional;
    return p;
}

Property Property::link(std::string name, std::string targetClass) {
    // A link can point at nothing, so it is made optional whatever its target.
    Property p = make(std::move(name), PropertyType::link, true);
    p.objectClass = std::move(targetClass);
    return p;
}

Property Property::list(std::string name, std::string targetClass) {
    Property p = make(std::move(name), PropertyType::objectList);
    p.objectClass = std::move(targetClass);
    return p;
}

Property Property::values(std::string name, PropertyType element) {
    Property p = make(std::move(name), PropertyType::valueList);
    p.elementType = element;
    return p;
}

Property Property::set(std::string name, PropertyType element) {
    Property p = make(std::move(name), PropertyType::valueSet);
    p.elementType = element;
    return p;
}

Property Property::inverseOf(std::string name, std::string originClass, std::string originProperty) {
    Property p = make(std::move(name), PropertyType::inverse);
    p.objectClass = std::move(originClass);
    p.originProperty = std::move(originProperty);
    return p;
}

// The C++ type of each literal picks the stored alternative: 0 is held as a 64-bit integer, 0.0 as
// a double. Types that are not plain give null.
static PropertyValue zeroOf(PropertyType type) {
    switch (type) {
    case PropertyType::flag: return false;
    case PropertyType::integer: return 0;
    case PropertyType::real: return 0.0;
    case PropertyType::text: return std::string();
    case PropertyType::date: return Date{};
    case PropertyType::bytes: return Bytes{};
    default: return {};
    }
}

PropertyValue Property::initialValue() const {
    switch (type) {
    case PropertyType::link: return {};
    case PropertyType::objectList:
    case PropertyType::valueList:
    case PropertyType::valueSet:
    case PropertyType::inverse: return PropertyValue::List{};
    default: break;
    }
    // A declared default wins over optional: an optional integer with default 5 starts at 5, not
    // at null.
    if (!defaultValue.isNull()) {
        if (type == PropertyType::real) {
            // A default written as a whole number is turned into a double here, so withDefault(3)
            // on a real property gives 3.0.
            if (auto d = defaultValue.asDouble()) return *d;
        }
        return defaultValue;
    }
    return optional ? PropertyValue() : zeroOf(type);
}

// Name, default, index, primary key and ownership are not compared. A plain property that turns
// from required to optional does count as a new shape.
bool Property::sameShape(const Property& o) const {
    if (type != o.type) return false;
    switch (type) {
    case PropertyType::link:
    case PropertyType::objectList: return objectClass == o.objectClass;
    case PropertyType::valueList:
    // Packed and unpacked elements are kept in different places, so a change of that flag alone is
    // a change of shape.
    case PropertyType::valueSet: return elementType == o.elementType && packed == o.packed;
    case PropertyType::inverse: return true;
    default: return optional == o.optional;
    }
}

} // namespace odb
