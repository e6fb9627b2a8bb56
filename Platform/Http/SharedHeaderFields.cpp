/*
 * Keeps one process-wide provider behind a mutex and merges its fields into requests. Fields the
 * request already has win.
 */
#include "Platform/Http/SharedHeaderFields.hpp"

#include <memory>
#include <mutex>

#include "Platform/Http/URLRequest.hpp"

namespace http {
namespace {

std::mutex& providerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const std::function<HeaderFields()>>& providerSlot() {
    static std::shared_ptr<const std::function<HeaderFields()>> slot;
    return slot;
}

} // namespace

void setSharedHeaderFields(std::function<HeaderFields()> provider) {
    // An empty function is stored as a null pointer, which addSharedHeaderFields takes as no
    // provider.
    auto next = provider ? std::make_shared<const std::function<HeaderFields()>>(std::move(provider)) : nullptr;
    std::lock_guard lock(providerMutex());
    providerSlot() = std::move(next);
}

void addSharedHeaderFields(URLRequest& request) {
    std::shared_ptr<const std::function<HeaderFields()>> provider;
    {
        std::lock_guard lock(providerMutex());
        // Only the pointer is copied under the lock. The provider then runs unlocked, so it may
        // itself replace the provider without deadlock, and the copy keeps it alive.
        provider = providerSlot();
    }
    if (!provider) return;
    (*provider)().forEach([&](const std::string& name, const std::string& value) {
        if (!request.allHTTPHeaderFields().contains(name)) request.setValue(value, name);
    });
}

} // namespace http
