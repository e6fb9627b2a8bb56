/*
 * Turns store notifications into Rx streams that do nothing until subscribed. Each subscription
 * first sorts out sources that cannot be observed, which complete at once, and otherwise registers
 * an observer whose token is held by the returned disposable. Object streams also complete on
 * deletion, while a live collection runs until disposed.
 */
#include "Platform/ObjectStore/RxChanges.hpp"

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

namespace {

// The token lives as long as the subscription: disposing ends the observation.
rx::Disposable holding(NotificationToken token) {
    // Shared, so that copies of the disposal callback refer to one token.
    auto held = std::make_shared<NotificationToken>(std::move(token));
    return rx::Disposable::create([held] { held->invalidate(); });
}

} // namespace

rx::Observable<Results> RxChanges::collection(const Results& results) {
    return rx::Observable<Results>::create([results](const rx::Observer<Results>& observer) {
        // Without a database there is nothing to observe, so such results are treated like frozen
        // ones.
        if (results.isFrozen() || !results.state()->db) {
            observer.onNext(results);
            observer.onCompleted();
            return rx::Disposable();
        }
        return holding(results.observe([observer](const Results& r) { observer.onNext(r); }));
    });
}

rx::Observable<Results> RxChanges::objects(const Database& database, const std::string& className) {
    return collection(database.objects(className));
}

rx::Observable<ObjectPtr> RxChanges::from(const ObjectPtr& object) {
    return rx::Observable<ObjectPtr>::create([object](const rx::Observer<ObjectPtr>& observer) {
        // Tested before isManaged, so a deleted object completes without being sent as a value.
        if (!object || object->isInvalidated()) {
            observer.onCompleted();
            return rx::Disposable();
        }
        if (!object->isManaged()) {
            observer.onNext(object);
            observer.onCompleted();
            return rx::Disposable();
        }
        // The callback holds the object, which keeps it alive as long as the observer is
        // registered.
        return holding(object->observe([object, observer](const ObjectChange& change) {
            if (change.kind == ObjectChange::Kind::deleted) observer.onCompleted();
            else observer.onNext(object);
        }));
    });
}

rx::Observable<ObjectChange> RxChanges::changes(const ObjectPtr& object) {
    return rx::Observable<ObjectChange>::create([object](const rx::Observer<ObjectChange>& observer) {
        // Unlike from, an unmanaged object sends nothing here, as it has no changes to report.
        if (!object || !object->isManaged() || object->isInvalidated()) {
            observer.onCompleted();
            return rx::Disposable();
        }
        return holding(object->observe([observer](const ObjectChange& change) {
            // Sent before completing, because an Rx stream delivers nothing after onCompleted.
            observer.onNext(change);
            if (change.kind == ObjectChange::Kind::deleted) observer.onCompleted();
        }));
    });
}

} // namespace odb
