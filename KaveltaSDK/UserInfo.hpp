#pragma once
// The current user state at the quiz service. One object, owned by the
// authentication manager and shared by reference with the facade and the
// script bridge; changed in place from the main thread and the network
// session's callback thread, so every field is read and written under its lock.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "KaveltaSDK/Auth.hpp"
#include "KaveltaSDK/User.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT UserInfo {
public:
    enum class State { anonymous, loggedIn };
    static const char* toRaw(State state) { return state == State::loggedIn ? "LOGGEDIN" : "ANONYMOUS"; }

    // The fields at one moment.
    struct Fields {
        State state = State::anonymous;
        std::optional<Auth::AuthType> authType;
        // The token last used for a login.
        std::optional<std::string> token;
        // The host's user identifier the token was signed for.
        std::optional<std::string> userId;
        // The profile of the last successful login.
        std::optional<User> profile;
    };

    Fields snapshot() const;
    void set(Fields fields);

    State state() const;
    std::optional<Auth::AuthType> authType() const;
    std::optional<std::string> token() const;
    std::optional<std::string> userId() const;
    std::optional<User> profile() const;
    void setProfile(std::optional<User> profile);

private:
    mutable std::mutex mutex_;
    Fields fields_;
};

using UserInfoPtr = std::shared_ptr<UserInfo>;

} // namespace kavelta
