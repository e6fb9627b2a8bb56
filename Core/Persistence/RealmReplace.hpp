#pragma once
// Replacing a stored list whole: every stored object of a class is removed
// and the new list added in the same write transaction, so a failure while
// adding rolls the removal back and the previous list stays as it was.
#include <memory>
#include <string>
#include <vector>

#include "Core/Persistence/StoredObjects.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/ObjectStore/Database.hpp"

namespace drovo {

class CORE_EXPORT RealmReplace {
public:
    RealmReplace() = delete;

    // Body of an open write transaction: leaves the class's stored objects
    // as removing every one of them and adding the objects (update policy
    // "all") would, which must all be of that class; stored objects that come
    // again with equal values are not written again (odb::Database::replaceAll).
    static fnd::VoidResult replaceAll(odb::Database& realm, const std::string& className,
                                      const std::vector<odb::ObjectPtr>& objects);

    // Replaces the stored objects of the list's class by the list (detached
    // copies of it, unless the store takes the objects: objectsToStore), in
    // one write transaction on a new handle; a failure goes to
    // RealmManager::logError and keeps what was stored. An empty list (or one
    // of null objects) changes nothing: a list is never emptied this way.
    static void replaceStored(const std::vector<odb::ObjectPtr>& objects, StoredObjects who = StoredObjects::callerKeeps);
    template <typename T>
    static void replaceStored(const std::vector<std::shared_ptr<T>>& objects, StoredObjects who = StoredObjects::callerKeeps) {
        replaceStored(std::vector<odb::ObjectPtr>(objects.begin(), objects.end()), who);
    }

    // What a store step writes for the objects, nulls left out: detached
    // copies, or, when the store takes them, the objects themselves, provided
    // every object they hold is unmanaged and met once (otherwise copies, so
    // a shared or stored object is written as a copy would write it). A null
    // the copy would leave at a property's non-null default takes that
    // default, so what is stored is the same either way.
    static std::vector<odb::ObjectPtr> objectsToStore(const std::vector<odb::ObjectPtr>& objects, StoredObjects who);
};

} // namespace drovo
