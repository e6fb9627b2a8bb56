/*
 * Pairs each stored row of a class with two objects bound to that same row, one per schema, and
 * passes them to a migration callback. The two lookups decide which sides exist.
 */
#include "Platform/ObjectStore/Migration.hpp"

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

void Migration::enumerateObjects(const std::string& className, const std::function<void(const Object*, Object*)>& fn) {
    auto& d = impl_.db;
    const ObjectSchema* oldS = oldSchema(className);
    const ObjectSchema* newS = newSchema(className);
    if (!oldS) return; // a class new in this version has no stored objects yet
    // Row ids are gathered before any callback runs, so the query is finished by then and rows
    // that fn adds are not visited.
    std::vector<std::int64_t> rows;
    {
        auto st = d.prepare("SELECT _id FROM " + detail::quoted(className) + " ORDER BY _id");
        while (st.step()) rows.push_back(st.columnInt(0));
    }
    for (auto row : rows) {
        auto oldObject = std::make_shared<Object>(*oldS);
        detail::ObjectAccess::bindManaged(*oldObject, d.shared_from_this(), row, nullptr);
        ObjectPtr newObject;
        if (newS) {
            newObject = std::make_shared<Object>(*newS);
            detail::ObjectAccess::bindManaged(*newObject, d.shared_from_this(), row, nullptr);
        }
        // Raw pointers: both objects may be released when this iteration ends, so fn must not keep
        // them.
        fn(oldObject.get(), newObject.get());
    }
}

const ObjectSchema* Migration::oldSchema(const std::string& className) const {
    auto it = impl_.db.oldSchemas.find(className);
    // The map's smart pointer keeps ownership; callers only borrow the schema.
    return it == impl_.db.oldSchemas.end() ? nullptr : it->second.get();
}

const ObjectSchema* Migration::newSchema(const std::string& className) const {
    auto it = impl_.db.schemas.find(className);
    return it == impl_.db.schemas.end() ? nullptr : it->second;
}

} // namespace odb
