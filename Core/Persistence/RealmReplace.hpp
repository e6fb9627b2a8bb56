#pragma once
// Replacing a stored list whole: every stored object of a class is removed
// and the new list added in the same write transaction, so a failure while
// adding rolls the removal back and the previous list stays as it was.
#include <memory>
#include <string>
#include <vector>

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

    // Replaces the stored objects of the list's class by detached copies of
    // the list, in one write transaction on a new handle; a failure goes to
    // RealmManager::logError and keeps what was stored. An empty list (or one
    // of null objects) changes nothing: a list is never emptied this way.
    static void replaceStored(const std::vector<odb::ObjectPtr>& objects);
    template <typename T>
    static void replaceStored(const std::vector<std::shared_ptr<T>>& objects) {
        replaceStored(std::vector<odb::ObjectPtr>(objects.begin(), objects.end()));
    }
};

} // namespace drovo
