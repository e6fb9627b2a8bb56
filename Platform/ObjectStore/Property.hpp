#pragma once
// One entry of a stored class's field table.
#include <string>

#include "ObjectStoreExport.hpp"
#include "Platform/ObjectStore/PropertyValue.hpp"

namespace odb {

enum class PropertyType {
    flag,       // bool
    integer,    // 64-bit signed
    real,       // double
    text,       // UTF-8
    date,       // Date
    bytes,      // Bytes
    link,       // optional link to one object of `objectClass`
    objectList, // ordered list of objects of `objectClass`
    valueList,  // ordered list of plain values of `elementType`
    valueSet,   // set of plain values of `elementType`, kept in insertion order
    inverse,    // objects of `objectClass` whose `originProperty` links here; computed
};

OBJECTSTORE_EXPORT const char* toString(PropertyType type);
OBJECTSTORE_EXPORT bool isPlain(PropertyType type);

struct OBJECTSTORE_EXPORT Property {
    std::string name;
    PropertyType type = PropertyType::integer;
    bool optional = false;   // plain types: may hold no value; links are always optional
    bool primaryKey = false; // integer or text only
    bool indexed = false;
    std::string objectClass;                          // link, objectList, inverse
    PropertyType elementType = PropertyType::integer; // valueList, valueSet
    std::string originProperty;                       // inverse: the link or list property of objectClass
    // link, objectList: the targets belong to this object (embedded). They are
    // written as new rows when another object's targets are given (a copy),
    // and removed with this object or when its value is replaced.
    bool owned = false;
    // valueList, valueSet: the elements are kept in one column of the object's
    // own row (a blob, see PackedValues.hpp) instead of a table of rows, one
    // per element. For long lists of numbers read and written whole.
    bool packed = false;
    PropertyValue defaultValue; // plain types; null means the type's zero value

    // Field-table helpers: Property::text("username"), Property::integer("id").asPrimaryKey().
    static Property make(std::string name, PropertyType type, bool optional = false);
    static Property flag(std::string name, bool optional = false) { return make(std::move(name), PropertyType::flag, optional); }
    static Property integer(std::string name, bool optional = false) {
        return make(std::move(name), PropertyType::integer, optional);
    }
    static Property real(std::string name, bool optional = false) { return make(std::move(name), PropertyType::real, optional); }
    static Property text(std::string name, bool optional = false) { return make(std::move(name), PropertyType::text, optional); }
    static Property date(std::string name, bool optional = false) { return make(std::move(name), PropertyType::date, optional); }
    static Property bytes(std::string name, bool optional = false) {
        return make(std::move(name), PropertyType::bytes, optional);
    }
    static Property link(std::string name, std::string targetClass);
    static Property list(std::string name, std::string targetClass);
    static Property values(std::string name, PropertyType element);
    static Property set(std::string name, PropertyType element);
    static Property inverseOf(std::string name, std::string originClass, std::string originProperty);

    Property& asPrimaryKey() {
        primaryKey = true;
        return *this;
    }
    Property& asIndexed() {
        indexed = true;
        return *this;
    }
    Property& withDefault(PropertyValue v) {
        defaultValue = std::move(v);
        return *this;
    }
    Property& asOwned() {
        owned = true;
        return *this;
    }
    Property& asPacked() {
        packed = true;
        return *this;
    }

    // The value a new object has: the declared default, or the type's zero
    // value (false, 0, 0.0, "", 2001-01-01, no bytes), none for optionals and links,
    // an empty list for lists and sets.
    PropertyValue initialValue() const;

    bool isColumn() const { return isPlain(type) || type == PropertyType::link || packed; }
    // Kept in a table of its own, one row per element (lists that are not packed).
    bool hasListTable() const {
        return !packed && (type == PropertyType::objectList || type == PropertyType::valueList || type == PropertyType::valueSet);
    }
    // Same stored shape (what decides whether a migration keeps the column).
    bool sameShape(const Property& other) const;
};

} // namespace odb
