#pragma once
// Reactive change streams over the store's notifications. Each subscription
// registers one observer (on the subscribing thread, which must be the thread
// of the handle the results or object belong to) and disposing the
// subscription removes it at once, also dropping deliveries already queued.
//
//   RxChanges::collection(db.objects<League>())   // results now, then per commit touching League
//   RxChanges::from(login)                        // the object now, then per change; completes when deleted
//   RxChanges::objects<League>(db)                // every League, as collection(db.objects<League>())
#include <memory>
#include <string>

#include "ObjectStoreExport.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Results.hpp"
#include "Platform/Rx/Observable.hpp"

namespace odb {

class OBJECTSTORE_EXPORT RxChanges {
public:
    // The results synchronously on subscribe, then again (re-evaluated) on the
    // subscribing queue after every commit that touches their class. Frozen
    // results never change: they are sent once and the stream completes.
    static rx::Observable<Results> collection(const Results& results);
    template <typename T>
    static rx::Observable<TypedResults<T>> collection(const TypedResults<T>& results) {
        return collection(results.untyped()).map([](const Results& r) { return TypedResults<T>(r); });
    }

    // Every object of a class, in stored order (empty results for an unknown class).
    static rx::Observable<Results> objects(const Database& database, const std::string& className);
    template <typename T>
    static rx::Observable<TypedResults<T>> objects(const Database& database) {
        return collection(database.objects<T>());
    }

    // The object synchronously on subscribe, then the same (live) object after
    // every commit that changes it; completes when it is deleted. An object
    // already deleted completes at once; an unmanaged or frozen one is sent
    // once and completes. A null object completes at once.
    static rx::Observable<ObjectPtr> from(const ObjectPtr& object);
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    static rx::Observable<std::shared_ptr<T>> from(const std::shared_ptr<T>& object) {
        return from(ObjectPtr(object)).map([](const ObjectPtr& o) { return std::static_pointer_cast<T>(o); });
    }

    // What changed in the object: `initial` on subscribe, then `changed` with
    // the property names per commit; `deleted` is sent last, then the stream completes.
    static rx::Observable<ObjectChange> changes(const ObjectPtr& object);
};

} // namespace odb
