/*
 * Finds a request's kept reply with one primary-key lookup on its address text; a null result
 * doesn't tell a missing database from a missing record.
 */
#include "Core/Persistence/Objects/ServiceStateObject.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace drovo {

std::shared_ptr<ServiceStateObject> ServiceStateObject::find(const http::URLRequest& request) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<ServiceStateObject>(odb::PropertyValue(request.urlString()));
}

} // namespace drovo
