#include "KaveltaSDK/KaveltaUserInfo.hpp"

namespace kavelta {

KaveltaUserInfo::~KaveltaUserInfo() = default;

} // namespace kavelta
