#pragma once
// A listener of the user state, registered with the facade; called with the
// current state at every change, on the thread that changed it.
#include <memory>

#include "KaveltaSDK/UserInfo.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT KaveltaUserInfo {
public:
    virtual ~KaveltaUserInfo();
    virtual void userInfo(const UserInfoPtr& userInfo) = 0;
};

} // namespace kavelta
