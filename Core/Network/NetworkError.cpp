/*
 * Makes the network layer's errors and reads server codes back out of an error's user information.
 * Two of those codes trigger an action: one posts a notification about the profile, the other
 * calls an installed handler for a refused session. That handler is shared between threads, so a
 * mutex guards each access to it.
 */
#include "Core/Network/NetworkError.hpp"

#include <mutex>

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/NotificationQueue.hpp"

namespace drovo {

namespace network_error_detail {

// Set at launch, read by every reply's queue.
std::mutex sessionRefusedMutex;
// Returns a reference to the shared handler, so the caller must hold the mutex for as long as it
// uses that reference.
std::function<void(const std::string&, const fnd::Error&)>& sessionRefusedHandler() {
    static std::function<void(const std::string&, const fnd::Error&)> handler;
    return handler;
}

} // namespace network_error_detail

fnd::Error NetworkError::dataReception() { return fnd::Error(dataReceptionDomain, 404); }

fnd::Error NetworkError::emptyBody() { return fnd::Error(emptyBodyDomain, 199); }

fnd::Error NetworkError::invalidURL(const std::string& url) { return fnd::Error(invalidURLPrefix + url, 404); }

std::optional<std::string> NetworkError::userInfoString(const fnd::Error& error, const std::string& key) {
    auto found = error.userInfo().find(key);
    if (found == error.userInfo().end()) return std::nullopt;
    // A value of another type gives a null pointer here and counts as absent, so a numeric code is
    // not converted to text.
    if (auto* text = found->second.asString()) return *text;
    return std::nullopt;
}

bool NetworkError::isUnusableAddress(const fnd::Error& error) { return isUnusableAddressError(error); }

bool NetworkError::isURLError(const fnd::Error& error, const std::set<long>& codes) {
    // The domain is compared first because equal numbers in other domains mean other errors.
    if (error.domain() != fnd::Error::urlErrorDomain) return false;
    return codes.empty() || codes.count(error.code()) != 0;
}

std::optional<std::string> NetworkError::responseWrapperErrorIdentifier(const fnd::Error& error) {
    return userInfoString(error, responseWrapperErrorIdentifierKey);
}

std::optional<std::string> NetworkError::serverCode(const fnd::Error& error) { return userInfoString(error, serverCodeKey); }

void NetworkError::postUpdatedProfileErrorIfNeeded(const fnd::Error& error) {
    // An absent text is an empty optional and never equals the code. Joining both tests in one
    // condition keeps an error that matches under both keys to a single posting.
    bool matches = responseWrapperErrorIdentifier(error) == std::optional<std::string>(updatedProfileErrorCode) ||
                   serverCode(error) == std::optional<std::string>(updatedProfileErrorCode);
    if (!matches) return;
    // A queue of its own for every posting, so coalescing never merges two of them.
    fnd::NotificationQueue queue(fnd::NotificationCenter::defaultCenter());
    queue.enqueue(fnd::Notification{updatedProfileErrorNotification, {}}, fnd::NotificationQueue::PostingStyle::now,
                  fnd::NotificationQueue::onName);
}

void NetworkError::setSessionRefusedHandler(
    std::function<void(const std::string& userToken, const fnd::Error& refusal)> handler) {
    std::lock_guard lock(network_error_detail::sessionRefusedMutex);
    network_error_detail::sessionRefusedHandler() = std::move(handler);
}

void NetworkError::reportSessionRefusedIfNeeded(const fnd::Error& error, const std::optional<std::string>& userToken) {
    if (!userToken || userToken->empty()) return;
    // An error without an identifier also stops here, since an empty optional differs from one
    // that holds a text.
    if (responseWrapperErrorIdentifier(error) != std::optional<std::string>(sessionRefusedIdentifier)) return;
    std::function<void(const std::string&, const fnd::Error&)> handler;
    {
        std::lock_guard lock(network_error_detail::sessionRefusedMutex);
        // The handler is copied under the lock and called after its release, so it may itself
        // install another handler without deadlock. A handler replaced in between can therefore
        // still run once more.
        handler = network_error_detail::sessionRefusedHandler();
    }
    if (handler) handler(*userToken, error);
}

} // namespace drovo
