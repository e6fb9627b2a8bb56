#include "Core/Persistence/RealmReplace.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Platform/ObjectStore/Object.hpp"

namespace drovo {

namespace {

fnd::Error mixedClasses(const std::string& expected, const std::string& found) {
    return fnd::Error("Stored list replacement", 1,
                      {{"description", fnd::Value("A list of " + expected + " holds an object of " + found)}});
}

} // namespace

fnd::VoidResult RealmReplace::replaceAll(odb::Database& realm, const std::string& className,
                                         const std::vector<odb::ObjectPtr>& objects) {
    for (const auto& object : objects) {
        if (object && object->objectSchema().name() != className)
            return mixedClasses(className, object->objectSchema().name());
    }
    std::vector<odb::ObjectPtr> present;
    present.reserve(objects.size());
    for (const auto& object : objects)
        if (object) present.push_back(object);
    // Stored objects that come again unchanged are not written again.
    return realm.replaceAll(className, present);
}

void RealmReplace::replaceStored(const std::vector<odb::ObjectPtr>& objects) {
    std::vector<odb::ObjectPtr> copies;
    copies.reserve(objects.size());
    for (const auto& object : objects) {
        if (object) copies.push_back(object->detached());
    }
    if (copies.empty()) return;
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    const std::string className = copies.front()->objectSchema().name();
    RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return replaceAll(db, className, copies); });
}

} // namespace drovo
