#pragma once
// What the host implements to answer the library's authentication requests;
// it answers either by calling KaveltaSDK::setUser. Called on the thread of
// the event that caused the request (after a login answer: the network
// session's callback thread).
#include <string>

#include "KaveltaSDK/Auth.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT KaveltaUserAuthCallback {
public:
    virtual ~KaveltaUserAuthCallback();
    // Authenticate the user.
    virtual void askUserAuth() = 0;
    // Renew the authentication of the user the library knows by `currentValue`
    // (its identifier, or its token).
    virtual void askUserRefresh(const std::string& currentValue, Auth::AuthType authType, Auth::AuthStatus authStatus) = 0;
};

} // namespace kavelta
