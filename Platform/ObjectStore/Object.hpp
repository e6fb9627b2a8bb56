#pragma once
// The base of every stored object: a property bag whose values live in memory
// (unmanaged and frozen objects) or in a row of the database (managed objects).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ObjectStoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/ObjectStore/NotificationToken.hpp"
#include "Platform/ObjectStore/ObjectSchema.hpp"
#include "Platform/ObjectStore/PackedList.hpp"
#include "Platform/ObjectStore/PropertyValue.hpp"

namespace odb {

class Database;
struct Configuration;
namespace detail {
class DatabaseImpl;
class RowBlock;
struct Cell;
struct ObjectAccess;
struct FrozenSnapshot;
} // namespace detail

using ObjectCallback = std::function<void(const ObjectChange&)>;

// A plain property's value as the typed accessors read it, without a copy.
// Text and bytes point into the object's storage: valid until the object is
// next read or written.
struct PlainValue {
    enum class Kind : std::uint8_t { null, flag, integer, real, text, date, bytes };
    Kind kind = Kind::null;
    std::int64_t integer = 0;   // flag (0 or 1), integer
    double real = 0;            // real, date (seconds since 2001)
    const char* data = nullptr; // text, bytes
    std::size_t size = 0;
};

class OBJECTSTORE_EXPORT Object : public std::enable_shared_from_this<Object> {
public:
    // A generic object of a class known by its schema (the schema must outlive it).
    explicit Object(const ObjectSchema& schema);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const ObjectSchema& objectSchema() const { return *schema_; }
    bool isManaged() const { return db_ != nullptr; }
    bool isFrozen() const { return frozen_ != nullptr; }
    // A managed object whose row was deleted (by this or another handle).
    bool isInvalidated() const;

    // By name: an unknown name reads as null and fails to write.
    // Reading an invalidated object gives null.
    PropertyValue get(std::string_view name) const;
    fnd::VoidResult set(std::string_view name, PropertyValue value);
    PropertyValue get(std::size_t index) const;
    // The stored value of a plain property without a copy, valid until the
    // object is next read or written; null for other properties (use get()).
    const PropertyValue* storedValue(std::size_t index) const;
    // The value of a plain property for typed reads (kind null for other properties).
    PlainValue plainValue(std::size_t index) const;
    fnd::VoidResult set(std::size_t index, PropertyValue value);
    // A packed value list (not a set) in its stored form: an unmanaged object
    // keeps it so, and a stored one is set to the list it holds.
    fnd::VoidResult setPackedList(std::size_t index, PackedList list);

    // An unmanaged deep copy made from the schema: nested objects and lists are
    // copied too; inverse links are left out.
    ObjectPtr detached() const;
    // An immutable snapshot, readable on any thread, unchanged by later writes.
    ObjectPtr frozen() const;
    // The live object of a frozen one on the calling thread's handle; null when
    // the object was deleted meanwhile or the database cannot be opened.
    ObjectPtr thaw() const;

    // Delivered now (kind initial, synchronously), then on the calling queue
    // after every commit that changes the object; ends after `deleted`.
    NotificationToken observe(ObjectCallback callback);

    // Same stored row (managed or frozen), or the same instance.
    bool isSameObject(const Object& other) const;

protected:
    // Typed classes: null while the class's prototype is being described.
    explicit Object(const ObjectSchema* schema);

public:
    // Field registration of typed classes (see Model.hpp).
    bool isPrototype() const { return declaring_ != nullptr; }
    void declareProperty(Property property);
    std::size_t claimFieldIndex() { return nextField_++; }

private:
    friend struct detail::ObjectAccess;
    void initValues() const;
    bool rowExistsCached() const;
    // The stored cell of a column property of a managed object; null when the row is gone.
    const detail::Cell* cell(std::size_t index) const;
    PropertyValue frozenGet(std::size_t index) const;

    const ObjectSchema* schema_ = nullptr;
    mutable std::vector<PropertyValue> values_; // unmanaged storage, filled on first use
    std::shared_ptr<detail::DatabaseImpl> db_;
    std::int64_t row_ = 0;
    // Managed objects: the row's column values at blockPosition_ in a block
    // shared with the results that read it (or a block of this row alone).
    mutable std::shared_ptr<detail::RowBlock> block_;
    mutable std::size_t blockPosition_ = 0;
    mutable PropertyValue scratch_; // what storedValue() answers for a managed object
    mutable std::uint64_t cacheStamp_ = 0;
    mutable bool cacheValid_ = false;
    std::shared_ptr<const detail::FrozenSnapshot> frozen_; // what a frozen copy reads
    std::vector<Property>* declaring_ = nullptr;
    std::size_t nextField_ = 0;
};

} // namespace odb
