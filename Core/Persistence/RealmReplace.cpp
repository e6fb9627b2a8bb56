/*
 * Turns a caller's list into objects fit for writing and swaps them in for the stored objects of
 * the same class. replaceStored chooses the objects first, opens a handle only when something is
 * left to write, and runs replaceAll as the body of one transaction. The caller's own objects are
 * used only when a walk over the whole list and its links finds none managed, frozen or met twice.
 * A single such object turns the whole list into copies.
 */
#include "Core/Persistence/RealmReplace.hpp"

#include <unordered_set>

#include "Core/Persistence/RealmManager.hpp"
#include "Platform/ObjectStore/Object.hpp"

namespace drovo {

namespace {

// Returned from the transaction body, this makes the write fail as a whole, so the previous list
// stays.
fnd::Error mixedClasses(const std::string& expected, const std::string& found) {
    return fnd::Error("Stored list replacement", 1,
                      {{"description", fnd::Value("A list of " + expected + " holds an object of " + found)}});
}

// Whether the object and everything it links to can be written as it is:
// unmanaged, not frozen, and not met before. Notes the plain properties that
// hold a null where their default is not null.
bool realmReplaceWritableAsItIs(const odb::ObjectPtr& object, std::unordered_set<const odb::Object*>& met,
                                std::vector<std::pair<odb::Object*, std::size_t>>& nullsAtDefaults) {
    // The object enters the set before its links are followed, so a cycle ends here as a second
    // meeting. If A and B both link to C, C passes under A and is refused under B, and the refusal
    // travels up to the caller.
    if (object->isManaged() || object->isFrozen() || !met.insert(object.get()).second) return false;
    const auto& properties = object->objectSchema().properties();
    for (std::size_t index = 0; index < properties.size(); ++index) {
        const odb::Property& property = properties[index];
        if (odb::isPlain(property.type)) {
            const odb::PropertyValue* value = object->storedValue(index);
            // The place is only noted, because a later object may still refuse the list, and the
            // caller's objects must then be unchanged.
            if (value && value->isNull() && !property.initialValue().isNull()) nullsAtDefaults.emplace_back(object.get(), index);
        } else if (property.type == odb::PropertyType::link || property.type == odb::PropertyType::objectList) {
            const odb::PropertyValue value = object->get(index);
            if (auto target = value.asObject()) {
                if (!realmReplaceWritableAsItIs(target, met, nullsAtDefaults)) return false;
            } else if (const auto* list = value.asList()) {
                for (const auto& element : *list) {
                    auto target = element.asObject();
                    // An empty link is accepted above, but a list element that holds no object
                    // refuses the whole walk.
                    if (!target || !realmReplaceWritableAsItIs(target, met, nullsAtDefaults)) return false;
                }
            }
        }
    }
    return true;
}

} // namespace

std::vector<odb::ObjectPtr> RealmReplace::objectsToStore(const std::vector<odb::ObjectPtr>& objects, StoredObjects who) {
    std::vector<odb::ObjectPtr> out;
    out.reserve(objects.size());
    if (who == StoredObjects::storeTakes) {
        // One set serves the whole list, so an object shared between two entries is found as well
        // as one repeated inside a single entry.
        std::unordered_set<const odb::Object*> met;
        std::vector<std::pair<odb::Object*, std::size_t>> nullsAtDefaults;
        bool asTheyAre = true;
        for (const auto& object : objects)
            if (object && !(asTheyAre = realmReplaceWritableAsItIs(object, met, nullsAtDefaults))) break;
        if (asTheyAre) {
            // Reached only after every object has passed. From here on the caller's objects are
            // changed in place: their noted nulls become the property defaults.
            for (const auto& [object, index] : nullsAtDefaults)
                (void)object->set(index, object->objectSchema().properties()[index].initialValue());
            for (const auto& object : objects)
                if (object) out.push_back(object);
            return out;
        }
    }
    // Taken when the caller keeps its objects and also when the walk refused them. Each entry is
    // copied by itself, so an object listed twice gives two copies.
    for (const auto& object : objects)
        if (object) out.push_back(object->detached());
    return out;
}

fnd::VoidResult RealmReplace::replaceAll(odb::Database& realm, const std::string& className,
                                         const std::vector<odb::ObjectPtr>& objects) {
    // The whole list is checked before the store is touched, so a wrong class in the last place is
    // refused as early as one in the first.
    for (const auto& object : objects) {
        if (object && object->objectSchema().name() != className) return mixedClasses(className, object->objectSchema().name());
    }
    std::vector<odb::ObjectPtr> present;
    present.reserve(objects.size());
    for (const auto& object : objects)
        if (object) present.push_back(object);
    // Stored objects that come again unchanged are not written again.
    return realm.replaceAll(className, present);
}

void RealmReplace::replaceStored(const std::vector<odb::ObjectPtr>& objects, StoredObjects who) {
    const auto stored = objectsToStore(objects, who);
    // This must come before front() below, and it also keeps an empty list from clearing the
    // class.
    if (stored.empty()) return;
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    // The first object names the class for the whole list; replaceAll refuses the list if another
    // object differs.
    const std::string className = stored.front()->objectSchema().name();
    RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return replaceAll(db, className, stored); });
}

} // namespace drovo
