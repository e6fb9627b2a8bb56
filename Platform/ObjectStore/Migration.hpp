#pragma once
// The context a migration function works with: old and new versions of every
// stored object, read and written by property name.
#include <functional>
#include <string>

#include "ObjectStoreExport.hpp"
#include "Platform/ObjectStore/Object.hpp"

namespace odb {

namespace detail {
class DatabaseImpl;
}

class OBJECTSTORE_EXPORT Migration {
public:
    // Calls the function once per stored object of the class, in stored order,
    // with the object as it was (old schema, read-only; null when the class is
    // new) and its new version (new schema, writable by name; null when the
    // class no longer exists).
    void enumerateObjects(const std::string& className,
                          const std::function<void(const Object* oldObject, Object* newObject)>& fn);
    const ObjectSchema* oldSchema(const std::string& className) const;
    const ObjectSchema* newSchema(const std::string& className) const;

    struct Impl;
    explicit Migration(Impl& impl) : impl_(impl) {}

private:
    Impl& impl_;
};

} // namespace odb
