/*
 * Guards one set of fields with one mutex: each method locks, then copies fields out or moves new
 * ones in, so no caller holds a reference past the lock. Values that must agree need one
 * `snapshot`, since `set` may run between two getters.
 */
#include "KaveltaSDK/UserInfo.hpp"

namespace kavelta {

UserInfo::Fields UserInfo::snapshot() const {
    std::lock_guard lock(mutex_);
    return fields_;
}

void UserInfo::set(Fields fields) {
    std::lock_guard lock(mutex_);
    fields_ = std::move(fields);
}

UserInfo::State UserInfo::state() const {
    std::lock_guard lock(mutex_);
    return fields_.state;
}

std::optional<Auth::AuthType> UserInfo::authType() const {
    std::lock_guard lock(mutex_);
    return fields_.authType;
}

std::optional<std::string> UserInfo::token() const {
    std::lock_guard lock(mutex_);
    return fields_.token;
}

std::optional<std::string> UserInfo::userId() const {
    std::lock_guard lock(mutex_);
    return fields_.userId;
}

std::optional<User> UserInfo::profile() const {
    std::lock_guard lock(mutex_);
    return fields_.profile;
}

// Replaces the profile alone, leaving a login state written meanwhile by another thread intact,
// which a `snapshot` followed by `set` could overwrite.
void UserInfo::setProfile(std::optional<User> profile) {
    std::lock_guard lock(mutex_);
    fields_.profile = std::move(profile);
}

} // namespace kavelta
