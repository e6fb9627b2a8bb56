#pragma once
// The vocabulary of user authentication.
#include "KaveltaSDKExport.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT Auth {
public:
    // How the host authenticates its user: with its user identifier (the
    // library signs the token) or with a token it already holds.
    enum class AuthType { AUTH_WITH_USER_ID, AUTH_WITH_JWT };
    // Why the library asks the host for a renewal.
    enum class AuthStatus { EXPIRED, NOT_VALID };
    // The outcome reported to the host's result handler.
    enum class AuthResultStatus { USER_LOGGED, USER_NOT_LOGGED, AUTH_FLOW_RUNNING };
};

} // namespace kavelta
